#include "core/design_quantities.h"

#include <cmath>

#include "core/bars.h"
#include "core/strap_steps.h"

namespace footing {
namespace {

double area_of(int position) { return bar_area(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm); }

bool in_catalogue(int position) { return position >= 0 && position < static_cast<int>(BarCatalogue.size()); }

}  // namespace

double bars_weight(double count, double a, double length) { return kSteelDensity * (a / 10000) * count * length; }

std::optional<StrapQuantities> strap_quantities(const StrapFootingInput& in, const StrapFootingResult& r, int footing1,
                                                int footing2, int strap) {
    if (!in_catalogue(footing1) || !in_catalogue(footing2) || !in_catalogue(strap)) return std::nullopt;
    const auto bars1 = strap_footing1_bars(r, footing1);
    const auto bars2 = strap_footing2_bars(r, footing2);
    const auto beam = strap_beam_bars(r, strap);
    if (!bars1 || !bars2 || !beam) return std::nullopt;
    const ExteriorFootingSizes& z1 = r.footings.sizes1;
    const InteriorFootingSizes& z2 = r.footings.sizes2;
    StrapQuantities q;
    q.pc1 = z1.pc_L * z1.pc_B * z1.pc_t;
    q.rc1 = z1.rc_L * z1.rc_B * z1.rc_t;
    q.pc2 = z2.pc_L * z2.pc_B * z2.pc_t;
    q.rc2 = z2.rc_L * z2.rc_B * z2.rc_t;
    q.strap_length = std::fmax(0, strap_clear_length(in, z1, z2));
    q.strap = in.strap_width / 100 * in.strap_thickness / 100 * q.strap_length;
    q.steel1 = steel_weight(area_of(footing1), *bars1, z1.rc_L, z1.rc_B, in.cover, in.footing1_thickness);
    q.steel2 = steel_weight(area_of(footing2), *bars2, z2.rc_L, z2.rc_B, in.cover, in.footing2_thickness);
    q.strap_bars_length = in.spacing + in.t1 / 200 + in.t2 / 200 - 2 * in.cover / 100;
    q.strap_steel = bars_weight(beam->top + beam->bottom, area_of(strap), q.strap_bars_length);
    for (double v : {q.pc1, q.rc1, q.pc2, q.rc2, q.strap, q.steel1, q.steel2, q.strap_steel})
        if (!std::isfinite(v)) return std::nullopt;
    return q;
}

std::optional<CombinedQuantities> combined_quantities(const CombinedFootingInput& in, const CombinedFootingResult& r,
                                                      int position) {
    if (!in_catalogue(position)) return std::nullopt;
    const auto top = combined_bar_choice(r, CombinedBarBox::Top, position);
    const auto bottom = combined_bar_choice(r, CombinedBarBox::Bottom, position);
    const auto beam1 = combined_bar_choice(r, CombinedBarBox::Beam1, position);
    const auto beam2 = combined_bar_choice(r, CombinedBarBox::Beam2, position);
    if (!top || !bottom || !beam1 || !beam2) return std::nullopt;
    const CombinedFootingSizes& s = r.sizes;
    const double a = area_of(position);
    // Slab bars as the isolated meshes weigh them: legs bent through the slab at both ends.
    const double along = bar_length(s.rc_L, in.cover, in.tRC);
    const double across = bar_length(s.rc_B, in.cover, in.tRC);
    CombinedQuantities q;
    q.pc = s.pc_L * s.pc_B * s.pc_thickness;
    q.rc = s.rc_L * s.rc_B * s.rc_thickness;
    q.top = bars_weight(std::ceil(top->count * s.rc_B), a, along);
    q.bottom = bars_weight(std::ceil(bottom->count * s.rc_B), a, along);
    q.transverse = bars_weight(std::ceil(r.bars.transverse * s.rc_L), area_of(0), across);
    q.beams = bars_weight(beam1->count + beam2->count, a, across);
    q.steel = q.top + q.bottom + q.transverse + q.beams;
    for (double v : {q.pc, q.rc, q.steel})
        if (!std::isfinite(v)) return std::nullopt;
    return q;
}

}  // namespace footing
