#pragma once
// The number texts of a calculation sheet. A sheet prints enough digits to be
// checked by hand and never "nan" or "inf": a value that is not finite
// prints as an em dash, so a broken number shows as missing, not as garbage.
#include <initializer_list>
#include <string>
#include <string_view>

namespace footing {

// What a sheet prints for a value that is not a finite number.
inline constexpr const char* kNoValue = "—";

// x with exactly `decimals` decimals (0 to 9): FixedNumber(35.88516, 3) is
// "35.885"; a negative zero prints without its sign.
std::string FixedNumber(double x, int decimals);

// x in its shortest form with up to 15 significant digits, as typed:
// "100", "1.25", "0.005".
std::string ShortNumber(double x);

// The pattern with each "{}" replaced by the next value, in order:
// fill("{} × {}", {"2.20", "1.90"}) is "2.20 × 1.90". A "{}" left without a
// value prints as "{?}", so a builder's slip shows on the sheet.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Today's date in the local time zone, "2026-12-13".
std::string TodayIsoDate();

}  // namespace footing
