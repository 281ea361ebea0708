/*
 * Runs a program with the frame probe preloaded and times it by the lines that the probe prints,
 * one for each frame. The clock starts before the process does, so creating the process counts
 * too. Both waits read the same output and keep its latest line in m_frame.
 */
#include "bench/launch/Launch.h"

#include <algorithm>

Launch::Launch(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", FRAME_PROBE);
    m_sinceLaunch.start();
    m_program.emplace(program, arguments, environment);
}

double Launch::msUntil(const QString &name, const QStringList &covers)
{
    // Looks for a part of the line, so the empty default name fits the very first frame.
    const auto isShown = [this](const QString &item) { return m_frame.contains(item); };
    while (const auto frame = m_program->readLine()) {
        m_frame = *frame;
        if (isShown(name) && std::ranges::none_of(covers, isShown))
            return double(m_sinceLaunch.nsecsElapsed()) / 1e6;
    }
    qFatal("%s was never drawn; the last frame held: %s", qPrintable(name), qPrintable(m_frame));
}

QStringList Launch::awaitRest()
{
    while (const auto frame = m_program->readLine(std::chrono::milliseconds(400)))
        m_frame = *frame;
    return m_frame.split(' ');
}
