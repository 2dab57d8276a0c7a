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
// Joins a number to its unit so that no line break falls between them.
inline constexpr const char* kNoBreakSpace = "\u00a0";

// x with exactly `decimals` decimals (0 to 9): FixedNumber(35.88516, 3) is
// "35.885"; a negative zero prints without its sign.
std::string FixedNumber(double x, int decimals);

// x in its shortest form with up to 15 significant digits, as typed:
// "100", "1.25", "0.005".
std::string ShortNumber(double x);

// The pattern with each "{}" replaced by the next value, in order:
// fill("{} × {}", {"2.20", "1.90"}) is "2.20 × 1.90". A "{}" left without a
// value prints as "{?}", so a builder's slip shows on the sheet. A negative
// value after "+ " or "− " takes the sign into the operator: "a + -1.4" is
// written "a − 1.4", "a − -1.4" is "a + 1.4".
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The one comparison every check of a sheet prints: the two numbers as they
// are printed, joined by "<", "=" or ">" as those printed texts compare
// ("0.980 = 0.980" even when the values differ in a later digit). A text
// that is no number (kNoValue) is joined by "vs".
std::string compared(const std::string& left, const std::string& right);
// Both numbers printed with their decimals: compared(0.343, 3, 0.98, 3) is "0.343 < 0.980".
std::string compared(double left, int left_decimals, double right, int right_decimals);
// The sign alone: '<', '=', '>', or '?' when a text is no number.
char comparison_sign(const std::string& left, const std::string& right);

// Today's date in the local time zone, "2026-12-13".
std::string TodayIsoDate();

}  // namespace footing
