// Strap footing: the design run in its fixed order, and the bar choices made
// afterwards from a completed result.
#include "core/strap_footing.h"

#include "core/strap_steps.h"

namespace footing {
namespace {

bool valid_position(int position) {
    return position >= 0 && position < static_cast<int>(BarCatalogue.size());
}

bool sound_bars(const FootingBars& bars) {
    return bar_count_in_range(bars.per_metre) && bar_count_in_range(bars.over_L) &&
           bar_count_in_range(bars.over_B);
}

// A footing's strip recounted on its RC plan L x B (m).
std::optional<FootingBars> strip_bars(const StrapFootingStrip& strip, double L, double B, int position) {
    if (!valid_position(position)) return std::nullopt;
    const FootingBars bars = footing_bar_counts(strip.steel.section.As, position, L, B, strip.cover);
    if (!sound_bars(bars)) return std::nullopt;
    return bars;
}

// A failed depth check: the thickness raised by 5 cm for the next run, or an
// input error when that raise would change nothing.
StrapStopReason depth_stop(const Rules& rules, DepthSection section, const StrapSectionSteel& steel,
                           double thickness) {
    const std::optional<double> raised = raised_thickness(rules, thickness);
    if (!raised) return InputError{};
    const SectionDesign& designed = steel.section;
    return DepthNotAdequate{section, designed.depth_coefficient, thickness, *raised, designed.failed_limit,
                            designed.neutral_axis_ratio, designed.xi_max};
}

// The check of a designed section as a stop, if it is one.
std::optional<StrapStopReason> bending_stop(const Rules& rules, BendingCheck check, DepthSection section,
                                            const StrapSectionSteel& steel, double thickness) {
    switch (check) {
        case BendingCheck::OutOfDomain: return InputError{};
        case BendingCheck::TooShallow: return depth_stop(rules, section, steel, thickness);
        case BendingCheck::Adequate: return std::nullopt;
    }
    return InputError{};
}

// The reactions and both footings, each sized on the soil pressure and
// designed as a strip. Footing 1 is designed before footing 2 is sized, so a
// thin footing 1 is reported first; the bar counts follow both.
std::variant<StrapStopReason, StrapFootings> design_footings(const Rules& rules, const StrapFootingInput& in) {
    const std::optional<StrapReactions> reactions = strap_reactions(rules, in);
    if (!reactions) return InputError{};
    const std::optional<ExteriorFootingSizes> sizes1 = size_exterior_footing(in, *reactions);
    if (!sizes1) return InputError{};
    // Footings that overlap need a combined footing; say so before any strip is designed.
    const std::optional<InteriorFootingSizes> sizes2 = size_interior_footing(rules, in, *reactions);
    if (sizes2 && !(strap_clear_length(in, *sizes1, *sizes2) > 0)) return InputError{InputErrorReason::FootingsOverlap};
    const DesignedStrip strip1 =
        design_footing_strip(rules, in.footing1_thickness, sizes1->cantilever, sizes1->qu, in.cover, in.fcu, in.fy);
    if (auto stop = bending_stop(rules, strip1.check, DepthSection::Footing1, strip1.strip.steel, in.footing1_thickness))
        return *stop;

    if (!sizes2) return InputError{};
    const DesignedStrip strip2 =
        design_footing_strip(rules, in.footing2_thickness, sizes2->cantilever, sizes2->qu, in.cover, in.fcu, in.fy);
    if (auto stop = bending_stop(rules, strip2.check, DepthSection::Footing2, strip2.strip.steel, in.footing2_thickness))
        return *stop;

    StrapFootings footings{*reactions, *sizes1, strip1.strip, *sizes2, strip2.strip};
    // Bottom mesh of each footing in 12 mm bars, over its own RC sides.
    StrapFootingStrip& f1 = footings.strip1;
    StrapFootingStrip& f2 = footings.strip2;
    f1.bars = footing_bar_counts(f1.steel.section.As, 0, sizes1->rc_L, sizes1->rc_B, in.cover);
    f2.bars = footing_bar_counts(f2.steel.section.As, 0, sizes2->rc_L, sizes2->rc_B, in.cover);
    if (!sound_bars(f1.bars) || !sound_bars(f2.bars)) return InputError{};
    return footings;
}

}  // namespace

StrapFootingOutcome design_strap_footing(const StrapFootingInput& in, const Rules& rules) {
    StrapFootingStop stop;  // an input error with nothing reached, until a step says otherwise

    // Every input positive, the cover not negative.
    if (!check_strap_inputs(in)) return stop;

    // The soil reactions, then both footings sized and designed as 1 m strips.
    auto footings = design_footings(rules, in);
    if (auto* reason = std::get_if<StrapStopReason>(&footings)) {
        stop.reason = *reason;
        return stop;
    }
    const StrapFootings& designed = stop.footings.emplace(std::get<StrapFootings>(footings));

    // The strap beam in bending: its depth and top steel.
    const DesignedFlexure strap = design_strap_flexure(rules, in, designed);
    if (auto reason = bending_stop(rules, strap.check, DepthSection::StrapBeam, strap.flexure.steel, in.strap_thickness)) {
        stop.reason = *reason;
        return stop;
    }
    const StrapBeamFlexure& flexure = stop.flexure.emplace(strap.flexure);

    // The strap beam in shear, against qcu and qumax.
    const std::optional<StrapBeamShear> shear = check_strap_shear(rules, in, designed, flexure);
    if (!shear) return stop;

    // Punching and bearing at the columns, where the rules check them.
    std::optional<StrapColumnChecks> columns;
    if (rules.check_strap_columns) {
        columns = strap_column_checks(rules, in, designed);
        if (!columns->finite()) return stop;
    }
    if (shear->verdict != StrapShearVerdict::WebSteel) return StrapFootingResult{designed, flexure, *shear, {}, columns};

    // Between them the web steel: stirrups from the given data, then bent bars.
    stop.shear = shear;
    if (!stirrup_data_given(in)) {
        stop.reason = StirrupDataMissing{in.stirrups_per_metre, in.stirrup_diameter, in.stirrup_branches};
        return stop;
    }
    const std::optional<StrapWebSteel> web = design_web_steel(rules, in, *shear, flexure.ds);
    if (!web) return stop;
    return StrapFootingResult{designed, flexure, *shear, web, columns};
}

// The bar choices recount a completed result's steel with another bar.

std::optional<FootingBars> strap_footing1_bars(const StrapFootingResult& result, int position) {
    const StrapFootings& f = result.footings;
    return strip_bars(f.strip1, f.sizes1.rc_L, f.sizes1.rc_B, position);
}

std::optional<FootingBars> strap_footing2_bars(const StrapFootingResult& result, int position) {
    const StrapFootings& f = result.footings;
    return strip_bars(f.strip2, f.sizes2.rc_L, f.sizes2.rc_B, position);
}

std::optional<StrapBars> strap_beam_bars(const StrapFootingResult& result, int position) {
    if (!valid_position(position)) return std::nullopt;
    const StrapBars bars = strap_bar_counts(result.flexure.steel.section.As, position);
    if (!bar_count_in_range(bars.top) || !bar_count_in_range(bars.bottom)) return std::nullopt;
    return bars;
}

std::optional<double> strap_bent_bars(const StrapFootingResult& result, int position) {
    if (!valid_position(position) || !result.web || !result.web->bent_bars) return std::nullopt;
    const double count = bent_bar_count(result.web->bent_As, position);
    if (!bar_count_in_range(count)) return std::nullopt;
    return count;
}

}  // namespace footing
