/*
 * Sets up what the model tests share: connected databases, JSON rows for children and staff,
 * drafts, and helpers that carry the model's asynchronous steps through to their end. The helpers
 * that load, save or read let the device settle before they return, so a test can check the
 * model's fields at once. Rows appear after loadLists(), which the constructor does not call.
 */
#include "models/ModelTest.h"

#include "database/DBConnection.h"
#include "database/LoginDBConnection.h"
#include "models/vo/Teacher.h"

#include <QSqlDatabase>
#include <QSqlQuery>

ModelTest::ModelTest() : tina(std::make_shared<Teacher>())
{
    tina->id = 7;
    tina->name = "Tina";
    DBConnection::connect();
    LoginDBConnection::connect();
    device.settle();
}

// The class id is stored between bars, so 10 becomes "|10|". The user name is the name in lower
// case, which lets a test look Cleo up as "cleo".
QJsonObject ModelTest::child(int id, const QString &name, int classId, const QJsonValue &img)
{
    return {{"childId", id},
            {"childName", name},
            {"classIds", QString("|%1|").arg(classId)},
            {"username", name.toLower()},
            {"attendance", -1},
            {"lastUpdated", "0000-00-00 00:00:00"},
            {"img", img}};
}

QJsonArray ModelTest::children()
{
    return {child(1, "Ann"), child(2, "Ben"), child(3, "Cleo", 20)};
}

QJsonArray ModelTest::staff()
{
    return {QJsonObject{{"teacherId", 1}, {"teacherName", "Sam"}, {"attendance", -1}},
            QJsonObject{{"teacherId", 7}, {"teacherName", "Tina"}, {"attendance", -1}}};
}

AttendancePtr ModelTest::draftOf(int childId, int mode, const Text &temperature)
{
    auto draft = std::make_shared<Attendance>();
    draft->childId = childId;
    draft->mode = mode;
    draft->tempCheck = temperature;
    return draft;
}

// Child id 0 keeps a staff draft apart from the child with the same number, as with Sam and Ann,
// who both have id 1.
AttendancePtr ModelTest::staffDraftOf(int staffId, int mode, const Text &temperature)
{
    AttendancePtr draft = draftOf(0, mode, temperature);
    draft->teacherId = staffId;
    return draft;
}

// A missing list gives the same empty result as a list without logs.
QStringList ModelTest::describe(const std::optional<AttendanceLogList> &logs)
{
    QStringList texts;
    for (const AttendanceLogPtr &log : logs.value_or(AttendanceLogList()))
        texts.append(log->action.value_or("") + '=' + log->remark.value_or(""));
    return texts;
}

void ModelTest::loadLists(const QJsonArray &childRows)
{
    model.saveDetails(childRows, 10, TODAY, QJsonArray(), staff(), QJsonArray(), false);
    device.settle();
}

void ModelTest::save(const AttendancePtr &draft)
{
    if (draft->isStaff())
        model.getTeacherLogs(draft);
    else
        model.getChildLogs(draft);
    // Today's logs have to reach the draft before it is saved. The 10 seconds below finish the
    // save and give the next one a later time.
    device.settle();
    model.saveAttendanceLocalData(draft, tina);
    device.advance(10s);
}

AttendanceLogList ModelTest::pendingLogs()
{
    model.getPendingLogItems();
    device.settle();
    return model.processes.value_or(AttendanceLogList());
}

AttendancePtr ModelTest::openRecord(int childId)
{
    model.getChildAttendance(device.clock->now(), childId);
    model.getLogDetails(device.clock->now(), childId);
    device.settle();
    // If the child has no record for today, this is still the earlier selection.
    return model.selectedAttendance;
}

void ModelTest::execute(const QString &sql)
{
    // Work queued earlier must run before the SQL changes the tables under it. The inner block
    // then destroys the database handle and the query, because Qt expects none in use when
    // removeDatabase() is called.
    device.settle();
    {
        QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "outside");
        file.setDatabaseName(device.folders.storage + '/' + DBConnection::DB_FOLDER + '/' + DBConnection::DB_NAME);
        EXPECT_TRUE(file.open() && QSqlQuery(file).exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase("outside");
}
