/*
 * Lists the logs a visit must lead to: the mode, a temperature if one was taken, and a visual
 * check for an arrival left waiting.
 */
#include "soak/Visit.h"

#include "models/vo/AttendanceModeType.h"
#include "soak/StoreFile.h"

QStringList Visit::entries() const
{
    QList<StoredLog> logs{{.action = "mode", .value = QString::number(mode)}};
    if (!temperature.isEmpty())
        logs.append({.action = "tempcheck", .value = temperature});
    // Left to itself, an arrival leads through the health check.
    if (ending == Ending::Waiting && mode == AttendanceModeType::PRESENT)
        logs.append({.action = "visualcheck"});
    // The sign of the person picks the id field, which itself holds the positive id.
    for (StoredLog &log : logs)
        (isStaff() ? log.staffId : log.childId) = std::abs(person);
    return entriesOf(logs);
}
