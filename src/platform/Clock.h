#pragma once

#include "framework/Subscription.h"

#include <QDateTime>

#include <chrono>

using namespace std::chrono_literals;

/// A pending call. It is cancelled when destroyed or replaced, and is no longer active once a one-shot has fired.
using Timer = Subscription;

/// The only source of time: the date, and timers on the wall clock.
class Clock
{
public:
    virtual ~Clock() = default;

    /// In the device's time zone.
    virtual QDateTime now() const = 0;
    /// Time since an arbitrary start. Unlike now(), it never jumps.
    virtual std::chrono::milliseconds elapsed() const = 0;
    virtual Timer after(std::chrono::milliseconds delay, std::function<void()> function) = 0;

    Timer every(std::chrono::milliseconds interval, std::function<void()> function);
};
