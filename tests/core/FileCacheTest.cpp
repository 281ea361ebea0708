/*
 * Exercises the way from a web address to a cached local file: which folder is chosen, when a
 * stored copy spares a request, which failures are reported, and how pictures and video thumbnails
 * are handed over. Apart from one test that holds its own loader, loads and deletions go through
 * ask, which creates a FileLoader, listens for its outcome events and returns the one that came.
 * The tests then compare that event with the requests that the test server recorded and with the
 * files found under the device's data directory.
 */
#include "core/files/CacheFile.h"
#include "core/files/FileLoader.h"
#include "core/files/FileManager.h"
#include "support/FoundationTest.h"

#include <QDirIterator>
#include <QtEndian>

namespace {

class FileCacheTest : public FoundationTest
{
protected:
    /// The answer of a fresh loader, which is destroyed from inside its answer as its callers do.
    FileEvent ask(const std::function<void(FileLoader &)> &request)
    {
        auto loader = std::make_unique<FileLoader>();
        std::optional<FileEvent> answer;
        // Declared after the loader but still alive when a listener resets it, so the
        // subscriptions have to outlast the dispatcher that they belong to.
        Subscriptions listeners;
        for (const auto type :
             {FileEvent::FILE_LOAD_COMPLETE, FileEvent::FILE_LOAD_ERROR, FileEvent::FILE_DELETE_COMPLETE,
              FileEvent::FILE_DELETE_ERROR, FileEvent::FILE_DOES_NOT_EXISTS}) {
            listeners += loader->on(type, [&](const FileEvent &event) {
                // Copied before the reset, because the event is a reference that need not outlast
                // the loader.
                answer = event;
                loader.reset();
            });
        }
        request(*loader);
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        // Gives whatever is still under way time to end before a test counts requests and files.
        device.settle();
        return answer.value();
    }

    FileEvent load(const QString &address, bool isUserIcon = true, bool isThumb = false)
    {
        return ask([&](FileLoader &loader) { loader.load(address, isUserIcon, isThumb); });
    }

    FileEvent remove(const QString &address)
    {
        return ask([&](FileLoader &loader) { loader.deleteLocalFile(address, true); });
    }

    // An answer that holds a path or nothing gives a null picture, so a comparison with a real
    // picture fails instead of throwing.
    static QImage pictureOf(const FileEvent &answer)
    {
        const auto *picture = std::get_if<QImage>(&answer.fileData);
        return picture ? *picture : QImage();
    }

    // The hidden filter is needed because cache folders such as .Icon begin with a dot and would
    // otherwise be passed over.
    QStringList writtenFiles() const
    {
        QStringList files;
        for (QDirIterator it(device.dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next();
        return files;
    }

    QString cached(const QString &path) const { return device.folders.documents + "/Sorvell/" + path; }

    const QImage photo = plainPicture(8, 6);
};

TEST_F(FileCacheTest, AnAddressChoosesItsFolder)
{
    // The last extension decides, in either case of letters: a.b.mov is a video, and its thumbnail
    // keeps "a.b" and becomes thumb_video_a.b.jpg. A query is not cut off, so a.jpg?size=2 is not
    // taken for a picture and lands in .pdf.
    const struct
    {
        QString name;
        QString expected;
        bool isUserIcon = false;
        bool isThumb = false;
        Text module;
    } cases[] = {
        {"a.JPG", "Media/Sorvell Photos/a.JPG"},
        {"a.pdf", ".Icon/a.pdf", true},
        {"my_thumb_a.png", ".thumbdrive/my_thumb_a.png", true},
        {"a.b.mov", "Media/Sorvell Videos/a.b.mov"},
        {"a.b.mov", ".thumbdrive/thumb_video_a.b.jpg", false, true},
        {"a.m4a", "Media/Sorvell Audios/a.m4a"},
        {"x_classNews_7.pdf", "Media/Sorvell PDF/x_classNews_7.pdf"},
        {"x_noticeboard_7.pdf", ".pdf/x_noticeboard_7.pdf"},
        {"x_noticeboard_7.doc", "Media/Sorvell PDF/x_noticeboard_7.doc", false, false, "EPORTFOLIO"},
        {"a.jpg?size=2", ".pdf/a.jpg?size=2"},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(
            FileManager::getLocalFilePath("https://host/dir/" + row.name, row.isUserIcon, row.isThumb, row.module),
            cached(row.expected));
    }
}

TEST_F(FileCacheTest, ASecondLoadMakesNoRequestEvenAfterARestart)
{
    const QString address = server.serve("/kids/mei.png", encoded(photo));
    EXPECT_EQ(pictureOf(load(address)), photo);
    restart();

    EXPECT_EQ(pictureOf(load(address)), photo);
    // Nothing is served under this address. The cache goes by the file name alone, so another
    // directory with the same name finds the same copy.
    EXPECT_EQ(pictureOf(load(server.address("/elsewhere/mei.png"))), photo);

    ASSERT_EQ(server.requests.size(), 1);
    // The request carries the device's time in milliseconds. The blank in the expected line below
    // ends the address, so no further parameter may follow.
    const QByteArray now = QByteArray::number(device.clock->now().toMSecsSinceEpoch());
    EXPECT_TRUE(server.requests[0].startsWith("GET /kids/mei.png?date=" + now + ' '));
    EXPECT_EQ(writtenFiles(), QStringList{cached(".Icon/mei.png")});
}

TEST_F(FileCacheTest, AMovedPictureIsFollowed)
{
    // The target has no extension, so the answer cannot be recognised as a picture by the address
    // it was moved to.
    const QByteArray target = server.serve("/store/1", encoded(photo)).toUtf8();
    const QString address =
        server.serveRaw("/mei.png", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + target + "\r\n\r\n");

    EXPECT_EQ(pictureOf(load(address)), photo);
}

TEST_F(FileCacheTest, AFileThatIsNoPictureIsAnsweredWithItsPath)
{
    const FileEvent answer = load(server.serve("/menu.pdf", "%PDF"), false);

    EXPECT_EQ(CacheFile::read(std::get<QString>(answer.fileData)), "%PDF");
}

TEST_F(FileCacheTest, AFailedTransferLeavesNoFile)
{
    // Besides a page that is not served, a body shorter than its announced 999 bytes and a 304,
    // the list holds addresses that are not http: a file address, a bare path, and an ftp address
    // whose content is available under http, so that only the scheme differs.
    for (const QString &address : {
             server.address("/missing.png"),
             server.serveRaw("/cut.png", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + encoded(photo)),
             server.serveRaw("/nowhere.png", "HTTP/1.1 304 Not Modified\r\n\r\n"),
             "file://" + device.folders.application + "/images/logo_sg.png",
             server.serve("/ftp.png", encoded(photo)).replace("http:", "ftp:"),
             device.folders.application + "/images/logo_sg.png",
         }) {
        const FileEvent answer = load(address);
        EXPECT_TRUE(answer.is(FileEvent::FILE_LOAD_ERROR)) << qPrintable(address);
        EXPECT_FALSE(answer.errorMsg);
    }
    EXPECT_EQ(writtenFiles(), QStringList());
}

TEST_F(FileCacheTest, ACacheThatCannotBeWrittenFailsTheLoad)
{
    // Loads count as user icons by default here, so menu.pdf belongs into .Icon, and the file of
    // that name keeps the folder from being made.
    CacheFile::write(cached(".Icon"), "a file where the folder belongs");

    EXPECT_TRUE(load(server.serve("/menu.pdf", "%PDF")).is(FileEvent::FILE_LOAD_ERROR));
}

TEST_F(FileCacheTest, AnAddressCannotNameAFolderOrAPath)
{
    load(server.serve("/mei.png", encoded(photo)));

    // The last name holds a null character: a function that stops there would see "mei.png", which
    // is the copy cached above.
    for (const QString &name : QStringList{"", ".", "..", "..\\a.png", QString("mei.png") + QChar::Null + ".png"}) {
        EXPECT_TRUE(load(server.address('/' + name)).is(FileEvent::FILE_LOAD_ERROR));
        EXPECT_TRUE(remove(server.address('/' + name)).is(FileEvent::FILE_DOES_NOT_EXISTS));
    }
    // The one request and the one file are those of the first load, so the bad names reached
    // neither the server nor the cached copy.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(writtenFiles().size(), 1);
}

TEST_F(FileCacheTest, ADamagedCopyStaysUntilItIsDeleted)
{
    const QString address = server.serve("/mei.png", "not a picture");
    EXPECT_TRUE(remove(address).is(FileEvent::FILE_DOES_NOT_EXISTS));
    EXPECT_TRUE(load(address).is(FileEvent::FILE_LOAD_ERROR));
    // The server now has a good picture, but the next load still fails because the stored bytes
    // are used. A caller has to delete the copy to get a new one.
    server.serve("/mei.png", encoded(photo));
    EXPECT_TRUE(load(address).is(FileEvent::FILE_LOAD_ERROR));

    EXPECT_TRUE(remove(address).is(FileEvent::FILE_DELETE_COMPLETE));
    EXPECT_EQ(pictureOf(load(address)), photo);
}

TEST_F(FileCacheTest, ACleanedUpLoaderDoesNotAnswer)
{
    FileLoader loader;
    const auto answer = loader.once({FileEvent::FILE_LOAD_COMPLETE, [] {}}, {FileEvent::FILE_LOAD_ERROR, [] {}});
    loader.load(server.serve("/mei.png", encoded(photo)));

    loader.cleanUp();
    device.advance(1min);

    // The subscription ends with the first of its two events, so being active after a minute means
    // that neither came.
    EXPECT_TRUE(answer.isActive());
}

TEST_F(FileCacheTest, BmpRowsAreReadBottomUpPastTheirPadding)
{
    // BMP rows are filled up to a multiple of four bytes. At three bytes a pixel, widths 1 to 4
    // take 3, 6, 9 and 12 bytes and need 1, 2, 3 and 0 bytes of padding.
    for (const int width : {1, 2, 3, 4}) {
        QImage picture = plainPicture(width, 2, QColor(1, 2, 3));
        // One odd pixel at the end of the top row shows swapped rows, and its three different
        // values show swapped colour channels.
        picture.setPixel(width - 1, 0, qRgb(200, 100, 50));
        EXPECT_EQ(pictureOf(load(server.serve(QString("/%1.bmp").arg(width), encoded(picture, "BMP")))), picture);
    }
}

TEST_F(FileCacheTest, ABmpThatLiesAboutItsSizeIsAnError)
{
    const QByteArray whole = encoded(photo, "BMP");
    QByteArrayList files{whole.chopped(1), whole.left(20), ""};
    // In a BMP header these are the offsets of the start of the pixel data, the width and the
    // height.
    for (const int field : {10, 18, 22}) {
        for (const qint32 value : {-1, 60'000, std::numeric_limits<qint32>::max()}) {
            files << whole;
            // Asking for writable data detaches this copy from the whole picture, so each file
            // lies in one field only.
            qToLittleEndian(value, files.last().data() + field);
        }
    }
    for (const QByteArray &file : files) {
        CacheFile::write(cached(".Icon/lie.bmp"), file);
        EXPECT_TRUE(load("lie.bmp").is(FileEvent::FILE_LOAD_ERROR)) << file.left(26).toHex().constData();
    }
}

TEST_F(FileCacheTest, AVideosFirstFrameBecomesItsCachedThumbnail)
{
    // The shortest motion-JPEG stream there is: one frame.
    const QString address = server.serve("/play.avi", encoded(plainPicture(64, 32), "JPEG"));

    // The 64 by 32 frame is enlarged to a width of 150 and keeps its 2:1 ratio, which gives a
    // height of 75. JPEG changes colours slightly, hence the threshold for red below.
    const QImage thumbnail = pictureOf(load(address, false, true));
    ASSERT_EQ(thumbnail.size(), QSize(150, 75));
    EXPECT_GT(thumbnail.pixelColor(70, 30).red(), 200);
    EXPECT_EQ(writtenFiles(), QStringList{cached(".thumbdrive/thumb_video_play.jpg")});

    // Cleared so that the emptiness below speaks for the second load alone. The video itself was
    // not kept, so that load must be served by the thumbnail.
    server.requests.clear();
    EXPECT_EQ(pictureOf(load(address, false, true)).size(), QSize(150, 75));
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(FileCacheTest, AMissingVideoIsTriedThreeTimes)
{
    EXPECT_TRUE(load(server.address("/gone.mp4"), false, true).is(FileEvent::FILE_LOAD_ERROR));
    EXPECT_EQ(server.requests.size(), 3);
}

} // namespace
