/*
 * Checks that symbols from SVG sheets are found by name and drawn at the right size. A sheet is
 * loaded by name from the images folder and answers with a complete or an error event; after that
 * its symbols can be asked for as textures, scaled by the screen or by a given factor. One test
 * runs over the packaged sheets, the others write a small sheet of their own.
 */
#include "core/Atlases.h"
#include "core/ScreenManager.h"
#include "core/files/CacheFile.h"
#include "events/AssetEvent.h"
#include "support/FoundationTest.h"

#include <QRegularExpression>

namespace {

class SheetsTest : public FoundationTest
{
protected:
    bool load(const QString &name)
    {
        bool isLoaded = false;
        const auto answer = sheet.once({AssetEvent::COMPLETE, [&] { isLoaded = true; }}, {AssetEvent::ERROR, [] {}});
        sheet.loadSheet(name);
        device.settle();
        // False from load() could mean an error or silence. An ended subscription proves that one
        // of the two events came.
        EXPECT_FALSE(answer.isActive());
        return isLoaded;
    }

    void install(const QByteArray &content)
    {
        device.folders.application = device.dataDir.path();
        CacheFile::write(device.dataDir.filePath("images/own.svg"), content);
        restart();
    }

    AssetBase sheet;
};

TEST_F(SheetsTest, EveryPackagedSymbolDrawsSomethingAtTheSizeOfItsFrame)
{
    const QRegularExpression symbol(R"re(\n  <g id="(\w+)".*\n\s*<rect width="(\d+)" height="(\d+)")re");
    for (const QString name : {"ui_atlas", "attendance_atlas"}) {
        ASSERT_TRUE(load(name));
        const QString source = CacheFile::read(device.folders.application + "/images/" + name + ".svg");
        // Without any match the loop below would check nothing and pass.
        ASSERT_GT(source.count(symbol), 0);
        EXPECT_EQ(source.count(symbol), source.count("\n  <g id=")) << "A symbol lacks its frame";

        for (const QRegularExpressionMatch &match : symbol.globalMatch(source)) {
            const QImage drawn = sheet.getTexture(match.captured(1));
            // The copy has the size and format of the drawing, so a difference can only lie in the
            // pixels.
            QImage blank = drawn;
            blank.fill(Qt::transparent);
            EXPECT_EQ(drawn.size(), QSize(match.captured(2).toInt(), match.captured(3).toInt()))
                << qPrintable(match.captured(1));
            EXPECT_NE(drawn, blank) << qPrintable(match.captured(1));
        }
    }
}

TEST_F(SheetsTest, ASymbolIsDrawnAtTheScreensScaleInWholePixels)
{
    install(
        R"(<svg viewBox="0 0 99 99"><g id="dot"><rect id="part" x="40" width="10.6" height="4" fill="red"/></g></svg>)");
    // 1440 / 960 and 960 / 640 both give a scale of 1.5, so the 10.6 by 4 symbol measures 15.9 by
    // 6 and is cut to 15 by 6.
    ScreenManager::init(1440, 960, 960, 640);
    EXPECT_FALSE(sheet.getAsset("dot"));
    ASSERT_TRUE(load("own"));

    EXPECT_EQ(sheet.getTexture("dot").size(), QSize(15, 6));
    EXPECT_EQ(sheet.getTexture("dot").pixelColor(14, 5), Qt::red);
    // A given factor takes the place of the screen's scale: 3 * 10.6 is 31.8 and gives 31.
    EXPECT_EQ(sheet.getTexture("dot", 3).size(), QSize(31, 12));
    // At 0.1 the height of 0.4 is cut to no pixel at all, which gives a null picture.
    EXPECT_TRUE(sheet.getTexture("dot", 0.1).isNull());
    EXPECT_TRUE(sheet.getTexture("dot", 1e6).isNull());
    EXPECT_FALSE(sheet.getAsset("unknown"));
    // The rectangle has an id of its own, but it lies inside a symbol and is not offered as one.
    EXPECT_FALSE(sheet.getAsset("part"));
}

TEST_F(SheetsTest, AMissingOrMalformedSheetIsReported)
{
    install("<svg><g id=");

    EXPECT_FALSE(load("own"));
    EXPECT_FALSE(load("absent"));
}

} // namespace
