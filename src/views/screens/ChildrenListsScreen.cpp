#include "views/screens/ChildrenListsScreen.h"

#include "events/AttendanceEvent.h"
#include "models/vo/Attendance.h"
#include "models/vo/TeacherClass.h"

void ChildrenListsScreen::cleanUp()
{
    m_classPicture.clear();
    m_tiles.clear();
}

void ChildrenListsScreen::setCurrentClass(const TeacherClassPtr &teacherClass)
{
    m_className = teacherClass->name.value_or("");
    change(m_hasDateBar, teacherClass->id != TeacherClass::RECENT_LIST_ID);
    m_classPicture.show(teacherClass);
}

void ChildrenListsScreen::setAttendances(const AttendanceList &rows)
{
    for (const AttendancePtr &row : rows)
        handOnPhoto(*row);

    // A read may come while a finger is on a tile, and moves the tile rather than ending the touch with it.
    m_tiles.arrange(
        rows, [](const ChildItem &tile, const AttendancePtr &row) { return tile.attendance()->isSamePerson(*row); },
        [this](const AttendancePtr &) { return makeTile(); },
        [this](ChildItem &tile, const AttendancePtr &row) { tile.commit(row, isToday(), m_hasChangeIds); });
    emit tilesArranged();
    change(m_isEmpty, rows.empty());
}

// Every read makes new rows, whose photos would blink while they were loaded again.
void ChildrenListsScreen::handOnPhoto(Attendance &row) const
{
    const std::optional<int> index = indexOf(row);
    if (index && m_tiles[*index].attendance()->img == row.img)
        row.photoTexture = m_tiles[*index].photo()->image();
}

ViewPtr<ChildItem> ChildrenListsScreen::makeTile()
{
    auto tile = makeView<ChildItem>();
    connect(tile.get(), &ChildItem::triggered, this, [this, source = tile.get()] { onTap(*source); });
    connect(tile.get(), &ChildItem::longPressed, this, [this, source = tile.get()] { onLongPress(*source); });
    return tile;
}

std::optional<int> ChildrenListsScreen::indexOf(const Attendance &person) const
{
    for (int index = 0; index < m_tiles.size(); ++index) {
        if (m_tiles[index].attendance()->isSamePerson(person))
            return index;
    }
    return std::nullopt;
}

AttendancePtr ChildrenListsScreen::shownRowOf(const Attendance &person) const
{
    const std::optional<int> index = indexOf(person);
    return index ? m_tiles[*index].attendance() : nullptr;
}

void ChildrenListsScreen::scrollToChild(const Attendance &person)
{
    if (const std::optional<int> index = indexOf(person))
        emit scrollRequested(*index);
}

void ChildrenListsScreen::tapPrevious()
{
    dispatch(AttendanceEvent::PREVIOUS_LIST);
}

void ChildrenListsScreen::tapNext()
{
    dispatch(AttendanceEvent::NEXT_LIST);
}

void ChildrenListsScreen::tapSync()
{
    dispatch(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
}

// A quick action goes to the present day, and the list may have stood open past midnight: so ask the clock again.
bool ChildrenListsScreen::offersActions(const ChildItem &tile) const
{
    return tile.attendance()->mode == AttendanceModeType::PRESENT && ShownDay(m_day.date()).isToday();
}

void ChildrenListsScreen::onTap(const ChildItem &tile)
{
    const bool opensCheck = offersActions(tile) && tile.isTouchVisualCheck();
    dispatch(opensCheck ? AttendanceEvent::VIEW_VISUAL_CHECK : AttendanceEvent::VIEW_RECORD, tile.attendance());
}

void ChildrenListsScreen::onLongPress(const ChildItem &tile)
{
    const SearchVars action{.isMode = tile.isTouchModeIcon(), .isVisualCheck = tile.isTouchVisualCheck()};
    if (offersActions(tile) && (action.isMode || action.isVisualCheck))
        dispatch(AttendanceEvent::UPDATE_ATTENDANCE_MODE, tile.attendance(), action);
    else
        dispatch(AttendanceEvent::VIEW_RECORD, tile.attendance());
}
