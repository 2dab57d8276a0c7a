#include "core/dowel_bars.h"

#include <cmath>

#include "core/bars.h"

namespace footing {

std::optional<DowelBars> dowel_bars(const Rules& rules, double As, int position, double perimeter, bool circular,
                                    double d) {
    if (!(As > 0) || position < 0 || position >= static_cast<int>(BarCatalogue.size())) return std::nullopt;
    const double diameter_cm = BarCatalogue[static_cast<std::size_t>(position)].diameter_cm;
    const double a = bar_area(diameter_cm);
    double count = std::ceil(As / a);
    count = std::fmax(count, rules.dowel_least_count);
    count = std::fmax(count, std::ceil(perimeter / rules.dowel_greatest_spacing));
    // A rectangular column's bars stand in pairs on opposite faces.
    if (!circular && std::fmod(count, 2) != 0) count += 1;
    if (!bar_count_in_range(count)) return std::nullopt;
    DowelBars bars;
    bars.position = position;
    bars.diameter = std::round(diameter_cm * 10);
    bars.count = count;
    bars.As = count * a;
    bars.into_footing = d;
    bars.above_footing = rules.dowel_lap_diameters * diameter_cm;
    return bars;
}

// fbu N/mm2 x 100 A1 mm2 = N, / 1000 kN; As cm2 x fy/10 N/mm2 x 100 = N.
double bearing_capacity_with_dowels(double fbu, double A1, double As, double fy_dowel) {
    return fbu * A1 / 10 + As * fy_dowel / 100;
}

}  // namespace footing
