#include "record/RecordTest.h"

#include <optional>

using Fault = CentreServer::Fault;
using std::chrono::seconds;

/// Arrivals wait to be sent, and the idle pass uploads them under its busy indicator while the server holds the
/// upload. Meanwhile Charlotte arrives with a fever: her record opens under the indicator, and nobody can touch it.
class CoveredRecord : public RecordTest
{
protected:
    static constexpr int dylan = 100039;

    /// Each arrival with a normal temperature saves itself, as two logs.
    void recordArrivals(const QList<int> &children)
    {
        for (const int child : children) {
            scan(child);
            type("36.6");
            advance(2s);
        }
    }

    void scanCharlotteDuringTheUpload(int pagesHeld = 1)
    {
        server.failNext(Fault::Stall, pagesHeld, "saveLogItems");
        for (int second = 0; second < 60 && server.stalledCount() == 0; ++second)
            advance(1s);
        ASSERT_EQ(server.stalledCount(), 1) << "the idle pass did not begin";
        ASSERT_TRUE(isShown("spinner"));
        scan(charlotte);
        type("38.1");
        ASSERT_EQ(shownName(), "Charlotte Yeo");
        ASSERT_TRUE(isShown("spinner"));
    }

    /// Lets time pass a second at a time for as long as an indicator covers the screen, at most this long. All that
    /// time her record must stay, with its reading.
    void waitWhileCovered(seconds limit, const std::function<void(seconds)> &atEachSecond = {})
    {
        for (seconds waited{0}; isShown("spinner") && waited < limit; ++waited) {
            ASSERT_TRUE(shownName() == "Charlotte Yeo" && textOf("temperatureReading") == "38.1")
                << "dropped under the indicator after " << waited.count() << " s";
            if (atEachSecond)
                atEachSecond(waited);
            advance(1s);
        }
        ASSERT_FALSE(isShown("spinner"));
    }

    void expectItCanBeConfirmed()
    {
        EXPECT_EQ(shownName(), "Charlotte Yeo");
        EXPECT_EQ(textOf("temperatureReading"), "38.1");
        EXPECT_TRUE(isEnabled("btnOk"));
    }

    const QStringList charlottesArrival{"100037 mode 1", "100037 tempcheck 38.1"};
};

/// How long the server holds the lists that follow the upload: it answers them after so long, or never, and the
/// request then gives up at its limit.
class CoveredByTheUploadAndTheLists : public CoveredRecord, public testing::WithParamInterface<std::optional<seconds>>
{
};

// The upload is answered 12 seconds after her record opened, so with lists answered 28 seconds later the indicator
// covered it for 40 seconds; a failing list request covers it for 42.
TEST_P(CoveredByTheUploadAndTheLists, KeepTheRecordAndItsReadingUntilTheTeacherCanConfirmThem)
{
    open();
    recordArrivals({ava});
    scanCharlotteDuringTheUpload();
    advance(12s);
    server.failAlways(Fault::Stall, "getAttendances");
    server.releaseStalled("saveLogItems");
    settle();
    ASSERT_EQ(server.stalledCount(), 1) << "the lists after the upload";
    screenshot("record-under-the-lists-indicator");

    waitWhileCovered(60s, [this](seconds waited) {
        if (waited == GetParam()) {
            server.clearFaults();
            server.releaseStalled();
        }
    });
    server.clearFaults();
    server.releaseStalled();
    settle();
    expectItCanBeConfirmed();
    screenshot(GetParam() ? "record-after-the-lists" : "record-after-the-lists-failed");

    tap("btnOk");
    EXPECT_EQ(uploaded(), QStringList({"100035 mode 1", "100035 tempcheck 36.6"}) + charlottesArrival);
}

INSTANTIATE_TEST_SUITE_P(Lists, CoveredByTheUploadAndTheLists, testing::Values(28s, std::nullopt),
                         [](const auto &lists) { return lists.param ? "AnsweredInTime" : "FailingAtTheirLimit"; });

/// Whether the teacher confirms the record once the indicator has gone.
class CoveredByTheUpload : public CoveredRecord, public testing::WithParamInterface<bool>
{
};

// Six logs go in two pages. The first is answered after 10 seconds, and the second is held until the upload gives up
// 30 seconds later, so the upload's indicator alone covers her record for 40 seconds.
TEST_P(CoveredByTheUpload, KeepsTheRecordAndGivesItThirtySecondsOnceItCanBeTouched)
{
    const bool confirms = GetParam();
    open();
    recordArrivals({ava, benjamin, dylan});
    scanCharlotteDuringTheUpload(2);
    advance(10s);
    server.releaseStalled("saveLogItems");
    settle();
    ASSERT_EQ(server.stalledCount(), 1) << "the second page";

    waitWhileCovered(40s);
    EXPECT_EQ(textOf("alertBar"), AppConfig::sysMsg("Text11"));
    expectItCanBeConfirmed();
    const QStringList arrivalsBefore = {"100035 mode 1",         "100035 tempcheck 36.6", "100036 mode 1",
                                        "100036 tempcheck 36.6", "100039 mode 1",         "100039 tempcheck 36.6"};
    if (confirms) {
        tap("btnOk");
        EXPECT_EQ(uploaded(), arrivalsBefore + charlottesArrival);
        return;
    }
    advance(29s);
    expectItCanBeConfirmed();
    advance(1s);
    EXPECT_TRUE(isShown("levelClassScreen")) << "an untouched record returns 30 seconds after it could be touched";
    EXPECT_EQ(uploaded(), arrivalsBefore);
}

INSTANTIATE_TEST_SUITE_P(Teacher, CoveredByTheUpload, testing::Bool(),
                         [](const auto &teacher) { return teacher.param ? "Confirms" : "LeavesItAlone"; });

// Elijah has no row of today, so his record waits for the lists, which the server holds past their limit. Ava's
// record, opened from her class ten seconds before, stays on the screen under their indicator meanwhile. Were it left
// by its idle return, his card would have beeped for a record that never comes.
TEST_F(CoveredRecord, TheRecordUnderTheListsIndicatorLetsTheCardBehindItOpenItsOwn)
{
    scanElijahBehindAvasRecord();
    type("38.1");

    for (int second = 0; second < 40 && isShown("spinner"); ++second)
        advance(1s);
    server.clearFaults();
    server.releaseStalled();
    settle();
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(shownName(), "Elijah Sim");
    EXPECT_EQ(textOf("temperatureReading"), "38.1");

    tap("btnOk");
    EXPECT_EQ(uploaded(), QStringList({"100040 mode 1", "100040 tempcheck 38.1"}));
}
