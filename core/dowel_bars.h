#pragma once
// Dowels as bars: the count of one catalogue bar that gives a column's dowel
// area, standing round the column, with their length into the footing and
// above it; and the ultimate load the column then bears (kN).
#include <optional>

#include "core/rules.h"

namespace footing {

struct DowelBars {
    int position = 0;          // in BarCatalogue
    double diameter = 0;       // mm
    double count = 0;          // bars: enough for the area, the rules' least count, and no wider apart
                               // round the column than the rules allow; even round a rectangular column
    double As = 0;             // cm2, count x the bar's area
    double into_footing = 0;   // cm, down to the mesh: the footing's effective depth d
    double above_footing = 0;  // cm, the lap with the column's bars: the rules' diameters x the bar
};

// Dowels of area As (cm2) in the bar at `position` round a column of
// perimeter `perimeter` (cm) on a footing of effective depth d (cm).
// Nothing when no dowels are needed (As not positive) or the position is
// outside the catalogue.
std::optional<DowelBars> dowel_bars(const Rules& rules, double As, int position, double perimeter, bool circular,
                                    double d);

// Ultimate load (kN) a column bears with dowels: the concrete's fbu (N/mm2)
// over A1 (cm2) and the dowels' As (cm2) at their stress fy_dowel (kg/cm2).
double bearing_capacity_with_dowels(double fbu, double A1, double As, double fy_dowel);

}  // namespace footing
