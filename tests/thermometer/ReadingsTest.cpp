/*
 * Checks how the raw bytes of both thermometer models become a temperature text or
 * UNREADABLE_READING.
 */
#include "models/thermometer/Readings.h"

#include "support/Testing.h"

TEST(Readings, PinkHundredthsAreRoundedToTenthsWithHalvesGoingUp)
{
    // The value is the low twelve bits of the sixth and seventh byte: 0xe42 is 3650, so "36.5",
    // and 0xe47 is 3655, so "36.6". 0x16d is 365 and is taken as tenths, while 0x3e8, 1000, counts
    // as hundredths.
    const std::pair<QByteArray, QString> cases[] = {
        {"00000000000e42", "36.5"}, {"00000000000e46", "36.5"},     {"00000000000e47", "36.6"},
        {"00000000000e6f", "37.0"}, {"00000000000e74", "37.0"},     {"00000000000fff", "41.0"},
        {"0000000000016d", "36.5"}, {"fffffffffffe42ffff", "36.5"}, {"000000000003e8", "10.0"}};
    for (const auto &[hex, reading] : cases)
        EXPECT_EQ(decodePinkReading(QByteArray::fromHex(hex)), reading) << hex.toStdString();
}

TEST(Readings, BlueDigitsPassUnchanged)
{
    EXPECT_EQ(decodeBlueReading("365"), "365");
    EXPECT_EQ(decodeBlueReading("3650"), "3650");
    EXPECT_EQ(decodeBlueReading(QByteArray("365\r\n\0", 6)), "365");
}

TEST(Readings, ShortGarbledAndOverlongValuesAreNoTemperature)
{
    const QByteArray blue[] = {"",       "36",   "36 ",     "36\n",     "36e0",
                               "365365", "36.5", "365\xff", "365\n372", QByteArray("365").leftJustified(512)};
    for (const QByteArray &value : blue)
        EXPECT_EQ(decodeBlueReading(value), UNREADABLE_READING) << value.toStdString();

    // 0x24 is 36, too few digits. The last value holds 0e42 in the right place but is refused for
    // its 513 bytes.
    const QByteArray pink[] = {"", "333635", "00000000000e", "00000000000024",
                               QByteArray("0e42").repeated(256).prepend("00")};
    for (const QByteArray &hex : pink)
        EXPECT_EQ(decodePinkReading(QByteArray::fromHex(hex)), UNREADABLE_READING) << hex.toStdString();
}
