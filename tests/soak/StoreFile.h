#pragma once

#include "standin/StoredLog.h"

#include <QSqlDatabase>

/// One of the app's SQLite files, read past the app. A statement that fails, fails the test.
class StoreFile
{
public:
    StoreFile(const QString &storageFolder, const QString &fileName);
    /// The file with the logs.
    explicit StoreFile(const QString &storageFolder);
    ~StoreFile();
    Q_DISABLE_COPY_MOVE(StoreFile)

    static QString path(const QString &storageFolder, const QString &fileName);

    /// The first column of the first row.
    QString value(const QString &sql);
    /// Oldest first.
    QList<StoredLog> logs(const QString &condition = "1");
    QList<StoredLog> pendingLogs() { return logs("status = 0"); }

private:
    QSqlQuery run(const QString &sql);

    QSqlDatabase m_database;
};

/// "100001 tempcheck 36.5", which is what a teacher entered; a staff member's id is negated.
QString entryOf(const StoredLog &log);
QStringList entriesOf(const QList<StoredLog> &logs);
/// The same with all else that tells a log from any other.
QStringList fingerprintsOf(const QList<StoredLog> &logs);
/// What is left of the first list when each text of the second has taken one equal text out of it.
QStringList without(const QStringList &texts, const QStringList &others);
