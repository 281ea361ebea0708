#pragma once

#include "standin/StoredLog.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

/// One day's logs sorted by person (StoredLog::person), and the state that they add up to.
class DaySheet
{
public:
    /// The logs come oldest first.
    explicit DaySheet(const QList<StoredLog> &logs);

    /// The person's day row: the members of `identity` and the day's state.
    QJsonObject row(int person, QJsonObject identity) const;
    void appendLogs(int person, QJsonArray &logs) const;

private:
    QHash<int, QList<StoredLog>> m_logsByPerson;
};
