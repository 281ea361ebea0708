#include "database/ConnectionHolder.h"

#include "database/tables/Lookups.h"
#include "events/DatabaseEvent.h"
#include "platform/Platform.h"

#include <QtDebug>

namespace {

/// A step over this many row ids of the log table takes a few milliseconds, which is as long as it holds up others.
constexpr int STEP_ROW_IDS = 1 << 14;

/// Only the first step of an opening begins, so that lookups that were dropped stay dropped until the next one.
SqlRows fillStep(SqlSession &db, bool isFirst)
{
    return Lookups::advance(db, STEP_ROW_IDS, isFirst) ? SqlRows() : SqlRows{QJsonObject{{"isLeft", true}}};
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
    // A write never fails for the lookups' upkeep: when it runs out of room, they go.
    const auto createTables = [schema = m_schema, hasLookups = m_hasLookups](SqlSession &db) {
        if (hasLookups)
            db.setRoomMaker(Lookups::giveWay);
        for (const QString &statement : schema)
            db.run(statement);
    };
    m_answers += m_connection.writeAlone(
        createTables, [this, openError](const SqlResult &result) { report(*openError ? *openError : result.error); });
    if (m_hasLookups && !m_lookupStep.isActive())
        fillLookups(true);
}

// Each step is a transaction of its own, which waits for the end of anybody else's.
void ConnectionHolder::fillLookups(bool isFirst)
{
    m_lookupStep = m_connection.writeAlone([isFirst](SqlSession &db) { return fillStep(db, isFirst); },
                                           [this](const SqlResult &result) {
                                               if (!result.error && !result.rows.empty())
                                                   fillLookups(false);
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
