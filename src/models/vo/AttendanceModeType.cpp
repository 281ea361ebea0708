#include "models/vo/AttendanceModeType.h"

#include "core/LooseValue.h"

std::optional<int> AttendanceModeType::ofLogValue(const Text &value)
{
    return Loose::wholeNumber(value);
}
