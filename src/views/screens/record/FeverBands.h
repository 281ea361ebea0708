#pragma once

#include <QRgb>

/// What a temperature means. Text that is no number arrives here as NaN, which lies in no band.
namespace FeverBands {

inline constexpr QRgb RED = 0xFF0000;
inline constexpr QRgb ORANGE_RED = 0xFF4500;
inline constexpr QRgb BLACK = 0x000000;

constexpr QRgb colorOf(double degrees)
{
    if (degrees < 35.5 || degrees > 37.5)
        return RED;
    return degrees <= 35.8 || degrees >= 37.3 ? ORANGE_RED : BLACK;
}

enum class Verdict { None, TooLow, Normal, TooHigh };

/// Only a normal reading completes an arrival or a departure by itself.
constexpr Verdict verdictOn(double degrees)
{
    if (degrees > 37.3)
        return Verdict::TooHigh;
    if (degrees >= 36)
        return Verdict::Normal;
    return degrees < 36 ? Verdict::TooLow : Verdict::None;
}

} // namespace FeverBands
