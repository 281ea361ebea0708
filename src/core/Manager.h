#pragma once

#include "events/Payloads.h"

#include <QJsonArray>
#include <QStringList>

/// General helpers: text tests, platform tests, the session of the day, id lists and version numbers.
class Manager
{
public:
    Manager() = delete;

    /// True for none, for a text of nothing but tabs, line feeds and runs of white space, for "null", and for a text
    /// that equals defaultText but for letter case and such white space.
    static bool isTextEmpty(const Text &text, const Text &defaultText = {});
    static bool toBoolean(const Text &text) { return text == "1" || text == "true"; }
    static int boolToInt(bool flag) { return flag ? 1 : 0; }
    static bool isURL(const Text &text);
    static bool isValidEmail(const QString &text);

    static bool isAndroid();
    static bool isIOS();
    static bool isBlackBerry();
    static bool isMobile() { return isAndroid() || isIOS() || isBlackBerry(); }

    /// 1 until 12:59, then 2.
    static int getCurrentSession();
    static int getSessionOfHour(int hour) { return hour <= 12 ? 1 : 2; }
    /// "1.10.0" gives 11000; a text that is no version gives NaN.
    static double parseVersionToNumber(const QString &version);
    static QString getFileNameOnly(const QString &fileName, const QString &replacement = "");
    /// The factor that fits a box inside the maximum box, keeping its proportions.
    static double getScale(double maxHeight, double maxWidth, double height, double width);
    static double round2(double number, int decimals);
    static Text objectListToJSON(const std::optional<QJsonArray> &list);

    static double pixelsToInches(double pixels);
    static int inchesToPixels(double inches);
    static int millimeterToPixels(double millimeters) { return inchesToPixels(millimeters / 25.4); }

    /// The ids joined with ","; none for an empty list.
    static Text joinIds(const QList<int> &ids);

    static QList<int> getIdsArray(const auto &objects)
    {
        QList<int> ids;
        for (const auto &object : objects)
            ids.append(object->id);
        return ids;
    }

    static QList<int> getChildIdsArray(const auto &objects)
    {
        QList<int> ids;
        for (const auto &object : objects)
            ids.append(object->childId);
        return ids;
    }

    static Text getIdsString(const auto &objects) { return joinIds(getIdsArray(objects)); }
    static Text getChildIdsString(const auto &objects) { return joinIds(getChildIdsArray(objects)); }
};
