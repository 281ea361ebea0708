#pragma once

#include <QString>

#include <gmock/gmock.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

/// Runs the event loop until the condition holds. False when it has not after a generous real time.
[[nodiscard]] bool pumpUntil(const std::function<bool()> &condition);
