#pragma once

#include "events/Payloads.h"
#include "platform/SqlUnit.h"

#include <QJsonArray>

/// Each child's authorised persons, kept as the JSON text that the server sent.
namespace AuthorizationTable {

SqlUnit save(const QJsonArray &entries);
SqlUnit ofChild(int childId);
SqlUnit all();

/// The persons of all the rows that a read gave. A damaged or missing list counts as an empty one.
AuthorizationList parse(const SqlRows &rows);

} // namespace AuthorizationTable
