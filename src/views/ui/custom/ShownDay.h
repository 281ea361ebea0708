#pragma once

#include <QDateTime>

/// The day that a list or a record shows, with what was today when it was chosen.
class ShownDay
{
public:
    ShownDay() = default;
    explicit ShownDay(const QDateTime &date);

    QDateTime date() const { return m_date; }
    /// "05 Mar 2024"
    QString currentDate() const { return m_currentDate; }
    /// Today in the same form.
    QString dateNow() const { return m_dateNow; }
    bool isToday() const { return m_currentDate == m_dateNow; }
    /// The date bar's text in the loaded language.
    QString label() const;

    /// The same time of day so many calendar days later; earlier for a negative number.
    QDateTime movedBy(int days) const;

private:
    QDateTime m_date;
    QString m_currentDate;
    QString m_dateNow;
};
