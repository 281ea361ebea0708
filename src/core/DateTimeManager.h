#pragma once

#include "events/Payloads.h"

#include <QDateTime>

/// The date and time texts that the store keeps and the server receives. All are in local time and in English,
/// whatever language the app speaks.
class DateTimeManager
{
public:
    DateTimeManager() = delete;

    /// The date-time of a row that nobody touched that day.
    static constexpr auto EMPTY_DATE_TIME = "0000-00-00 00:00:00";
    static constexpr auto DATE_TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";

    struct Difference
    {
        double seconds;
        double minutes;
        double hours;
        double days;
    };

    static QDateTime now();
    /// The day key of now.
    static QString today() { return getFormattedDate(now()); }

    /// The day key: "05 March 2024".
    static QString getFormattedDate(const QDateTime &date);
    static QString getFormattedDateTimeDashed(const QDateTime &date);
    static QString getFormattedTimeOnly(const QDateTime &date);
    /// These two first move the caller's date by the seconds, when they are above 0.
    static QString getFormattedDateTimeDashed(QDateTime &date, int seconds, bool forward = true);
    static QString getFormattedTimeOnly(QDateTime &date, int seconds, bool forward = true);
    static QString formatDateToString(const QString &pattern, const QDateTime &date);
    /// The form in which the server takes a date: "Wed Apr 12 15:30:17 GMT-0700 2006".
    static QString standardText(const QDateTime &date);
    /// An invalid date for a text that is no full date-time.
    static QDateTime parse(const QString &dateTime);

    static QString currentTimeString(int secondsToAdd = -1);
    static int getCurrentHour(int secondsToAdd = 0);

    /// Milliseconds since the epoch. Also makes now the cached instant.
    static qint64 getCurrentTime();
    /// Formats the cached instant, not the present; seconds above 0 move it for good.
    static QString currentDateTimeString(const QString &pattern = DATE_TIME_PATTERN, int secondsToAdd = -1);
    static QString getTimeStamp() { return currentDateTimeString(); }
    static QString getCurrentYear() { return currentDateTimeString("YYYY"); }
    static QString getCurrentMonth(const QString &pattern) { return currentDateTimeString(pattern); }
    static QString getGMTTimeZone();
    /// From the cached instant to a date-time, a date (at 23:59:59) or a day key; none for any other text.
    static std::optional<Difference> timeDifference(const QString &date, bool isTruncated = false);

    /// 0 to 11 for an English month name, in full or of three letters; otherwise -1.
    static int getMonthIndex(const QString &name);
    static Text getMonthName(int month);
    /// These two count from 1 in the loaded language's list of months; 0 and none when it has no such month.
    static int getShortMonthId(const QString &name);
    static Text getShortMonth(int position);

    static QString addZeros(const QString &text) { return text.size() == 1 ? '0' + text : text; }
    static QString formatDateFromTimeStamp(const QString &dateTime);
    static QString shortenDate(const QDateTime &date) { return formatDateToString("dd MMM", date); }
    /// Days to a later date in the same or the next month of the same year; otherwise -1.
    static int differenceBetweenDates(const QDateTime &from, const QDateTime &to);
    static int differenceBetweenDatesForCutOffDate(const QDateTime &from, const QDateTime &to);
    static constexpr qint64 getDayTimeStamp() { return 86'400'000; }
};
