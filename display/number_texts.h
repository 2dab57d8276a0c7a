#pragma once
// The two number texts every result label, sheet row and schedule cell is
// written with.
#include <string>

namespace footing {

// 15 significant digits in the shortest form: '3', '0.725', '-1.5', '1.5E+15'.
std::string PlainNumber(double x);

// The digits of PlainNumber behind a blank (or "-"), with no "0" before the
// decimal point: ' 17', ' .5', '-.5'.
std::string PaddedNumber(double x);

// The caption of the catalogue bar at `position` (0..5) in every bar box: " 12 mm".
std::string BarCaption(int position);

}  // namespace footing
