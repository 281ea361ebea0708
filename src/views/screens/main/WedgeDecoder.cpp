/*
 * Collects keys in the caller's buffer, which must last from call to call, until they make a
 * temperature or a six-digit id.
 */
#include "views/screens/main/WedgeDecoder.h"

#include "core/LooseValue.h"
#include "platform/Keyboard.h"

#include <utility>

WedgeResult decodeWedgeKey(WedgeBuffer &buffer, unsigned keyCode, bool takesTemperatures)
{
    constexpr int temperatureLength = 4;
    constexpr int idLength = 6;

    // Without temperatures, "36.5" is reported at its point, and this drops the 5 that would
    // otherwise begin the next id.
    if (!takesTemperatures && buffer.swallowsNextKey) {
        buffer = {};
        return {};
    }
    if (keyCode == KeyCode::PERIOD && !takesTemperatures) {
        buffer = {.swallowsNextKey = true};
        return WedgeMisplacedTemperature{};
    }
    // The point is only stored here, and the digit check below then returns. The next digit
    // completes "36.5".
    if (keyCode == KeyCode::PERIOD)
        buffer.input += '.';
    if (keyCode < KeyCode::DIGIT_0 || keyCode > KeyCode::DIGIT_9)
        return {};

    buffer.input += QChar(keyCode);
    if (takesTemperatures && buffer.input.size() >= temperatureLength && buffer.input[2] == '.')
        return WedgeTemperature{QString::number(Loose::number(std::exchange(buffer.input, {})), 'f', 1)};
    if (buffer.input.size() >= idLength)
        return WedgeChildId{Loose::integer(std::exchange(buffer.input, {}))};
    return {};
}
