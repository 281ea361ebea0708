#include "database/DBConnection.h"
#include "database/LoginDBConnection.h"
#include "models/vo/AttendanceModeType.h"
#include "platform/Keyboard.h"
#include "soak/AppProcess.h"
#include "soak/SoakTest.h"
#include "soak/VirtualDisplay.h"
#include "soak/Visit.h"
#include "views/screens/main/WedgeDecoder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSet>

#include <algorithm>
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
        m_typed = keysOfNextQueue();
        m_display.startTyping(m_typed);
        await(app, [&, count = dice.between(1, queueLength - 4)] {
            const qsizetype saves = app.answeredSaves().size();
            return saves >= count || (m_display.hasTyped() && saves >= savesToCome(app.receivedKeys()));
        });
        killWithin(app, 100ms);
    }

    void killWhileUploading()
    {
        m_typed.clear();
        const int pageCount = int(copyOfStore().pendingLogs().size() + 4) / 5;
        AppProcess app = launch();
        // Where the display lost keys, nothing may be left to send, and the program then dies at the end of its start.
        const QString request = pageCount > 0 ? "saveLogItems" : "getAttendances";
        await(app,
              [&, page = dice.between(1, std::max(pageCount, 1))] { return server.requests(request).size() >= page; });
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
        for (const int childId : m_mistyped)
            entries.remove(childId);
        for (const auto &[person, found] : entries.asKeyValueRange())
            EXPECT_THAT(found, testing::UnorderedElementsAreArray(m_visits.value(person).entries()));
    }

    const int m_rounds = dice.scaled(8);
    QList<int> m_answered;
    /// The children whose keys the display lost, or the keys after them: nobody typed what the program received.
    QSet<int> m_mistyped;
    int m_keysLost = 0;
    int m_killsInsideAWrite = 0;

private:
    AppProcess launch()
    {
        server.clearRequests();
        return {device.dataDir.path(), server.url(), m_display.environment()};
    }

    // Each card saves the record before it. With a raised temperature the record waits, however slowly the keys come.
    // No two of a queue share a reading, so that a reading saved on a neighbour in the queue cannot pass for its own.
    QString keysOfNextQueue()
    {
        QString keys;
        m_queue.clear();
        m_savingCardEnds.clear();
        QList<int> tenths;
        // The store keeps a whole degree without its ".0".
        for (int tenth = 374; tenth <= 409; ++tenth) {
            if (tenth % 10 != 0)
                tenths.append(tenth);
        }
        for (int place = 0; place < queueLength; ++place) {
            const int tenth = tenths.takeAt(dice.between(0, int(tenths.size()) - 1));
            const Visit visit{FIRST_CHILD + int(m_visits.size()), AttendanceModeType::PRESENT,
                              QString("%1.%2").arg(tenth / 10).arg(tenth % 10)};
            m_visits.insert(visit.person, visit);
            const QString card = QString::number(visit.person);
            if (place > 0)
                m_savingCardEnds.append(keys.size() + card.size());
            keys += card + visit.temperature;
            m_queue.append(visit.person);
        }
        return keys;
    }

    /// How many of the keys that reached the program came as they were typed, up to one that the display lost.
    qsizetype keysAsTyped(const QString &received) const
    {
        return std::ranges::mismatch(received, m_typed).in1 - received.begin();
    }

    // Up to a key that the display lost, the program got what a wedge would have typed, so the child before each card
    // that came whole is saved. After such a loss the program reads the keys out of step, and what that gives depends
    // on its timing, so no save is awaited of them.
    qsizetype savesToCome(const QString &received) const
    {
        const qsizetype asTyped = keysAsTyped(received);
        const qsizetype wholeKeys = asTyped == received.size() ? m_typed.size() : asTyped;
        return std::ranges::count_if(m_savingCardEnds, [&](qsizetype cardEnd) { return cardEnd <= wholeKeys; });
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
        noteMistypedChildren(app.receivedKeys());

        m_killsInsideAWrite += isWriting();
        m_answered += app.answeredSaves();
        StoreFile file = copyOfStore();
        EXPECT_EQ(file.value("PRAGMA integrity_check"), "ok");
        StoreFile loginFile(m_copy.path(), LoginDBConnection::DB_NAME);
        EXPECT_EQ(loginFile.value("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(loginFile.value("SELECT username FROM login"), server.username());
        expectWholeVisits(file.logs());
    }

    // A virtual display may lose a key, which no real wedge does. What the program made of the keys after
    // it proves nothing either way: a lost last digit of a temperature takes the first digit of the next card. So a
    // child of a queue with a lost key counts only where the keys that arrived read as the child's card, the child's
    // temperature, and then another card of the queue or nothing more.
    void noteMistypedChildren(const QString &received)
    {
        if (keysAsTyped(received) == received.size())
            return;
        ++m_keysLost;
        QList<std::variant<WedgeChildId, WedgeTemperature>> reads;
        WedgeBuffer buffer;
        for (const QChar key : received) {
            const WedgeResult read =
                decodeWedgeKey(buffer, key == '.' ? KeyCode::PERIOD : key.unicode(), !reads.isEmpty());
            if (const auto *card = std::get_if<WedgeChildId>(&read))
                reads.append(*card);
            else if (const auto *temperature = std::get_if<WedgeTemperature>(&read))
                reads.append(*temperature);
        }
        const auto cardAt = [&](qsizetype index) -> std::optional<int> {
            const auto *card = index < reads.size() ? std::get_if<WedgeChildId>(&reads[index]) : nullptr;
            return card ? std::optional(card->id) : std::nullopt;
        };
        QSet<int> intact;
        for (qsizetype index = 0; index + 1 < reads.size(); ++index) {
            const auto *temperature = std::get_if<WedgeTemperature>(&reads[index + 1]);
            const std::optional<int> card = cardAt(index);
            const bool isFollowedWell = index + 2 == reads.size() || m_queue.contains(cardAt(index + 2).value_or(0));
            if (card && temperature && m_queue.contains(*card) && isFollowedWell
                && temperature->text == m_visits.value(*card).temperature)
                intact.insert(*card);
        }
        for (const int child : m_queue) {
            if (!intact.contains(child))
                m_mistyped.insert(child);
        }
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
    QString m_typed;
    /// The children of the queue typed last.
    QList<int> m_queue;
    /// Where the keys of each of their cards but the first end: each saves the record before it.
    QList<qsizetype> m_savingCardEnds;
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
    std::cout << m_keysLost << " queues with a lost key, " << m_mistyped.size() << " children left out\n";
    std::cout << 2 * m_rounds << " kills, " << m_killsInsideAWrite << " of them inside a write; " << m_answered.size()
              << " answered saves\n";
}
