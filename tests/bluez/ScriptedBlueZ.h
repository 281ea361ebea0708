#pragma once

#include <QJsonArray>
#include <QProcess>

/// Runs scripted_bluez.py on a private bus and makes that bus this process's system bus. Qt connects to the system bus
/// once only, so one of these serves all tests.
class ScriptedBlueZ
{
public:
    ScriptedBlueZ();
    ~ScriptedBlueZ();

    /// Calls a method of the script, named first; true when it answers true.
    bool call(const QJsonArray &methodAndArguments);

private:
    QByteArray readLine();

    QProcess m_process;
};
