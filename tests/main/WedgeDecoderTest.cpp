/*
 * Feeds strings to decodeWedgeKey() key by key and compares the results, written as words, with
 * the expected line.
 */
#include "views/screens/main/WedgeDecoder.h"
#include "platform/Keyboard.h"
#include "support/Testing.h"

namespace {

QString decode(const QString &keys, bool takesTemperatures)
{
    // One buffer serves the whole string, since the decoder keeps its unfinished digits there
    // between keys.
    WedgeBuffer buffer;
    QStringList results;
    for (const QChar key : keys) {
        // A digit's Unicode value serves as its key code, 53 for '5'; anything but digits and the
        // point, line breaks included, becomes OTHER.
        const unsigned keyCode = key == '.' ? KeyCode::PERIOD : key.isDigit() ? key.unicode() : KeyCode::OTHER;
        const WedgeResult result = decodeWedgeKey(buffer, keyCode, takesTemperatures);
        // A key that completes nothing matches none of these branches and adds no word.
        if (const auto *temperature = std::get_if<WedgeTemperature>(&result))
            results.append(temperature->text + "C");
        else if (const auto *child = std::get_if<WedgeChildId>(&result))
            results.append(QString::number(child->id));
        else if (std::holds_alternative<WedgeMisplacedTemperature>(result))
            results.append("refused");
    }
    return results.join(' ');
}

} // namespace

TEST(WedgeDecoder, TellsTemperaturesFromCards)
{
    struct Case
    {
        const char *keys;
        bool isOnRecord;
        const char *expected;
    };
    // Off a record, "36.5100035" gives "refused 100035": the reading is turned down, but the card
    // after it still counts.
    for (const Case &c :
         {Case{"36.5", true, "36.5C"}, Case{"41.0\n100035\n", true, "41.0C 100035"}, Case{"3..5", true, "nanC"},
          Case{".36512", true, "0"}, Case{"12345.6", true, "12345"}, Case{"10003x5", false, "100035"},
          Case{"36.5100035", false, "refused 100035"}, Case{"..100035", false, "refused 100035"}})
        EXPECT_EQ(decode(c.keys, c.isOnRecord), c.expected) << c.keys;
}
