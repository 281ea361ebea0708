/*
 * Picks the settings, texts and decoder of one of the two thermometer models by a single flag.
 * Configuration and language are looked up on each call, so a change takes effect without a new
 * object.
 */
#include "models/thermometer/ThermometerKind.h"

#include "core/AppConfig.h"
#include "models/thermometer/Readings.h"

namespace {

QString replaceFirst(QString text, const QString &before, const QString &after)
{
    const qsizetype position = text.indexOf(before);
    return position < 0 ? text : text.replace(position, before.size(), after);
}

QString withoutFirstBlank(const Text &name)
{
    return replaceFirst(name.value_or(""), " ", "");
}

} // namespace

Text ThermometerKind::advertisedName() const
{
    return isPinky ? AppConfig::pinkyDeviceName() : AppConfig::bluetoothDeviceName();
}

QString ThermometerKind::displayName() const
{
    if (AppConfig::selectedLanguage() == AppConfig::CHINESE_LANGUAGE)
        return isPinky ? "粉色温度计" : "蓝色温度计";
    return isPinky ? "Pink Thermometer" : "Blue Thermometer";
}

QString ThermometerKind::message(const QString &key) const
{
    return replaceFirst(AppConfig::sysMsg(key), "[Device]", displayName());
}

QString ThermometerKind::serviceId() const
{
    return (isPinky ? AppConfig::pinkyServiceId() : AppConfig::bluetoothServiceId()).value_or("").toLower();
}

QString ThermometerKind::characteristicId() const
{
    return (isPinky ? AppConfig::pinkyCharId() : AppConfig::bluetoothCharId()).value_or("").toLower();
}

// A configured "My Device" becomes "MyDevice" and is found in "My Device 2", which becomes
// "MyDevice 2". Only the first blank is dropped on either side, so further blanks must agree. An
// empty wanted name is ruled out first, because every text contains the empty one.
bool ThermometerKind::isAdvertisedAs(const Text &name) const
{
    const QString wanted = withoutFirstBlank(advertisedName());
    return !wanted.isEmpty() && withoutFirstBlank(name).contains(wanted);
}

QString ThermometerKind::decode(const QByteArray &value) const
{
    return isPinky ? decodePinkReading(value) : decodeBlueReading(value);
}
