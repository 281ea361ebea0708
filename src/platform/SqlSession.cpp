#include "platform/SqlSession.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <algorithm>
#include <mutex>
#include <sqlite3.h>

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

SqlCursor::Kind SqlCursor::kind(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return Kind::Null;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return Kind::Number;
    case SQLITE_BLOB:
        return Kind::Blob;
    default:
        return Kind::Text;
    }
}

qint64 SqlCursor::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqlCursor::number(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView SqlCursor::bytes(int column) const
{
    // The pointer is asked for before the length, as SQLite wants; a text is given in UTF-8 even after it was read in
    // another form.
    const void *data = kind(column) == Kind::Blob ? sqlite3_column_blob(m_statement, column)
                                                  : static_cast<const void *>(sqlite3_column_text(m_statement, column));
    return {static_cast<const char *>(data), sqlite3_column_bytes(m_statement, column)};
}

std::optional<QLatin1StringView> SqlCursor::ascii(int column) const
{
    if (kind(column) != Kind::Text)
        return std::nullopt;
    const QByteArrayView text = bytes(column);
    if (!std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::nullopt;
    return QLatin1StringView(text.data(), text.size());
}

QJsonValue SqlCursor::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB:
        return QJsonValue::fromVariant(bytes(column).toByteArray());
    default: {
        // Most texts are plain ASCII, which is taken as it is stored, without a turn through UTF-16.
        if (const std::optional<QLatin1StringView> plain = ascii(column))
            return *plain;
        const auto *text = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
        return QString(text, sqlite3_column_bytes16(m_statement, column) / qsizetype(sizeof(QChar)));
    }
    }
}

bool SqlError::isForWantOfRoom() const
{
    return (m_code & 0xff) == SQLITE_FULL || (m_code & 0xff) == SQLITE_NOMEM;
}

/// A prepared statement of the file, kept for as long as the file is open. Reading and binding go through SQLite's
/// own calls, which spares a copy of every value on its way in and out.
class SqlSession::Statement
{
public:
    Statement(sqlite3 *db, const QString &sql, const std::function<bool()> &makeRoom) : m_db(db), m_makeRoom(makeRoom)
    {
        const QByteArray text = sql.toUtf8();
        const char *tail = nullptr;
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_statement, &tail)
            != SQLITE_OK)
            fail();
        if (!QByteArrayView(tail, text.constEnd() - tail).trimmed().isEmpty()) {
            // A statement left unfinished would keep the file open.
            sqlite3_finalize(m_statement);
            throw SqlError("Unable to execute multiple statements at a time");
        }
        if (!m_statement)
            throw SqlError("the statement is empty");
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    void bind(int position, const SqlValue &value)
    {
        const QVariant &variant = value.variant();
        int result = SQLITE_OK;
        switch (variant.typeId()) {
        case QMetaType::UnknownType:
            result = sqlite3_bind_null(m_statement, position);
            break;
        case QMetaType::LongLong:
        case QMetaType::Int:
            result = sqlite3_bind_int64(m_statement, position, variant.toLongLong());
            break;
        case QMetaType::Double:
            result = sqlite3_bind_double(m_statement, position, variant.toDouble());
            break;
        default: {
            // A plain text is stored as it is, which spares SQLite its turn from UTF-16. SQLite takes a leading byte
            // order mark as an instruction and drops it, so such a text is given one more. Any other text stays where
            // the value holds it until the statement is reset.
            const QString &text = *static_cast<const QString *>(variant.constData());
            if (variant.typeId() != QMetaType::QString) {
                result = bindText(position, variant.toString(), SQLITE_TRANSIENT);
            } else if (const char *ascii = asAscii(text)) {
                result = sqlite3_bind_text(m_statement, position, ascii, int(text.size()), SQLITE_STATIC);
            } else if (text.startsWith(QChar(QChar::ByteOrderMark))) {
                result = bindText(position, QChar(QChar::ByteOrderMark) + text, SQLITE_TRANSIENT);
            } else {
                result = bindText(position, text, SQLITE_STATIC);
            }
        }
        }
        if (result != SQLITE_OK)
            fail();
    }

    /// Values that the statement does not name are left out.
    void bindNamed(std::string_view prefix, const SqlValues &values)
    {
        std::string name(":");
        name += prefix;
        const size_t stem = name.size();
        for (const auto &[key, value] : values) {
            name.resize(stem);
            name += key;
            if (const int position = sqlite3_bind_parameter_index(m_statement, name.c_str()); position > 0)
                bind(position, value);
        }
    }

    /// Runs the statement to its end and gives its rows, keyed by column name.
    SqlRows run()
    {
        SqlRows rows;
        QJsonObject pattern;
        std::vector<int> columnOfEntry;
        each([&](const SqlCursor &cursor) {
            if (rows.empty())
                makePattern(pattern, columnOfEntry);
            // The rows share their names, so the first one is a pattern for the others, whose values are set in
            // place. That spares finding and storing the names again in every row of a long read.
            QJsonObject &row = rows.emplace_back(pattern);
            auto entry = row.begin();
            for (const int column : columnOfEntry)
                *entry++ = cursor.value(column);
        });
        return rows;
    }

    void each(const std::function<void(const SqlCursor &)> &take)
    {
        const auto reset = qScopeGuard([this] {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
            giveRoomBack();
        });
        const SqlCursor cursor(m_statement);
        const bool wasInTransaction = sqlite3_get_autocommit(m_db) == 0;
        for (bool isFirstRun = true;;) {
            const int step = sqlite3_step(m_statement);
            if (step == SQLITE_DONE)
                return;
            if (step != SQLITE_ROW) {
                runAgainOrFail(wasInTransaction, std::exchange(isFirstRun, false));
                continue;
            }
            take(cursor);
        }
    }

private:
    static constexpr size_t CHUNK = 16 * 1024;

    /// The text in one byte a character, in room that lasts until the statement is reset; null when it is not ASCII.
    const char *asAscii(const QString &text)
    {
        char *out = room(size_t(text.size()) + 1);
        const auto *in = reinterpret_cast<const char16_t *>(text.utf16());
        char16_t all = 0;
        for (qsizetype n = 0; n < text.size(); ++n) {
            all |= in[n];
            out[n] = char(in[n]);
        }
        return all < 0x80 ? out : nullptr;
    }

    /// Room that binding a text takes without an allocation of its own: the chunks stay for the statement's next run,
    /// and a long text, such as a photo, has room of its own until the reset.
    char *room(size_t bytes)
    {
        if (bytes > CHUNK / 4)
            return m_longTexts.emplace_back(std::make_unique_for_overwrite<char[]>(bytes)).get();
        if (m_chunks.empty() || m_used + bytes > CHUNK) {
            if (!m_chunks.empty())
                ++m_chunk;
            if (m_chunk == m_chunks.size())
                m_chunks.push_back(std::make_unique_for_overwrite<char[]>(CHUNK));
            m_used = 0;
        }
        char *at = m_chunks[m_chunk].get() + m_used;
        m_used += bytes;
        return at;
    }

    /// Only once SQLite has let go of the bound texts.
    void giveRoomBack()
    {
        m_chunk = 0;
        m_used = 0;
        m_longTexts.clear();
    }

    int bindText(int position, const QString &text, sqlite3_destructor_type keeping)
    {
        return sqlite3_bind_text16(m_statement, position, text.utf16(), int(text.size() * sizeof(QChar)), keeping);
    }

    void makePattern(QJsonObject &pattern, std::vector<int> &columnOfEntry) const
    {
        // Of two columns with one name, the later one is kept.
        QHash<QString, int> lastColumn;
        for (int column = 0; column < sqlite3_column_count(m_statement); ++column) {
            const QString name = QString::fromUtf8(sqlite3_column_name(m_statement, column)).remove('"');
            pattern.insert(name, QJsonValue());
            lastColumn[name] = column;
        }
        for (auto entry = pattern.begin(); entry != pattern.end(); ++entry)
            columnOfEntry.push_back(lastColumn.value(entry.key()));
    }

    /// A statement that gives no rows and ran out of room runs once more, when room could be made and SQLite has
    /// undone it alone, keeping the transaction open.
    [[gnu::cold]] void runAgainOrFail(bool wasInTransaction, bool isFirstRun)
    {
        const SqlError error = failure();
        const bool isUndoneAlone = !wasInTransaction || sqlite3_get_autocommit(m_db) == 0;
        if (!isFirstRun || !error.isForWantOfRoom() || !isUndoneAlone || sqlite3_column_count(m_statement) != 0)
            throw error;
        sqlite3_reset(m_statement);
        if (!m_makeRoom())
            throw error;
    }

    SqlError failure() const
    {
        return SqlError(QString::fromUtf8(sqlite3_errmsg(m_db)), sqlite3_extended_errcode(m_db));
    }
    [[noreturn]] void fail() const { throw failure(); }

    sqlite3 *m_db;
    const std::function<bool()> &m_makeRoom;
    sqlite3_stmt *m_statement = nullptr;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    size_t m_chunk = 0;
    size_t m_used = 0;
    std::vector<std::unique_ptr<char[]>> m_longTexts;
};

struct SqlSession::File
{
    ~File()
    {
        // SQLite closes a file only when none of its statements is left.
        statements.clear();
        database = {};
        QSqlDatabase::removeDatabase(name);
    }

    static Statement &prepare(File *file, const QString &sql)
    {
        if (!file)
            throw SqlError("the database is not open");
        if (const auto found = file->statements.find(sql); found != file->statements.end())
            return *found->second;
        auto statement = std::make_unique<Statement>(file->handle, sql, file->makeRoom);
        return *file->statements.emplace(sql, std::move(statement)).first->second;
    }

    QString name = QUuid::createUuid().toString();
    QSqlDatabase database = addConnection(name);
    sqlite3 *handle = nullptr;
    std::function<bool()> makeRoom;
    std::map<QString, std::unique_ptr<Statement>> statements;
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
    if (!file->database.open()) {
        const QSqlError error = file->database.lastError();
        throw SqlError(error.databaseText().isEmpty() ? error.text() : error.databaseText());
    }
    const QVariant handle = file->database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !(file->handle = *static_cast<sqlite3 *const *>(handle.data())))
        throw SqlError("the database gives no handle");
    file->makeRoom = [this] { return makeRoom(); };
    m_file = std::move(file);
    // A phone has no folder for temporary files.
    run("PRAGMA temp_store = MEMORY");
}

void SqlSession::close()
{
    m_file.reset();
}

bool SqlSession::isInTransaction() const
{
    return m_file && sqlite3_get_autocommit(m_file->handle) == 0;
}

bool SqlSession::makeRoom()
{
    if (!m_makeRoom || m_isMakingRoom)
        return false;
    m_isMakingRoom = true;
    const auto done = qScopeGuard([this] { m_isMakingRoom = false; });
    try {
        const bool isMade = m_makeRoom(*this);
        m_roomsMade += isMade;
        return isMade;
    } catch (const SqlError &) {
        return false;
    }
}

SqlRows SqlSession::run(const QString &sql, const SqlValues &values)
{
    Statement &statement = File::prepare(m_file.get(), sql);
    statement.bindNamed({}, values);
    return statement.run();
}

void SqlSession::each(const QString &sql, const SqlValues &values, const std::function<void(const SqlCursor &)> &take)
{
    Statement &statement = File::prepare(m_file.get(), sql);
    statement.bindNamed({}, values);
    statement.each(take);
}

qint64 SqlSession::insert(const QString &table, const SqlValues &row)
{
    const QString sql = "INSERT INTO " + table + " (" + joinNames(row, {}, QLatin1StringView(", ")) + ") VALUES ("
                        + joinNames(row, QLatin1StringView(":"), QLatin1StringView(", ")) + ')';
    Statement &statement = File::prepare(m_file.get(), sql);
    statement.bindNamed({}, row);
    statement.run();
    return sqlite3_last_insert_rowid(m_file->handle);
}

// The statements take a number of rows that is a power of two, so that only a few of them are ever prepared.
void SqlSession::insertAll(const QString &table, const std::vector<const SqlValues *> &rows,
                           std::span<const std::string_view> leftOut)
{
    constexpr size_t MOST_ROWS = 64;
    if (rows.empty())
        return;
    const auto isKept = [leftOut](std::string_view name) { return std::ranges::find(leftOut, name) == leftOut.end(); };
    std::vector<std::string_view> names;
    QString columns;
    for (const auto &entry : *rows.front()) {
        if (!isKept(entry.first))
            continue;
        if (!names.empty())
            columns += QLatin1StringView(", ");
        columns += nameOf(entry.first);
        names.push_back(entry.first);
    }
    const QString head = "INSERT INTO " + table + " (" + columns + ") VALUES ";
    for (size_t done = 0; done < rows.size();) {
        size_t count = MOST_ROWS;
        while (count > rows.size() - done)
            count /= 2;
        Statement &statement = File::prepare(m_file.get(), head + rowPlaceholders(qsizetype(names.size()), count));
        int position = 0;
        for (size_t n = done; n < done + count; ++n) {
            // The names of a map come in order, so those of each row are those of the first, one by one.
            auto expected = names.begin();
            for (const auto &[name, value] : *rows[n]) {
                if (!isKept(name))
                    continue;
                if (expected == names.end() || *expected++ != name)
                    throw SqlError("the rows name different columns");
                statement.bind(++position, value);
            }
            if (expected != names.end())
                throw SqlError("the rows name different columns");
        }
        statement.run();
        done += count;
    }
}

// The rows come as a list of values, whose columns are named by their places: the key first.
void SqlSession::updateAll(const QString &table, std::string_view keyColumn,
                           const std::vector<std::pair<SqlValue, SqlValues>> &rows)
{
    constexpr size_t MOST_ROWS = 64;
    if (rows.empty())
        return;
    const SqlValues &first = rows.front().second;
    QString assignments;
    int place = 1;
    for (const auto &entry : first) {
        if (!assignments.isEmpty())
            assignments += QLatin1StringView(", ");
        assignments += nameOf(entry.first) + QLatin1StringView(" = v.column") + QString::number(++place);
    }
    for (size_t done = 0; done < rows.size();) {
        size_t count = MOST_ROWS;
        while (count > rows.size() - done)
            count /= 2;
        Statement &statement =
            File::prepare(m_file.get(), "UPDATE " + table + " AS t SET " + assignments + " FROM (VALUES "
                                            + rowPlaceholders(qsizetype(first.size()) + 1, count) + ") AS v WHERE t."
                                            + nameOf(keyColumn) + " = v.column1");
        int position = 0;
        for (size_t n = done; n < done + count; ++n) {
            const auto &[key, columns] = rows[n];
            statement.bind(++position, key);
            auto expected = first.begin();
            for (const auto &[name, value] : columns) {
                if (columns.size() != first.size() || expected++->first != name)
                    throw SqlError("the rows name different columns");
                statement.bind(++position, value);
            }
        }
        statement.run();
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
    Statement &statement = File::prepare(m_file.get(), sql);
    statement.bindNamed({}, columns);
    statement.bindNamed("key_", key);
    statement.run();
}
