#pragma once

#include <QProcess>

/// The real program, and what it has said about its saves.
class AppProcess
{
public:
    AppProcess(const QString &dataDir, const QUrl &server, QProcessEnvironment environment);
    ~AppProcess() { kill(); }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    /// With SIGKILL.
    void kill();

    QString output();
    /// The children whose save was answered as done, oldest first.
    QList<int> answeredSaves();
    /// The digits and full stops that reached the program as a wedge's keys.
    QString receivedKeys();

private:
    QProcess m_process;
    QString m_output;
};
