/*
 * Feeds JSON as the server sends it and rows as the store returns them to the value objects and
 * compares the fields they end up with. The two sources differ in key names and in whether a
 * number comes as text. Where both describe the same thing, one set of expectations runs over both
 * objects, so a difference between the parse methods shows up as a failure for one of them.
 */
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"
#include "models/vo/Centre.h"
#include "models/vo/Teacher.h"
#include "models/vo/TeacherClass.h"
#include "support/Testing.h"

#include <QJsonDocument>

using std::tie;
using std::tuple;

namespace {

// Text that does not parse gives an empty object and no failure, so a typing error in a test looks
// like missing fields.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Writes each check as value, title, checked and image, with "-" for no image: {"VC5":"Rash"}
// becomes "VC5 Rash 1 -". No list and an empty list both give "". The first three fields must be
// set, as they are dereferenced unchecked.
QString describe(const std::optional<VisualCheckList> &items)
{
    QStringList lines;
    for (const VisualCheck &item : items.value_or(VisualCheckList()))
        lines << QStringList{*item.value, *item.title, *item.checked, item.image.value_or("-")}.join(' ');
    return lines.join(", ");
}

TEST(ParsingTest, AChildReadsTheSameFromTheServerAndFromTheStore)
{
    Attendance fromServer;
    fromServer.parseJSON(json(R"({"id":"5","childId":"101","childName":"Mei","classIds":"|1||12|","cardNumber":77,
        "stuSession":"2","username":"mei","img":"m.png","attendance":"2","VisualCheck":"true","Temperature":36.5,
        "lastUpdated":"then","Remark":"","teacherId":9})"));
    Attendance fromStore;
    fromStore.parseDB(json(R"({"id":5,"child_id":101,"childName":"Mei","classIds":"|1||12|","cardNumber":"77",
        "student_session":2,"username":"mei","img":"m.png","mode":2,"visualcheck":1,"tempcheck":"36.5",
        "last_updated":"then","remark":"null","teacher_id":9})"));

    for (const Attendance *day : {&fromServer, &fromStore}) {
        // The teacher id stays 0 although both sources carry a 9: an entry read as a child does
        // not take it over.
        EXPECT_EQ(tie(day->id, day->childId, day->teacherId, day->stuSession, day->mode), tuple(5, 101, 0, 2, 2));
        EXPECT_EQ(tie(day->childName, day->cardNumber, day->username, day->img), tuple("Mei", "77", "mei", "m.png"));
        EXPECT_EQ(tie(day->visualCheck, day->tempCheck, day->lastUpdated, day->remarks),
                  tuple(true, "36.5", "then", ""));
        // The ids stand between bars and match as a whole, so "|12|" does not put the child in
        // class 2.
        EXPECT_TRUE(day->isInClass(12));
        EXPECT_FALSE(day->isInClass(2));
    }
}

TEST(ParsingTest, AStaffMemberIsNeverTakenForTheChildWithTheSameId)
{
    // The row names a child and a teacher, both with id 7. The second argument of parseDB decides
    // which of them the entry stands for, and the comparison must look at more than the number.
    const QJsonObject row = json(R"({"child_id":7,"childName":"Mei","teacher_id":7,"name":"Ms Tan"})");
    Attendance child;
    child.parseDB(row);
    Attendance staff;
    staff.parseDB(row, true);

    EXPECT_EQ(staff.personName(), "Ms Tan");
    EXPECT_FALSE(staff.isSamePerson(child));
    EXPECT_FALSE(child.isSamePerson(staff));
    EXPECT_TRUE(staff.makeDraft()->isSamePerson(staff));
    EXPECT_EQ(staff.makeDraft()->mode, Attendance::NO_MODE);
}

TEST(ParsingTest, FindingsAreReadInBothFormsAndDamagedOnesAsNone)
{
    // In the short form the key is the value, the text is the title and the check counts as
    // checked; the long form keeps its own flag and image. One list may mix both. Text cut short
    // and elements that are no check give an empty result, not an error.
    const std::pair<QJsonValue, QString> cases[] = {
        {R"([{"VC5":"Rash"},{"VC1":"Fever"}])", "VC5 Rash 1 -, VC1 Fever 1 -"},
        {R"([{"title":"Rash","value":"VC5","checked":0,"image":"x"},{"VC1":"Fever"}])", "VC5 Rash 0 x, VC1 Fever 1 -"},
        {"", ""},
        {QJsonValue(), ""},
        {R"([{"VC5":)", ""},
        {"[1,null,{}]", ""},
    };
    for (const auto &[stored, expected] : cases) {
        Attendance day;
        day.parseDB({{"visualCheckItems", stored}});
        EXPECT_EQ(describe(day.visualCheckLists), expected);
        EXPECT_EQ(day.visualCheckProblem(), !expected.isEmpty());
    }
}

TEST(ParsingTest, TheSummaryOfADaysLogsTellsUnmarkedFromAbsent)
{
    Attendance untouched;
    // A null must give -1 and not 0, which is a mode of its own, as the next case shows.
    untouched.parseLocalAttendance(json(R"({"childId":1,"attendance":null})"));
    EXPECT_EQ(tie(untouched.mode, untouched.tempCheck, untouched.visualCheck, untouched.lastUpdated),
              tuple(-1, "0", false, Text()));

    Attendance healthy;
    // An empty list of findings means that the check was made and found nothing, while a missing
    // key above means no check. The session falls back to 1.
    healthy.parseLocalAttendance(json(R"({"attendance":"0","VisualCheckItems":"","pendingLogCount":2})"));
    EXPECT_EQ(tie(healthy.mode, healthy.visualCheck, healthy.pendingLogCount, healthy.stuSession),
              tuple(0, true, 2, 1));
    EXPECT_FALSE(healthy.visualCheckProblem());

    Attendance ill;
    // The short form is written back in the long one. The quotes must stay escaped, and "%2" must
    // survive, which chained QString::arg calls could replace.
    ill.parseLocalAttendance({{"VisualCheckItems", R"([{"VC5":"A \"rash\" %2"}])"}});
    EXPECT_EQ(ill.visualCheckListsString, R"([{"title":"A \"rash\" %2","value":"VC5","checked":1}])");
}

TEST(ParsingTest, OnlyAWholeNumberIsAMode)
{
    // Blanks around the number are allowed, but "1.5" is not cut to 1. 4294967297 is 2^32 + 1 and
    // would wrap to 1 in 32 bits, so it has to be refused.
    const std::pair<Text, std::optional<int>> values[] = {
        {"1", 1},  {"0", 0},    {" 2 ", 2},  {"-1", -1},         {"x", {}},         {"", {}},
        {" ", {}}, {"1.5", {}}, {"1 x", {}}, {"4294967297", {}}, {std::nullopt, {}}};
    for (const auto &[value, mode] : values)
        EXPECT_EQ(AttendanceModeType::ofLogValue(value), mode) << testing::PrintToString(value);

    Attendance summary;
    summary.parseLocalAttendance(json(R"({"attendance":"x"})"));
    EXPECT_EQ(summary.mode, AttendanceModeType::NOT_MARK);
}

TEST(ParsingTest, StatusIsALogsValueOnTheServerAndItsConfirmationInTheStore)
{
    AttendanceLog fromServer;
    fromServer.parseJSON(json(R"({"id":3,"logid":"40","status":1,"childId":"101","teacherId":"9","staffId":0})"));
    // The server's status ends up in the remark, and its id is not taken over: id and status stay
    // 0. The store has a column for each, so there all four values are kept.
    EXPECT_EQ(tie(fromServer.id, fromServer.logid, fromServer.remark, fromServer.status), tuple(0, 40, "1", 0));
    EXPECT_EQ(tie(fromServer.childId, fromServer.teacherId, fromServer.staffId), tuple(101, 9, 0));

    AttendanceLog stored;
    stored.parseDB(json(R"({"id":3,"attlog_id":40,"status":1,"remark":"2","staff_id":8,"teacher_id":9})"));
    EXPECT_EQ(tie(stored.id, stored.logid, stored.remark, stored.status), tuple(3, 40, "2", 1));
    EXPECT_EQ(tie(stored.childId, stored.teacherId, stored.staffId), tuple(0, 9, 8));
}

TEST(ParsingTest, TheTeacherAndCentreReadTheSameFromTheLoginAndFromTheStore)
{
    Teacher fromLogin;
    fromLogin.parseWthCentre(json(R"({"id":"9","name":"Ms Tan","image":"t.png","role_id":"3","email_account":"t@x"})"),
                             json(R"({"id":4})"), json(R"({"id":2,"name":"Acorn","logo":"c.png","dcode_id":6,
                                 "isEnableWefieInAttendance":1,"isEnableAuthInAttendance":"0"})"));
    Teacher fromStore;
    fromStore.parseCache(json(R"({"id":9,"name":"Ms Tan","img":"t.png","role_id":3,"email":"t@x","country_code":null,
        "distribution_id":"4","center_id":"2","center_name":"Acorn","center_logo":"c.png","dcode_id":"6",
        "isEnableWefieInAttendance":"true","isEnableAuthInAttendance":0})"));

    // Ids of the centre and the distribution become text even when they come as numbers, and the
    // switches accept 1, "0", "true" and 0. A country code that is null or missing is no text at
    // all.
    for (const Teacher *teacher : {&fromLogin, &fromStore}) {
        const Centre &centre = *teacher->centre;
        EXPECT_EQ(tie(teacher->id, teacher->name, teacher->img, teacher->roleId), tuple(9, "Ms Tan", "t.png", 3));
        EXPECT_EQ(tie(teacher->email, teacher->distributionId, teacher->countryCode), tuple("t@x", "4", Text()));
        EXPECT_EQ(tie(centre.id, centre.name, centre.logo, centre.dcodeId), tuple("2", "Acorn", "c.png", "6"));
        EXPECT_EQ(tie(centre.isEnableWefieInAttendance, centre.isEnableAuthInAttendance), tuple(true, false));
    }
}

TEST(ParsingTest, AClassIconHasAnotherKeyInTheStore)
{
    // Both keys are present, so each parse method has to pick its own and ignore the other.
    const QJsonObject source = json(R"({"id":"4","iconPath":"server.png","img":"store.png"})");
    TeacherClass entry;

    entry.parse(source);
    EXPECT_EQ(entry.img, "server.png");
    entry.parseCache(source);
    EXPECT_EQ(entry.img, "store.png");
}

} // namespace
