/*
 * Reads one SQLite file over a connection of its own and turns its rows into values and texts for
 * tests to compare. value() and logs() both go through run(), where a failing statement fails the
 * test but still yields a query, one without rows. The free functions need no database: entryOf()
 * makes the text that entriesOf() and fingerprintsOf() build on.
 */
#include "soak/StoreFile.h"

#include "database/DBConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

// addDatabase() replaces a connection that has the same name, so a fresh UUID keeps several of
// these objects apart.
StoreFile::StoreFile(const QString &storageFolder, const QString &fileName)
    : m_database(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    m_database.setDatabaseName(path(storageFolder, fileName));
    EXPECT_TRUE(m_database.open()) << qPrintable(m_database.databaseName());
}

StoreFile::StoreFile(const QString &storageFolder) : StoreFile(storageFolder, DBConnection::DB_NAME) {}

StoreFile::~StoreFile()
{
    // The member must let go of the connection first, since removeDatabase() expects no
    // QSqlDatabase that still uses it.
    const QString name = std::exchange(m_database, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

QString StoreFile::path(const QString &storageFolder, const QString &fileName)
{
    return QStringList{storageFolder, DBConnection::DB_FOLDER, fileName}.join('/');
}

QSqlQuery StoreFile::run(const QString &sql)
{
    QSqlQuery query(m_database);
    EXPECT_TRUE(query.exec(sql)) << qPrintable(sql + ": " + query.lastError().text());
    return query;
}

QString StoreFile::value(const QString &sql)
{
    QSqlQuery query = run(sql);
    // No row gives a null string, and so does a NULL column, as from MAX(id) on an empty table;
    // toInt() then makes 0 of it.
    return query.next() ? query.value(0).toString() : QString();
}

QList<StoredLog> StoreFile::logs(const QString &condition)
{
    QList<StoredLog> logs;
    for (QSqlQuery row = run("SELECT * FROM attendance_log WHERE " + condition + " ORDER BY id"); row.next();) {
        logs.append({.logid = row.value("attlog_id").toInt(),
                     .childId = row.value("child_id").toInt(),
                     .staffId = row.value("staff_id").toInt(),
                     .action = row.value("action").toString(),
                     .value = row.value("remark").toString(),
                     .datetime = row.value("datetime").toString(),
                     .date = row.value("date").toString(),
                     .referenceCode = row.value("referenceCode").toString(),
                     .authWithId = row.value("authWithId").toInt()});
    }
    return logs;
}

QString entryOf(const StoredLog &log)
{
    return QString("%1 %2 %3").arg(log.person()).arg(log.action, log.value);
}

QStringList entriesOf(const QList<StoredLog> &logs)
{
    QStringList entries;
    for (const StoredLog &log : logs)
        entries.append(entryOf(log));
    return entries;
}

// One arg() call fills in all three texts, so a "%2" inside a remark is not taken for a
// placeholder.
QStringList fingerprintsOf(const QList<StoredLog> &logs)
{
    QStringList fingerprints;
    for (const StoredLog &log : logs)
        fingerprints.append(QString("%1 (%2, %3)").arg(entryOf(log), log.date, log.referenceCode));
    return fingerprints;
}

QStringList without(const QStringList &texts, const QStringList &others)
{
    // Counts how many equal texts are still to be taken out. With texts a, a, b and others a, the
    // first a finds 1 and is dropped, the second finds 0 and stays, and so does b. The order is
    // kept.
    QHash<QString, int> toTake;
    for (const QString &other : others)
        ++toTake[other];
    QStringList left;
    std::ranges::copy_if(texts, std::back_inserter(left), [&](const QString &text) { return toTake[text]-- <= 0; });
    return left;
}
