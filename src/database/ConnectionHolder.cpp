#include "database/ConnectionHolder.h"

#include "events/DatabaseEvent.h"
#include "platform/Platform.h"

#include <QtDebug>

ConnectionHolder::ConnectionHolder(const QString &fileName, QStringList schema)
    : m_path(platform().folders.storage + '/' + DB_FOLDER + '/' + fileName), m_schema(std::move(schema))
{}

// The tables are asked for without waiting for the file, so that whatever is issued next finds them.
void ConnectionHolder::connect()
{
    m_isConnected = true;
    const auto openError = std::make_shared<Text>();
    m_answers += m_connection.open(m_path, [openError](const SqlResult &result) { *openError = result.error; });
    const auto createTables = [schema = m_schema](SqlSession &db) {
        for (const QString &statement : schema)
            db.run(statement);
    };
    m_answers += m_connection.writeAlone(
        createTables, [this, openError](const SqlResult &result) { report(*openError ? *openError : result.error); });
}

void ConnectionHolder::close()
{
    m_isConnected = false;
    m_connection.close();
}

void ConnectionHolder::report(const std::optional<QString> &error)
{
    if (error)
        qInfo().noquote() << "onDatabaseFailed: " + *error;
    dispatch(error ? DatabaseEvent::FAILED : DatabaseEvent::COMPLETE, error);
}
