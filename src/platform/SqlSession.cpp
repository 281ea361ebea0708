#include "platform/SqlSession.h"

#include <QDir>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <mutex>

namespace {

// The app is the file's only user, so a lock is another program's and may never go away.
constexpr auto CONNECT_OPTIONS = "QSQLITE_BUSY_TIMEOUT=500";

QString toName(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

/// The pattern once for each name, which stands in place of "%1".
QString joinNames(const SqlValues &values, const QString &pattern, const QString &separator)
{
    QStringList parts;
    for (const auto &entry : values)
        parts.append(pattern.arg(toName(entry.first)));
    return parts.join(separator);
}

// SQLite takes a leading byte order mark as an instruction and drops it, so such a text is given one more.
QVariant toBound(const SqlValue &value)
{
    const QVariant &variant = value.variant();
    if (variant.typeId() == QMetaType::QString && variant.toString().startsWith(QChar(QChar::ByteOrderMark)))
        return QString(QChar(QChar::ByteOrderMark) + variant.toString());
    return variant;
}

void bindAll(QSqlQuery &query, const QString &prefix, const SqlValues &values)
{
    for (const auto &[name, value] : values)
        query.bindValue(prefix + toName(name), toBound(value));
}

[[noreturn]] void fail(const QSqlError &error)
{
    throw SqlError(error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

void execute(QSqlQuery &query)
{
    if (!query.exec())
        fail(query.lastError());
}

SqlRows fetchRows(QSqlQuery &query)
{
    const QSqlRecord columns = query.record();
    SqlRows rows;
    while (query.next()) {
        QJsonObject &row = rows.emplace_back();
        for (int i = 0; i < columns.count(); ++i)
            row.insert(columns.fieldName(i), query.isNull(i) ? QJsonValue() : QJsonValue::fromVariant(query.value(i)));
    }
    // A read can also fail half-way.
    if (query.lastError().isValid())
        fail(query.lastError());
    return rows;
}

// Qt sets up its list of drivers at first use, unguarded. When two threads do so at once, the program hangs at its
// exit.
QSqlDatabase addConnection(const QString &name)
{
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return QSqlDatabase::addDatabase("QSQLITE", name);
}

} // namespace

struct SqlSession::File
{
    ~File()
    {
        statements.clear();
        database = {};
        QSqlDatabase::removeDatabase(name);
    }

    static QSqlQuery &prepare(File *file, const QString &sql)
    {
        if (!file)
            throw SqlError("the database is not open");
        if (const auto found = file->statements.find(sql); found != file->statements.end())
            return found->second;
        QSqlQuery query(file->database);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(query.lastError());
        return file->statements.emplace(sql, std::move(query)).first->second;
    }

    QString name = QUuid::createUuid().toString();
    QSqlDatabase database = addConnection(name);
    std::map<QString, QSqlQuery> statements;
};

SqlSession::SqlSession() = default;
SqlSession::~SqlSession() = default;

void SqlSession::open(const QString &path)
{
    if (m_file)
        return;
    QDir().mkpath(QFileInfo(path).path());
    auto file = std::make_unique<File>();
    file->database.setDatabaseName(path);
    file->database.setConnectOptions(CONNECT_OPTIONS);
    if (!file->database.open())
        fail(file->database.lastError());
    m_file = std::move(file);
    // A phone has no folder for temporary files.
    run("PRAGMA temp_store = MEMORY");
}

void SqlSession::close()
{
    m_file.reset();
}

SqlRows SqlSession::run(const QString &sql, const SqlValues &values)
{
    QSqlQuery &query = File::prepare(m_file.get(), sql);
    const auto release = qScopeGuard([&query] { query.finish(); });
    bindAll(query, ":", values);
    execute(query);
    return fetchRows(query);
}

qint64 SqlSession::insert(const QString &table, const SqlValues &row)
{
    QSqlQuery &query = File::prepare(
        m_file.get(),
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, joinNames(row, "%1", ", "), joinNames(row, ":%1", ", ")));
    bindAll(query, ":", row);
    execute(query);
    return query.lastInsertId().toLongLong();
}

void SqlSession::update(const QString &table, const SqlValues &columns, const SqlValues &key)
{
    QSqlQuery &query = File::prepare(
        m_file.get(), QString("UPDATE %1 SET %2 WHERE %3")
                          .arg(table, joinNames(columns, "%1 = :%1", ", "), joinNames(key, "%1 = :key_%1", " AND ")));
    bindAll(query, ":", columns);
    bindAll(query, ":key_", key);
    execute(query);
}
