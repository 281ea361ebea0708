#pragma once

#include <QString>

/// Prints a benchmark's figures, each beside its limit, and remembers whether one was over.
class Report
{
public:
    explicit Report(const QString &title);

    void atMost(const QString &name, double value, double limit, const QString &unit);
    /// A figure without a limit.
    void note(const QString &name, double value, const QString &unit) const;

    /// For main() to return.
    int exitCode() const { return m_isOver ? 1 : 0; }

private:
    bool m_isOver = false;
};
