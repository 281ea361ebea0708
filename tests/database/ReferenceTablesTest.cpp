/*
 * Saves a login's teacher, staff, classes, class types and children through their managers and
 * reads them back, then does the same for authorised persons and thermometers. The constructor
 * fills the tables, and as GoogleTest builds a new fixture for each test, a test may change or
 * delete rows freely. Saves are sent without waiting for them; a later read through answerOf,
 * dataOf or sql lets the pending work run and brings the result. The checks cover which entries
 * are dropped, the order of the rest, and what each kind of clearing leaves behind.
 */
#include "StoreFixture.h"
#include "database/ChildDbManager.h"
#include "database/ClassDbManager.h"
#include "database/TeacherDbManager.h"
#include "models/vo/Authorization.h"
#include "models/vo/ClassType.h"
#include "models/vo/Teacher.h"
#include "models/vo/TeacherClass.h"

#include <QJsonDocument>

using namespace testing;

namespace {

// Text that does not parse, or whose root is not an array, gives an empty array and no error, so a
// typing slip in a literal shows up as missing rows.
QJsonArray json(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

class ReferenceTables : public StoreFixture
{
protected:
    /// Nobody here has a mobile number, a picture or an icon.
    ReferenceTables()
    {
        // The capital É matters to the login test. One flag comes as the number 1 and the other as
        // the text "0", which must read as true and false.
        teacher.parseWthCentre({{"id", 9}, {"name", "Tan"}, {"email_account", "Élise.Tan@centre.test"}}, {{"id", 1}},
                               {{"id", 2}, {"isEnableAuthInAttendance", 1}, {"isEnableWefieInAttendance", "0"}});
        // Id 1 comes twice and the first entry has to win, so "Again" must not be read back. The
        // levelSequence values put "Bee's" (1) before "Owls" (2), against the order of saving, and
        // the apostrophe would end a text literal if it were pasted into SQL.
        TeacherClassList list;
        for (const QJsonValue entry : json(R"([{"id":1,"name":"Owls","levelSequence":2},{"id":1,"name":"Again"},
                                               {"id":2,"name":"Bee's","levelSequence":1}])"))
            list.emplace_back(std::make_shared<TeacherClass>())->parse(entry.toObject());
        teachers.saveTeacher(teacher);
        // Of these four, Lim alone has a usable id, the text "4", which is read back as the number
        // 4. A missing id, an id that is no number and an entry that is no object are each passed
        // over without spoiling the rest.
        teachers.saveStaff(json(R"([{"id":"4","name":"Lim"},{"name":"No id"},{"id":"x"},7])"));
        classes.saveClasses(list);
        classes.saveClassTypes(json(R"([{"id":5,"typeCode":"B"},{"id":"3","typeCode":"A"}])"));
        // The same digits as a number and as text: turning "042" into a number would lose its
        // leading zero, so each has to keep its JSON type.
        children.saveChildren(json(R"([{"childId":1,"cardNumber":42},{"childId":2,"cardNumber":"042"}])"));
    }

    // Joins the names in the order of the answer. An empty list gives "", while an answer without
    // a list gives nullopt, so the two cases stay apart.
    Text authorisedNames()
    {
        const auto persons = dataOf<AuthorizationList>(store, SQLDataEvent::GET_DATA_COMPLETE);
        QString names;
        for (const AuthorizationPtr &person : persons.value_or(AuthorizationList()))
            names += *person->name;
        return persons ? Text(names) : std::nullopt;
    }

    // Takes the answer itself, not dataOf, because a failed lookup is an expected outcome here and
    // becomes nullopt.
    Text thermometer(const QString &type)
    {
        store.getBluetoothUUID(type);
        const SQLDataEvent answer = answerOf(store);
        if (answer.is(SQLDataEvent::GET_DATA_COMPLETE_FAILED))
            return std::nullopt;
        return answer.dataAs<QJsonObject>().value()["uuid"].toString();
    }

    // The base constructor has opened the databases before these members are made, and they are
    // destroyed before the base's members are.
    Teacher teacher;
    TeacherDbManager teachers;
    ClassDbManager classes;
    ChildDbManager children;
};

TEST_F(ReferenceTables, TheTeacherIsFoundInAnyLetterCaseAndCanBeChangedAndRemoved)
{
    // SQLite's built-in NOCASE folds ASCII letters only, so finding É by é takes more than that.
    store.checkLogin("élise.TAN@centre.test");
    const CentrePtr centre = dataOf<TeacherPtr>(store, SQLDataEvent::GET_DETAILS_COMPLETE).value()->centre;
    EXPECT_TRUE(centre->isEnableAuthInAttendance && !centre->isEnableWefieInAttendance);
    // An unknown address still gets an answer, one that carries no data.
    store.checkLogin("other@centre.test");
    EXPECT_FALSE(answerOf(store).data.has_value());

    teacher.email = "new@centre.test";
    teachers.updateProfile(teacher);
    teacher.name = "Ms Tan";
    // updateNameAndImage must leave the address alone, so the one stored by updateProfile is
    // expected back.
    teacher.email = "ignored";
    teachers.updateNameAndImage(teacher);
    teachers.getTeacher();
    const TeacherPtr stored = dataOf<TeacherPtr>(teachers, SQLDataEvent::GET_DATA_COMPLETE).value();
    EXPECT_THAT(std::tuple(stored->name, stored->email, stored->mobile), FieldsAre("Ms Tan", "new@centre.test", ""));

    teachers.removeTeacherLoginCache();
    teachers.getTeacher();
    EXPECT_FALSE(answerOf(teachers).data.has_value());
}

TEST_F(ReferenceTables, ALoginsListsReadBackInOrderWithoutTheEntriesThatHaveNoIdOfTheirOwn)
{
    // No staff list at all leaves the stored staff as they are, unlike the empty array further
    // down, which removes them. For children and classes a missing list does empty the table.
    teachers.saveStaff(std::nullopt);
    teachers.getStaff();
    EXPECT_THAT(dataOf<TeacherList>(teachers, SQLDataEvent::GET_DATA_COMPLETE),
                Optional(ElementsAre(Pointee(AllOf(Field(&Teacher::id, 4), Field(&Teacher::name, "Lim"))))));
    classes.getClasses();
    EXPECT_THAT(dataOf<TeacherClassList>(classes, SQLDataEvent::DATA_COMPLETE),
                Optional(ElementsAre(Pointee(Field(&TeacherClass::name, "Bee's")),
                                     Pointee(Field(&TeacherClass::name, "Owls")))));
    classes.getClassTypes();
    EXPECT_THAT(dataOf<ClassTypeList>(classes, SQLDataEvent::DATA_COMPLETE),
                Optional(ElementsAre(Pointee(Field(&ClassType::id, 3)), Pointee(Field(&ClassType::id, 5)))));
    children.getChildren();
    const QJsonArray rows = dataOf<QJsonArray>(children, SQLDataEvent::GET_DATA_COMPLETE).value();
    EXPECT_TRUE(rows[0]["cardNumber"] == 42 && rows[1]["cardNumber"] == "042");

    teachers.saveStaff(QJsonArray());
    children.saveChildren(std::nullopt);
    classes.saveClasses(std::nullopt);
    EXPECT_THAT(sql("SELECT id FROM staff UNION SELECT id FROM children UNION SELECT id FROM class"), IsEmpty());
}

TEST_F(ReferenceTables, LogoutKeepsWhatTheServerHasNotReceived)
{
    const AttendanceLogPtr confirmed = log(1, "mode", "1");
    // The log id is what sets this log apart from the pending one recorded below: clearing must
    // delete the first and keep the second.
    confirmed->logid = 70;
    store.saveLogDetails({{confirmed}});
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    store.saveTeacherAttendanceDetails({{staff(4, "Lim")}}, TODAY);
    store.saveAuthorizationLists(json(R"([{"childId":1,"lists":[]}])"));
    record({log(1, "remarks", "pending")});

    store.clearAttendanceData();
    EXPECT_THAT(sql("SELECT remark FROM attendance_log"), ElementsAre("pending"));
    for (const QString table : {"teacher", "attendance_teacher", "staff", "authorization", "attendance", "class"})
        EXPECT_THAT(sql("SELECT id FROM " + table), IsEmpty()) << table.toStdString();
    // Two children and two class types make 4. UNION ALL keeps equal ids from both tables, where
    // UNION would merge them.
    EXPECT_THAT(sql("SELECT id FROM children UNION ALL SELECT id FROM classTypes"), SizeIs(4));
}

TEST_F(ReferenceTables, EachChildKeepsItsLatestAuthorisedPersons)
{
    store.saveAuthorizationLists(json(R"([{"childId":1,"lists":[{"name":"old","photo":"p"}]},
        {"childId":2,"lists":[{"name":"C","photo":"p"}]},{"childId":3,"lists":[]},{"childId":4},{"childId":5}])"));
    // Replaces "old" for child 1, whose id now comes as text, and must not touch child 2, who is
    // not in this list.
    store.saveAuthorizationLists(
        json(R"([{"childId":"1","lists":[{"name":"A","photo":"p"},{"name":"B","photo":"p"}]}])"));
    // Makes a row whose text is no longer valid JSON; it has to read as an empty list.
    sql("UPDATE authorization SET lists = '[{damaged' WHERE childId = 5");

    // Children 3 and 4 were saved with an empty and a missing list and give "", as does the
    // damaged 5. Child 6 was not saved, so its answer has no list.
    for (const auto &[childId, names] : std::map<int, Text>{{1, "AB"}, {2, "C"}, {3, ""}, {4, ""}, {5, ""}, {6, {}}}) {
        store.getAuthorizationLists(childId);
        EXPECT_EQ(authorisedNames(), names) << childId;
    }
    store.getAllAuthorizationLists();
    EXPECT_EQ(authorisedNames(), "ABC");
}

TEST_F(ReferenceTables, TheFirstThermometerOfAKindIsRememberedUntilForgotten)
{
    // Saving "first" again adds no row: "first", "second" and "other" make 3.
    for (const char *uuid : {"first", "second", "first"})
        store.saveBluetoothUUID(uuid, "pink");
    store.saveBluetoothUUID("other", "blue");
    EXPECT_THAT(sql("SELECT id FROM bluetooth"), SizeIs(3));
    EXPECT_EQ(thermometer("pink"), "first");

    // With a type, that kind alone is forgotten, so "blue" is still found; without one, every kind
    // goes.
    store.clearBluetoothUUID("pink");
    EXPECT_TRUE(answerOf(store).is(SQLDataEvent::DELETE_COMPLETE));
    EXPECT_EQ(thermometer("pink"), std::nullopt);
    EXPECT_EQ(thermometer("blue"), "other");
    store.clearBluetoothUUID();
    EXPECT_EQ(thermometer("blue"), std::nullopt);
}

} // namespace
