#include "events/AttendanceEvent.h"
#include "events/LoadingEvent.h"
#include "events/LoginEvent.h"
#include "events/LogoutEvent.h"
#include "events/VersionCheckerEvent.h"
#include "models/AttendanceModel.h"
#include "models/TeacherModel.h"
#include "models/vo/AttendanceLog.h"
#include "soak/ReplyDamage.h"
#include "soak/SoakTest.h"
#include "views/screens/MainScreen.h"

#include <QJsonDocument>

using testing::IsEmpty;

/// Every action is asked for again and again while logs are pending, and each reply comes with another damage.
class DamagedReplies : public SoakTest
{
protected:
    using E = AttendanceEvent;
    static constexpr int childCount = 4;

    DamagedReplies()
    {
        server.setCentre(generatedCentre(childCount, 2, 2));
        server.addLog({.childId = FIRST_CHILD, .action = "mode", .value = "1"});
        server.addLog({.childId = FIRST_CHILD, .action = "visualcheck", .value = R"([{"rash":"Rash"}])"});
        server.addLog({.staffId = FIRST_STAFF, .action = "mode", .value = "1"});
        server.failAlways(CentreServer::Fault::Refuse, "saveLogItems");
        startLoggedIn();
        saveTemperatures();
    }

    void TearDown() override
    {
        if (HasFailure())
            return;
        letUploadFinish();
        loadLists();
        EXPECT_THAT(without(m_saved, entriesOf(server.logs())), IsEmpty()) << "These never reached the server.";
        // A damaged list may bring back a log that an earlier one pruned, with a value that no reader can tell from
        // the truth, or one that the app reads as an unknown kind or as no mode. The store keeps a log whose server id
        // it holds, so the healthy lists leave such a copy as it is. All else that damaged replies left behind,
        // healthy ones put right.
        expectStoreAgreesWithServer(copiesOfDamagedLogs());
    }

    /// One of these events must end each request.
    template <class... Types>
    void expectOneOf(Types... types)
    {
        m_expectedOutcomes = 1;
        ((m_listeners += bus().on(types, [this] { ++m_outcomes; })), ...);
    }

    void damage(const QString &action, int count, const std::function<void()> &request)
    {
        for (int round = 0; round < dice.scaled(count) && !HasFailure(); ++round) {
            const QStringList pending = fingerprintsOf(store().pendingLogs());
            const QString lastLog = store().value("SELECT IFNULL(MAX(id), 0) FROM attendance_log");
            const QString damage = requestWithDamage(action, request);
            keepCopiesOfDamagedLogs(lastLog);
            SCOPED_TRACE(qPrintable(QString("Round %1 of %2: %3").arg(round).arg(action, damage)));
            EXPECT_EQ(m_outcomes, m_expectedOutcomes);
            EXPECT_FALSE(isShown("spinner"));
            if (action == "saveLogItems")
                expectPendingOrOnServer(pending);
            else
                EXPECT_EQ(fingerprintsOf(store().pendingLogs()), pending);
            expectSaneState();
            if (isShown("mainScreen") && dice.oneIn(4))
                lookAtWhatWasStored();
        }
    }

    void raise(const Event &event)
    {
        bus().dispatch(event);
        settle();
    }

    void loadLists() { raise(E(E::GET_ALL_LISTS)); }

    void saveTemperatures()
    {
        for (int childId = FIRST_CHILD; childId < FIRST_CHILD + childCount; ++childId) {
            const auto draft = std::make_shared<Attendance>();
            draft->childId = childId;
            draft->mode = AttendanceModeType::PRESENT;
            draft->tempCheck = QString("36.%1").arg(dice.between(1, 9));
            model<AttendanceModel>().getChildLogs(draft);
            settle();
            model<AttendanceModel>().saveAttendanceLocalData(draft, model<TeacherModel>().teacher);
            advance(1s);
            m_saved.append(entryOf({.childId = childId, .action = "tempcheck", .value = *draft->tempCheck}));
        }
    }

    AttendanceLogPtr newLogOnServer()
    {
        auto log = std::make_shared<AttendanceLog>();
        log->logid = server.addLog({.childId = FIRST_CHILD, .action = "remarks", .value = "Cough"});
        return log;
    }

private:
    /// A log of a list reply whose entry was damaged, by its server id as the healthy reply gave it.
    struct DamagedLog
    {
        int logid = 0;
        bool isStaffs = false;
        /// The member that was damaged, or empty when the whole entry was.
        QString member{};
    };

    QString requestWithDamage(const QString &action, const std::function<void()> &request)
    {
        QStringList damages;
        server.setReplyRewriter([&](const QString &answered, const QJsonObject &reply) {
            if (answered != action)
                return QJsonDocument(reply).toJson();
            const ReplyDamage damaged = ReplyDamage::of(reply, dice);
            damages.append(damaged.description);
            if (action == "getAttendances" || action == "getChildAttendanceStatus")
                noteDamagedLog(reply, damaged.path);
            return damaged.bytes;
        });
        m_outcomes = 0;
        request();
        server.setReplyRewriter({});
        EXPECT_THAT(damages, testing::Not(IsEmpty())) << "Nothing was asked of the server.";
        return damages.join(", then ");
    }

    // A list's logs are "logs" (the children's) and "teachersLogs", each somewhere in the reply.
    void noteDamagedLog(const QJsonObject &reply, const QStringList &path)
    {
        QJsonValue value = reply;
        for (int depth = 0; depth + 1 < path.size(); ++depth) {
            value = value.isArray() ? value[path[depth].toInt()] : value[path[depth]];
            if (path[depth] == "logs" || path[depth] == "teachersLogs") {
                const QJsonValue entry = value[path[depth + 1].toInt()];
                m_damagedLogs.append(
                    {entry["logid"].toVariant().toInt(), path[depth] == "teachersLogs", path.value(depth + 2)});
                return;
            }
        }
    }

    // Only the row that a damaged entry gave may differ from the server's log; the healthy entries of the same reply
    // must be stored as the server holds them.
    void keepCopiesOfDamagedLogs(const QString &lastLogBefore)
    {
        for (const DamagedLog &log : std::exchange(m_damagedLogs, {})) {
            if (log.logid <= 0)
                continue;
            const QString ids = store().value(QString("SELECT GROUP_CONCAT(id) FROM attendance_log WHERE id > %1 AND "
                                                      "attlog_id = %2 AND (IFNULL(child_id, 0) = 0) = %3")
                                                  .arg(lastLogBefore)
                                                  .arg(log.logid)
                                                  .arg(int(log.isStaffs)));
            for (const QString &id : ids.split(',', Qt::SkipEmptyParts))
                m_copiesOfDamagedLogs.append({id, log.member});
        }
    }

    // Those still in the store. Of a damaged member the stored copy holds what the app made of it; all else must be as
    // the server holds it.
    QList<StoredLog> copiesOfDamagedLogs()
    {
        const QList<StoredLog> onServer = server.logs();
        QList<StoredLog> copies;
        for (const auto &[id, member] : std::as_const(m_copiesOfDamagedLogs)) {
            for (const StoredLog &stored : store().logs("id = " + id)) {
                const auto truth = std::ranges::find_if(onServer, [&](const StoredLog &log) {
                    return log.logid == stored.logid && log.person() == stored.person();
                });
                if (member.isEmpty() || truth == onServer.end()) {
                    copies.append(stored);
                    continue;
                }
                static const std::map<QString, QString StoredLog::*> fields{
                    {"status", &StoredLog::value},
                    {"action", &StoredLog::action},
                    {"date", &StoredLog::date},
                    {"referenceCode", &StoredLog::referenceCode}};
                StoredLog copy = *truth;
                if (const auto field = fields.find(member); field != fields.end())
                    copy.*field->second = stored.*field->second;
                copies.append(copy);
            }
        }
        return copies;
    }

    void expectPendingOrOnServer(const QStringList &logs)
    {
        EXPECT_THAT(without(logs, fingerprintsOf(store().pendingLogs() + server.logs())), IsEmpty());
    }

    void expectSaneState()
    {
        StoreFile file = store();
        EXPECT_EQ(file.value("SELECT COUNT(*) FROM attendance WHERE IFNULL(child_id, 0) <= 0"), "0");
        EXPECT_EQ(file.value("SELECT COUNT(*) FROM attendance_teacher WHERE IFNULL(teacher_id, 0) <= 0"), "0");
        EXPECT_EQ(file.value(QString("SELECT COUNT(*) FROM attendance WHERE date IS NOT '%1'").arg(today())), "0");
        for (const StoredLog &log : file.logs()) {
            EXPECT_NE(log.person(), 0);
            EXPECT_EQ(log.date, today());
        }
        if (isShown("mainScreen")) {
            EXPECT_GT(model<TeacherModel>().teacher->id, 0);
        }
    }

    // The screens must bear it too: a record, its class and the way back.
    void lookAtWhatWasStored()
    {
        const int childId = FIRST_CHILD + dice.between(0, childCount - 1);
        if (isShown("recordScreen") || isShown("messageBox"))
            return;
        type(QString::number(childId));
        if (!isShown("recordScreen"))
            return;
        EXPECT_EQ(mainScreen()->activeScreen()->shownRecord()->childId, childId);
        tap("classPicture");
        EXPECT_TRUE(isShown("childrenScreen"));
        pressBack();
        EXPECT_FALSE(isShown("spinner"));
    }

    QStringList m_saved;
    Subscriptions m_listeners;
    int m_outcomes = 0;
    int m_expectedOutcomes = 0;
    QList<DamagedLog> m_damagedLogs;
    /// The local ids of the rows that damaged entries of lists gave, with the member that was damaged.
    QList<std::pair<QString, QString>> m_copiesOfDamagedLogs;
};

TEST_F(DamagedReplies, OfATypedLogin)
{
    expectOneOf(LoginEvent::COMPLETE, LoginEvent::FAILED);
    const auto logInAnew = [this] {
        if (isShown("mainScreen"))
            screen()->dispatch(LogoutEvent::LOGOUT);
        settle();
        raise(LoginEvent(LoginEvent::LOGIN, server.username(), server.password()));
    };
    damage("attlogin", 40, logInAnew);
    logInAnew();
}

TEST_F(DamagedReplies, OfTheLoginThatRefreshesTheStoredOne)
{
    const auto refresh = [this] {
        model<AttendanceModel>().isToRefreshLoginData = true;
        raise(LoginEvent(LoginEvent::LOGIN, server.username(), server.password()));
    };
    damage("attlogin", 60, [&] {
        refresh();
        loadLists();
    });
    refresh();
}

TEST_F(DamagedReplies, OfTheListLoad)
{
    expectOneOf(E::GET_ALL_LIST_COMPLETE, E::GET_ALL_LIST_FAILED);
    damage("getAttendances", 150, [this] { loadLists(); });
}

TEST_F(DamagedReplies, OfTheUpload)
{
    server.clearFaults();
    expectOneOf(E::SAVE_ATTENDANCE_LOGS_DONE, E::SAVE_ATTENDANCE_LOGS_FAILED);
    damage("saveLogItems", 30, [this] {
        saveTemperatures();
        raise(E(E::PROCESS_PENDING_LOG_ITEMS_MANUALLY));
    });
}

TEST_F(DamagedReplies, OfTheAuthorisedPersons)
{
    expectOneOf(E::GET_AUTHORIZATION_LISTS_DONE, E::GET_AUTHORIZATION_LISTS_FAILED);
    damage("getAuthorisationLists", 40, [this] { raise(E(E::GET_AUTHORIZATION_LISTS)); });
}

TEST_F(DamagedReplies, OfOneChildsRecord)
{
    const auto child = std::make_shared<Attendance>();
    child->childId = FIRST_CHILD;
    model<AttendanceModel>().selectedAttendance = child;
    expectOneOf(E::GET_ATTENDANCE_RECORD_DETAILS_DONE, E::GET_ATTENDANCE_RECORD_DETAILS_FAILED);
    damage("getChildAttendanceStatus", 60, [&] { raise(E(E::GET_ATTENDANCE_RECORD_DETAILS, child)); });
}

TEST_F(DamagedReplies, OfTheTeachersDetails)
{
    // A refusal of this request ends without any event.
    damage("getUserInfo", 40, [this] { raise(LoginEvent(LoginEvent::GET_USER_INFO)); });
}

TEST_F(DamagedReplies, OfTheActionsThatStoreNothing)
{
    expectOneOf(VersionCheckerEvent::CHECK_SUCCESS, VersionCheckerEvent::CHECK_ERROR,
                E::CHECK_IF_SERVER_HAS_LATEST_DATA_DONE, E::CHECK_IF_SERVER_HAS_LATEST_DATA_FAILED, E::DELETE_LOG_DONE,
                E::DELETE_LOG_FAILED, E::TEMP_DELETE_LOG_DONE, E::TEMP_DELETE_LOG_FAILED, E::SEND_FACE_DONE,
                E::SEND_FACE_FAILED, E::PROCESS_AUDIO_API_DONE, E::PROCESS_AUDIO_API_FAILED);
    server.setFaceCandidate(FIRST_CHILD, 95);

    damage("getapplatestversion", 20,
           [this] { raise(VersionCheckerEvent(VersionCheckerEvent::PROCESS_VERSION_CHECK)); });
    damage("checkIfServerHasLatestData", 20, [this] { raise(E(E::CHECK_IF_SERVER_HAS_LATEST_DATA)); });
    damage("deleteStatusLog", 20, [this] { raise(E::withLog(E::PROCESS_DELETE_LOG, newLogOnServer())); });
    damage("tempDeleteStatusLog", 20, [this] { raise(E::withLog(E::PROCESS_TEMP_DELETE_LOG, newLogOnServer())); });
    damage("speech", 20, [this] { raise(E::withVars(E::PROCESS_AUDIO_API, {.audio = "RIFF"})); });
    damage("searchfacebase64", 20, [this] { raise(E::withVars(E::SEND_FACE, {.groupID = "A", .img = "face"})); });
}
