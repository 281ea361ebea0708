#pragma once

#include "platform/DeviceInfo.h"

#include <QStringList>
#include <QUrl>

#include <optional>
#include <variant>

/// The command line, which tells the app on a desktop what a phone would.
struct Options
{
    /// The program is to print this and end.
    struct Exit
    {
        int code;
        QString text;
    };

    static std::variant<Options, Exit> parse(const QStringList &arguments);

    std::optional<QUrl> server;
    std::optional<QString> dataDir;
    std::optional<OperatingSystem> system;
    std::optional<QSize> size;
    std::optional<QString> appId;
    std::optional<QString> camera;
};
