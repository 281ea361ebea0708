/*
 * Runs the class, teacher and login models against database files on a simulated device. The reads
 * are asynchronous: a test calls a getter, lets device.settle() carry out the pending work, and
 * then looks at the model's fields or at the events collected from the bus. What one object or
 * call has written is read back by another, or after clean(), so the values must come from the
 * store and not from memory.
 */
#include "core/ImageCodec.h"
#include "core/Manager.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/ModelTest.h"
#include "models/TeacherModel.h"
#include "models/vo/Child.h"

using testing::ElementsAre;

namespace {

QJsonObject classEntry(int id, const QString &level, int typeId, int sequence)
{
    return {{"id", id}, {"name", "Class"}, {"level", level}, {"typeId", typeId}, {"levelSequence", sequence}};
}

QJsonObject typeEntry(int id)
{
    return {{"id", id}, {"type", "Type"}, {"typeCode", "T"}, {"defaultVal", 1}};
}

class ClassModelTest : public ModelTest
{
protected:
    ClassModelTest()
    {
        classes.init({classEntry(3, "K1", 1, 2), classEntry(0, "k2", 2, 3), classEntry(7, "K2", 3, 4),
                      classEntry(8, "K1", 2, 1)});
        classes.saveClassTypes(QJsonArray{typeEntry(2), typeEntry(1)});
    }

    // Both models share one store, but only this one receives the lists directly. The other starts
    // with empty fields, like an app that has just been restarted.
    ClassModel classes{bus};
    ClassModel restarted{bus};
};

// The match on K2 ignores case, so id 0 with level k2 wins over id 7, which comes later.
// classesIds() leaves id 0 out and keeps the received order: 3, 0, 7, 8 becomes "3,7,8".
TEST_F(ClassModelTest, ALoginSelectsTheFirstK2Class)
{
    EXPECT_THAT(classes.levels.value(), ElementsAre("K1", "k2", "K2"));
    EXPECT_EQ(classes.selectedClass->id, 0);
    EXPECT_EQ(classes.classesIds(), "3,7,8");

    // Without a K2 class the first entry is selected. Neither the call with true nor the empty
    // list moves the selection afterwards, although class 6 has level K2.
    classes.init({classEntry(4, "N1", 1, 1), classEntry(5, "N2", 1, 1)});
    EXPECT_EQ(classes.selectedClass->id, 4);
    classes.init({classEntry(6, "K2", 1, 1)}, true);
    classes.init({});
    EXPECT_EQ(classes.selectedClass->id, 4);
}

TEST_F(ClassModelTest, AStartFromTheStoreAsksTheServerForAllClassesWhateverTheFilter)
{
    restarted.getClasses();
    restarted.getClassTypes();
    device.settle();
    EXPECT_EQ(restarted.selectedClass->id, 8);
    // The types were saved as 2, 1 but are read back as 1, 2, so position 1 holds type 2. Type 5
    // matches nothing and has no effect.
    restarted.setSelectedClassTypes(QList{2, 5});
    EXPECT_FALSE(restarted.classTypes.value().at(0)->selected);
    EXPECT_TRUE(restarted.classTypes.value().at(1)->selected);

    // Class 8 has type 2 and drops out of the list and the levels, yet classesIds() still names
    // it, in the order of levelSequence: 1, 2, 4 gives "8,3,7".
    restarted.getClasses(QList{1, 3});
    device.settle();
    EXPECT_THAT(restarted.levels.value(), ElementsAre("K1", "K2"));
    EXPECT_EQ(restarted.selectedClass->id, 7);
    EXPECT_EQ(restarted.classesIds(), "8,3,7");

    // An empty list is a filter that matches no class, while a call without an argument reads them
    // all.
    restarted.getClasses(QList<int>());
    device.settle();
    EXPECT_TRUE(restarted.classes.value().empty());
    EXPECT_EQ(restarted.selectedClass, nullptr);
}

TEST_F(ClassModelTest, AReadThatAnswersAfterALogoutSelectsNothing)
{
    const auto &loaded = watch(ClassEvent::CLASS_LIST_LOADED);
    classes.getClasses(QList{1});
    // The read is still pending here, so its answer arrives in settle(), after the logout. clean()
    // resets the classes and the selection but leaves the three levels.
    classes.clean();
    device.settle();

    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(classes.classes, std::nullopt);
    EXPECT_EQ(classes.selectedClass, nullptr);
    EXPECT_EQ(classes.levels->size(), 3);
}

// Only the login from the store hears of a failed read, since it waits for an answer of its plain read.
TEST_F(ClassModelTest, AFailedReadKeepsTheClassesTheirLevelsAndTheSelection)
{
    classes.getClasses(QList{1, 3});
    device.settle();
    const auto &loaded = watch(ClassEvent::CLASS_LIST_LOADED);
    execute("ALTER TABLE class RENAME TO hidden");
    for (const std::optional<QList<int>> &typeIds : {std::optional(QList{2}), std::optional<QList<int>>()}) {
        classes.getClasses(typeIds);
        device.settle();
        // The fallbacks to an empty list and to 0 turn a lost list or selection into a failed
        // comparison instead of an access through null.
        EXPECT_EQ(Manager::getIdsArray(classes.classes.value_or(TeacherClassList())), QList({3, 7}));
        EXPECT_EQ(classes.levels, QStringList({"K1", "K2"}));
        EXPECT_EQ(classes.selectedClass ? classes.selectedClass->id : 0, 7);
    }
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(ClassModelTest, AChildWithoutAPhotoGetsTheBuiltInPicture)
{
    classes.changeCurrentClass(7);
    classes.initClassList({child(1, "Ann", 7, "ann.png"), child(2, "Ben", 7, "")});

    // The classes keep the order 3, 0, 7, 8, which puts class 7 at position 2.
    const ChildList &roster = classes.classes->at(2)->children;
    ASSERT_EQ(roster.size(), 2);
    EXPECT_EQ(roster[0]->img, "ann.png");
    EXPECT_FALSE(ImageCodec::fromBase64(*roster[1]->img).isNull());
}

using LoginModelsTest = ModelTest;

TEST_F(LoginModelsTest, TheTeacherAndStaffOfALoginAreFoundAgainUntilRemoved)
{
    TeacherModel teachers(bus);
    teachers.init({{"id", 7}, {"name", "Tina"}, {"email_account", "tina@example.org"}}, {{"id", 1}},
                  {{"id", 2}, {"name", "Sunny"}, {"dcode_id", "SUN"}});
    teachers.saveStaff(QJsonArray{QJsonObject{{"id", 1}, {"name", "Sam"}}, QJsonObject{{"id", 7}, {"name", "Tina"}}});
    // Empties the model, so that the getters below have to bring teacher, centre and staff back
    // from the store.
    teachers.clean();
    teachers.getStaff();
    teachers.getTeacher();
    // The capital T differs from the stored address, so the lookup must ignore case.
    model.checkLogin("Tina@example.org");
    device.settle();
    ASSERT_TRUE(teachers.teacher && model.teacher);
    EXPECT_EQ(teachers.teacher->centre->dcodeId, "SUN");
    EXPECT_EQ(teachers.staff.value().size(), 2);

    const auto &failed = watch(AttendanceEvent::GET_LOGIN_DATA_FAILED);
    teachers.removeTeacherLoginCache();
    model.checkLogin("tina@example.org");
    device.settle();
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(LoginModelsTest, TheLastPasswordIsRememberedUntilTheLoginIsCleared)
{
    LoginModel login(bus);
    // Both saves go through temporary objects that are gone at the end of their statement; the
    // login reaches LoginModel through the store alone. The second save replaces the password of
    // the same user.
    TeacherModel(bus).saveLoginCache("tina", "first");
    TeacherModel(bus).saveLoginCache("tina", "second");
    login.getLoginInfo();
    device.settle();
    EXPECT_THAT(std::tie(login.username, login.password), testing::FieldsAre("tina", "second"));

    login.clearLogin();
    login.getLoginInfo();
    device.settle();
    EXPECT_THAT(std::tie(login.username, login.password), testing::FieldsAre(std::nullopt, std::nullopt));
}

} // namespace
