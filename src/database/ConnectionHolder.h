#pragma once

#include "framework/EventDispatcher.h"
#include "platform/SqlConnection.h"

#include <QStringList>

/// One database file: opens it, makes its tables, and raises DatabaseEvent::COMPLETE or FAILED on itself.
class ConnectionHolder : public EventDispatcher
{
public:
    static constexpr auto DB_FOLDER = "cache";

    /// With lookups, the holder fills them in steps after each opening (see Lookups).
    ConnectionHolder(const QString &fileName, QStringList schema, bool hasLookups = false);

    void connect();
    void close();

    /// Null until connect(), and again after close().
    SqlConnection *conn() { return m_isConnected ? &m_connection : nullptr; }
    /// Always there; while the file is not open, all that it is asked fails.
    SqlConnection &connection() { return m_connection; }

private:
    void report(const std::optional<QString> &error);
    void fillLookups(bool isFirst);

    QString m_path;
    QStringList m_schema;
    bool m_hasLookups;
    bool m_isConnected = false;
    SqlConnection m_connection;
    Subscriptions m_answers;
    Subscription m_lookupStep;
};
