/*
 * Checks what the attendance model's reads leave in its fields: the rows, the selected record, the
 * pending logs and the authorisations. A test often starts several reads before it calls settle(),
 * so answers meet a selection or a logout that came after the question. The first fixture begins
 * with the class 10 list of Ann and Ben on screen, while Cleo and the staff are stored too. The
 * second begins without lists and covers settings and marks kept on the device.
 */
#include "core/MyConstants.h"
#include "models/ModelTest.h"

using namespace AttendanceModeType;
using testing::ElementsAre;

namespace {

class ReadingTest : public ModelTest
{
protected:
    ReadingTest() { loadLists(); }

    QStringList names() const
    {
        QStringList found;
        for (const AttendancePtr &entry : model.attendances.value_or(AttendanceList()))
            found.append(entry->personName().value_or(""));
        return found;
    }

    // Taken once at construction, so it stays on the first day even when a test advances the
    // clock.
    const QDateTime now = device.clock->now();
};

TEST_F(ReadingTest, OnlyALoadOfAllClassesRemovesWhatTheServerNoLongerLists)
{
    const QJsonObject log{{"logid", 5},    {"childId", 1},  {"action", "mode"},
                          {"status", "1"}, {"date", TODAY}, {"datetime", "2024-03-05 07:30:00"}};
    model.saveDetails(children(), 10, TODAY, QJsonArray{log}, {}, {}, false);
    // The final true marks a partial load: Ann is not in it but keeps her record and her log,
    // whose status "1" reads as PRESENT. Class 0 shows the staff, who also outlive the empty staff
    // lists of both calls.
    model.saveDetails(QJsonArray{child(3, "Cleo", 20)}, 0, TODAY, QJsonArray(), {}, {}, true);
    device.settle();
    EXPECT_THAT(names(), ElementsAre("Sam", "Tina"));
    EXPECT_EQ(openRecord(1)->mode, PRESENT);

    // loadLists() passes false, so this list counts as complete. Ben disappears, and Ann's log
    // goes with the load that no longer contains it, which puts her back to NOT_MARK.
    loadLists({child(1, "Ann")});
    EXPECT_THAT(names(), ElementsAre("Ann"));
    EXPECT_EQ(row(0)->mode, NOT_MARK);
}

TEST_F(ReadingTest, OverlappingReadsEachFillTheirOwnField)
{
    save(draftOf(2, PRESENT));
    save(draftOf(3, ABSENT));
    model.saveAuthorizations({QJsonObject{{"childId", 3}, {"lists", QJsonArray{QJsonObject{{"name", "May"}}}}}});
    const auto &lists = watch(AttendanceEvent::GET_DETAILS_COMPLETE);

    model.getCurrentLatestAttendanceDataLocallyByUsername("cleo");
    model.getDetailsByLimit(20, TODAY);
    model.getPendingLogItems();
    model.getLogDetails(now, 3);
    model.getAuthorizationLists(3);
    device.settle();

    EXPECT_EQ(lists.size(), 1);
    // The latest save comes first, across classes 20 and 10. Ann has no mark yet and is not
    // listed.
    EXPECT_THAT(names(), ElementsAre("Cleo", "Ben"));
    EXPECT_EQ(model.processes->size(), 2);
    EXPECT_THAT(describe(model.selectedAttendance->checkLog), ElementsAre("mode=0"));
    EXPECT_EQ(model.authorizations.value().at(0)->name, "May");
}

TEST_F(ReadingTest, LateAnswersForThePreviousChildLeaveTheScannedOneAlone)
{
    save(draftOf(1, PRESENT));
    const auto &records = watch(AttendanceEvent::GET_ATTENDANCE_LOCAL_RECORD_DETAILS_DONE);
    const auto &logs = watch(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE);
    model.selectedAttendance = row(0);
    model.getChildAttendance(now, 1);
    model.getLogDetails(now, 1);
    // The selection changes while both reads for Ann are still pending. Their answers must be
    // matched against the person selected when they arrive, or Ben would get Ann's logs.
    model.selectedAttendance = row(1);
    device.settle();

    EXPECT_EQ(model.selectedAttendance->childName, "Ben");
    EXPECT_EQ(model.selectedAttendance->checkLog, std::nullopt);
    // The answers are still announced, once each, although they no longer change the selection.
    EXPECT_EQ(records.size(), 1);
    EXPECT_EQ(logs.size(), 1);
}

TEST_F(ReadingTest, ARecordKeepsItsPictureOnlyForTheSamePerson)
{
    openRecord(1)->photoTexture = QImage(1, 1, QImage::Format_RGB32);
    // The second read builds on a fresh record, and the picture is carried over because the person
    // is the same.
    const AttendancePtr ann = openRecord(1);
    EXPECT_FALSE(ann->photoTexture.isNull());

    // Sam shares id 1 with Ann, so comparing ids alone would give him her picture. ann still holds
    // the replaced record and shows that its picture is dropped as well.
    model.getTeacherAttendance(now, 1);
    device.settle();
    EXPECT_EQ(model.selectedAttendance->teacherName, "Sam");
    EXPECT_TRUE(model.selectedAttendance->photoTexture.isNull());
    EXPECT_TRUE(ann->photoTexture.isNull());
}

TEST_F(ReadingTest, ReadsThatFindNobodyLeaveTheSelection)
{
    const auto &noRecord = watch(AttendanceEvent::GET_ATTENDANCE_LOCAL_RECORD_DETAILS_FAILED);
    const auto &noChild = watch(AttendanceEvent::GET_LATEST_ATTENDANCE_LOCAL_DATA_FAILED);
    model.getCurrentLatestAttendanceDataLocallyById(2);
    model.getCurrentLatestAttendanceDataLocallyById(99);
    model.getChildAttendance(now.addDays(-1), 2);
    device.settle();

    // This compares pointers: the lookup by id selects the very object that is in the list. Id 99
    // and yesterday's record then fail without replacing it.
    EXPECT_EQ(model.selectedAttendance, row(1));
    EXPECT_EQ(noRecord.size(), 1);
    EXPECT_EQ(noChild.size(), 1);
}

TEST_F(ReadingTest, AFailedRecentListKeepsTheRowsAndAFailedClassListDropsThem)
{
    const auto &failed = watch(AttendanceEvent::GET_DETAILS_FAILED);
    execute("DROP TABLE attendance");
    model.getDetailsByLimit(20, TODAY);
    device.settle();
    EXPECT_THAT(names(), ElementsAre("Ann", "Ben"));

    // Rows of another class must not stay under the new one, so this failure resets the list,
    // while the failed recent list above left it alone. Both report the same event.
    model.getClassAttendanceDetails(10, TODAY);
    device.settle();
    EXPECT_EQ(model.attendances, std::nullopt);
    EXPECT_EQ(failed.size(), 2);
}

TEST_F(ReadingTest, AnswersAfterALogoutBringNothingBack)
{
    save(draftOf(1, PRESENT));
    const auto &lists = watch(AttendanceEvent::GET_DETAILS_COMPLETE);
    model.getClassAttendanceDetails(10, TODAY);
    model.getChildAttendance(now, 1);
    model.getCurrentLatestAttendanceDataLocallyById(2);
    model.getPendingLogItems();
    model.clean();
    device.settle();

    EXPECT_EQ(model.attendances, std::nullopt);
    EXPECT_EQ(model.selectedAttendance, nullptr);
    EXPECT_EQ(model.processes, std::nullopt);
    // The class list still announces that it is complete, but no longer fills the field.
    EXPECT_EQ(lists.size(), 1);
}

TEST_F(ReadingTest, AnOfflineMorningMakesTodaysRowsFromYesterdays)
{
    const auto &steps = watch(AttendanceEvent::SET_LOCAL_DATA_DEFAULT_DONE);
    device.advance(24h);
    // The order matters: getAllAttendanceRecords finds no rows for the new day the first time, and
    // three when it runs again after the children's rows have been made.
    for (const auto step :
         {&AttendanceModel::getAllAttendanceRecords, &AttendanceModel::setDefaultChildDataFromRecord,
          &AttendanceModel::setDefaultChildDataFromPreviousAttendance, &AttendanceModel::getAllAttendanceRecords,
          &AttendanceModel::getAllTeacherAttendanceDetails, &AttendanceModel::setDefaultTeacherDataFromRecord,
          &AttendanceModel::setDefaultTeacherDataFromPreviousAttendance}) {
        (model.*step)();
        device.settle();
    }

    QList<int> rowCounts;
    // An event without rows counts as -1, which keeps it apart from an empty result of 0. The 3
    // stands for Ann, Ben and Cleo, the 2 for Sam and Tina.
    for (const AttendanceEvent &step : steps)
        rowCounts.append(step.searchVars.rows ? static_cast<int>(step.searchVars.rows->size()) : -1);
    EXPECT_THAT(rowCounts, ElementsAre(-1, -1, 3, 3, -1, -1, 2));
}

using StoredSettingsTest = ModelTest;

TEST_F(StoredSettingsTest, ScannerSettingsFallBackOnTheirDefaults)
{
    model.getScannerState();
    EXPECT_THAT(std::tie(model.scannerMode, model.cameraType, model.cameraWindow, model.isVisualCheck),
                testing::FieldsAre("barcode", "back", "hide", "yes"));
    EXPECT_THAT(model.selectedClassTypes, ElementsAre(1, 3));

    tablet->device.system = OperatingSystem::IOS;
    // The empty piece between the commas becomes 0 instead of being skipped. No camera is stored,
    // so its default applies, which is "front" here.
    tablet->store.setValues(MyConstants::SCANNER_STATE_SO, {{"state", "face"}, {"selectedClassTypes", "2,,4"}});
    model.getScannerState();
    EXPECT_THAT(model.selectedClassTypes, ElementsAre(2, 0, 4));

    // With false the stored class types are ignored and the default 1, 3 comes back, while the
    // stored state is still read.
    model.getScannerState(false);
    EXPECT_THAT(std::tie(model.scannerMode, model.cameraType), testing::FieldsAre("face", "front"));
    EXPECT_THAT(model.selectedClassTypes, ElementsAre(1, 3));
}

TEST_F(StoredSettingsTest, TheLoginMarkLastsAndTheDownloadMarkEndsAtMidnight)
{
    EXPECT_FALSE(model.checkIfLoggedIn());
    model.updateLogin("1");
    model.updateDownloadResources();
    EXPECT_TRUE(model.checkIfHasDownloadedResources());

    // The device's clock starts at 08:00, so 16 hours lead exactly to midnight.
    device.advance(16h);
    EXPECT_FALSE(model.checkIfHasDownloadedResources());
    EXPECT_TRUE(model.checkIfLoggedIn());
    model.updateLogin("0");
    EXPECT_FALSE(model.checkIfLoggedIn());
}

} // namespace
