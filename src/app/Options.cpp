#include "app/Options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

Options::Exit refusal(const QString &reason)
{
    return {2, reason + "\nTry --help for the list of options.\n"};
}

std::optional<QUrl> toServer(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    return url.isValid() && isWeb && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
}

std::optional<OperatingSystem> toSystem(const QString &text)
{
    if (text == "android")
        return OperatingSystem::Android;
    return text == "ios" ? std::optional(OperatingSystem::IOS) : std::nullopt;
}

std::optional<QSize> toSize(const QString &text)
{
    const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(text);
    return match.hasMatch() ? std::optional(QSize(match.captured(1).toInt(), match.captured(2).toInt())) : std::nullopt;
}

std::optional<QString> toExistingPath(const QString &text)
{
    return QFileInfo::exists(text) ? std::optional(text) : std::nullopt;
}

std::optional<QString> toNonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

std::variant<Options, Options::Exit> Options::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Records the day of a childcare centre's children and staff.");
    parser.addOptions({
        {"server", "The scheme, host and port of all endpoints.", "URL"},
        {"data-dir", "The folder for everything that the app keeps.", "DIR"},
        {"platform", "Whose behaviour to follow.", "android|ios"},
        {"size", "The screen's size, 100 to 9999 pixels a side.", "WxH"},
        {"app-id", "The application id.", "ID"},
        {"camera", "A picture, or a folder of pictures, in place of a camera.", "PATH"},
        {{"h", "help"}, "Shows this text."},
    });
    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (parser.isSet("help"))
        return Exit{0, parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        return refusal(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    Options options;
    QStringList problems;
    const auto read = [&](const QString &name, auto &option, auto convert) {
        if (!parser.isSet(name))
            return;
        option = convert(parser.value(name));
        if (!option)
            problems.append(QString("Option --%1 cannot be '%2'.").arg(name, parser.value(name)));
    };
    read("server", options.server, toServer);
    read("data-dir", options.dataDir, toNonEmpty);
    read("platform", options.system, toSystem);
    read("size", options.size, toSize);
    read("app-id", options.appId, toNonEmpty);
    read("camera", options.camera, toExistingPath);
    if (!problems.isEmpty())
        return refusal(problems.join('\n'));
    return options;
}
