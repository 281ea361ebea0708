/*
 * Covers the way of pending logs to the server and back. pendingLogs() loads them into the model,
 * page() cuts a range out of them as JSON, and savelogItems() takes the server's reply, confirms
 * the accepted logs and lowers the counts on the rows. The remaining tests check the mark for
 * unfinished work and the latest log time, also when the log table is gone.
 */
#include "models/ModelTest.h"

#include <QJsonDocument>

using namespace AttendanceModeType;

namespace {

class UploadTest : public ModelTest
{
protected:
    UploadTest() { loadLists(); }

    // Start is included and end is not: with six logs, 0 to 5 gives five and 5 to 10 gives one.
    // The logs must have been loaded by pendingLogs() first.
    QJsonArray page(int start, int end) const
    {
        return QJsonDocument::fromJson(model.getLogItemsStringifyPaginated(start, end).toUtf8()).array();
    }

    // A reply repeats the sent log with the server's id in logid. An id of 0 means that the log
    // was not accepted.
    static QJsonObject accepted(const QJsonValue &sent, const QJsonValue &serverId)
    {
        QJsonObject item = sent.toObject();
        item["logid"] = serverId;
        return item;
    }

    bool refreshedMark()
    {
        bool isDone = false;
        const Subscription refresh = model.refreshHasBgProcess([&] { isDone = true; });
        device.settle();
        EXPECT_TRUE(isDone);
        return model.hasBgProcess;
    }
};

TEST_F(UploadTest, APageHoldsItsLogsInTheServersForm)
{
    // Computed before the first save, because each save moves the clock on by 10 seconds.
    const QString code = "tablet_" + QString::number(device.clock->now().toMSecsSinceEpoch());
    for (const int childId : {1, 2, 3})
        save(draftOf(childId, PRESENT, "36.5"));
    ASSERT_EQ(pendingLogs().size(), 6);

    const QJsonValue null;
    const QJsonObject arrival{{"id", 1},
                              {"logid", 0},
                              {"time", "08:00"},
                              {"action", "mode"},
                              {"remark", "1"},
                              {"teacherId", 7},
                              {"teacherName", "Tina"},
                              {"session", 1},
                              {"childId", 1},
                              {"staffId", 0},
                              {"date", TODAY},
                              {"status", 0},
                              {"referenceCode", code},
                              {"authWith", null},
                              {"authWithId", 0},
                              {"authWithImage", null},
                              {"datetime", "2024-03-05 08:00:00"},
                              {"photoTexture", null},
                              {"visualCheckImages", null},
                              {"checkIfEmptyImage", true},
                              {"checkIfImageIsUrl", false}};
    // Compared as text, so a mismatch shows up readably. QJsonObject sorts its keys, so the order
    // written above does not matter.
    EXPECT_EQ(QJsonDocument(page(0, 5).first().toObject()).toJson().toStdString(),
              QJsonDocument(arrival).toJson().toStdString());
    EXPECT_EQ(page(0, 5).size(), 5);
    ASSERT_EQ(page(5, 10).size(), 1);
    EXPECT_EQ(page(5, 10).at(0)["id"], 6);
    EXPECT_EQ(model.getLogItemsStringifyPaginated(10, 15), "[]");
}

TEST_F(UploadTest, AReplyConfirmsOnlyAcceptedLogsAndLowersTheirOwnPersonsCount)
{
    save(staffDraftOf(1, PRESENT, "36.5"));
    save(staffDraftOf(7, PRESENT));
    save(draftOf(1, PRESENT));
    model.getTeacherAttendanceDetails(TODAY);
    pendingLogs();
    // The page holds Sam's mode and temperature, Tina's mode and Ann's mode, at positions 0 to 3.
    const QJsonArray sent = page(0, 5);

    // The server id may be a string or a number. Sam goes from 2 to 1 through his own log; Ann's
    // confirmed log has the same person id 1 but must not lower his count again.
    model.savelogItems({accepted(sent[0], "101"), accepted(sent[1], 0), accepted(sent[3], 102)});
    EXPECT_EQ(row(0)->pendingLogCount, 1);
    EXPECT_EQ(row(1)->pendingLogCount, 1);
    EXPECT_THAT(describe(pendingLogs()), testing::ElementsAre("tempcheck=36.5", "mode=1"));
    EXPECT_TRUE(refreshedMark());

    // The same log is confirmed twice, yet Sam's count goes from 1 to 0 and not below.
    model.savelogItems({accepted(sent[1], 103), accepted(sent[1], 103), accepted(sent[2], 104)});
    EXPECT_EQ(row(0)->pendingLogCount, 0);
    EXPECT_FALSE(refreshedMark());

    execute("DROP TABLE attendance_log");
    // When the logs cannot be read, the mark is set, as if work were left.
    EXPECT_TRUE(refreshedMark());
}

TEST_F(UploadTest, TheLatestDateTimeStaysWhenItCannotBeRead)
{
    const auto &failed = watch(AttendanceEvent::GET_LATEST_LOG_DATETIME_FAILED);
    save(draftOf(1, PRESENT, "36.5"));
    model.getLatestDateTime();
    // The first read is settled before the table goes, so the second one alone fails. The save
    // stored its mode at 08:00:00 and its temperature one second later, which gives the time
    // below.
    execute("DROP TABLE attendance_log");
    model.getLatestDateTime();
    device.settle();

    EXPECT_EQ(model.latestDateTime, "2024-03-05 08:00:01");
    EXPECT_EQ(failed.size(), 1);
}

} // namespace
