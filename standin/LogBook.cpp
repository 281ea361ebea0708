/*
 * Keeps the logs in memory, indexed by id and by identity, and can mirror each change as a JSON
 * line in a file. Storing and removing write the line first and touch memory only if that worked;
 * opening the file replays its lines through the same keep() and forget().
 */
#include "standin/LogBook.h"

#include <QJsonDocument>

#include <algorithm>

LogBook::LogBook(const QString &fileName) : m_file(fileName)
{
    if (fileName.isEmpty())
        return;
    if (m_file.open(QIODevice::ReadWrite))
        replayFile();
    else
        m_error = QString("Cannot open %1: %2").arg(fileName, m_file.errorString());
}

QList<StoredLog> LogBook::ofDay(const QString &day) const
{
    QList<StoredLog> found;
    for (const StoredLog &log : m_logs) {
        if (log.date == day)
            found.append(log);
    }
    // Logs can be stored with an earlier time than their predecessors; those with equal times keep
    // their order.
    std::stable_sort(found.begin(), found.end(),
                     [](const StoredLog &one, const StoredLog &other) { return one.datetime < other.datetime; });
    return found;
}

std::optional<StoredLog> LogBook::find(int logid) const
{
    const auto found = m_logs.constFind(logid);
    return found == m_logs.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<StoredLog> LogBook::store(StoredLog log)
{
    // A log sent again gets its first copy back and adds nothing. An unknown identity looks up as
    // 0, so no log may have that id.
    if (const int earlier = m_idByIdentity.value(log.identity()))
        return find(earlier);
    log.logid = m_lastId + 1;
    if (!append(log.toJson()))
        return std::nullopt;
    keep(log);
    return log;
}

bool LogBook::remove(int logid)
{
    if (!append({{"deleted", logid}}))
        return false;
    forget(logid);
    return true;
}

// Blank and torn lines parse to an empty object and are skipped.
void LogBook::replayFile()
{
    while (!m_file.atEnd()) {
        const QJsonObject change = QJsonDocument::fromJson(m_file.readLine()).object();
        if (change.contains("deleted"))
            forget(change["deleted"].toInt());
        else if (change.contains("logid"))
            keep(StoredLog::fromJson(change, "status"));
    }
}

bool LogBook::append(const QJsonObject &change)
{
    if (m_file.fileName().isEmpty())
        return true;
    // The line break comes first, so that a line torn by a crash does not spoil the next one.
    const QByteArray line = '\n' + QJsonDocument(change).toJson(QJsonDocument::Compact);
    return m_file.isOpen() && m_file.write(line) == line.size() && m_file.flush();
}

void LogBook::keep(const StoredLog &log)
{
    m_logs.insert(log.logid, log);
    m_idByIdentity.insert(log.identity(), log.logid);
    // Never lowered by forget(), so after logs 1 to 3 and the removal of 3 the next id is 4.
    m_lastId = std::max(m_lastId, log.logid);
}

void LogBook::forget(int logid)
{
    m_idByIdentity.remove(m_logs.take(logid).identity());
}
