/*
 * Turns requests about attendance into calls on the local database and answers them with events on
 * the bus. A read hands the store a call and a handler; the handler puts the answer into the state
 * fields, or into the event itself, before it dispatches, so listeners find the data in place.
 * Record reads, log removal, draft saving and photo downloads go through helpers that share the
 * same store or state. Several plain writes use a Db directly and send no event. clean() outdates
 * the running reads before it resets the state.
 */
#include "models/AttendanceModel.h"

#include "core/DateTimeManager.h"
#include "models/attendance/DraftSaver.h"
#include "models/attendance/LogRemover.h"
#include "models/attendance/PhotoWalk.h"
#include "models/attendance/RecordReader.h"
#include "models/attendance/UploadPage.h"
#include "models/vo/ParseList.h"
#include "models/vo/TeacherClass.h"

#include <algorithm>

using Db = AttendanceDBManager;

struct AttendanceModel::Members
{
    Members(AttendanceState &state, EventDispatcher &bus) : state(state), bus(bus) {}

    // What a failed list read does to attendances: Drop overwrites it with the empty answer, Keep
    // leaves the rows of the previous read.
    enum class OnFailure { Drop, Keep };

    // Gives the read its number before it starts and repeats that number in the answer event.
    // Overlapping reads answer with the same event types, so the number is what tells them apart.
    int readList(const AttendanceStore::Call &call, OnFailure onFailure = OnFailure::Drop)
    {
        const int number = ++listReads;
        store.ask(call, [this, number, onFailure](const StoreAnswer &answer) {
            const bool hasFailed = answer.hasFailed;
            if (!hasFailed || onFailure == OnFailure::Drop)
                state.attendances = answer.dataAs<AttendanceList>();
            bus.dispatch(AttendanceEvent::withVars(hasFailed ? AttendanceEvent::GET_DETAILS_FAILED
                                                             : AttendanceEvent::GET_DETAILS_COMPLETE,
                                                   {.listRead = number}));
        });
        return number;
    }

    void runOfflineStep(const std::function<void(Db &, const QString &day)> &step)
    {
        // The call holds step by reference, so it must have run by the time this method returns.
        // The answer handler comes later and therefore captures nothing but this.
        store.ask([&](Db &db) { step(db, DateTimeManager::today()); },
                  [this](const StoreAnswer &answer) {
                      bus.dispatch(AttendanceEvent::withVars(AttendanceEvent::SET_LOCAL_DATA_DEFAULT_DONE,
                                                             {.rows = answer.dataAs<AttendanceList>()}));
                  });
    }

    template <class List>
    void downloadPhotos(const AttendanceStore::Call &call, AttendanceEvent::Type doneType)
    {
        // The owners are rows of different types, so List names the type to read; the walk takes
        // them all through one common element type. A read without data becomes an empty list, and
        // the walk is still started with nobody in it.
        store.ask(call, [this, doneType](const StoreAnswer &answer) {
            const List owners = answer.dataAs<List>().value_or(List());
            photos.start({owners.begin(), owners.end()}, [this, doneType] { bus.dispatch(doneType); });
        });
    }

    AttendanceState &state;
    EventDispatcher &bus;
    // Declared before the helpers: members are initialised in the order of declaration, and
    // records and remover are built with the store.
    AttendanceStore store;
    RecordReader records{state, store, bus};
    LogRemover remover{state, store, bus};
    DraftSaver saver{state, bus};
    PhotoWalk photos;
    int listReads = 0;
    // How many subscriptions of holdLoadingLists() are alive.
    int runningLoads = 0;
    int storedReplies = 0;
};

// Members receives this object as its AttendanceState. The base is constructed before any member,
// so the fields exist by the time the helpers are given them.
AttendanceModel::AttendanceModel(EventDispatcher &bus)
    : eventDispatcher(bus), m_members(std::make_unique<Members>(*this, bus))
{
    currentTimeStamp = DateTimeManager::getCurrentTime();
}

// Defined here because the unique_ptr needs the complete Members type to delete it.
AttendanceModel::~AttendanceModel() = default;

int AttendanceModel::getClassAttendanceDetails(int classId, const QString &day)
{
    // The old pictures are released before the read starts. Once the answer has replaced
    // attendances, disposeAttendancesTexture() can no longer reach the old rows.
    disposeAttendancesTexture();
    return m_members->readList([&](Db &db) { db.getDetails(day, {}, classId, true); });
}

int AttendanceModel::getTeacherAttendanceDetails(const QString &day)
{
    disposeAttendancesTexture();
    return m_members->readList([&](Db &db) { db.getStaffAttendance(day, true); });
}

int AttendanceModel::getDetailsByLimit(int limit, const QString &day)
{
    disposeAttendancesTexture();
    return m_members->readList([&](Db &db) { db.getDetailsByLimit(limit, day); }, Members::OnFailure::Keep);
}

// Listens to both outcomes and filters them by number. With reads 7 and 8 under way, a caller
// waiting for 8 ignores the answer marked 7 and is called for its own, whether that one completes
// or fails.
Subscription AttendanceModel::awaitListRead(int number, const std::function<void(bool isRead)> &done)
{
    auto waiting = std::make_shared<Subscription::State>();
    auto answers = std::make_shared<Subscriptions>();
    // Whichever way the waiting ends, both listeners go together, so the outcome that did not
    // occur leaves none behind.
    waiting->onEnd = [answers] { answers->clear(); };
    // The state is held weakly here, so that the listeners do not keep alive the waiting that owns
    // them.
    const auto onAnswer = [waiting = std::weak_ptr(waiting), number, done](const AttendanceEvent &answer) {
        const auto state = waiting.lock();
        if (answer.searchVars.listRead != number || !state || !state->isActive())
            return;
        // Ended before done is called, so that done can start another read without being called a
        // second time for this one.
        state->end();
        done(answer.is(AttendanceEvent::GET_DETAILS_COMPLETE));
    };
    *answers += eventDispatcher.on(AttendanceEvent::GET_DETAILS_COMPLETE, onAnswer);
    *answers += eventDispatcher.on(AttendanceEvent::GET_DETAILS_FAILED, onAnswer);
    return Subscription(waiting);
}

// Treats a missing list as an empty one when parsing. The merges and the final read go into one
// store call, so the rows that reach attendances already include this reply. The number of the
// read is not passed on to the caller.
void AttendanceModel::saveDetails(const ServerList &attendanceList, int classId, const QString &day,
                                  const ServerList &logs, const ServerList &staffAttendanceList,
                                  const ServerList &staffLogs, bool isSingleClass)
{
    const AttendanceList children = parseListJSON(attendanceList.value_or(QJsonArray()));
    const AttendanceLogList childLogs = parseLogFromObject(logs.value_or(QJsonArray()));
    const AttendanceLogList teacherLogs = parseLogFromObject(staffLogs.value_or(QJsonArray()));
    // Counted before the store is asked, so that storedReplyCount() has already changed when the
    // answer event arrives.
    ++m_members->storedReplies;

    // The lists of one class say nothing about who or what is gone.
    m_members->readList([&](Db &db) {
        db.saveLogDetails(childLogs);
        if (!isSingleClass)
            db.removeLocalLogsNotInLists(childLogs, day);
        db.saveTeacherLogDetails(teacherLogs);
        if (!isSingleClass)
            db.removeLocalTeacherLogsNotInLists(teacherLogs, day);
        db.saveDetails(children, day);
        // A day without logs is usual, but a reply without its children must not make every card unknown.
        if (!isSingleClass && attendanceList)
            db.removeAttendanceNotInLists(children, day);
        db.saveTeacherAttendanceDetails(parseTeacherListJSON(staffAttendanceList.value_or(QJsonArray())), day);

        // The staff are read back as a list of their own; any other id gives the children of that
        // class.
        if (classId == TeacherClass::STAFF_ID)
            db.getStaffAttendance(day);
        else
            db.getDetails(day, {}, classId, true);
    });
}

// Counts the loads, because they may overlap. With two held, ending the first lowers the count
// from 2 to 1 and the flag stays true; ending the second gives 0 and clears it. The ending uses
// this model, so the subscription must not outlive it.
Subscription AttendanceModel::holdLoadingLists()
{
    ++m_members->runningLoads;
    isLoadingLists = true;
    return Subscription::endingWith([this] { isLoadingLists = --m_members->runningLoads > 0; });
}

int AttendanceModel::storedReplyCount() const
{
    return m_members->storedReplies;
}

// Children and staff share one reader. The Person says which of the two the id belongs to, here
// and in the three methods that follow.
void AttendanceModel::getChildAttendance(const QDateTime &date, int childId)
{
    m_members->records.readRecord(Person::child(childId), date);
}

void AttendanceModel::getTeacherAttendance(const QDateTime &date, int teacherId)
{
    m_members->records.readRecord(Person::staff(teacherId), date);
}

void AttendanceModel::getLogDetails(const QDateTime &date, int childId)
{
    m_members->records.readLogs(Person::child(childId), date);
}

void AttendanceModel::getTeacherLogDetails(const QDateTime &date, int teacherId)
{
    m_members->records.readLogs(Person::staff(teacherId), date);
}

void AttendanceModel::getCurrentLatestAttendanceDataLocallyById(int childId)
{
    m_members->records.lookUp([&](Db &db) { db.getChildDetails(DateTimeManager::today(), childId); });
}

void AttendanceModel::getCurrentLatestAttendanceDataLocallyByUsername(const QString &username)
{
    m_members->records.lookUp([&](Db &db) { db.getChildDetailsByUsername(DateTimeManager::today(), username); });
}

void AttendanceModel::getCurrentLatestAttendanceDataLocally()
{
    // Without a selected day the current time takes its place, which gives today's key.
    const QString day = DateTimeManager::getFormattedDate(currentSelectedDate.value_or(DateTimeManager::now()));
    // With nobody selected the query is made for id 0.
    const int childId = selectedAttendance ? selectedAttendance->childId : 0;
    m_members->records.lookUp([&](Db &db) { db.getChildDetails(day, childId); });
}

// The draft must not be null, since its id is read here. The saver that reads the logs is also the
// one that later saves the draft, so both steps have to go through the same model.
void AttendanceModel::getChildLogs(const AttendancePtr &draft)
{
    m_members->saver.readLogs(draft, Person::child(draft->childId));
}

void AttendanceModel::getTeacherLogs(const AttendancePtr &draft)
{
    m_members->saver.readLogs(draft, Person::staff(draft->teacherId));
}

void AttendanceModel::saveAttendanceLocalData(const AttendancePtr &draft, const TeacherPtr &recorder)
{
    m_members->saver.save(draft, recorder);
}

void AttendanceModel::deleteLocalLog(const AttendanceLogPtr &log)
{
    m_members->remover.remove(log);
}

void AttendanceModel::getPendingLogItems()
{
    // The event is sent whatever the answer holds. A listener has to allow for processes being
    // none or empty.
    m_members->store.ask(&Db::getPendingLogItems, [this](const StoreAnswer &answer) {
        processes = answer.dataAs<AttendanceLogList>();
        eventDispatcher.dispatch(AttendanceEvent::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND);
    });
}

QString AttendanceModel::getLogItemsStringifyPaginated(int start, int end) const
{
    const AttendanceLogList logs = processes.value_or(AttendanceLogList());
    // The end is limited first, to 0 up to the number of logs, and then the start to 0 up to that
    // end, so the range never runs backwards. With 25 logs, 20 to 40 gives the logs at 20 to 24,
    // and 30 to 40 gives 25 to 25, which is empty.
    const int last = std::clamp(end, 0, static_cast<int>(logs.size()));
    return uploadText({logs.begin() + std::clamp(start, 0, last), logs.begin() + last});
}

QString AttendanceModel::getLogItemsStringify() const
{
    return uploadText(processes.value_or(AttendanceLogList()));
}

void AttendanceModel::savelogItems(const QJsonArray &items)
{
    AttendanceLogList confirmed = parseLogFromObject(items);
    // An entry whose logid is 0 or less carries no server id and confirms nothing, so it must
    // neither lower a count nor reach the store.
    std::erase_if(confirmed, [](const AttendanceLogPtr &log) { return log->logid <= 0; });
    // Lowers the counts of the rows in memory, once for each log: two confirmed logs of a child
    // with a count of 3 leave 1. The store is updated separately below.
    for (const AttendanceLogPtr &log : confirmed) {
        const Person person = Person::of(*log);
        updatePendingLogCountByChildId(person.id, person.isStaff);
    }
    ++m_members->storedReplies;
    Db().updateLocalLogDetail(confirmed);
}

// The handler and the returned subscription share one state. Ending the subscription suppresses
// the callback but does not stop the read.
Subscription AttendanceModel::refreshHasBgProcess(std::function<void()> done)
{
    auto waiting = std::make_shared<Subscription::State>();
    m_members->store.readHasPendingLogs([this, waiting, done = std::move(done)](bool hasPending) {
        // Set even when the caller no longer waits, because the flag belongs to the whole model.
        hasBgProcess = hasPending;
        if (!waiting->isActive())
            return;
        waiting->end();
        done();
    });
    return Subscription(std::move(waiting));
}

void AttendanceModel::getLatestDateTime()
{
    m_members->store.ask([](Db &db) { db.getLatestDatetime(DateTimeManager::today()); },
                         [this](const StoreAnswer &answer) {
                             const Text latest = answer.dataAs<QString>();
                             // A read that finds nothing leaves the earlier time in place; the
                             // event alone tells the two cases apart.
                             if (latest)
                                 latestDateTime = latest;
                             eventDispatcher.dispatch(latest ? AttendanceEvent::GET_LATEST_LOG_DATETIME_DONE
                                                             : AttendanceEvent::GET_LATEST_LOG_DATETIME_FAILED);
                         });
}

void AttendanceModel::getAllAttendanceRecords()
{
    m_members->runOfflineStep([](Db &db, const QString &day) { db.getAllAttendanceRecords(day); });
}

void AttendanceModel::setDefaultChildDataFromPreviousAttendance()
{
    // A member function that needs nothing but the day is passed as it is: std::function calls it
    // on the Db and hands it the day.
    m_members->runOfflineStep(&Db::setDefaultChildDataFromPreviousAttendance);
}

void AttendanceModel::setDefaultChildDataFromRecord()
{
    m_members->runOfflineStep(&Db::setDefaultChildDataFromRecord);
}

void AttendanceModel::getAllTeacherAttendanceDetails()
{
    // This needs a lambda. getStaffAttendance is also called with a second argument, and a member
    // pointer in a std::function neither fills in a default nor chooses an overload.
    m_members->runOfflineStep([](Db &db, const QString &day) { db.getStaffAttendance(day); });
}

void AttendanceModel::setDefaultTeacherDataFromPreviousAttendance()
{
    m_members->runOfflineStep(&Db::setDefaultTeacherDataFromPreviousAttendance);
}

void AttendanceModel::setDefaultTeacherDataFromRecord()
{
    m_members->runOfflineStep(&Db::setDefaultTeacherDataFromRecord);
}

void AttendanceModel::saveAuthorizations(const QJsonArray &authorisationList)
{
    Db().saveAuthorizationLists(authorisationList);
}

void AttendanceModel::getAuthorizationLists(int childId)
{
    // The persons of the last answer are still in authorizations at this point, so their pictures
    // can be released before the new answer replaces them.
    disposeAuthorizationListsTextures();
    m_members->store.ask([&](Db &db) { db.getAuthorizationLists(childId); },
                         [this](const StoreAnswer &answer) {
                             authorizations = answer.dataAs<AuthorizationList>();
                             eventDispatcher.dispatch(AttendanceEvent::GET_CHILD_AUTHORIZATION_LISTS);
                         });
}

void AttendanceModel::downloadStudentPhoto()
{
    // The three downloads share one PhotoWalk. Its remembered timeouts are forgotten here and not
    // in the other two, which carry on with what they find.
    m_members->photos.forgetTimeouts();
    m_members->downloadPhotos<AttendanceList>([](Db &db) { db.getAllAttendanceRecords(DateTimeManager::today()); },
                                              AttendanceEvent::DONE_STUDENT_PHOTOS_DOWNLOAD);
}

void AttendanceModel::downloadStaffPhoto()
{
    m_members->downloadPhotos<AttendanceList>([](Db &db) { db.getStaffAttendance(DateTimeManager::today()); },
                                              AttendanceEvent::DONE_STAFF_PHOTOS_DOWNLOAD);
}

void AttendanceModel::downloadAtuhorizationsPhoto()
{
    m_members->downloadPhotos<AuthorizationList>(&Db::getAllAuthorizationLists,
                                                 AttendanceEvent::DONE_AUTH_PHOTOS_DOWNLOAD);
}

void AttendanceModel::checkLogin(const QString &username)
{
    m_members->store.ask([&](Db &db) { db.checkLogin(username); },
                         [this](const StoreAnswer &answer) {
                             // Assigned before the outcome is known, so a login that is not found
                             // also removes the teacher of an earlier check.
                             teacher = answer.object<TeacherPtr>();
                             eventDispatcher.dispatch(teacher ? AttendanceEvent::GET_LOGIN_DATA_SUCCESS
                                                              : AttendanceEvent::GET_LOGIN_DATA_FAILED);
                         });
}

// The attendance must not be null. The row is written directly and no event follows.
void AttendanceModel::saveDetail(const AttendancePtr &attendance, const QString &day)
{
    Db().saveDetail(*attendance, day);
}

void AttendanceModel::saveLogDetails(const QJsonArray &logs, const Text &referenceCode)
{
    Db().saveLogDetails(parseLogFromObject(logs), referenceCode);
}

void AttendanceModel::updateLocalLogDetail(const AttendanceLogPtr &log)
{
    // The log is only borrowed for the call and must not be null. The event says that the write
    // has ended and carries no result.
    m_members->store.ask(
        [&](Db &db) { db.saveLocalLogDetail(*log, true); },
        [this](const StoreAnswer &) { eventDispatcher.dispatch(AttendanceEvent::UPDATE_LOG_DATA_DONE); });
}

void AttendanceModel::getLogItemInfo(int localId)
{
    m_members->store.ask([&](Db &db) { db.getLogItemInfo(localId); },
                         [this](const StoreAnswer &answer) {
                             eventDispatcher.dispatch(AttendanceEvent::withLog(AttendanceEvent::GET_LOG_ITEM_DATA_DONE,
                                                                               answer.object<AttendanceLogPtr>()));
                         });
}

AttendancePtr AttendanceModel::parseAttendance(const QJsonObject &entry)
{
    // Wraps the entry in a list of one, so that a single row is parsed exactly like the rows of a
    // list. front() relies on the parser giving a row for it.
    return parseListJSON({entry}).front();
}

AttendanceList AttendanceModel::parseListJSON(const QJsonArray &list)
{
    return parseList<Attendance>(list, &Attendance::parseJSON, false);
}

AttendanceList AttendanceModel::parseTeacherListJSON(const QJsonArray &list)
{
    // The flag, handed on to Attendance::parseJSON, is the one difference from parseListJSON().
    // Staff rows must come through here.
    return parseList<Attendance>(list, &Attendance::parseJSON, true);
}

AttendanceList AttendanceModel::parseListDB(const QJsonArray &rows)
{
    return parseList<Attendance>(rows, &Attendance::parseDB, false);
}

AttendanceLogList AttendanceModel::parseLogFromObject(const QJsonArray &list)
{
    return parseList<AttendanceLog>(list, &AttendanceLog::parseJSON);
}

VisualCheckList AttendanceModel::parseVisualCheckFromObject(const QJsonArray &list)
{
    return parseVisualCheckItems(list);
}

void AttendanceModel::clearAttendanceData()
{
    Db db;
    db.clearAttendanceData();
    db.clearBluetoothUUID();
}

void AttendanceModel::clearAttendanceDataForPreviousDates()
{
    Db().flushAttendanceDataFromPreviousDates(DateTimeManager::today());
}

void AttendanceModel::clearAttendanceDataToRefresh()
{
    Db().flushAttendanceDataToRefresh();
}

void AttendanceModel::clean()
{
    // Comes first, so that a read still under way cannot fill the fields again with rows of the
    // ended session.
    m_members->store.outdate();
    // The pictures have to go while attendances still holds its rows; after the reset below they
    // are out of reach.
    disposeAttendancesTexture();
    disposeAuthorizationListsTextures();
    selectedAttendance.reset();
    attendances.reset();
    currentSelectedDate.reset();
    processes.reset();
    toggleMode.reset();
    childDoneAttendance.reset();
    isFromScanned = false;
    isDataLoadedFirst = false;
    isToRefreshLoginData = false;
    hasBgProcess = false;
    // Back to its initial value, which for this flag is true.
    isFirstTimeLoad = true;
}
