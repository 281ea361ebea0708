/*
 * Prints a title, then one aligned row for each figure, while a flag that stays set once a limit
 * is exceeded decides the exit code.
 */
#include "bench/support/Report.h"

#include <cstdio>

namespace {

void printLine(const QString &name, double value, const QString &unit, const QString &verdict)
{
    std::printf("  %-48s %9.2f %-8s %s\n", qPrintable(name), value, qPrintable(unit), qPrintable(verdict));
    std::fflush(stdout);
}

} // namespace

Report::Report(const QString &title)
{
    std::printf("%s\n", qPrintable(title));
}

void Report::atMost(const QString &name, double value, double limit, const QString &unit)
{
    // A value equal to the limit passes; NaN counts as over, since it compares false.
    const bool isWithin = value <= limit;
    m_isOver = m_isOver || !isWithin;
    printLine(name, value, unit, QString("limit %1  %2").arg(limit, -5).arg(isWithin ? "ok" : "OVER"));
}

void Report::note(const QString &name, double value, const QString &unit) const
{
    printLine(name, value, unit, "");
}
