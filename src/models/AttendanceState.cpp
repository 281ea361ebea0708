/*
 * Works on the lists and the selection in memory, without the store or the bus. Changes to a
 * person's row go through entryOf(), which finds it by person, and the picture methods walk the
 * rows without removing them.
 */
#include "models/AttendanceState.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "models/Person.h"

#include <algorithm>

namespace {

// Returns the place in the list and not the row, so that updateList() can put another row there.
// It is null without a list or a match, and valid only until the list changes.
AttendancePtr *entryOf(std::optional<AttendanceList> &list, const Person &person)
{
    if (!list)
        return nullptr;
    const auto entry = std::ranges::find_if(*list, [&](const AttendancePtr &row) { return person.owns(row); });
    return entry == list->end() ? nullptr : &*entry;
}

} // namespace

void AttendanceState::updateList(const AttendancePtr &attendance)
{
    if (AttendancePtr *entry = entryOf(attendances, Person::of(*attendance)))
        *entry = attendance;
}

void AttendanceState::updatePendingLogCountByChildId(int id, bool isStaff)
{
    // An id of 0 or less names nobody and is not looked up.
    const AttendancePtr *entry = id > 0 ? entryOf(attendances, {id, isStaff}) : nullptr;
    if (entry && (*entry)->pendingLogCount > 0)
        --(*entry)->pendingLogCount;
}

void AttendanceState::disposeAttendancesTexture()
{
    // value_or() copies only the pointers, so the shared rows themselves are cleared.
    for (const AttendancePtr &row : attendances.value_or(AttendanceList())) {
        row->clearTexture();
        for (const AttendanceLogPtr &log : row->checkLog.value_or(AttendanceLogList()))
            log->clearTexture();
    }
}

void AttendanceState::disposeAuthorizationListsTextures()
{
    for (const AuthorizationPtr &person : authorizations.value_or(AuthorizationList()))
        person->clearTexture();
}

bool AttendanceState::isCurrentDate() const
{
    return currentSelectedDate && DateTimeManager::getFormattedDate(*currentSelectedDate) == DateTimeManager::today();
}

VisualCheckList AttendanceState::visualCheckItemsLists() const
{
    const QStringList neverOffered{"VC1", "VC6", "VC8"};
    QStringList found;
    if (selectedAttendance) {
        for (const VisualCheck &item : selectedAttendance->visualCheckLists.value_or(VisualCheckList()))
            found.append(item.value.value_or(""));
    }
    VisualCheckList items;
    for (const XmlElement &item : AppConfig::visualCheck().children) {
        // For example, a record holding VC2 ticks that item with "1", while VC1 is left out even
        // when the record holds it.
        if (!neverOffered.contains(item.name))
            items.push_back({item.text, item.name, found.contains(item.name) ? "1" : "0", {}});
    }
    return items;
}
