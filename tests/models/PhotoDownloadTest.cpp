/*
 * Downloads pictures through AttendanceModel from a CentreServer that fails on demand, then checks
 * which files are cached and that a download step reports its end once. loadChildren() stores rows
 * whose pictures point at that server, and the model's download call works from those rows.
 */
#include "core/files/FileManager.h"
#include "models/ModelTest.h"
#include "standin/CentreServer.h"

#include <QFile>

using Fault = CentreServer::Fault;

namespace {

class PhotoDownloadTest : public ModelTest
{
protected:
    PhotoDownloadTest()
    {
        // The server knows which transfers it is holding back, so the device asks it for the
        // current count.
        device.stalledTransfers = [this] { return server.stalledCount(); };
    }

    QString address(int id) const { return server.pictureUrl(QString("girl-%1.png").arg(id)).toString(); }
    bool isCached(int id) const { return QFile::exists(FileManager::getLocalFilePath(address(id), true).value()); }

    void loadChildren(int count, bool havePhotos = true)
    {
        QJsonArray rows;
        for (int id = 1; id <= count; ++id)
            rows.append(child(id, QString::number(id), 10, havePhotos ? address(id) : QJsonValue()));
        loadLists(rows);
    }

    CentreServer server;
    // Both lists collect from construction on, so their sizes count the events of the whole test.
    const std::vector<AttendanceEvent> &childrenDone = watch(AttendanceEvent::DONE_STUDENT_PHOTOS_DOWNLOAD);
    const std::vector<AttendanceEvent> &personsDone = watch(AttendanceEvent::DONE_AUTH_PHOTOS_DOWNLOAD);
};

TEST_F(PhotoDownloadTest, APictureThatKeepsFailingIsSkippedAndTheRestAreCached)
{
    loadChildren(3);
    // The first picture takes one retry, which leaves two for the second.
    server.failNext(Fault::HttpError);
    server.failNext(Fault::None);
    server.failNext(Fault::HttpError, 3);
    model.downloadStudentPhoto();
    device.settle();

    EXPECT_EQ(childrenDone.size(), 1);
    EXPECT_THAT((QList{isCached(1), isCached(2), isCached(3)}), testing::ElementsAre(true, false, true));
    // Picture 1 takes two requests, picture 2 uses up three and picture 3 needs one, which makes
    // six.
    EXPECT_EQ(server.requests("picture").size(), 6);

    // No child has picture 9, so finding it in the cache proves that the step for authorised
    // persons fetched it.
    const QJsonArray persons{QJsonObject{{"id", 1}, {"photo", address(9)}}};
    model.saveAuthorizations({QJsonObject{{"childId", 1}, {"lists", persons}}});
    model.downloadAtuhorizationsPhoto();
    device.settle();
    EXPECT_TRUE(isCached(9));
    EXPECT_EQ(personsDone.size(), 1);
}

TEST_F(PhotoDownloadTest, StepsWithoutRowsOrAddressesEndWithoutWaiting)
{
    const auto &staffDone = watch(AttendanceEvent::DONE_STAFF_PHOTOS_DOWNLOAD);
    // No list has been loaded yet, so this step has no rows at all. The 3000 children below have
    // rows, but a null instead of an address.
    model.downloadStaffPhoto();
    loadChildren(3000, false);
    model.downloadStudentPhoto();
    device.settle();

    EXPECT_EQ(staffDone.size(), 1);
    EXPECT_EQ(childrenDone.size(), 1);
}

TEST_F(PhotoDownloadTest, ASilentNetworkHoldsTheTeacherUpForLessThanAMinute)
{
    loadChildren(9);
    server.failAlways(Fault::Stall);
    model.downloadStudentPhoto();
    // The 45 seconds must cover all nine pictures together. Giving up ends in the same done event
    // as success, and a later call tries again.
    device.advance(45s);
    EXPECT_EQ(childrenDone.size(), 1);

    server.clearFaults();
    model.downloadStudentPhoto();
    device.settle();
    EXPECT_TRUE(isCached(9));
}

} // namespace
