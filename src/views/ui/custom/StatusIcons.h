#pragma once

#include <QString>

class Attendance;

/// The sheet symbols that tell a person's day at a glance. Today's are in colour, those of other days faded.
namespace StatusIcons {

QString modeSmiley(const Attendance &record, bool isToday = true);
/// The outcome of the recorded check; without one, the plain symbol that invites today's check.
QString visualCheckButton(const Attendance &record, bool isToday = true);
/// The same on a tile, which invites a check only for a person who is present today; otherwise "".
QString visualCheckIcon(const Attendance &record, bool isToday);

} // namespace StatusIcons
