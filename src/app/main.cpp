#include "app/AttendanceAppStandAlone.h"
#include "app/Options.h"
#include "platform/DeviceIdentity.h"
#include "platform/RealDevices.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

namespace {

QSize defaultSize()
{
    constexpr QSize design(640, 960);
    constexpr QSize titleBar(0, 40);
    const QSize room = QGuiApplication::primaryScreen()->availableSize() - titleBar;
    return design.scaled(room.boundedTo(design), Qt::KeepAspectRatio);
}

DeviceInfo describeDevice(const Options &options, const Folders &folders)
{
    const bool runsOnIOS = QSysInfo::productType() == "ios";
    const QString processor = QSysInfo::currentCpuArchitecture();
    const QString appId = options.appId.value_or(SORVELL_APP_ID);
    return {.system = options.system.value_or(runsOnIOS ? OperatingSystem::IOS : OperatingSystem::Android),
            .appId = appId,
            .appVersion = SORVELL_VERSION,
            .isDebugger = appId.contains(".debug"),
            .cpuArchitecture = processor == "i386" ? "x86" : processor,
            .screenSize = options.size.value_or(defaultSize()),
            .screenDpi = QGuiApplication::primaryScreen()->physicalDotsPerInch(),
            .deviceId = deviceIdentifier(folders.storage)};
}

// Without one, Qt aborts with a message about its plug-ins.
bool hasDisplay()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !(qgetenv("DISPLAY") + qgetenv("WAYLAND_DISPLAY") + qgetenv("QT_QPA_PLATFORM")).isEmpty();
#else
    return true;
#endif
}

QStringList toArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Parsed before Qt starts, which would need a display and take --platform for its own option.
    std::variant<Options, Options::Exit> parsed;
    int programNameOnly = 1;
    {
        const QCoreApplication forTheProgramName(programNameOnly, argv);
        parsed = Options::parse(toArguments(argc, argv));
    }
    if (const auto *exit = std::get_if<Options::Exit>(&parsed)) {
        std::fputs(qPrintable(exit->text), exit->code == 0 ? stdout : stderr);
        return exit->code;
    }
    const Options &options = std::get<Options>(parsed);
    if (!hasDisplay()) {
        std::fputs("There is no display to show the app on.\n", stderr);
        return 1;
    }

    const QGuiApplication application(programNameOnly, argv);
    QGuiApplication::setApplicationName("sorvell-attendance");

    const Folders folders = options.dataDir ? Folders::below(*options.dataDir) : Folders::standard();
    AttendanceAppStandAlone app(describeDevice(options, folders), folders,
                                realDevices({folders, !options.dataDir, options.camera}), options.server);
    const Subscription exit = platform().lifecycle.exitRequested.add(&QGuiApplication::quit);
    app.start();
    return QGuiApplication::exec();
}
