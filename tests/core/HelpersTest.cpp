/*
 * Pins the results of small conversions: which texts count as empty, how texts are trimmed and
 * escaped, how versions, loosely typed values and dates are read, and how session, cached time and
 * screen scale are derived. Most tests run a table of inputs through functions that need no
 * object. Those on time and screen change the device first, and the cached time and the scale
 * follow such a change only after an explicit call.
 */
#include "core/DateTimeManager.h"
#include "core/DeviceType.h"
#include "core/LooseValue.h"
#include "core/ScreenManager.h"
#include "core/StringManager.h"
#include "support/FoundationTest.h"

#include <cmath>

namespace {

using HelpersTest = FoundationTest;

TEST_F(HelpersTest, WhatCountsAsAnEmptyText)
{
    for (const Text &text : std::initializer_list<Text>{std::nullopt, "", "  ", "\t", " \t", "null"})
        EXPECT_TRUE(Manager::isTextEmpty(text)) << testing::PrintToString(text);
    // The match is exact rather than a trim: two blanks or a blank and a tab count as empty, but
    // one blank or a tab and a blank do not, and "null" counts in lower case only.
    for (const char *text : {" ", "\t ", "NULL", "0"})
        EXPECT_FALSE(Manager::isTextEmpty(text)) << text;
    // The second argument is one more text that counts as empty, compared without regard to case
    // but with its blanks as they are.
    EXPECT_TRUE(Manager::isTextEmpty("Abc", "abc"));
    EXPECT_FALSE(Manager::isTextEmpty("a  b", "a b"));
}

TEST_F(HelpersTest, TrimKeepsChineseLetters)
{
    // Control characters and the wide Chinese blank U+3000 go at the ends, while the blank between
    // the letters stays.
    EXPECT_EQ(StringManager::trim("\t\x01 陈 老师\u3000\r\n"), "陈 老师");
    EXPECT_EQ(StringManager::trim(" \n"), "");
}

TEST_F(HelpersTest, AWebAddressMayStandAnywhereInTheText)
{
    for (const char *text : {"HTTPS://host/a.png", "see http://host", "ftp://host/a"})
        EXPECT_TRUE(Manager::isURL(text)) << text;
    for (const Text &text : std::initializer_list<Text>{std::nullopt, "host/a.png", "file:///a.png", "http:/host"})
        EXPECT_FALSE(Manager::isURL(text)) << testing::PrintToString(text);
}

TEST_F(HelpersTest, EscapingIsUndoneWithoutLoss)
{
    // The emoji is the UTF-16 pair 55357 and 56832. Only the second half is written out, so
    // decoding has to supply the first.
    const QString text = "say \"hi\" 😀";
    EXPECT_EQ(StringManager::encodeString(text), "say \"hi\" [emoji[56832]emoji]");
    EXPECT_EQ(StringManager::decodeString(StringManager::encodeString(text)), text);
    EXPECT_EQ(StringManager::stripSlashes(StringManager::addSlashes(text)), text);
    // Everything from the first dot on is dropped, and the blank, the percent sign and the
    // backslash each become the given "-".
    EXPECT_EQ(Manager::getFileNameOnly("a b%c\\d.tar.gz", "-"), "a-b-c-d");
}

TEST_F(HelpersTest, VersionsCompareAsNumbers)
{
    // The parts are joined as digits, with a zero put before each later part below ten: 1.2.3
    // gives 1, 02, 03 and so 10203. The part "05" becomes "005", which makes 1.05 into 1005.
    const std::pair<const char *, double> cases[] = {
        {"1.2.3", 10203}, {"1.10.0", 11000}, {"1.9.9", 10909}, {"2.0", 200}, {"1.05", 1005}};
    for (const auto &[version, number] : cases)
        EXPECT_EQ(Manager::parseVersionToNumber(version), number);
    // NaN is unequal to everything, itself included, so it can only be recognised with isnan.
    EXPECT_TRUE(std::isnan(Manager::parseVersionToNumber("1.beta")));
}

TEST_F(HelpersTest, TheServersLooseValuesBecomeTheFieldsType)
{
    // Fractions are cut towards zero. 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, but a
    // value out of range gives 0 instead.
    const std::pair<QJsonValue, int> integers[] = {{"42", 42}, {" 7 ", 7},        {36.9, 36},       {"-1.5", -1},
                                                   {"12a", 0}, {"4294967297", 0}, {QJsonValue(), 0}};
    for (const auto &[value, integer] : integers)
        EXPECT_EQ(Loose::toInt(value), integer);

    EXPECT_EQ(Loose::toText(36.5), "36.5");
    // Six significant digits would turn this number into 1.23457e+09, so whole numbers must be
    // written out in full.
    EXPECT_EQ(Loose::toText(1234567890), "1234567890");
    EXPECT_EQ(Loose::toText(QJsonValue()), std::nullopt);
    for (const QJsonValue &value : QJsonArray{1, "1", true, "true"})
        EXPECT_TRUE(Loose::toFlag(value));
    for (const QJsonValue &value : QJsonArray{0, "TRUE", "yes", 2, QJsonValue()})
        EXPECT_FALSE(Loose::toFlag(value));
}

TEST_F(HelpersTest, DatesHaveTheFormsThatTheServerKeeps)
{
    QDateTime date = DateTimeManager::parse("2024-12-31 23:59:59");
    // The call moves the date itself by the two seconds, which is why the next line already sees
    // the new year.
    EXPECT_EQ(DateTimeManager::getFormattedDateTimeDashed(date, 2), "2025-01-01 00:00:01");
    EXPECT_EQ(DateTimeManager::getFormattedDate(date), "01 January 2025");
    // False takes the two seconds off again, so the date is back at 23:59:59 on 31 December for
    // the line below.
    EXPECT_EQ(DateTimeManager::getFormattedTimeOnly(date, 2, false), "23:59");
    EXPECT_EQ(DateTimeManager::formatDateToString("dd MMM yyyy", date), "31 Dec 2024");
    EXPECT_FALSE(DateTimeManager::parse(DateTimeManager::EMPTY_DATE_TIME).isValid());

    EXPECT_EQ(DateTimeManager::getMonthIndex("Sep"), 8);
    EXPECT_EQ(DateTimeManager::getMonthIndex("SEPTEMBER"), 8);
    EXPECT_EQ(DateTimeManager::getMonthIndex("Sept"), -1);
}

TEST_F(HelpersTest, TheAfternoonSessionBeginsAtOne)
{
    device.clock->setNow(DateTimeManager::parse("2024-03-05 12:59:59"));
    EXPECT_EQ(Manager::getCurrentSession(), 1);
    device.advance(1s);
    EXPECT_EQ(Manager::getCurrentSession(), 2);
}

TEST_F(HelpersTest, TheCachedInstantFollowsTheClockOnlyWhenAsked)
{
    device.advance(1h);
    // The clock is an hour on, but the text still comes from the instant cached earlier.
    // getCurrentTime renews it, and the shift by five seconds then stays in it.
    EXPECT_EQ(DateTimeManager::currentDateTimeString(), "2024-03-05 08:00:00");
    DateTimeManager::getCurrentTime();
    DateTimeManager::currentDateTimeString("HH", 5);
    EXPECT_EQ(DateTimeManager::currentDateTimeString(), "2024-03-05 09:00:05");
}

TEST_F(HelpersTest, TheScreenGivesTheScaleAndTheDeviceClass)
{
    // The scale is the smaller of height / 960 and width / 640: for 1080 by 1920 these are 2 and
    // 1.6875, for 2048 by 1536 they are 1.6 and 3.2.
    const std::tuple<QSize, double, int> cases[] = {{{320, 480}, 0.5, DeviceType::IPHONE},
                                                    {{640, 960}, 1, DeviceType::IPHONE_4},
                                                    {{1080, 1920}, 1.6875, DeviceType::IPAD},
                                                    {{2048, 1536}, 1.6, DeviceType::IPAD}};
    for (const auto &[size, scale, deviceClass] : cases) {
        device.info.screenSize = size;
        restart();
        ScreenManager::init(size.height(), size.width(), 960, 640);
        EXPECT_DOUBLE_EQ(ScreenManager::scale(), scale);
        EXPECT_EQ(DeviceType::currentDevice(), deviceClass);
    }
}

} // namespace
