#pragma once
// Reading typed numbers, the rounding rules of plan sizes and results, and
// the two number texts every result label is written with.
#include <initializer_list>
#include <string>
#include <string_view>

namespace footing {

// The leading number of a typed text (blanks anywhere ignored, "&H"/"&O"
// whole numbers, "D" exponents); 0 when the text does not start with one.
// Overflow gives an infinity and underflow 0, both refused by the input check.
double read_number(std::string_view text);

// x rounded to n decimals, a value halfway between two candidates to the even one.
double RoundEven(double x, int decimals);

// The whole number not below x.
double RoundUp(double x);

// A plan dimension in m raised to whole 5 cm steps; the fraction of a
// centimetre is dropped first, exactly as the doubles come out.
double RoundUpTo5cm(double x);

// 15 significant digits in the shortest form: '3', '0.725', '-1.5', '1.5E+15'.
std::string PlainNumber(double x);

// The digits of PlainNumber behind a blank (or "-"), with no "0" before the
// decimal point: ' 17', ' .5', '-.5'.
std::string PaddedNumber(double x);

// The one guard of every design run: a value that is NaN or infinite
// ends the run as an input error before it can reach a label.
bool all_finite(std::initializer_list<double> values);

}  // namespace footing
