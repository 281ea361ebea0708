#include "models/ClassModel.h"

#include "core/LooseValue.h"
#include "core/Manager.h"
#include "database/ChildDbManager.h"
#include "database/ClassDbManager.h"
#include "models/DefaultChildPicture.h"
#include "models/vo/Child.h"
#include "models/vo/ParseList.h"

#include <algorithm>

namespace {

/// The first class of level K2, else the first class.
TeacherClassPtr defaultClass(const TeacherClassList &classes)
{
    const auto isK2 = [](const TeacherClassPtr &entry) { return entry->level && entry->level->toLower() == "k2"; };
    if (const auto k2 = std::ranges::find_if(classes, isK2); k2 != classes.end())
        return *k2;
    return classes.empty() ? nullptr : classes.front();
}

void parseRosterChild(Child &child, const QJsonObject &entry)
{
    child.id = Loose::toInt(entry["childId"]);
    child.name = Loose::toText(entry["childName"]);
    const QString picture = Loose::toText(entry["img"]).value_or("");
    child.img = picture.isEmpty() ? defaultChildPicture() : picture;
}

} // namespace

void ClassModel::init(const QJsonArray &classInfo, bool isUpdate, bool /*isAttendanceApp*/)
{
    classes = parseList<TeacherClass>(classInfo, &TeacherClass::parse);
    allClasses = classes;
    parseLevels();
    if (!isUpdate && !classes->empty())
        selectedClass = defaultClass(*classes);
    ClassDbManager().saveClasses(classes);
}

void ClassModel::saveChildren(const std::optional<QJsonArray> &children)
{
    ChildDbManager().saveChildren(children);
}

void ClassModel::saveClassTypes(const std::optional<QJsonArray> &types)
{
    classTypes = parseList<ClassType>(types.value_or(QJsonArray()), &ClassType::parse);
    ClassDbManager().saveClassTypes(types);
}

void ClassModel::getClasses(const std::optional<Ids> &typeIds)
{
    m_store.ask<ClassDbManager>(&ClassDbManager::getClasses,
                                [this, typeIds](const StoreAnswer &answer) { onClassesRead(answer, typeIds); });
}

// A read that failed, or that a logout overtook, leaves the classes and their pictures as they were. The screens hear
// nothing of it; only a login from the store, which reads without a filter, waits for an answer all the same, and
// takes no classes for a failure.
void ClassModel::onClassesRead(const StoreAnswer &answer, const std::optional<Ids> &typeIds)
{
    if (answer.isOutdated || answer.hasFailed) {
        if (!typeIds)
            m_bus.dispatch(ClassEvent::CLASS_LIST_LOADED);
        return;
    }
    releasePictures();
    classes = answer.dataAs<TeacherClassList>();
    if (classes)
        m_storedIds = Manager::getIdsArray(*classes);
    if (typeIds) {
        m_typeIds = *typeIds;
        updateClassLevelLists();
        return;
    }
    if (classes && !classes->empty())
        selectedClass = classes->front();
    m_bus.dispatch(ClassEvent::CLASS_LIST_LOADED);
}

void ClassModel::updateClassLevelLists()
{
    if (!classes)
        classes.emplace();
    std::erase_if(*classes, [this](const TeacherClassPtr &entry) { return !m_typeIds.contains(entry->typeId); });
    parseLevels();
    selectedClass = defaultClass(*classes);
    m_bus.dispatch(ClassEvent::CLASS_LIST_LOADED);
}

void ClassModel::parseLevels()
{
    levels.emplace();
    for (const TeacherClassPtr &entry : classes.value_or(TeacherClassList()))
        levels->append(entry->level.value_or(""));
    levels->removeDuplicates();
}

void ClassModel::selectDefaultClass()
{
    selectedClass = defaultClass(classes.value_or(TeacherClassList()));
}

void ClassModel::getClassTypes()
{
    m_store.ask<ClassDbManager>(&ClassDbManager::getClassTypes, [this](const StoreAnswer &answer) {
        if (!answer.isOutdated)
            classTypes = answer.dataAs<ClassTypeList>();
        m_bus.dispatch(ClassEvent::CLASS_TYPES_LIST_LOADED);
    });
}

void ClassModel::setSelectedClassTypes(const std::optional<Ids> &typeIds)
{
    for (const ClassTypePtr &type : classTypes.value_or(ClassTypeList()))
        type->selected = typeIds && typeIds->contains(type->id);
}

QString ClassModel::classesIds() const
{
    Ids ids = allClasses ? Manager::getIdsArray(*allClasses) : m_storedIds;
    ids.removeIf([](int id) { return id <= 0; });
    return Manager::joinIds(ids).value_or("");
}

void ClassModel::initClassList(const QJsonArray &children)
{
    if (!selectedClass)
        return;
    selectedClass->children = parseList<Child>(children, parseRosterChild);
    QJsonArray roster;
    for (qsizetype position = 0; position < children.size(); ++position) {
        QJsonObject entry = children[position].toObject();
        entry["img"] = Loose::toJson(selectedClass->children[position]->img);
        roster.append(entry);
    }
    saveChildren(roster);
}

void ClassModel::changeCurrentClass(int id)
{
    if (!classes)
        return;
    if (const auto found = std::ranges::find(*classes, id, &TeacherClass::id); found != classes->end())
        selectedClass = *found;
}

void ClassModel::onTotalUnreadComplete()
{
    if (!classes || ++m_unreadAnswers < classes->size())
        return;
    m_unreadAnswers = 0;
    m_bus.dispatch(ClassEvent::GET_TOTAL_UNREAD_COMPLETE);
}

void ClassModel::releasePictures()
{
    for (const TeacherClassPtr &entry : classes.value_or(TeacherClassList())) {
        entry->photoTexture = {};
        entry->photo = {};
    }
}

void ClassModel::clean()
{
    m_store.outdate();
    releasePictures();
    selectedClass.reset();
    classes.reset();
    isShowCount = false;
}
