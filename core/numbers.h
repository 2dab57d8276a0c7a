#pragma once
// Reading typed numbers and the rounding rules of plan sizes and results.
// The number texts a user reads live in display/number_texts.h.
#include <initializer_list>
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

// The one guard of every design run: a value that is NaN or infinite
// ends the run as an input error before it can reach a label.
bool all_finite(std::initializer_list<double> values);

}  // namespace footing
