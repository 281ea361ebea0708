#include "database/DBConnection.h"
#include "database/LoginDBConnection.h"
#include "models/vo/AttendanceModeType.h"
#include "soak/AppProcess.h"
#include "soak/SoakTest.h"
#include "soak/VirtualDisplay.h"
#include "soak/Visit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <filesystem>

using testing::IsEmpty;

/// The real program checks in a queue of children, or uploads those of its last life, and is killed in the middle.
class KilledProcess : public SoakTest
{
protected:
    static constexpr int queueLength = 12;

    KilledProcess()
    {
        server.setCentre(withoutPictures(generatedCentre(m_rounds * queueLength, 1, 100)));
        // The program finds a remembered login, and the real date.
        device.clock->setNow(QDateTime::currentDateTime());
        startLoggedIn();
        stop();
    }

    void killWhileSaving()
    {
        AppProcess app = launch();
        // The list load is the last thing that the program does at its start.
        await(app, [this] { return !server.requests("getAttendances").isEmpty(); });
        m_display.startTyping(keysOfNextQueue());
        await(app, [&, count = dice.between(1, queueLength - 4)] { return app.answeredSaves().size() >= count; });
        killWithin(app, 100ms);
    }

    void killWhileUploading()
    {
        const int pageCount = int(copyOfStore().pendingLogs().size() + 4) / 5;
        AppProcess app = launch();
        await(app, [&, page = dice.between(1, pageCount)] { return server.requests("saveLogItems").size() >= page; });
        killWithin(app, 10ms);
    }

    /// Each visit is there whole or not at all, and whole if its save was answered.
    void expectWholeVisits(const QList<StoredLog> &logs)
    {
        QMap<int, QStringList> entries;
        for (const int childId : m_answered)
            entries[childId] = {};
        for (const StoredLog &log : logs)
            entries[log.person()].append(entryOf(log));
        for (const auto &[person, found] : entries.asKeyValueRange())
            EXPECT_THAT(found, testing::UnorderedElementsAreArray(m_visits.value(person).entries()));
    }

    const int m_rounds = dice.scaled(8);
    QList<int> m_answered;
    int m_killsInsideAWrite = 0;

private:
    AppProcess launch()
    {
        server.clearRequests();
        return {device.dataDir.path(), server.url(), m_display.environment()};
    }

    // Each card saves the record before it.
    QString keysOfNextQueue()
    {
        QString keys;
        for (int place = 0; place < queueLength; ++place) {
            // With a raised temperature the record waits, however slowly the keys come.
            const Visit visit{FIRST_CHILD + int(m_visits.size()), AttendanceModeType::PRESENT,
                              QString("38.%1").arg(dice.between(1, 9))};
            m_visits.insert(visit.person, visit);
            keys += QString::number(visit.person) + visit.temperature;
        }
        return keys;
    }

    static void await(AppProcess &app, const std::function<bool()> &moment)
    {
        if (!pumpUntil([&] { return moment() || !app.isRunning(); }) || !app.isRunning())
            throw std::runtime_error(qPrintable("The program has ended or is stuck. It said:\n" + app.output()));
    }

    // Writing takes a small share of the time, so most kills aim at the beginning or the end of one of the next writes.
    void awaitRandomMoment(std::chrono::milliseconds longest)
    {
        const bool aimsAtWrite = !dice.oneIn(4);
        const QDeadlineTimer moment(aimsAtWrite ? 5 * longest : dice.upTo(longest), Qt::PreciseTimer);
        int changesLeft = dice.between(1, 4);
        for (bool wasWriting = false; !moment.hasExpired() && !(aimsAtWrite && changesLeft == 0);) {
            QCoreApplication::processEvents();
            const bool isWritingNow = isWriting();
            changesLeft -= std::exchange(wasWriting, isWritingNow) != isWritingNow;
        }
    }

    void killWithin(AppProcess &app, std::chrono::milliseconds longest)
    {
        awaitRandomMoment(longest);
        app.kill();
        m_display.stopTyping();

        m_killsInsideAWrite += isWriting();
        m_answered += app.answeredSaves();
        StoreFile file = copyOfStore();
        EXPECT_EQ(file.value("PRAGMA integrity_check"), "ok");
        StoreFile loginFile(m_copy.path(), LoginDBConnection::DB_NAME);
        EXPECT_EQ(loginFile.value("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(loginFile.value("SELECT username FROM login"), server.username());
        expectWholeVisits(file.logs());
    }

    bool isWriting() const
    {
        return QFile::exists(StoreFile::path(device.folders.storage, DBConnection::DB_NAME) + "-journal");
    }

    // Opening the files would repair them, and that is for the program's next life to do.
    StoreFile copyOfStore()
    {
        QDir(m_copy.path()).removeRecursively();
        std::filesystem::copy(device.folders.storage.toStdString(), m_copy.path().toStdString(),
                              std::filesystem::copy_options::recursive);
        return StoreFile(m_copy.path());
    }

    VirtualDisplay m_display;
    QTemporaryDir m_copy;
    QMap<int, Visit> m_visits;
};

TEST_F(KilledProcess, NoAnsweredSaveIsMissingOrHalfThere)
{
    for (int round = 0; round < m_rounds && !HasFailure(); ++round) {
        killWhileSaving();
        killWhileUploading();
    }
    start();
    letUploadFinish();
    expectWholeVisits(server.logs());
    EXPECT_THAT(fingerprintsOf(store().pendingLogs()), IsEmpty());
    std::cout << 2 * m_rounds << " kills, " << m_killsInsideAWrite << " of them inside a write; " << m_answered.size()
              << " answered saves\n";
}
