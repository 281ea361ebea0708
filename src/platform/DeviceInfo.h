#pragma once

#include <QSize>
#include <QString>

enum class OperatingSystem { Android, IOS };

/// What a phone tells the app about itself and about the build. All are run-time facts, so one program covers them.
struct DeviceInfo
{
    OperatingSystem system = OperatingSystem::Android;
    QString appId = "com.sorvell.attendance";
    QString appName = "Sorvell Attendance";
    QString appVersion = "1.0.0";
    /// A development build replaces some device steps, such as the camera by a file chooser.
    bool isDebugger = false;
    /// "x86" is the 32-bit processor only.
    QString cpuArchitecture = "arm64";
    QSize screenSize{640, 960};
    double screenDpi = 160;
    bool hasGeolocation = true;
    /// Opens every reference code of a log that is recorded here.
    QString deviceId;

    /// The runtime's platform version text.
    QString version() const { return system == OperatingSystem::IOS ? "IOS" : "AND"; }
    bool isDebuggerOnX86() const { return isDebugger && cpuArchitecture == "x86"; }
};
