/*
 * Checks how draftToRows() turns what was entered for one person into log rows and into the fields
 * of the day's row. The result depends on the draft and on the mode logs already in its checkLog,
 * so the tests build that history with modeLogs(). All use the same recording moment, one second
 * before midnight, which makes any shift into the next day visible.
 */
#include "models/attendance/DraftRows.h"

#include "models/vo/AttendanceLog.h"
#include "support/Testing.h"

using namespace AttendanceModeType;
using testing::ElementsAre;

namespace {

const Recording LAST_SECOND{7, "Tina", "tablet", QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59))};

// Builds the day's history with just the two fields filled here; the mode stands as a number in
// the remark, so PRESENT becomes "1".
AttendanceLogList modeLogs(const QList<int> &modes)
{
    AttendanceLogList logs;
    for (const int mode : modes) {
        logs.push_back(std::make_shared<AttendanceLog>());
        logs.back()->action = AttendanceLog::MODE;
        logs.back()->remark = QString::number(mode);
    }
    return logs;
}

TEST(DraftRowsTest, WhatIsRecordedDependsOnTheDaySoFar)
{
    constexpr int none = Attendance::NO_MODE;
    // The first mode of a day is dated at the moment itself, and the rows after it follow a second
    // apart. On a day that already has a mode they start at +1, and a departure after an arrival
    // comes last. A temperature of "0" or "warm" gives no row, so the later rows move up by a
    // second. An absence or departure as first mode is recorded alone, and without any mode
    // nothing is.
    const struct
    {
        QList<int> modesToday;
        int mode;
        QString temperature;
        /// Each row as "action=value+seconds". Every draft also holds a visual check and a remark.
        QString rows;
    } cases[] = {
        {{}, PRESENT, "36.5", "mode=1+0 tempcheck=36.5+1 visualcheck=+2 remarks=r+3"},
        {{}, ABSENT, "36.5", "mode=0+0"},
        {{}, GONE_HOME, "36.5", "mode=2+0"},
        {{}, none, "36.5", ""},
        {{}, NOT_MARK, "36.5", ""},
        {{ABSENT}, none, "36.5", "remarks=r+1"},
        {{ABSENT}, GONE_HOME, "", "remarks=r+1"},
        {{ABSENT}, PRESENT, "36.5", "tempcheck=36.5+1 visualcheck=+2 remarks=r+3"},
        {{PRESENT}, none, "36.5", "tempcheck=36.5+1 visualcheck=+2 remarks=r+3"},
        {{PRESENT}, PRESENT, "0", "visualcheck=+1 remarks=r+2"},
        {{PRESENT}, GONE_HOME, "warm", "visualcheck=+1 remarks=r+2 mode=2+3"},
        {{GONE_HOME, PRESENT}, GONE_HOME, "36.8", "tempcheck=36.8+1 visualcheck=+2 remarks=r+3"},
    };
    for (const auto &example : cases) {
        Attendance draft;
        draft.checkLog = modeLogs(example.modesToday);
        draft.mode = example.mode;
        draft.tempCheck = example.temperature;
        // Set in each case though no item is selected, so the visual check appears with an empty
        // value wherever it is recorded.
        draft.visualCheck = true;
        draft.remarks = "r";

        QStringList rows;
        for (const AttendanceLogPtr &log : draftToRows(draft, LAST_SECOND).logs) {
            // The offset from the recording moment shows the order in time as well as the order in
            // the list.
            const qint64 offset = LAST_SECOND.moment.secsTo(QDateTime::fromString(*log->datetime, Qt::ISODate));
            rows.append(QString("%1=%2+%3").arg(*log->action, *log->remark).arg(offset));
        }
        // The pointer difference gives the index of the failing case.
        EXPECT_EQ(rows.join(' '), example.rows) << "case " << &example - cases;
    }
}

TEST(DraftRowsTest, AnArrivalAtMidnightKeepsItsDayAndCarriesAllThatWasEntered)
{
    Attendance draft;
    draft.childId = 3;
    draft.mode = PRESENT;
    draft.presentWith = "May (Mother)";
    draft.presentWithId = 4;
    draft.presentWithImage = "face";
    draft.tempCheck = "36.50";
    draft.visualCheck = true;
    draft.visualCheckListsSelected = {QJsonObject{{"VC5", "Rash"}}, QJsonObject{{"VC2", "Cough"}}};
    draft.visualCheckListsString = "items";
    draft.visualCheckImages = {"one", "two"};
    draft.remarks = "it's \"fine\"";

    // The draft goes through copyDraft() first, so a field lost in the copy would fail the checks
    // below too.
    const DraftRows rows = draftToRows(*copyDraft(draft), LAST_SECOND);

    ASSERT_EQ(rows.logs.size(), 4);
    // The logs of one save share one code, made from the recording moment and not from their own
    // shifted times.
    const Text code = "tablet_" + QString::number(LAST_SECOND.moment.toMSecsSinceEpoch());
    for (const AttendanceLogPtr &log : rows.logs) {
        EXPECT_THAT(std::tie(log->childId, log->staffId, log->teacherId, log->teacherName),
                    testing::FieldsAre(3, 0, 7, "Tina"));
        // Date and time stay those of the recording, also for the logs whose datetime has passed
        // midnight.
        EXPECT_THAT(std::tie(log->date, log->time, log->session, log->referenceCode),
                    testing::FieldsAre("05 March 2024", "23:59", 2, code));
    }
    EXPECT_THAT(std::tie(rows.logs[0]->authWith, rows.logs[0]->authWithId, rows.logs[0]->authWithImage),
                testing::FieldsAre("May (Mother)", 4, "face"));
    // The person who brought the child is named on the mode log and not repeated on the
    // temperature.
    EXPECT_EQ(rows.logs[1]->authWith, std::nullopt);
    // The log holds the selected items as a JSON array, while the day's row below takes the
    // ready-made string "items".
    EXPECT_EQ(rows.logs[2]->remark, R"([{"VC5":"Rash"},{"VC2":"Cough"}])");
    EXPECT_EQ(rows.logs[2]->visualCheckImages, "one|=||=|two");
    // The fourth log is three seconds after 23:59:59, which is 00:00:02 on the next day.
    EXPECT_EQ(rows.logs[3]->datetime, "2024-03-06 00:00:02");
    // The temperature stays text, so "36.50" keeps its last zero, and the remark keeps its quotes.
    EXPECT_THAT(rows.dayRow,
                ElementsAre(DayRowField{DayRowField::Mode, 1}, DayRowField{DayRowField::TempCheck, "36.50"},
                            DayRowField{DayRowField::VisualCheckItems, "items"},
                            DayRowField{DayRowField::VisualCheck, true},
                            DayRowField{DayRowField::Remark, *draft.remarks}));
}

TEST(DraftRowsTest, ADepartureNamesWhoFetchedTheChild)
{
    Attendance draft;
    draft.checkLog = modeLogs({PRESENT});
    draft.mode = GONE_HOME;
    // Left over from the arrival; the departure log must name the goneHomeWith person instead.
    draft.presentWith = "May (Mother)";
    draft.goneHomeWith = "Joe (Uncle)";
    draft.goneHomeWithId = 5;
    draft.goneHomeWithImage = "selfie";

    const DraftRows rows = draftToRows(*copyDraft(draft), LAST_SECOND);

    ASSERT_EQ(rows.logs.size(), 1);
    EXPECT_THAT(std::tie(rows.logs[0]->authWith, rows.logs[0]->authWithId, rows.logs[0]->authWithImage),
                testing::FieldsAre("Joe (Uncle)", 5, "selfie"));
    // Nothing else was entered, so the mode is the only field of the day's row to change.
    EXPECT_THAT(rows.dayRow, ElementsAre(DayRowField{DayRowField::Mode, 2}));
}

} // namespace
