/*
 * Shows a tile for each authorised person and writes the chosen one into the page's draft, as the
 * person of the arrival or of the departure. The saved mode decides which of the two. At most one
 * tile is selected, and hiding the picker through showHide() also clears the choice.
 */
#include "views/screens/record/AuthorizationPicker.h"

#include "models/vo/Attendance.h"
#include "models/vo/Authorization.h"
#include "views/screens/record/RecordPage.h"

using namespace AttendanceModeType;

void AuthorizationPicker::showHide(bool isShow)
{
    // For staff, and for a saved mode of absent or gone home, neither the tiles nor the draft are
    // touched, even when hiding.
    if (m_page.savedMode() == ABSENT || m_page.savedMode() == GONE_HOME || m_page.attendance()->isStaff())
        return;
    if (isShow) {
        build();
    } else {
        cleanUp();
        clearPersons();
    }
}

// Removes the tiles only. The person already written to the draft stays, unlike with
// showHide(false).
void AuthorizationPicker::cleanUp()
{
    change(m_isShown, false);
    m_tiles.clear();
}

void AuthorizationPicker::build()
{
    ViewList<AuthorizationItem>::Items tiles;
    for (const AuthorizationPtr &person : m_persons) {
        AuthorizationItem *tile = tiles.emplace_back(makeView<AuthorizationItem>(person)).get();
        connect(tile, &AuthorizationItem::triggered, this, [this, tile] { onTapped(*tile); });
    }
    m_tiles.assign(std::move(tiles));
    // With nobody to choose from, the draft gets an empty name and the id 0.
    if (m_persons.empty())
        writePerson("", 0);
    change(m_isShown, true);
}

void AuthorizationPicker::onTapped(AuthorizationItem &tapped)
{
    // A tap on the selected tile takes the choice back, and so does one on a tile whose id is not
    // positive.
    const bool picks = !tapped.isSelected() && tapped.auth().id > 0;
    for (const auto &tile : m_tiles)
        tile->setSelected(picks && tile.get() == &tapped);
    if (picks)
        writePerson(tapped.description(), tapped.auth().id);
    else
        clearPersons();
}

void AuthorizationPicker::writePerson(const QString &description, int id)
{
    Attendance &draft = m_page.editDraft();
    // A saved NOT_MARK means that the child is arriving, so presentWith is filled; any other mode
    // fills goneHomeWith.
    const bool isArrival = m_page.savedMode() == NOT_MARK;
    (isArrival ? draft.presentWith : draft.goneHomeWith) = description;
    (isArrival ? draft.presentWithId : draft.goneHomeWithId) = id;
}

void AuthorizationPicker::clearPersons()
{
    // Both pairs are emptied, whichever was written. If there is no draft, there is nothing to
    // clear.
    if (const AttendancePtr draft = m_page.draftAttendance()) {
        draft->presentWith = draft->goneHomeWith = "";
        draft->presentWithId = draft->goneHomeWithId = 0;
    }
}
