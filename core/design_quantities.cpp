/*
 * Computes the concrete volumes and steel weights of the strap and combined footings from a
 * finished result. Each function first builds the bar list for the chosen bar positions and gives
 * nothing if that fails. Volumes come from the result's sizes and steel from the weighed bar rows.
 * Any checked value that is not finite also gives nothing.
 */
#include "core/design_quantities.h"

#include <cmath>

#include "core/bar_list.h"
#include "core/strap_steps.h"

namespace footing {

std::optional<StrapQuantities> strap_quantities(const StrapFootingInput& in, const StrapFootingResult& r, int footing1,
                                                int footing2, int strap, const Rules& rules) {
    const std::optional<BarList> bars = strap_footing_bar_list(in, r, footing1, footing2, strap, rules);
    if (!bars) return std::nullopt;
    const ExteriorFootingSizes& z1 = r.footings.sizes1;
    const InteriorFootingSizes& z2 = r.footings.sizes2;
    StrapQuantities q;
    q.pc1 = z1.pc_L * z1.pc_B * z1.pc_t;
    q.rc1 = z1.rc_L * z1.rc_B * z1.rc_t;
    q.pc2 = z2.pc_L * z2.pc_B * z2.pc_t;
    q.rc2 = z2.rc_L * z2.rc_B * z2.rc_t;
    // Overlapping footings give a negative clear length; it is clamped to 0, so the strap's volume
    // is 0 rather than negative.
    q.strap_length = std::fmax(0, strap_clear_length(in, z1, z2));
    // Width and depth are in cm and the length is in m: a 30 × 120 cm strap over 4 m gives 0.3 ×
    // 1.2 × 4 = 1.44 m³.
    q.strap = in.strap_width / 100 * in.strap_thickness / 100 * q.strap_length;
    q.steel1 = bars->steel_weight(BarMember::Footing1);
    q.steel2 = bars->steel_weight(BarMember::Footing2);
    q.strap_bars_length = strap_bars_length(in);
    q.strap_steel = bars->steel_weight(BarMember::StrapBeam);
    for (double v : {q.pc1, q.rc1, q.pc2, q.rc2, q.strap, q.steel1, q.steel2, q.strap_steel})
        if (!std::isfinite(v)) return std::nullopt;
    return q;
}

std::optional<CombinedQuantities> combined_quantities(const CombinedFootingInput& in, const CombinedFootingResult& r,
                                                      int position, const Rules& rules) {
    const std::optional<BarList> bars = combined_footing_bar_list(in, r, position, rules);
    if (!bars) return std::nullopt;
    const CombinedFootingSizes& s = r.sizes;
    // Returns the weight of the first footing row in the given layer, or 0 when the list has no
    // such row.
    const auto weight_of = [&](BarLayer layer) {
        for (const BarRow& row : bars->rows)
            if (row.member == BarMember::Footing && row.layer == layer) return row.weight;
        return 0.0;
    };
    CombinedQuantities q;
    q.pc = s.pc_L * s.pc_B * s.pc_thickness;
    q.rc = s.rc_L * s.rc_B * s.rc_thickness;
    q.top = weight_of(BarLayer::Top);
    q.bottom = weight_of(BarLayer::Bottom);
    q.transverse = weight_of(BarLayer::Transverse);
    q.beams = bars->steel_weight(BarMember::Beam1) + bars->steel_weight(BarMember::Beam2);
    q.steel = bars->steel_weight();
    for (double v : {q.pc, q.rc, q.steel})
        if (!std::isfinite(v)) return std::nullopt;
    return q;
}

}  // namespace footing
