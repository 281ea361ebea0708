#include "soak/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

VirtualDisplay::VirtualDisplay()
{
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // It takes a free display, and tells its number once it is ready. A key whose typist is stopped must not repeat.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x1024x24", "-nolisten", "tcp", "-noreset", "-r"});
    while (!m_server.canReadLine() && m_server.waitForReadyRead()) {
    }
    EXPECT_TRUE(m_server.canReadLine()) << "Xvfb did not start: " << m_server.readAllStandardError().constData();
    m_name = ':' + m_server.readLine().trimmed();
}

VirtualDisplay::~VirtualDisplay()
{
    stopTyping();
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

// Without a window manager nobody else gives a window the focus.
void VirtualDisplay::startTyping(const QString &text)
{
    m_text = text;
    m_typist.setProcessEnvironment(environment());
    m_typist.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Attendance", "windowfocus", "--sync",
                               "type", "--window", "0", "--delay", "8", text});
    EXPECT_TRUE(m_typist.waitForStarted()) << "xdotool did not start.";
}

bool VirtualDisplay::hasTyped() const
{
    return !m_text.isEmpty() && m_typist.state() == QProcess::NotRunning
           && m_typist.exitStatus() == QProcess::NormalExit && m_typist.exitCode() == 0;
}

void VirtualDisplay::stopTyping()
{
    if (m_typist.state() == QProcess::NotRunning)
        return;
    m_typist.kill();
    m_typist.waitForFinished();
    // A typist stopped between a key's press and its release leaves that key down. A key that is down does not repeat
    // here, and the server drops every further press of it, so the next typist's first press of it would be lost.
    QStringList keys;
    for (const QChar key : m_text)
        keys.append(key == '.' ? QString("period") : QString(key));
    keys.removeDuplicates();
    QProcess releaser;
    releaser.setProcessEnvironment(environment());
    releaser.start("xdotool", QStringList{"keyup", "--delay", "0"} + keys);
    EXPECT_TRUE(releaser.waitForFinished() && releaser.exitCode() == 0) << "xdotool did not release the keys.";
}
