#include "views/ui/custom/ShownDay.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"

namespace {

QString dayText(const QDateTime &date)
{
    return DateTimeManager::formatDateToString("dd MMM yyyy", date);
}

QString chineseText(QDate day)
{
    return QString("%1日%2月%3年").arg(day.day()).arg(day.month()).arg(day.year());
}

} // namespace

ShownDay::ShownDay(const QDateTime &date)
    : m_date(date), m_currentDate(dayText(date)), m_dateNow(dayText(DateTimeManager::now()))
{}

QString ShownDay::label() const
{
    if (!m_date.isValid())
        return {};
    const bool isChinese = AppConfig::selectedLanguage() == AppConfig::CHINESE_LANGUAGE;
    const QString text = isChinese ? chineseText(m_date.date()) : m_currentDate;
    return isToday() ? AppConfig::uiMsg("Label49") + " (" + text + ")" : text;
}

QDateTime ShownDay::movedBy(int days) const
{
    const QDate day = m_date.date().addDays(days);
    const QDateTime moved = m_date.addDays(days);
    // Where the clocks skip the hour after midnight, that time of day can slip into the day before.
    return moved.isValid() && moved.date() == day ? moved : day.startOfDay();
}
