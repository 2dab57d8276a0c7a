#pragma once
// The promises the isolated footings (axial and moment) share: the fields
// every completed result of theirs holds, the mesh of every bar choice, and
// the texts the screen shows.
#include <optional>

#include "core/bars.h"
#include "display/isolated_footing_texts.h"
#include "fuzz_support.h"

namespace fuzz {

// Sizes, areas, depths, counts, weights and volumes: finite and never negative.
template <class Result>
void require_isolated_sizes(const Result& r) {
#define FUZZ_SIZE(field) require_not_negative(static_cast<double>(r.field), #field)
    FUZZ_SIZE(L1); FUZZ_SIZE(B1); FUZZ_SIZE(L); FUZZ_SIZE(B); FUZZ_SIZE(plan.L1); FUZZ_SIZE(plan.B1);
    FUZZ_SIZE(t1); FUZZ_SIZE(tRC); FUZZ_SIZE(cover);
    FUZZ_SIZE(strip.d); FUZZ_SIZE(strip.section.As_flexure); FUZZ_SIZE(strip.As_min); FUZZ_SIZE(strip.section.As);
    FUZZ_SIZE(punching.Ap); FUZZ_SIZE(punching.p);
    FUZZ_SIZE(bearing.A1); FUZZ_SIZE(bearing.A2); FUZZ_SIZE(bearing.As_dowel); FUZZ_SIZE(bearing.As_dowel_min);
    FUZZ_SIZE(volumes.V_pc); FUZZ_SIZE(volumes.V_rc);
    FUZZ_SIZE(plan.growth_steps);
#undef FUZZ_SIZE
}

// Every other number of the run: finite. A pressure or a shear force may be
// negative, and so may the RC sides inside the blinding (L1 - t1/50) before the
// minimum-size rule replaces them under a column wider than the plan.
template <class Result>
void require_isolated_finite(const Result& r) {
#define FUZZ_FINITE(field) require_finite(static_cast<double>(r.field), #field)
    FUZZ_FINITE(qu); FUZZ_FINITE(strip.Mu); FUZZ_FINITE(strip.section.depth_coefficient);
    FUZZ_FINITE(strip.section.neutral_axis_ratio); FUZZ_FINITE(strip.section.lever_factor);
    FUZZ_FINITE(shear.Qu); FUZZ_FINITE(shear.qsu); FUZZ_FINITE(shear.qcu);
    FUZZ_FINITE(punching.Vp); FUZZ_FINITE(punching.qpu); FUZZ_FINITE(punching.strength.shape.written);
    FUZZ_FINITE(punching.strength.shape.taken); FUZZ_FINITE(punching.qpcu);
    FUZZ_FINITE(bearing.fb); FUZZ_FINITE(bearing.ratio_root); FUZZ_FINITE(bearing.ratio); FUZZ_FINITE(bearing.fbu);
    FUZZ_FINITE(bearing.As_dowel_computed);
    FUZZ_FINITE(L_inside_pc); FUZZ_FINITE(B_inside_pc); FUZZ_FINITE(plan.L1_first); FUZZ_FINITE(plan.B1_first);
    FUZZ_FINITE(plan.L1_rounded); FUZZ_FINITE(plan.B1_rounded);
#undef FUZZ_FINITE
}

inline void require_mesh(const footing::MeshBars& mesh) {
    require_not_negative(mesh.a, "bar area");
    require_not_negative(mesh.W, "mesh weight");
    require_not_negative(static_cast<double>(mesh.counts.per_metre), "bars per metre");
    require_not_negative(static_cast<double>(mesh.counts.over_L), "bars over L");
    require_not_negative(static_cast<double>(mesh.counts.over_B), "bars over B");
}

inline void require_texts(const footing::IsolatedFootingTexts& t) {
    for (const std::string* text :
         {&t.pc_length, &t.pc_width, &t.pc_thickness, &t.pc_thickness_cm, &t.rc_length, &t.rc_width, &t.rc_thickness,
          &t.rc_thickness_cm, &t.long_projection, &t.short_projection, &t.pc_volume, &t.rc_volume, &t.shear,
          &t.punching, &t.bearing, &t.steel_area, &t.bar_entry, &t.bars.per_metre, &t.bars.over_L, &t.bars.over_B,
          &t.bars.weight})
        require_shown_finite(*text);
}

inline void require_stop_text(const footing::StopMessage& message) {
    require_shown_finite(message.prompt);
    require_shown_finite(message.title);
}

// Every bar choice at every catalogue position, and a position outside it.
template <class Result, class Choice>
void require_every_bar_choice(const Result& r, Choice choice) {
    for (int position = -1; position <= static_cast<int>(footing::BarCatalogue.size()); ++position) {
        const std::optional<footing::MeshBars> mesh = choice(r, position);
        const bool in_catalogue = position >= 0 && position < static_cast<int>(footing::BarCatalogue.size());
        if (!in_catalogue && mesh) broken("no bar outside the catalogue", std::to_string(position));
        if (!mesh) continue;
        require_mesh(*mesh);
        const footing::IsolatedBarTexts texts = footing::isolated_bar_texts(*mesh);
        for (const std::string* text : {&texts.per_metre, &texts.over_L, &texts.over_B, &texts.weight})
            require_shown_finite(*text);
        require_shown_finite(footing::bar_entry_text(*mesh));
    }
}

}  // namespace fuzz
