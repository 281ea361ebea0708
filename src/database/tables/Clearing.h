#pragma once

#include "events/Payloads.h"
#include "platform/SqlUnit.h"

/// Emptying the cache. Pending logs always stay: the server has no copy of them.
namespace Clearing {

SqlUnit forLogout();
/// The confirmed logs and the children's day rows, except those of one date if it is given.
SqlUnit serverCopies(const Text &exceptDate);

} // namespace Clearing
