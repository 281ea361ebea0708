/*
 * Keeps a tile for each row of the day's list and turns touches on the tiles into events.
 * setAttendances() matches new rows to the tiles by person, so that tiles and loaded photos
 * outlast a new read. onGesture() notes what was touched and how, and routed() chooses the event
 * from that and the row. The gesture travels inside the event, which lets routedAgain() choose
 * afresh after the rows have changed.
 */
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
    // Set without a signal of its own; the change() that follows tells QML of the name as well.
    m_className = teacherClass->name.value_or("");
    change(m_hasDateBar, teacherClass->id != TeacherClass::RECENT_LIST_ID);
    m_classPicture.show(teacherClass);
}

// The day and the change ids must be set before the rows, since the tiles are committed with both.
void ChildrenListsScreen::setAttendances(const AttendanceList &rows)
{
    // Has to run before the tiles are arranged, while they still hold the old rows and their
    // photos.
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
    // The same person is not enough: if img differs, the old photo is out of date and is not
    // handed on.
    if (index && m_tiles[*index].attendance()->img == row.img)
        row.photoTexture = m_tiles[*index].photo()->image();
}

ViewPtr<ChildItem> ChildrenListsScreen::makeTile()
{
    auto tile = makeView<ChildItem>();
    // The captured pointer cannot outlive its tile, because the tile is the sender and its
    // connections end with it.
    connect(tile.get(), &ChildItem::triggered, this, [this, source = tile.get()] { onGesture(*source, false); });
    connect(tile.get(), &ChildItem::longPressed, this, [this, source = tile.get()] { onGesture(*source, true); });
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
bool ChildrenListsScreen::offersActions(const Attendance &row) const
{
    return row.mode == AttendanceModeType::PRESENT && ShownDay(m_day.date()).isToday();
}

void ChildrenListsScreen::onGesture(const ChildItem &tile, bool isLongPress)
{
    const TileGesture gesture{.isLongPress = isLongPress,
                              .onModeIcon = tile.isTouchModeIcon(),
                              .onVisualCheckIcon = tile.isTouchVisualCheck()};
    dispatch(routed(gesture, tile.attendance()));
}

AttendanceEvent ChildrenListsScreen::routed(const TileGesture &gesture, const AttendancePtr &row) const
{
    using Event = AttendanceEvent;
    SearchVars vars;
    // Carried by whichever event is returned, as routedAgain() needs the gesture to decide again.
    vars.tileGesture = gesture;
    const bool offersActions = this->offersActions(*row);
    // A long press on the mode icon of a present person today gives UPDATE_ATTENDANCE_MODE with
    // isMode set. The same press on yesterday's list fails offersActions and ends as VIEW_RECORD.
    if (gesture.isLongPress && offersActions && (gesture.onModeIcon || gesture.onVisualCheckIcon)) {
        vars.isMode = gesture.onModeIcon;
        vars.isVisualCheck = gesture.onVisualCheckIcon;
        return Event(Event::UPDATE_ATTENDANCE_MODE, row, vars);
    }
    // Only the visual-check icon has a tap of its own; a tap on the mode icon opens the record
    // like one elsewhere on the tile.
    const bool opensCheck = !gesture.isLongPress && offersActions && gesture.onVisualCheckIcon;
    return Event(opensCheck ? Event::VIEW_VISUAL_CHECK : Event::VIEW_RECORD, row, vars);
}

AttendanceEvent ChildrenListsScreen::routedAgain(const AttendanceEvent &gesture) const
{
    if (!gesture.searchVars.tileGesture || !gesture.attendance)
        return gesture;
    // The newer row decides: if the person has been marked absent since the touch, a long press
    // that was a quick action now opens the record.
    const AttendancePtr shown = shownRowOf(*gesture.attendance);
    return routed(*gesture.searchVars.tileGesture, shown ? shown : gesture.attendance);
}
