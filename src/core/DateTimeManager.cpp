#include "core/DateTimeManager.h"

#include "core/AppConfig.h"
#include "core/Core.h"
#include "platform/Platform.h"

#include <QLocale>

#include <cmath>

namespace {

QDateTime &shift(QDateTime &date, int seconds, bool forward = true)
{
    if (seconds > 0)
        date = date.addSecs(forward ? seconds : -seconds);
    return date;
}

QString timeZoneWord(const QDateTime &date)
{
    const int minutes = date.offsetFromUtc() / 60;
    return QString::asprintf("GMT%c%02d%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

QStringList shortMonths()
{
    return AppConfig::uiMsg("Label41").split(',');
}

} // namespace

QDateTime DateTimeManager::now()
{
    return platform().clock->now();
}

QString DateTimeManager::getFormattedDate(const QDateTime &date)
{
    return formatDateToString("dd MMMM yyyy", date);
}

QString DateTimeManager::getFormattedDateTimeDashed(const QDateTime &date)
{
    return formatDateToString(DATE_TIME_PATTERN, date);
}

QString DateTimeManager::getFormattedTimeOnly(const QDateTime &date)
{
    return formatDateToString("HH:mm", date);
}

QString DateTimeManager::getFormattedDateTimeDashed(QDateTime &date, int seconds, bool forward)
{
    return getFormattedDateTimeDashed(shift(date, seconds, forward));
}

QString DateTimeManager::getFormattedTimeOnly(QDateTime &date, int seconds, bool forward)
{
    return getFormattedTimeOnly(shift(date, seconds, forward));
}

QString DateTimeManager::formatDateToString(const QString &pattern, const QDateTime &date)
{
    // Qt has no letters for the Unicode patterns' "YYYY" and "DD", the day of the year.
    const QString dayOfYear = addZeros(QString::number(date.date().dayOfYear()));
    return QLocale::c().toString(date, QString(pattern).replace("YYYY", "yyyy").replace("DD", dayOfYear));
}

QString DateTimeManager::standardText(const QDateTime &date)
{
    return formatDateToString("ddd MMM d HH:mm:ss ", date) + timeZoneWord(date) + formatDateToString(" yyyy", date);
}

QDateTime DateTimeManager::parse(const QString &dateTime)
{
    return QDateTime::fromString(dateTime, "yyyy-M-d H:m:s");
}

QString DateTimeManager::currentTimeString(int secondsToAdd)
{
    QDateTime date = now();
    return getFormattedTimeOnly(date, secondsToAdd);
}

int DateTimeManager::getCurrentHour(int secondsToAdd)
{
    QDateTime date = now();
    return shift(date, secondsToAdd).time().hour();
}

qint64 DateTimeManager::getCurrentTime()
{
    Core::current().cachedInstant = now();
    return Core::current().cachedInstant.toMSecsSinceEpoch();
}

QString DateTimeManager::currentDateTimeString(const QString &pattern, int secondsToAdd)
{
    return formatDateToString(pattern, shift(Core::current().cachedInstant, secondsToAdd));
}

QString DateTimeManager::getGMTTimeZone()
{
    return timeZoneWord(Core::current().cachedInstant);
}

std::optional<DateTimeManager::Difference> DateTimeManager::timeDifference(const QString &date, bool isTruncated)
{
    for (const QDateTime &target :
         {parse(date), parse(date + " 23:59:59"), QLocale::c().toDateTime(date, "dd MMMM yyyy")}) {
        if (!target.isValid())
            continue;
        const double seconds = Core::current().cachedInstant.msecsTo(target) / 1000.0;
        const auto in = [&](int unit) { return isTruncated ? std::trunc(seconds / unit) : seconds / unit; };
        return Difference{in(1), in(60), in(3600), in(86'400)};
    }
    return std::nullopt;
}

int DateTimeManager::getMonthIndex(const QString &name)
{
    for (int month = 1; month <= 12; ++month) {
        const QString full = getMonthName(month)->toLower();
        if (name.toLower() == full || name.toLower() == full.left(3))
            return month - 1;
    }
    return -1;
}

Text DateTimeManager::getMonthName(int month)
{
    return month >= 1 && month <= 12 ? Text(QLocale::c().monthName(month)) : std::nullopt;
}

int DateTimeManager::getShortMonthId(const QString &name)
{
    return int(shortMonths().indexOf(name)) + 1;
}

Text DateTimeManager::getShortMonth(int position)
{
    const QStringList months = shortMonths();
    return position >= 1 && position <= months.size() ? Text(months[position - 1]) : std::nullopt;
}

QString DateTimeManager::formatDateFromTimeStamp(const QString &dateTime)
{
    return dateTime.section(' ', 0, 0).replace('-', '/');
}

int DateTimeManager::differenceBetweenDates(const QDateTime &from, const QDateTime &to)
{
    const bool isNear = from.date().year() == to.date().year() && to.date().month() - from.date().month() <= 1;
    return isNear && from.date() <= to.date() ? int(from.daysTo(to)) : -1;
}

int DateTimeManager::differenceBetweenDatesForCutOffDate(const QDateTime &from, const QDateTime &to)
{
    return from > to ? -1 : 0;
}
