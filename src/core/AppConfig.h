#pragma once

#include "core/XmlElement.h"

class EventDispatcher;

/// The packaged settings, the texts of the chosen language, and the teacher's language and temperature input.
class AppConfig
{
public:
    AppConfig() = delete;

    static constexpr auto ENGLISH_LANGUAGE = "english";
    static constexpr auto CHINESE_LANGUAGE = "chinese";
    static constexpr auto EL = "English";
    static constexpr auto CL = "华文";
    static constexpr auto STATE_THERMOMETER = "thermometer";
    static constexpr auto STATE_PINKY = "pinky";
    static constexpr auto STATE_VANTORIX = "vantorix";

    /// The three loads report here, once each: Event::COMPLETE or IOErrorEvent::IO_ERROR.
    static EventDispatcher &eventDispatcher();
    static void load();
    static void loadMessage();
    static void changeLanguage(const QString &language);

    static void loadAttendanceAppState();
    static void changeAttendanceAppState(const QString &state);

    static Text selectedLanguage();
    static Text selectedAttendanceAppState();

    /// A text of the loaded language, such as sysMsg("Text9"); "" for a key that the file lacks.
    static QString sysMsg(const QString &key) { return sysMsg()[key].text; }
    static QString uiMsg(const QString &key) { return uiMsg()[key].text; }

    // The sections of the loaded message file. A language change replaces them, so keep no reference.
    static const XmlElement &sysMsg() { return section("sysMsg"); }
    static const XmlElement &uiMsg() { return section("uiMsg"); }
    static const XmlElement &visualCheck() { return section("VisualCheck"); }
    static const XmlElement &levels() { return section("levels"); }
    static const XmlElement &classTypes() { return section("classTypes"); }
    static const XmlElement &acknowledgement() { return section("Acknowledgement"); }
    static const XmlElement &meals() { return section("Meals"); }
    static const XmlElement &consumption() { return section("Consumption"); }
    static const XmlElement &routineCareMode() { return section("RoutineCareMode"); }

    static Text language();
    static Text attendanceAppState();
    static QString requestURL();
    /// The address of another service on the host of the request address.
    static QString serverURL(const QString &path);

    static Text bluetoothDeviceName() { return settings().textOf("BluetoothDeviceName"); }
    static Text bluetoothServiceId() { return settings().textOf("BluetoothServiceID"); }
    static Text bluetoothCharId() { return settings().textOf("BluetoothCharId"); }
    static Text pinkyDeviceName() { return settings().textOf("PinkyDeviceName"); }
    static Text pinkyServiceId() { return settings().textOf("PinkyServiceID"); }
    static Text pinkyCharId() { return settings().textOf("PinkyCharId"); }

    static QString centrePath() { return settings()["server"]["centrePath"].text; }
    static QString domain() { return settings()["server"]["domain"].text; }
    static QString veskPlayAPI() { return settings()["server"]["veskPlayAPI"].text; }
    static QString pdfViewer() { return settings()["server"]["pdfViewer"].text; }
    static QString oneSignalAppId() { return settings()["pushNotification"]["oneSignalAppId"].text; }
    static QString gcmProjectNumber() { return settings()["pushNotification"]["gcmProjectNumber"].text; }
    static QString helpURL() { return settings()["helpURL"].text; }

    static bool isChina() { return appID().contains("China"); }
    static QString appID();
    static QString appName();
    static QString appVersion();

private:
    static const XmlElement &settings();
    static const XmlElement &section(const QString &name);
};
