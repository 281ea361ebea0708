#include "core/Manager.h"

#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "core/StringManager.h"
#include "platform/Platform.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QString replaceBreaks(QString text, const QString &replacement)
{
    static const QRegularExpression breaks(R"([\t\n]|\s{2,})");
    return text.replace(breaks, replacement);
}

} // namespace

bool Manager::isTextEmpty(const Text &text, const Text &defaultText)
{
    if (!text)
        return true;
    const QString stripped = replaceBreaks(*text, "");
    if (stripped.isEmpty() || stripped == "null")
        return true;
    return defaultText
           && replaceBreaks(*text, "||").compare(replaceBreaks(*defaultText, "||"), Qt::CaseInsensitive) == 0;
}

bool Manager::isURL(const Text &text)
{
    const auto holds = [&](const char *scheme) { return text->contains(QLatin1String(scheme), Qt::CaseInsensitive); };
    return text && (holds("http://") || holds("https://") || holds("ftp://"));
}

bool Manager::isValidEmail(const QString &text)
{
    static const QRegularExpression email("[A-Za-z0-9._-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
    return email.match(text).hasMatch();
}

bool Manager::isAndroid()
{
    return platform().device.version().startsWith("AND");
}

bool Manager::isIOS()
{
    return platform().device.version().startsWith("IOS");
}

bool Manager::isBlackBerry()
{
    return platform().device.version().startsWith("QNX");
}

int Manager::getCurrentSession()
{
    return getSessionOfHour(DateTimeManager::getCurrentHour());
}

double Manager::parseVersionToNumber(const QString &version)
{
    QStringList parts = version.split('.');
    for (const int index : {1, 2}) {
        if (index < parts.size() && Loose::number(parts[index]) < 10)
            parts[index].prepend('0');
    }
    return Loose::number(parts.join(""));
}

QString Manager::getFileNameOnly(const QString &fileName, const QString &replacement)
{
    return *StringManager::removeUnsafeCharacters(fileName.section('.', 0, 0), replacement);
}

double Manager::getScale(double maxHeight, double maxWidth, double height, double width)
{
    return maxHeight / maxWidth > height / width ? maxWidth / width : maxHeight / height;
}

double Manager::round2(double number, int decimals)
{
    const double factor = std::pow(10, decimals);
    return std::floor(number * factor + 0.5) / factor;
}

Text Manager::objectListToJSON(const std::optional<QJsonArray> &list)
{
    return list && !list->isEmpty() ? Text(Loose::jsonText(*list)) : std::nullopt;
}

double Manager::pixelsToInches(double pixels)
{
    return pixels / platform().device.screenDpi;
}

int Manager::inchesToPixels(double inches)
{
    return qRound(inches * platform().device.screenDpi);
}

Text Manager::joinIds(const QList<int> &ids)
{
    QStringList texts;
    for (const int id : ids)
        texts.append(QString::number(id));
    return texts.isEmpty() ? std::nullopt : Text(texts.join(','));
}
