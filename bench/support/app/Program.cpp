/*
 * Starts a sibling program, exchanges lines with it through its standard streams, and stops it on
 * destruction. Reads and writes block, so they need no running event loop. A separate function
 * reads a process's memory from Linux's /proc.
 */
#include "bench/support/app/Program.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

Program::Program(const QString &name, const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A benchmark that gives up must not leave its programs running.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    if (!m_process.waitForStarted())
        qFatal("%s did not start: %s", qPrintable(name), qPrintable(m_process.errorString()));
}

Program::~Program()
{
    m_process.terminate();
    m_process.waitForFinished();
}

std::optional<QString> Program::readLine(std::chrono::milliseconds patience)
{
    // One read may bring just part of a line, so it waits for more; the patience starts anew with
    // each piece.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(int(patience.count())))
            return std::nullopt;
    }
    return m_process.readLine().trimmed();
}

void Program::writeLine(const QString &line)
{
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten();
}

double residentMegabytes(qint64 processId)
{
    QFile pageCounts(QString("/proc/%1/statm").arg(processId));
    if (!pageCounts.open(QIODevice::ReadOnly))
        qFatal("The process %lld has ended", processId);
    // The second field of statm counts resident pages: 25,000 pages of 4,096 bytes give 102.4 MB.
    return pageCounts.readAll().split(' ').at(1).toDouble() * getpagesize() / 1e6;
}
