#include "platform/SqlSession.h"

#include <QDir>
#include <QHash>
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

QLatin1StringView nameOf(std::string_view name)
{
    return {name.data(), qsizetype(name.size())};
}

/// Each name after the prefix, with the separator between them. A store writes many rows a second, so this avoids the
/// cost of QString::arg().
QString joinNames(const SqlValues &values, QLatin1StringView prefix, QLatin1StringView separator)
{
    QString joined;
    joined.reserve(qsizetype(values.size()) * 32);
    for (const auto &entry : values) {
        if (!joined.isEmpty())
            joined += separator;
        joined += prefix;
        joined += nameOf(entry.first);
    }
    return joined;
}

// SQLite takes a leading byte order mark as an instruction and drops it, so such a text is given one more.
QVariant toBound(const SqlValue &value)
{
    const QVariant &variant = value.variant();
    if (variant.typeId() == QMetaType::QString && variant.toString().startsWith(QChar(QChar::ByteOrderMark)))
        return QString(QChar(QChar::ByteOrderMark) + variant.toString());
    return variant;
}

/// "name <operator> <prefix>name" for each name, with the separator between them.
QString nameTerms(const SqlValues &values, QLatin1StringView operation, QLatin1StringView prefix,
                  QLatin1StringView separator)
{
    QString joined;
    joined.reserve(qsizetype(values.size()) * 48);
    for (const auto &entry : values) {
        const QLatin1StringView name = nameOf(entry.first);
        if (!joined.isEmpty())
            joined += separator;
        joined += name;
        joined += operation;
        joined += prefix;
        joined += name;
    }
    return joined;
}

void bindAll(QSqlQuery &query, QLatin1StringView prefix, const SqlValues &values)
{
    QString placeholder;
    for (const auto &[name, value] : values) {
        placeholder = prefix;
        placeholder += nameOf(name);
        query.bindValue(placeholder, toBound(value));
    }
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

QJsonValue valueAt(const QSqlQuery &query, int column)
{
    return query.isNull(column) ? QJsonValue() : QJsonValue::fromVariant(query.value(column));
}

// The rows share their names, so the first one is a pattern for the others, whose values are set in place. That
// spares finding and storing the names again in every row of a long read.
SqlRows fetchRows(QSqlQuery &query)
{
    const QSqlRecord columns = query.record();
    SqlRows rows;
    QJsonObject pattern;
    std::vector<int> columnOfEntry;
    while (query.next()) {
        if (rows.empty()) {
            // Of two columns with one name, the later one is kept.
            QHash<QString, int> lastColumn;
            for (int i = 0; i < columns.count(); ++i) {
                pattern.insert(columns.fieldName(i), QJsonValue());
                lastColumn[columns.fieldName(i)] = i;
            }
            for (auto entry = pattern.begin(); entry != pattern.end(); ++entry)
                columnOfEntry.push_back(lastColumn.value(entry.key()));
        }
        QJsonObject &row = rows.emplace_back(pattern);
        auto entry = row.begin();
        for (const int column : columnOfEntry)
            *entry++ = valueAt(query, column);
    }
    // A read can also fail half-way.
    if (query.lastError().isValid())
        fail(query.lastError());
    return rows;
}

/// "(?, ?, ...)" for each of the rows, with a comma between them.
QString rowPlaceholders(qsizetype columns, size_t rows)
{
    QString one = "(?";
    for (qsizetype n = 1; n < columns; ++n)
        one += QLatin1StringView(", ?");
    one += ')';
    QString all;
    all.reserve(qsizetype(rows) * (one.size() + 2));
    for (size_t n = 0; n < rows; ++n) {
        if (n > 0)
            all += QLatin1StringView(", ");
        all += one;
    }
    return all;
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
    bindAll(query, QLatin1StringView(":"), values);
    execute(query);
    return fetchRows(query);
}

qint64 SqlSession::insert(const QString &table, const SqlValues &row)
{
    const QString sql = "INSERT INTO " + table + " (" + joinNames(row, {}, QLatin1StringView(", ")) + ") VALUES ("
                        + joinNames(row, QLatin1StringView(":"), QLatin1StringView(", ")) + ')';
    QSqlQuery &query = File::prepare(m_file.get(), sql);
    bindAll(query, QLatin1StringView(":"), row);
    execute(query);
    return query.lastInsertId().toLongLong();
}

// The statements take a number of rows that is a power of two, so that only a few of them are ever prepared.
void SqlSession::insertAll(const QString &table, const std::vector<SqlValues> &rows)
{
    constexpr size_t MOST_ROWS = 64;
    if (rows.empty())
        return;
    const SqlValues &first = rows.front();
    const QString head = "INSERT INTO " + table + " (" + joinNames(first, {}, QLatin1StringView(", ")) + ") VALUES ";
    for (size_t done = 0; done < rows.size();) {
        size_t count = MOST_ROWS;
        while (count > rows.size() - done)
            count /= 2;
        QSqlQuery &query = File::prepare(m_file.get(), head + rowPlaceholders(qsizetype(first.size()), count));
        int position = 0;
        for (size_t n = done; n < done + count; ++n) {
            if (rows[n].size() != first.size())
                throw SqlError("the rows name different columns");
            for (const auto &[name, value] : rows[n]) {
                if (!first.contains(name))
                    throw SqlError("the rows name different columns");
                query.bindValue(position++, toBound(value));
            }
        }
        execute(query);
        done += count;
    }
}

void SqlSession::update(const QString &table, const SqlValues &columns, const SqlValues &key, bool onlyWhenChanged)
{
    const QLatin1StringView equals(" = ");
    const QLatin1StringView both(" AND ");
    QString sql = "UPDATE " + table + " SET "
                  + nameTerms(columns, equals, QLatin1StringView(":"), QLatin1StringView(", ")) + " WHERE "
                  + nameTerms(key, equals, QLatin1StringView(":key_"), both);
    // IS compares as the column would store the value, and a NULL as a value like any other.
    if (onlyWhenChanged)
        sql += " AND NOT (" + nameTerms(columns, QLatin1StringView(" IS "), QLatin1StringView(":"), both) + ')';
    QSqlQuery &query = File::prepare(m_file.get(), sql);
    bindAll(query, QLatin1StringView(":"), columns);
    bindAll(query, QLatin1StringView(":key_"), key);
    execute(query);
}
