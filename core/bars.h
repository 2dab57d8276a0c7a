#pragma once
// The bar catalogue and the arithmetic that turns a steel area into bars.
#include <array>
#include <string>

namespace footing {

struct CatalogueBar {
    const char* text;    // the entry shown in every bar box
    double diameter_cm;  // d used in the arithmetic
};

// Chosen by position 0..5, never by parsing the entry text.
inline constexpr std::array<CatalogueBar, 6> BarCatalogue{{
    {" 12 mm", 1.2}, {" 16 mm", 1.6}, {" 18 mm", 1.8},
    {" 22 mm", 2.2}, {" 25 mm", 2.5}, {" 28 mm", 2.8},
}};

// Area in cm2 of one bar of diameter d cm, with 22/7 for pi.
double bar_area(double d_cm);

// Bars per metre for As cm2/m with bars of area a: Int(As/a) + 1, at least 5.
double bars_per_metre(double As, double a);

struct FootingBars {
    double per_metre = 0;
    double over_L = 0;
    double over_B = 0;
};

// A bar count a label can show as a whole number: at least one bar and no
// more than a 32-bit whole number holds; anything else means the inputs
// left the range of the design.
bool bar_count_in_range(double n);

FootingBars footing_bar_counts(double As, int position, double L, double B, double cover);

// Length in m of one bar along a side, with two legs bent up through the slab.
double bar_length(double side, double cover, double t);

// Weight in kg of the bottom mesh of an isolated footing.
double steel_weight(double a, const FootingBars& bars, double L, double B, double cover, double t);

// The bar texts of the isolated-footing screens.
struct IsolatedBarTexts {
    std::string per_metre;  // 'use 8 bars/m'
    std::string over_L;     // ' 17  bar/L'
    std::string over_B;     // ' 15  bar/B'
    std::string weight;     // ' 86.95  Kg steel'
};

// Counts and weight for the bar at `position`, from the values a completed
// isolated-footing design keeps.
IsolatedBarTexts isolated_bar_texts(double As, int position, double L, double B, double cover, double t);

}  // namespace footing
