#pragma once

#include "framework/Subscription.h"

/// Runs the function on the next turn of the event loop.
Subscription defer(std::function<void()> function);

/// Counts, while it lives, as work that will answer on the application thread without any time having to pass.
class PendingWork
{
public:
    PendingWork();
    PendingWork(const PendingWork &) : PendingWork() {}
    PendingWork &operator=(const PendingWork &) = default;
    ~PendingWork();

    static bool exists();
};
