#pragma once

#include <algorithm>
#include <limits>

/// The least of several timings, since other programs only ever add time.
struct Fastest
{
    void add(double milliseconds) { ms = std::min(ms, milliseconds); }

    double ms = std::numeric_limits<double>::infinity();
};
