#pragma once

#include <functional>

/// The wall-clock milliseconds of the fastest of several runs of the work, since other programs only ever add time.
/// setUp runs before each, untimed.
double fastestMs(const std::function<void()> &work, const std::function<void()> &setUp = {}, int runs = 9);
