#include "database/ConnectionHolder.h"

#include "database/tables/Lookups.h"
#include "events/DatabaseEvent.h"
#include "platform/Platform.h"

#include <QtDebug>

namespace {

/// A step over this many row ids of the log table takes a few milliseconds, which is as long as it holds up others.
constexpr int STEP_ROW_IDS = 1 << 14;

SqlRows fillStep(SqlSession &db)
{
    return Lookups::advance(db, STEP_ROW_IDS) ? SqlRows() : SqlRows{QJsonObject{{"isLeft", true}}};
}

} // namespace

ConnectionHolder::ConnectionHolder(const QString &fileName, QStringList schema, bool hasLookups)
    : m_path(platform().folders.storage + '/' + DB_FOLDER + '/' + fileName), m_schema(std::move(schema)),
      m_hasLookups(hasLookups)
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
    if (m_hasLookups && !m_lookupStep.isActive())
        fillLookups();
}

// Each step is a transaction of its own, which waits for the end of anybody else's.
void ConnectionHolder::fillLookups()
{
    m_lookupStep = m_connection.writeAlone(fillStep, [this](const SqlResult &result) {
        if (!result.error && !result.rows.empty())
            fillLookups();
    });
}

void ConnectionHolder::close()
{
    m_isConnected = false;
    m_lookupStep.cancel();
    m_connection.close();
}

void ConnectionHolder::report(const std::optional<QString> &error)
{
    if (error)
        qInfo().noquote() << "onDatabaseFailed: " + *error;
    dispatch(error ? DatabaseEvent::FAILED : DatabaseEvent::COMPLETE, error);
}
