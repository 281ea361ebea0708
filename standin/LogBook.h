#pragma once

#include "standin/StoredLog.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>

#include <optional>

/// The logs that the server holds. With a file, each change is first appended to it as one line of JSON.
class LogBook
{
public:
    explicit LogBook(const QString &fileName);

    QString error() const { return m_error; }
    QList<StoredLog> all() const { return m_logs.values(); }
    /// The logs of a day key, by date-time.
    QList<StoredLog> ofDay(const QString &day) const;
    std::optional<StoredLog> find(int logid) const;

    /// Gives the log with its id, which is the earlier one for a log sent before; none when the file takes no more.
    std::optional<StoredLog> store(StoredLog log);
    bool remove(int logid);

private:
    void replayFile();
    bool append(const QJsonObject &change);
    void keep(const StoredLog &log);
    void forget(int logid);

    QFile m_file;
    QString m_error;
    QMap<int, StoredLog> m_logs;
    QHash<QString, int> m_idByIdentity;
    int m_lastId = 9000; // Far from a tablet's own row ids, so that mixing the two up shows.
};
