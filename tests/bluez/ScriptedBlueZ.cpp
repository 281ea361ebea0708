#include "bluez/ScriptedBlueZ.h"

#include <QJsonDocument>

#include <stdexcept>

ScriptedBlueZ::ScriptedBlueZ()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own interpreter is the one that has python3-dbus.
    m_process.start("dbus-run-session", {"--", "/usr/bin/python3", SCRIPTED_BLUEZ});
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", readLine());
    // Qt would otherwise look for a bluetoothd program to ask for its version.
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
}

ScriptedBlueZ::~ScriptedBlueZ()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

bool ScriptedBlueZ::call(const QJsonArray &methodAndArguments)
{
    m_process.write(QJsonDocument(methodAndArguments).toJson(QJsonDocument::Compact) + '\n');
    return readLine() == "true";
}

QByteArray ScriptedBlueZ::readLine()
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            throw std::runtime_error("The scripted BlueZ does not answer: " + m_process.errorString().toStdString());
    }
    return m_process.readLine().trimmed();
}
