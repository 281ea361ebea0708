#pragma once

#include "platform/Folders.h"

#include <QDate>

#include <functional>

/// The main cache after a school year: 250 days of day rows and 300,000 confirmed children's logs, about 350 MB; or
/// after three of them: 750 days and 900,000 children's logs, about 1 GB. Each child has an arrival, a temperature, a
/// visual check and a departure a day, and one departure in ten has a photo.
namespace YearStore {

enum class Years { One, Three };

constexpr int CHILD_COUNT = 300;
/// The child with the id n has the user name "child<n>" and the card number "card<n>".
constexpr int FIRST_CHILD_ID = 100'001;
/// The classes count from 1 and hold the children in the order of their ids.
constexpr int CLASS_SIZE = 25;
/// Their ids count from 1. Each has an arrival and a departure a day.
constexpr int STAFF_COUNT = 30;
/// No stored log has this server id or a higher one.
constexpr int NEXT_SERVER_ID = 10'000'000;
constexpr int PHOTO_LENGTH = 40'000;
/// The day before that on which a FakeClock starts.
inline const QDate LAST_DAY(2024, 3, 4);

/// Puts a copy where an app with these folders finds it. The original is built once and kept in the build folder.
void install(const Folders &folders, Years years = Years::One);

/// The milliseconds of one bare scan of the installed log table, the unit of the store's limits.
double bareScanMs(const Folders &folders, int runs = 9);
/// The time of the work in bare scans. Runs of the two take turns, so that both meet the same load on the machine.
double inBareScans(const Folders &folders, const std::function<void()> &work, const std::function<void()> &setUp = {});

} // namespace YearStore
