/*
 * Turns a required steel area per metre into a bottom mesh in one catalogue bar. The bar's area
 * gives a count per metre, which spreads across each side inside the covers. Each bar is then
 * weighed at its cut length with the end legs. Any count or weight a label cannot show is
 * rejected.
 */
#include "core/bars.h"

#include <cmath>

#include "core/numbers.h"

namespace footing {

double bar_area(double d_cm) { return d_cm * d_cm * 22 / 28; }

double bars_per_metre(double As, double a) {
    const double r = As / a;
    // Example: As 10 cm2/m with 12 mm bars (1.131 cm2) gives r = 8.84, so 9 bars. An r of exactly
    // 8 also gives 9.
    double n = std::floor(r) + 1;  // one more also when r is whole
    if (n < 5) n = 5;
    return n;
}

bool bar_count_in_range(double n) { return n >= 1 && n <= 2147483647.0; }

FootingBars footing_bar_counts(double As, int position, double L, double B, double cover) {
    const double a = bar_area(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm);
    FootingBars bars;
    bars.per_metre = bars_per_metre(As, a);
    bars.over_L = RoundUp(bars.per_metre * (L - 2 * cover / 100));
    bars.over_B = RoundUp(bars.per_metre * (B - 2 * cover / 100));
    return bars;
}

double bar_length(double side, double cover, double t) {
    // The covers come off both ends (cm/100 → m), and the two legs add (t − cover)/100 m each.
    return (side - 2 * cover / 100) + 0.02 * (t - cover);
}

double bars_weight(double count, double a, double length) { return kSteelDensity * (a / 10000) * count * length; }

// The bars spread over L each run along B, and those spread over B along L.
double steel_weight(double a, const FootingBars& bars, double L, double B, double cover, double t) {
    return bars_weight(bars.over_L, a, bar_length(B, cover, t)) + bars_weight(bars.over_B, a, bar_length(L, cover, t));
}

std::optional<MeshBars> mesh_bars(double As, int position, double L, double B, double cover, double t) {
    if (position < 0 || static_cast<std::size_t>(position) >= BarCatalogue.size()) return std::nullopt;
    MeshBars mesh;
    mesh.position = position;
    mesh.a = bar_area(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm);
    mesh.counts = footing_bar_counts(As, position, L, B, cover);
    mesh.W = steel_weight(mesh.a, mesh.counts, L, B, cover, t);
    const FootingBars& n = mesh.counts;
    // The counts are tested after W is computed. A NaN count fails too, since its comparisons are
    // false.
    if (!bar_count_in_range(n.per_metre) || !bar_count_in_range(n.over_L) || !bar_count_in_range(n.over_B))
        return std::nullopt;
    if (!std::isfinite(mesh.W)) return std::nullopt;
    return mesh;
}

}  // namespace footing
