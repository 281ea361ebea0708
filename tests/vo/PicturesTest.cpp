/*
 * Loads pictures into the value objects from a test server or from Base64 text and checks the
 * answer, the size and what is kept after a failure. The requests of a test start through
 * answersOf, which joins the answers into one text, so a doubled answer and a missing one both
 * show. Since loads finish when the device settles, the tests can also overlap them or drop an
 * object in between.
 */
#include "core/Atlases.h"
#include "events/AppEvent.h"
#include "framework/IOErrorEvent.h"
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/Authorization.h"
#include "models/vo/Teacher.h"
#include "models/vo/TeacherClass.h"
#include "support/FoundationTest.h"

#include <QFile>

namespace {

class PicturesTest : public FoundationTest
{
protected:
    /// Everything that the object answers to the requests, joined.
    template <class T, class... Requests>
    std::string answersOf(T &object, Requests... requests)
    {
        // The requests start one after the other without settling, so they overlap. Two answers
        // would read "completecomplete", and "" means that the object stayed silent.
        std::string answers;
        const auto complete = [&] { answers += "complete"; };
        const auto error = [&] { answers += "error"; };
        const Subscription listeners[] = {object.on(AppEvent::COMPLETE, complete), object.on(Event::COMPLETE, complete),
                                          object.on(AppEvent::IO_ERROR, error),
                                          object.on(IOErrorEvent::IO_ERROR, error)};
        ((object.*requests)(), ...);
        device.settle();
        return answers;
    }

    QString servePicture(int width, int height)
    {
        // The size makes up the address, so equal sizes share one: 8 by 6 is served as /8x6.png.
        return server.serve(QString("/%1x%2.png").arg(width).arg(height), encoded(plainPicture(width, height)));
    }

    static constexpr auto loadPhoto = &PictureOwner::loadPhoto;
    static constexpr auto loadTexture = &PictureOwner::loadPhotoTexture;
};

TEST_F(PicturesTest, OnlyChildrenAndAuthorisedPersonsAreReducedTo800)
{
    Attendance child;
    Authorization parent;
    Teacher teacher;
    // All three share one address, and the single request counted below shows that the picture is
    // fetched once and used again. The reduced size is 800 by 600, while the teacher's stays at
    // 1600 by 1200.
    child.img = parent.photo = teacher.img = servePicture(1600, 1200);

    EXPECT_EQ(answersOf(child, loadTexture), "complete");
    EXPECT_EQ(answersOf(parent, loadPhoto), "complete");
    EXPECT_EQ(answersOf(teacher, loadTexture), "complete");

    EXPECT_EQ(child.photoTexture.size(), QSize(800, 600));
    EXPECT_EQ(parent.photoBitmap.size(), QSize(800, 600));
    EXPECT_TRUE(parent.photoTexture.isNull());
    EXPECT_EQ(teacher.photoTexture.size(), QSize(1600, 1200));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(PicturesTest, OverlappingLoadsGiveOneAnswerAndTheTextureThatEitherWanted)
{
    Attendance child;
    child.img = servePicture(64, 48);

    // The second request wants no texture and comes while the first is loading; it must neither
    // cancel the texture nor cause a second answer.
    EXPECT_EQ(answersOf(child, loadTexture, loadPhoto), "complete");
    EXPECT_EQ(child.photoTexture.size(), QSize(64, 48));
}

TEST_F(PicturesTest, AFailedLoadKeepsTheEarlierPicture)
{
    Teacher teacher;
    teacher.img = servePicture(8, 8);
    answersOf(teacher, loadTexture);

    // A missing file, a file that is no picture and no address at all: each answers with an error
    // and leaves the 8 by 8 texture in place.
    for (const Text &address : {Text(server.address("/gone.png")), Text(server.serve("/cv.pdf", "%PDF")), Text()}) {
        teacher.img = address;
        EXPECT_EQ(answersOf(teacher, loadTexture), "error");
        EXPECT_EQ(teacher.photoTexture.size(), QSize(8, 8));
    }
}

TEST_F(PicturesTest, AnObjectMayBeDroppedDuringItsLoadOrInItsAnswer)
{
    auto early = std::make_unique<Attendance>();
    auto late = std::make_unique<Attendance>();
    early->img = late->img = servePicture(8, 8);
    // The listener destroys the object that is just calling it, so the object must not touch its
    // own members after raising the event. The other one is gone before its load ends.
    const auto answer = late->once(AppEvent::COMPLETE, [&] { late.reset(); });
    early->loadPhotoTexture();
    late->loadPhotoTexture();

    early.reset();
    device.settle();

    EXPECT_FALSE(late);
}

TEST_F(PicturesTest, PeopleWithoutAPhoto)
{
    UIAtlas::load();
    device.settle();
    Authorization parent;
    // Without a photo the person reports an error and still gets a texture, which is why the atlas
    // is loaded first. With the id -1 there is no answer at all.
    parent.parse({{"id", 1}, {"name", "Grandma"}});
    EXPECT_EQ(answersOf(parent, loadTexture), "error");
    EXPECT_FALSE(parent.photoTexture.isNull());
    parent.id = -1;
    EXPECT_EQ(answersOf(parent, loadTexture), "");

    Attendance child;
    EXPECT_EQ(answersOf(child, loadTexture), "");
    EXPECT_EQ(answersOf(child, loadPhoto), "error");
}

TEST_F(PicturesTest, TheStaffEntryCarriesItsPictureAsText)
{
    TeacherClass staff;
    staff.img = encoded(plainPicture(8, 6)).toBase64();
    EXPECT_EQ(answersOf(staff, loadTexture), "complete");
    EXPECT_EQ(staff.photoTexture.size(), QSize(8, 6));

    staff.img = "rubbish";
    EXPECT_EQ(answersOf(staff, loadTexture), "error");
}

TEST_F(PicturesTest, ALogsPhotoIsAnAddressOrTextAndRubbishIsGivenUpSilently)
{
    // Base64 text may spell "http" by chance.
    const QByteArray jpeg = encoded(plainPicture(8, 6), "JPEG");
    // One to three zero bytes bring the length to a multiple of three, so the Base64 text ends
    // without "=" and four more letters keep it valid. 700 bytes, for example, become 702. An
    // address is thus not recognised by "http" anywhere in the text.
    const QString text = (jpeg + QByteArray(3 - jpeg.size() % 3, '\0')).toBase64() + "http";
    const std::pair<QString, std::string> cases[] = {{servePicture(8, 6), "complete"},
                                                     {text, "complete"},
                                                     {server.address("/gone.png"), "error"},
                                                     {"rubbish", ""},
                                                     {"", ""}};
    for (const auto &[image, answer] : cases) {
        AttendanceLog log;
        log.authWithImage = image;
        EXPECT_EQ(answersOf(log, &AttendanceLog::loadPhoto), answer);
        EXPECT_EQ(log.photoTexture.isNull(), answer != "complete");
    }
    // The fetched photo is also kept as a file, under the last part of its address.
    EXPECT_TRUE(QFile::exists(device.folders.documents + "/Sorvell/Media/Sorvell Photos/8x6.png"));
}

} // namespace
