#pragma once
// The bar catalogue and the arithmetic that turns a steel area into bars.
#include <array>
#include <optional>

namespace footing {

struct CatalogueBar {
    double diameter_cm;  // d used in the arithmetic
};

// A bar diameter in mm as the arithmetic takes it, in cm.
constexpr CatalogueBar bar_of_mm(int mm) { return {mm / 10.0}; }

// Chosen by position 0..5 (every bar box lists them in this order).
inline constexpr std::array<CatalogueBar, 6> BarCatalogue{{
    bar_of_mm(12), bar_of_mm(16), bar_of_mm(18), bar_of_mm(22), bar_of_mm(25), bar_of_mm(28),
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

// Steel density (kg/m³) and the weight in kg of `count` bars of area a cm²,
// each `length` m long: the one rule every bar of every design is weighed by.
inline constexpr double kSteelDensity = 7850;
double bars_weight(double count, double a, double length);

// Weight in kg of a footing's bottom mesh, each bar weighed as it lies: the
// over_L bars (spread along L) are as long as B allows, the over_B bars as L.
double steel_weight(double a, const FootingBars& bars, double L, double B, double cover, double t);

// The bottom mesh of an isolated footing in one catalogue bar: the counts
// both ways and the weight.
struct MeshBars {
    int position = 0;    // in BarCatalogue
    double a = 0;        // cm2, area of one bar
    FootingBars counts;  // bars per metre, over L, over B
    double W = 0;        // kg, steel weight of the mesh
};

// The mesh for the bar at `position`, from the steel As (cm2/m), the RC sides
// L and B (m), the cover and the slab thickness t (cm). Nothing for a position
// outside the catalogue, a count no label can show as a whole number, or a
// weight that is not finite (a 28 mm mesh can overflow where 12 mm did not).
std::optional<MeshBars> mesh_bars(double As, int position, double L, double B, double cover, double t);

}  // namespace footing
