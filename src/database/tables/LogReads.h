#pragma once

#include "database/tables/People.h"
#include "platform/SqlUnit.h"

/// Reading logs, each read in one pass.
namespace LogReads {

/// Newest first.
SqlUnit ofPerson(const QString &date, People people, int person);
/// In the order stored.
SqlUnit pending();
SqlUnit byId(int id, bool isServerId);

// These give one row with the column "value".
SqlUnit anyPending();
SqlUnit latestDateTime(const QString &date);
SqlUnit largestId();

} // namespace LogReads
