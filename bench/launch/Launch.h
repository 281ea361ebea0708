#pragma once

#include "bench/support/app/Program.h"

#include <QElapsedTimer>

/// A fresh process of a Qt Quick program, seen from outside through the frame probe.
class Launch
{
public:
    explicit Launch(const QString &program, const QStringList &arguments = {});

    /// The milliseconds from the launch to the first frame that shows the named item and none of those that cover it.
    double msUntil(const QString &name = {}, const QStringList &covers = {});
    /// Waits until no more frames come, and gives the paths of the items in the last.
    QStringList awaitRest();
    double megabytes() const { return residentMegabytes(m_program->processId()); }

    void tap(const QString &name) { m_program->writeLine("tap " + name); }
    void scroll(const QString &name) { m_program->writeLine("scroll " + name); }

private:
    QElapsedTimer m_sinceLaunch;
    std::optional<Program> m_program;
    QString m_frame;
};
