#pragma once

#include "events/Payloads.h"

#include <span>

/// The JSON text in which the server takes these logs.
QString uploadText(std::span<const AttendanceLogPtr> logs);
