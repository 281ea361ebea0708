#pragma once

#include "events/ClassEvent.h"
#include "models/StoreRequests.h"
#include "models/vo/ClassType.h"
#include "models/vo/TeacherClass.h"

#include <QJsonArray>
#include <QStringList>

/// The teacher's classes, their levels, the class types and the selected class.
class ClassModel
{
public:
    using Ids = QList<int>;

    explicit ClassModel(EventDispatcher &bus) : m_bus(bus) {}

    // These three take the lists of a login answer and replace the stored ones.
    /// An update leaves the selection alone.
    void init(const QJsonArray &classInfo, bool isUpdate = false, bool isAttendanceApp = false);
    void saveChildren(const std::optional<QJsonArray> &children);
    void saveClassTypes(const std::optional<QJsonArray> &types);

    /// Reads the stored classes; with ids, only those of these types. Answers ClassEvent::CLASS_LIST_LOADED.
    void getClasses(const std::optional<Ids> &typeIds = {});
    /// Keeps the classes of the types last asked for and selects their default. Answers CLASS_LIST_LOADED.
    void updateClassLevelLists();
    void parseLevels();
    /// Selects the first class of level K2, else the first class.
    void selectDefaultClass();
    /// Answers ClassEvent::CLASS_TYPES_LIST_LOADED.
    void getClassTypes();
    void setSelectedClassTypes(const std::optional<Ids> &typeIds);

    /// The ids of all the teacher's classes, whatever the filter, joined with ",": those of the last login answer, or
    /// the stored ones until a login has been answered.
    QString classesIds() const;

    /// Gives the selected class these children, and stores them as the roster.
    void initClassList(const QJsonArray &children);
    void changeCurrentClass(int id);
    /// Counts one class's answer; the last class's raises ClassEvent::GET_TOTAL_UNREAD_COMPLETE.
    void onTotalUnreadComplete();
    void clean();

    TeacherClassPtr selectedClass;
    /// The classes that the screens show. The level and class screen puts its own two entries in front of them.
    std::optional<TeacherClassList> classes;
    /// The classes of the last login answer.
    std::optional<TeacherClassList> allClasses;
    std::optional<ClassTypeList> classTypes;
    bool isShowCount = false;
    /// The level words of classes, each once. A class without a level stands under "".
    std::optional<QStringList> levels;

private:
    void onClassesRead(const StoreAnswer &answer, const std::optional<Ids> &typeIds);
    void releasePictures();

    EventDispatcher &m_bus;
    StoreRequests m_store;
    Ids m_typeIds;
    Ids m_storedIds;
    std::size_t m_unreadAnswers = 0;
};
