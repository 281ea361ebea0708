#pragma once

#include "platform/SqlValue.h"

#include <QScopeGuard>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

/// Thrown by a statement that fails. Its text never holds a bound value.
class SqlError : public std::runtime_error
{
public:
    /// The code is SQLite's result code, 0 for a failure of no statement.
    explicit SqlError(const QString &text, int code = 0) : std::runtime_error(text.toStdString()), m_code(code) {}

    /// Whether SQLite ran out of room on disk or in memory.
    bool isForWantOfRoom() const;

private:
    int m_code;
};

struct sqlite3_stmt;

/// The row on which a read stands, taken column by column, without the cost of a row of names. Valid only during the
/// call that it is given to.
class SqlCursor
{
public:
    /// The order of SQLite's storage classes: NULL first, then numbers, texts and blobs.
    enum class Kind { Null, Number, Text, Blob };

    Kind kind(int column) const;
    qint64 integer(int column) const;
    double number(int column) const;
    /// A text as UTF-8, or the bytes of a blob.
    QByteArrayView bytes(int column) const;
    /// The text as it is stored, when it is plain ASCII.
    std::optional<QLatin1StringView> ascii(int column) const;
    /// The value as a read's rows give it.
    QJsonValue value(int column) const;

private:
    friend class SqlSession;
    explicit SqlCursor(sqlite3_stmt *statement) : m_statement(statement) {}

    sqlite3_stmt *m_statement;
};

/// An SQLite file as the one thread that works on it sees it. Every operation blocks, and throws SqlError on failure.
class SqlSession
{
public:
    SqlSession();
    ~SqlSession();

    /// Makes the file and its folder when they are missing. Does nothing while a file is open.
    void open(const QString &path);
    void close();

    /// Whether a transaction is open, which SQLite may also have ended by itself after a failure.
    bool isInTransaction() const;

    /// What may free room when a statement fails for want of it, such as tables that the connection keeps for itself;
    /// true when it freed some. The statement then runs once more, unless SQLite ended the open transaction with the
    /// failure.
    void setRoomMaker(std::function<bool(SqlSession &)> makeRoom) { m_makeRoom = std::move(makeRoom); }
    /// Asks the room maker for room, unless it is at work already or held off. True when it freed some.
    bool makeRoom();
    /// For the code that keeps such tables, when it freed them itself after its own statement ran out of room.
    void noteRoomMade() { ++m_roomsMade; }
    /// How often room was made, by either way, since the session began.
    int roomsMade() const { return m_roomsMade; }
    /// While the result lives, the room maker is held off and a statement that runs out of room fails at once: for
    /// the code that keeps the tables that the room maker would free, whose statements must not run again without them.
    [[nodiscard]] auto holdOffRoomMaker()
    {
        return qScopeGuard([this, was = std::exchange(m_isMakingRoom, true)] { m_isMakingRoom = was; });
    }

    /// Runs one statement, whose parameters are written ":name". Values that it does not name are ignored.
    SqlRows run(const QString &sql, const SqlValues &values = {});
    /// Runs one statement as run() does, and gives each of its rows to the function as it is read.
    void each(const QString &sql, const SqlValues &values, const std::function<void(const SqlCursor &)> &take);

    /// Adds a row and gives its id. A row that breaks a constraint fails.
    qint64 insert(const QString &table, const SqlValues &row);
    /// Adds the rows in order, in a few statements for many rows: the columns of each row but those left out. All of
    /// them name the same columns.
    void insertAll(const QString &table, const std::vector<const SqlValues *> &rows,
                   std::span<const std::string_view> leftOut = {});
    /// Sets the columns of each row whose key column holds the row's key, in a few statements for many rows. All of
    /// them set the same columns, and no key comes twice.
    void updateAll(const QString &table, std::string_view keyColumn,
                   const std::vector<std::pair<SqlValue, SqlValues>> &rows);
    /// Sets the columns on the rows that equal the key in all its columns. With onlyWhenChanged, a row that holds
    /// these values already is left as it is: it is not written again, and its triggers do not fire.
    void update(const QString &table, const SqlValues &columns, const SqlValues &key, bool onlyWhenChanged = false);

private:
    class Statement;
    struct File;
    std::unique_ptr<File> m_file;
    std::function<bool(SqlSession &)> m_makeRoom;
    bool m_isMakingRoom = false;
    int m_roomsMade = 0;
};
