/*
 * Runs the attendance store and the login cache against real database files, and checks what those
 * files hold after restarts, failed writes and damage. A test calls a store and takes its event
 * with answerOf or dataOf, or lets the device settle so that queued work gets its answers. Several
 * tests go around the store: they read or replace the bytes of a file, or open it in a second
 * SqlSession. The last test needs no store and counts, on a scratch file of its own, which updates
 * write at all.
 */
#include "StoreFixture.h"
#include "database/LoginDBConnection.h"
#include "database/LoginDBManager.h"
#include "events/DatabaseEvent.h"

#include <QFile>

using namespace testing;

namespace {

QByteArray contentOf(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file, so a check on the
    // content should expect something to be there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // On failure this leaves only the helper, and the calling test goes on. The destructor of
    // QFile closes the file, so the content is written out once the helper returns.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class Files : public StoreFixture
{
protected:
    // The remark is a parameter so that a caller can choose the size of the recording, such as
    // 500,000 letters for a file that may not grow.
    void expectRecordingFails(const QString &remark = "1")
    {
        store.saveMultipleLocalLogDetail({log(1, "mode", "1"), log(1, "remarks", remark)}, *child(1, "Amy"), {});
        EXPECT_TRUE(answerOf(store).is(SQLDataEvent::DATA_FAILED));
    }
};

TEST_F(Files, HoldTheTablesAndNoIndexAndAnswerEveryConnect)
{
    // The query does not ask for tables only, so an index with a name of its own would show up as
    // an extra entry.
    EXPECT_THAT(sql("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%'"),
                ElementsAre("attendance_log", "attendance", "class", "teacher", "authorization", "bluetooth", "staff",
                            "attendance_teacher", "children", "classTypes"));
    int answers = 0;
    const Subscription listener = DBConnection::eventDispatcher().on(DatabaseEvent::COMPLETE, [&] { ++answers; });
    DBConnection::connect();
    DBConnection::close();
    EXPECT_EQ(DBConnection::conn(), nullptr);
    // Without a connection, the read must still be answered, as failed, or a caller would wait for
    // ever.
    store.getLogDetails(TODAY, 1);
    EXPECT_TRUE(answerOf(store).hasFailed);
    DBConnection::connect();
    device.settle();
    EXPECT_EQ(answers, 2);
}

TEST_F(Files, WritesOutliveTheirManagerAndTheApp)
{
    // The manager is a temporary that is gone at the end of this statement, so nobody is left to
    // hear the answer when the app starts again.
    AttendanceDBManager().saveMultipleLocalLogDetail({log(1, "mode", "1")}, *child(1, "Amy"), {});
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_THAT(logsOf(1), SizeIs(1));
}

TEST_F(Files, AnAnsweredWriteIsInTheFileWithoutAnyClosing)
{
    record({log(1, "mode", "1")});
    // Only the main file is copied, while the store still has it open. A log that was held in
    // memory or in a side journal would be missing from the copy.
    overwrite(cachePath() + ".copy", contentOf(cachePath()));
    SqlSession copy;
    copy.open(cachePath() + ".copy");
    EXPECT_THAT(copy.run("SELECT id FROM attendance_log"), SizeIs(1));
}

TEST_F(Files, AListenerMayDestroyItsManager)
{
    auto manager = std::make_unique<AttendanceDBManager>();
    int answers = 0;
    // The first answer destroys the manager in the middle of its own dispatch. The second read is
    // still due then, and its answer must not reach this listener: the count stays at 1.
    const Subscription listener = manager->on(SQLDataEvent::GET_LIST_COMPLETE, [&] {
        ++answers;
        manager.reset();
    });
    manager->getPendingLogItems();
    manager->getPendingLogItems();
    device.settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(Files, AnyTextReadsBackUnchanged)
{
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    // The explicit length 3 keeps the text from ending at its null character. "007" would come
    // back as 7 if it were stored as a number.
    for (const QString &text :
         {QString("O'Neil\"; DROP TABLE x; -- :date %1 ?"), QString::fromUtf8("a\0b", 3), QString("发烧 🤒"),
          QChar(0xFEFF) + QString("mark"), QString(""), QString("007"), QString(3'000'000, 'A')}) {
        record({log(1, "remarks", text)}, {{DayRowField::Remark, text}});
        // Each round adds a log for the same child, so front() has to be the newest. EXPECT_EQ
        // would print all three million letters on a failure.
        EXPECT_TRUE(logsOf(1).front()->remark == text) << text.left(20).toStdString();
        EXPECT_TRUE(readChild(1)->remarks == text) << text.left(20).toStdString();
    }
    // Rows are read with their names; of two columns with one name, the later one counts, in every row.
    EXPECT_THAT(sql("SELECT n AS a, n * 10 AS b, n * 100 AS a FROM (SELECT 1 AS n UNION ALL SELECT NULL)"),
                ElementsAre("100/10", "NULL/NULL"));
}

TEST_F(Files, AFileThatIsNoDatabaseIsReportedAndLeftAlone)
{
    const QByteArray rubbish(5000, 'x');
    databases.reset();
    overwrite(cachePath(), rubbish);
    EXPECT_EQ(start(), "file is not a database");

    expectRecordingFails();
    store.getLogDetails(TODAY, 1);
    // A failed list read keeps the event type of a completed one, and only hasFailed and the
    // absent data tell them apart. The other calls here answer with failure types of their own.
    const SQLDataEvent logs = answerOf(store);
    EXPECT_TRUE(logs.is(SQLDataEvent::GET_LIST_COMPLETE) && logs.hasFailed && !logs.data.has_value());
    store.getDetailsByLimit(20, TODAY);
    EXPECT_TRUE(answerOf(store).is(SQLDataEvent::GET_DATA_COMPLETE_FAILED));
    store.getLatestDatetime(TODAY);
    EXPECT_TRUE(answerOf(store).is(SQLDataEvent::DATA_FAILED));
    store.deleteLocalAttendanceLog(log(1, "mode", "1"), {});
    EXPECT_TRUE(answerOf(store).is(SQLDataEvent::DELETE_FAILED));
    Text beginError;
    const Subscription begin = DBConnection::conn()->begin([&](const SqlResult &result) { beginError = result.error; });
    device.settle();
    EXPECT_NE(beginError, std::nullopt);

    // The file is compared after closing, so that anything written on closing would be noticed
    // too.
    databases.reset();
    EXPECT_EQ(contentOf(cachePath()), rubbish);
}

TEST_F(Files, AFolderThatCannotBeMadeIsReported)
{
    // The storage path now names an existing file, under which no folder can be created.
    platform->folders.storage = cachePath();
    EXPECT_EQ(start(), "unable to open database file");
}

TEST_F(Files, ALockedReadOnlyOrFullFileKeepsNoHalfRecordingAndRecovers)
{
    SqlSession otherProgram;
    otherProgram.open(cachePath());
    otherProgram.run("BEGIN EXCLUSIVE");
    expectRecordingFails();
    otherProgram.run("ROLLBACK");

    sql("PRAGMA query_only = 1");
    expectRecordingFails();
    sql("PRAGMA query_only = 0");

    // With pages of 4096 bytes, 30 pages hold 122,880 bytes, far less than the long remark. The
    // limit stays on, yet the short recording below still has to fit.
    sql("PRAGMA max_page_count = 30");
    expectRecordingFails(QString(500'000, 'A'));

    EXPECT_THAT(logsOf(1), IsEmpty());
    record({log(1, "mode", "1")});
    EXPECT_THAT(logsOf(1), SizeIs(1));
}

class LoginCache : public StoreFixture
{
protected:
    // No stored login gives nullopt, while a login with an empty password gives the name and a
    // colon, as in "cy:".
    Text remembered()
    {
        logins.processLogin();
        const auto login = dataOf<StoredLogin>(logins, SQLDataEvent::DATA_COMPLETE);
        return login ? Text(login->username + ':' + login->password) : std::nullopt;
    }

    void save(const QString &username, const QString &password)
    {
        logins.saveLoginCache(username, password);
        EXPECT_TRUE(answerOf(logins).is(SQLDataEvent::DATA_COMPLETE));
    }

    LoginDBManager logins;
};

TEST_F(LoginCache, RemembersTheFirstUserWithTheLatestPassword)
{
    EXPECT_EQ(remembered(), std::nullopt);
    save("ann", "first");
    save("ann", "密码+2");
    // A save for another user changes neither the name nor the password that are kept.
    save("bob", "other");
    EXPECT_EQ(remembered(), "ann:密码+2");
    logins.updateUsernameCache("cy");
    logins.updatePasswordCache("");
    EXPECT_EQ(remembered(), "cy:");
    logins.clearLoginCache();
    EXPECT_EQ(remembered(), std::nullopt);
}

TEST_F(LoginCache, ThePasswordIsReadableOnlyWithThisDevicesKey)
{
    // Stands for a restart of the app. The secrets are fetched again first, so that a key file
    // replaced in between takes effect.
    const auto runAgain = [&] {
        platform->secrets = device.devices().secrets;
        start();
    };
    save("ann", "hunter2-hunter2");
    const QByteArray file = contentOf(device.folders.storage + "/cache/" + LoginDBConnection::DB_NAME);
    // Finding the name also shows that the file was really read, since an empty array would pass
    // the check on the password alone.
    EXPECT_TRUE(file.contains("ann") && !file.contains("hunter2"));
    const QString keyFile = device.folders.storage + "/login.key";
    EXPECT_FALSE(QFile::permissions(keyFile) & (QFile::ReadGroup | QFile::ReadOther));

    runAgain();
    EXPECT_EQ(remembered(), "ann:hunter2-hunter2");

    for (const QByteArray &wrongKey : {QByteArray(32, 'k'), QByteArray("short")}) {
        overwrite(keyFile, wrongKey);
        runAgain();
        EXPECT_EQ(remembered(), std::nullopt);
    }
    // The key file still holds the short key here, and saving must work all the same.
    save("ann", "again");
    EXPECT_EQ(remembered(), "ann:again");
}

} // namespace

// A write that would set what a row holds already is left out, so that it costs no page and fires no trigger.
TEST_F(Files, AnUpdateOnlyWhenChangedLeavesARowThatHoldsTheValues)
{
    SqlSession db;
    db.open(cachePath() + ".scratch");
    db.run("CREATE TABLE note (id INTEGER PRIMARY KEY, text, photo)");
    db.run("CREATE TEMP TABLE writes (id)");
    // The trigger fires for each row that an UPDATE writes, even with equal values, so its count
    // tells a skipped write from one that changes nothing.
    db.run("CREATE TEMP TRIGGER counted AFTER UPDATE ON main.note BEGIN INSERT INTO writes VALUES (NEW.id); END");
    const qint64 id = db.insert("note", {{"text", "a"}, {"photo", SqlValue()}});
    const auto writes = [&] { return db.run("SELECT COUNT(*) AS n FROM temp.writes")[0]["n"].toInt(); };

    // NULL = NULL is not true in SQL, so a comparison with = would take this row for a changed
    // one.
    db.update("note", {{"text", "a"}, {"photo", SqlValue()}}, {{"id", id}}, true);
    EXPECT_EQ(writes(), 0) << "the same text and the same NULL";
    db.update("note", {{"text", "a"}, {"photo", "p"}}, {{"id", id}}, true);
    EXPECT_EQ(writes(), 1) << "a NULL that gets a value";
    db.update("note", {{"text", "a"}, {"photo", "p"}}, {{"id", id}});
    EXPECT_EQ(writes(), 2) << "without the test, every update writes";
    EXPECT_THAT(db.run("SELECT text, photo FROM note"), ElementsAre(QJsonObject{{"text", "a"}, {"photo", "p"}}));
}
