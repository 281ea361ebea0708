/*
 * Runs the attendance program as a separate process that can be killed abruptly, and learns from
 * its log output which saves were confirmed and which keys arrived. Logging and channels are set
 * before the start, since the child takes them over then.
 */
#include "soak/AppProcess.h"

#include <QRegularExpression>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

AppProcess::AppProcess(const QString &dataDir, const QUrl &server, QProcessEnvironment environment)
{
    environment.insert("QT_LOGGING_RULES", "sorvell.saves.debug=true\nsorvell.keys.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Has the kernel kill the program if its parent dies, so that a crashed test run leaves none
    // behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(ATTENDANCE_PROGRAM, {"--data-dir", dataDir, "--server", server.toString()});
}

void AppProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString AppProcess::output()
{
    // readAll() empties the buffer, so the text is collected and each search covers everything
    // since the start.
    return m_output += m_process.readAll();
}

QList<int> AppProcess::answeredSaves()
{
    // The line end is required so that a half-received line such as "Saved child 1000" is not
    // taken for a whole number.
    static const QRegularExpression answer(R"(Saved child (\d+)\n)");
    QList<int> children;
    for (const QRegularExpressionMatch &match : answer.globalMatch(output()))
        children.append(match.captured(1).toInt());
    return children;
}

QString AppProcess::receivedKeys()
{
    static const QRegularExpression key(R"(Key ([0-9.])\n)");
    QString keys;
    for (const QRegularExpressionMatch &match : key.globalMatch(output()))
        keys += match.captured(1);
    return keys;
}
