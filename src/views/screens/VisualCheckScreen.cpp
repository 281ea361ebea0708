/*
 * Shows one row for each symptom and gathers the ticked rows into the draft attendance.
 * visualCheckData reads the rows afresh at each call, and processDraftAttendance copies its result
 * into the draft, so the rows hold the state until then. OK raises the update event, and Cancel
 * goes back to the page that fromChildListing tells.
 */
#include "views/screens/VisualCheckScreen.h"

#include "core/Manager.h"
#include "models/vo/Attendance.h"
#include "views/screens/MainScreen.h"

#include <QJsonDocument>

void VisualCheckScreen::creationComplete()
{
    parentView().playGreetingSound("Symptoms_update");
}

void VisualCheckScreen::updateLanguage()
{
    for (const auto &row : m_rows)
        row->updateLanguage();
}

void VisualCheckScreen::cleanUp()
{
    parentView().closeSoundGreeting();
    // Reset here, so that Cancel on a later opening leads to the summary unless the flag is set
    // again.
    fromChildListing = false;
    RecordPage::cleanUp();
}

void VisualCheckScreen::setVisualCheckList(const VisualCheckList &items)
{
    ViewList<VisualCheckItem>::Items rows;
    for (const VisualCheck &item : items)
        rows.push_back(makeView<VisualCheckItem>(item, parentView().photoCapture()));
    m_rows.assign(std::move(rows));
}

VisualCheckScreen::VisualCheckData VisualCheckScreen::visualCheckData() const
{
    VisualCheckData check;
    for (const auto &row : m_rows) {
        if (!row->isChecked())
            continue;
        const VisualCheck &item = row->item();
        // Each ticked row adds an object with a single key, its code, and the title as value,
        // empty if there is none.
        check.visualCheckListsSelected.append(QJsonObject{{row->code(), item.title.value_or("")}});
        check.visualCheckLists.push_back(item);
        // Rows without a photo add no image, so the images do not line up with the items by index:
        // three ticks with one photo give 3, 3 and 1 entries.
        if (!Manager::isTextEmpty(item.image))
            check.visualCheckImages.append(*item.image);
    }
    return check;
}

void VisualCheckScreen::processDraftAttendance()
{
    const auto [selected, items, images] = visualCheckData();
    Attendance &draft = editDraft();
    draft.visualCheck = true;
    draft.visualCheckListsSelected = selected;
    draft.visualCheckLists = items;
    draft.visualCheckImages = images;
    // No ticks give an empty string, not the "[]" that the JSON writer would return.
    draft.visualCheckListsString =
        selected.isEmpty() ? "" : QString::fromUtf8(QJsonDocument(selected).toJson(QJsonDocument::Compact));
}

bool VisualCheckScreen::hasChanges() const
{
    // A first check, or one that follows a check with a problem, counts as a change even with
    // nothing ticked. After a clean check at least one tick is needed.
    const bool hasCleanCheck = attendance()->visualCheck && !attendance()->visualCheckProblem();
    return !hasCleanCheck || std::ranges::any_of(m_rows, [](const auto &row) { return row->isChecked(); });
}

void VisualCheckScreen::tapOk()
{
    parentView().closeSoundGreeting();
    dispatch(AttendanceEvent::UPDATE_ATTENDANCE_MODE);
}

void VisualCheckScreen::tapCancel()
{
    parentView().setSelectedState(fromChildListing ? MainScreen::CLASS_LIST : MainScreen::CHILD_SUMMARY);
}
