#include "StoreFixture.h"
#include "database/ChildDbManager.h"
#include "database/TeacherDbManager.h"

using namespace testing;

namespace {

class DayRows : public StoreFixture
{
protected:
    AttendanceList list() { return dataOf<AttendanceList>(store, SQLDataEvent::GET_DETAILS_COMPLETE).value(); }
    AttendancePtr one(SQLDataEvent::Type type = SQLDataEvent::GET_DETAILS_COMPLETE)
    {
        return dataOf<AttendancePtr>(store, type).value();
    }
    void expectNone() { EXPECT_FALSE(answerOf(store).data.has_value()); }

    QStringList names()
    {
        QStringList names;
        for (const AttendancePtr &person : list())
            names.append(*person->personName());
        return names;
    }
};

TEST_F(DayRows, ASavedListKeepsOneRowForEachPersonAndDay)
{
    store.saveDetails({{child(1, "Amy"), child(2, "Ben"), child(2, "Benny")}}, TODAY);
    store.saveDetails({{child(1, "Amelia")}}, TODAY);
    store.saveDetails({{child(1, "Amy"), child(3, "Cai")}}, YESTERDAY);
    store.saveTeacherAttendanceDetails({{staff(3, "Tan"), staff(3, "Ms Tan")}}, TODAY);
    store.removeAttendanceNotInLists(std::nullopt, TODAY);
    EXPECT_THAT(sql("SELECT id || childName FROM attendance"), ElementsAre("1Amelia", "2Benny", "3Amy", "4Cai"));

    store.removeAttendanceNotInLists({{child(1, "Amy")}}, TODAY);
    EXPECT_THAT(sql("SELECT id FROM attendance"), ElementsAre("1", "3"));
    store.removeAttendanceNotInLists(AttendanceList(), TODAY);
    EXPECT_THAT(sql("SELECT id FROM attendance"), IsEmpty());
    EXPECT_THAT(sql("SELECT name FROM attendance_teacher"), ElementsAre("Ms Tan"));
}

TEST_F(DayRows, ALongListIsStoredInItsOrderAndTheLaterOfTwoEntriesWins)
{
    AttendanceList children;
    for (int n = 0; n < 150; ++n)
        children.push_back(child(1000 - n, QString("Child %1").arg(n)));
    children.push_back(child(930, "Renamed"));
    store.saveDetails(children, TODAY);
    const QStringList rows = sql("SELECT id || ':' || child_id || ':' || childName FROM attendance ORDER BY id");
    ASSERT_EQ(rows.size(), 150);
    EXPECT_EQ(rows[0], "1:1000:Child 0");
    EXPECT_EQ(rows[70], "71:930:Renamed");
    EXPECT_EQ(rows[149], "150:851:Child 149");
}

TEST_F(DayRows, PartialWritesLeaveTheOtherColumnsAlone)
{
    const auto rows = [&] { return sql("SELECT cardNumber, childName, mode FROM attendance"); };
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    const AttendancePtr changed = child(1, "Amelia");
    changed->cardNumber.reset();
    store.updateDetails(*changed, TODAY);
    store.updateDetails(*changed, YESTERDAY);
    store.saveDetail(*child(2, "Ben"), TODAY);
    EXPECT_THAT(rows(), ElementsAre("card1/Amelia/-1", "NULL/Ben/-1"));

    changed->mode = 2;
    store.markAsUpdated(*changed);
    store.updateChildCardNumber(2, "77", TODAY);
    store.updateInbox({{child(2, "Other"), child(3, "Cai")}}, TODAY);
    EXPECT_THAT(rows(), ElementsAre("card1/Amelia/2", "77/Ben/-1", "NULL/NULL/-1"));
    store.updateInbox(AttendanceList(), TODAY);
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(DayRows, AnOfflineStartGetsBlankRowsFromEarlierDaysOrFromTheLogin)
{
    store.setDefaultChildDataFromPreviousAttendance(TODAY);
    expectNone();

    ChildDbManager().saveChildren(
        {{QJsonObject{{"childId", "1"}, {"childName", "Amy"}, {"cardNumber", 42}, {"stuSession", 2}}}});
    TeacherDbManager().saveStaff({{QJsonObject{{"id", 7}, {"name", "Tan"}}}});
    store.setDefaultChildDataFromRecord("01 March 2024");
    EXPECT_THAT(names(), ElementsAre("Amy"));
    store.setDefaultTeacherDataFromRecord(YESTERDAY);
    EXPECT_THAT(names(), ElementsAre("Tan"));

    const AttendancePtr ben = child(2, "Ben");
    ben->mode = 2;
    ben->remarks = "cough";
    store.saveDetails({{child(2, "Old name")}}, "01 March 2024");
    store.saveDetails({{ben}}, YESTERDAY);
    store.setDefaultChildDataFromPreviousAttendance(TODAY);
    EXPECT_THAT(names(), ElementsAre("Amy", "Ben"));
    EXPECT_THAT(sql("SELECT cardNumber, child_id, last_updated, mode, remark, student_session, tempcheck, username "
                    "FROM attendance WHERE date LIKE '05%'"),
                ElementsAre("42/1/0000-00-00 00:00:00/-1//2/0/NULL", "card2/2/0000-00-00 00:00:00/-1//0/0/ben"));
    store.setDefaultTeacherDataFromPreviousAttendance(TODAY);
    EXPECT_THAT(names(), ElementsAre("Tan"));
    store.getTeacherDetails(TODAY, 7);
    EXPECT_EQ(one()->mode, -1);
}

TEST_F(DayRows, AChildsStateComesFromItsOwnLatestLogsOfTheDay)
{
    const AttendancePtr stale = child(2, "Ben");
    stale->mode = 1;
    stale->tempCheck = "37";
    stale->visualCheck = true;
    store.saveDetails({{child(1, "Amy"), stale, child(3, "Cai")}}, TODAY);
    const AttendanceLogPtr earlierDay = log(2, "mode", "0");
    earlierDay->date = YESTERDAY;
    const AttendanceLogPtr confirmed = log(1, "tempcheck", "36.6");
    confirmed->logid = 50;
    record({log(1, "mode", "2", "16:30:00"), log(1, "mode", "1"), log(1, "visualcheck", ""), earlierDay,
            log(3, "visualcheck", "[{damaged"), staffLog(2, "mode", "1")});
    store.saveLogDetails({{confirmed}});

    store.getAllAttendanceRecords(TODAY, true);
    const auto state = [](const AttendancePtr &c) {
        return std::tuple(c->mode, *c->tempCheck, c->visualCheck, c->pendingLogCount);
    };
    const AttendanceList children = list();
    EXPECT_THAT(state(children.at(0)), FieldsAre(2, "36.6", true, 3));
    EXPECT_THAT(state(children.at(1)), FieldsAre(-1, "0", false, 1));
    EXPECT_THAT(state(children.at(2)), FieldsAre(-1, "0", true, 1));
    EXPECT_THAT(state(readChild(1)), FieldsAre(2, "36.6", true, 0));
}

TEST_F(DayRows, ChildrenAreFoundByClassIdUsernameAndCard)
{
    store.saveDetails({{child(1, "Zoe"), child(2, "Ben", "|13||31|"), child(4, "Amy", "|7||3|")}}, TODAY);
    store.getDetails(TODAY, std::nullopt, 3);
    EXPECT_THAT(names(), ElementsAre("Amy", "Zoe"));
    store.getDetails(TODAY, "1,2", 3);
    EXPECT_THAT(names(), ElementsAre("Zoe"));
    store.getDetails(YESTERDAY, std::nullopt, 3);
    expectNone();

    store.getChildDetailsByUsername(TODAY, "ben");
    EXPECT_EQ(one()->childId, 2);
    store.getChildDetailsByUsername(TODAY, "%");
    expectNone();
    store.getChildByCardNumber(TODAY, "card4");
    EXPECT_EQ(one()->childId, 4);
    store.getNextChild("4", 3, TODAY);
    EXPECT_EQ(one(SQLDataEvent::GET_NEXT_CHILD)->childId, 1);
    store.getTotalUnCheck(3);
    EXPECT_EQ(dataOf<int>(store, SQLDataEvent::GET_TOTAL_UNCHECK_COMPLETE), 2);
    store.getChildClassId(4);
    EXPECT_THAT(dataOf<QStringList>(store, SQLDataEvent::DATA_COMPLETE), Optional(ElementsAre("7", "3")));
}

TEST_F(DayRows, TheRecentListHoldsTheLatestChangesOnly)
{
    store.saveDetails({{child(1, "Amy"), child(2, "Ben"), child(3, "Cai"), child(4, "Dev")}}, TODAY);
    for (const int id : {2, 3, 1}) {
        record({log(id, "mode", "1")});
        device.advance(1s);
    }
    store.getDetailsByLimit(2, TODAY);
    EXPECT_THAT(names(), ElementsAre("Amy", "Cai"));
    store.getDetailsByLimit(20, TODAY);
    EXPECT_THAT(names(), ElementsAre("Amy", "Cai", "Ben"));
}

TEST_F(DayRows, StaffAreReadAsStoredAndNeverMixedUpWithAChildOfTheSameId)
{
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    store.saveTeacherAttendanceDetails({{staff(1, "Tan"), staff(2, "Lim")}}, TODAY);
    record({staffLog(1, "mode", "2")},
           {{DayRowField::Mode, 1}, {DayRowField::TempCheck, "36.4"}, {DayRowField::VisualCheck, true}});
    record({log(1, "remarks", "hello")}, {{DayRowField::Remark, "hello"}});

    store.getStaffAttendance(TODAY, true);
    const AttendanceList members = list();
    EXPECT_EQ(members.at(0)->pendingLogCount, 0);
    const Attendance &tan = *members.at(1);
    EXPECT_THAT(std::tuple(tan.mode, tan.tempCheck, tan.visualCheck, tan.pendingLogCount),
                FieldsAre(1, "36.4", true, 1));
    EXPECT_EQ(readChild(1)->mode, -1);
    store.getTeacherDetails(TODAY, 1);
    EXPECT_EQ(one()->remarks, std::nullopt);
}

TEST_F(DayRows, TheLatestStateTakesTheLogsStoredLastAndForAChildOnlyThisSessions)
{
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    store.saveTeacherAttendanceDetails({{staff(1, "Tan")}}, TODAY);
    record({log(1, "mode", "2", "11:00:00"), log(1, "mode", "1"), log(1, "tempcheck", "36.5"),
            log(1, "visualcheck", ""), staffLog(1, "tempcheck", "36.9"), staffLog(1, "remarks", "late")});
    const auto state = [&] {
        const AttendancePtr person = one(SQLDataEvent::GET_DATA_COMPLETE);
        return std::tuple(person->mode, person->tempCheck, person->visualCheck, person->remarks, person->lastUpdated);
    };

    store.getCurrentLatestAttendanceDataLocally(1, device.clock->now());
    EXPECT_THAT(state(), FieldsAre(1, "36.5", true, std::nullopt, "2024-03-05 11:00:00"));
    device.advance(6h);
    store.getCurrentLatestAttendanceDataLocally(1, device.clock->now());
    EXPECT_THAT(state(), FieldsAre(1, "0", false, std::nullopt, "2024-03-05 11:00:00"));
    store.getCurrentTeacherLatestAttendanceDataLocally(1, device.clock->now());
    EXPECT_THAT(state(), FieldsAre(-1, "36.9", false, "late", "2024-03-05 08:00:00"));
}

} // namespace
