/*
 * Opens the photo viewer in the running app, once by tapping thumbnails after a scan and once by
 * sending the view event directly. It checks which picture is shown and that alerts stay away
 * until the viewer is closed.
 */
#include "core/ImageCodec.h"
#include "events/AttendanceEvent.h"
#include "models/vo/AttendanceLog.h"
#include "photos/PhotosTest.h"
#include "support/CameraScenes.h"

#include <QQuickItem>

using namespace testing;

namespace {

using PhotoViewerTest = PhotosTest;

TEST_F(PhotoViewerTest, ShowsTheTappedPhotoWithoutAlertsUntilItIsClosed)
{
    // Two pictures in one string, joined by the separator, become two thumbnails. Their different
    // sizes tell which one the viewer shows.
    const QString photos = ImageCodec::toBase64Jpeg(markedPicture({40, 30})) + AttendanceLog::PHOTO_SEPARATOR
                           + ImageCodec::toBase64Jpeg(portrait());
    server.addLog(
        {.childId = CHILD, .action = "visualcheck", .value = R"([{"VC5":"Rash"}])", .visualCheckImages = photos});
    startLoggedIn();
    scan(CHILD);
    tap("thumbnail");
    EXPECT_EQ(describe(pictureIn("viewerPhoto")), "40x30 upright");
    // This id raises the Text79 alert, but not while the viewer is open. The same scan after
    // closing shows it.
    scan(999999);
    pressBack();
    EXPECT_FALSE(isShown("photoViewer"));
    EXPECT_THAT(textsIn(), Not(Contains(AppConfig::sysMsg("Text79"))));
    EXPECT_EQ(page(), "childSummary 100035");

    const QQuickItem *second = findAll("thumbnail").at(1);
    // The centre is in the item's own coordinates and has to be mapped to the scene before it can
    // be tapped.
    tapAt(second->mapToScene(second->boundingRect().center()).toPoint());
    EXPECT_EQ(pictureIn("viewerPhoto").size(), portrait().size());
    screenshot("viewer");
    tap("viewerClose");
    scan(999999);
    EXPECT_THAT(textsIn(), Contains(AppConfig::sysMsg("Text79")));
}

TEST_F(PhotoViewerTest, PersonsPhotoThatIsNotLoadedYetShowsOnlyWhenItIsAnAddress)
{
    // Closes the viewer after each picture, so the next call starts without one.
    const auto viewed = [this](const QString &source, const QImage &loaded) {
        const auto log = std::make_shared<AttendanceLog>();
        log->authWithImage = source;
        log->photoTexture = loaded;
        bus().dispatch(AttendanceEvent::withLog(AttendanceEvent::VIEW_ATTENDANCE_LOG_IMAGE, log));
        settle();
        const QImage shown = pictureIn("viewerPhoto");
        tap("viewerClose");
        return describe(shown);
    };
    const QImage picture = markedPicture({40, 30});
    const QString address = server.pictureUrl("woman-7001.jpg").toString();
    startLoggedIn();
    // An address alone is enough to show something. Base64 data alone shows nothing, and a loaded
    // picture is shown whatever the source holds.
    EXPECT_NE(viewed(address, {}), "none");
    EXPECT_EQ(viewed(address, picture), "40x30 upright");
    EXPECT_EQ(viewed(ImageCodec::toBase64Jpeg(picture), {}), "none");
    EXPECT_EQ(viewed(ImageCodec::toBase64Jpeg(picture), picture), "40x30 upright");
}

} // namespace
