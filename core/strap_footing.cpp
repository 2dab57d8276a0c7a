#include "core/strap_footing.h"

#include <cmath>
#include <initializer_list>

#include "core/inputs.h"
#include "core/numbers.h"

namespace footing {
namespace {

const char* const kFirstBarText = BarCatalogue[0].text;  // " 12 mm", every run's choice

bool valid_position(int position) {
    return position >= 0 && position < static_cast<int>(BarCatalogue.size());
}

bool sound_counts(std::initializer_list<double> counts) {
    for (double n : counts)
        if (!bar_count_in_range(n)) return false;
    return true;
}

// A moment the section design can work with: positive, and with a finite
// positive depth term (a zero or overflowing term leaves the depth
// coefficient undefined rather than merely small).
bool designable_moment(double M, double fcu, double b) {
    const double depth_term = M * 100000 / (fcu * b);
    return std::isfinite(M) && M > 0 && std::isfinite(depth_term) && depth_term > 0;
}

// Checked once the depth is adequate: a thickness not above the cover is a
// depth failure, not an input error, although its shear stress is undefined.
bool finite_strip(const FootingSteel& steel) {
    return all_finite({steel.section.As, steel.shear_stress, steel.qcu});
}

ThicknessCorrection raised(StrapThickness thickness, const char* box, double value) {
    return {thickness, box, PlainNumber(value + 5)};
}

FootingPlanTexts plan_texts(double pc_L, double pc_B, double rc_L, double rc_B,
                            double rc_thickness, double pc_extension) {
    return {PlainNumber(pc_L), PlainNumber(pc_B), PlainNumber(pc_extension / 100),
            PlainNumber(rc_L), PlainNumber(rc_B), PlainNumber(rc_thickness / 100)};
}

FootingOutput footing_output(const FootingSteel& steel, const FootingBars& bars) {
    return {steel, bars, footing_shear_text(steel.shear_safe), footing_As_text(steel.section.As),
            kFirstBarText, footing_bar_texts(bars)};
}

StrapDesignOutcome stopped(StrapDesignOutcome out, const char* message) {
    out.state.DesignValid = false;
    out.message = message;
    out.completed = false;
    return out;
}

// Steps from the strap shear on, once the footings and strap flexure are set.
StrapDesignOutcome finish_with_shear(StrapDesignOutcome out, const StrapFootingInput& in,
                                     const StirrupData& stirrups) {
    const StrapFootingSizes& sizes = out.footings->sizes;
    const StrapFlexure& flexure = out.strap->flexure;
    StrapShearResults result;
    result.shear = strap_shear(in, sizes, flexure);
    const StrapShear& shear = result.shear;
    if (!all_finite({shear.Q1, shear.Q2, shear.Qc, shear.qu, shear.qcu, shear.qumax}))
        return stopped(out, kInputDataError);
    result.verdict_text = strap_verdict_text(shear.verdict);

    StrapDesignState& state = out.state;
    if (shear.verdict == StrapShearVerdict::Unsafe) {
        result.advice_text = kDimensionShouldBeIncreased;
        state.no_bent_bar_choice = true;
    } else if (shear.verdict == StrapShearVerdict::Safe) {
        result.advice_text = kNoNeedForBentBars;
        state.no_bent_bar_choice = true;
    } else {
        // The verdict is written before any stop below; a stop leaves advice
        // and bent bars empty and offers no bent-bar choice.
        state.no_bent_bar_choice = true;
        out.shear = result;
        if (!stirrup_data_given(stirrups)) return stopped(out, kEnterStirrupData);
        const WebSteel web = design_web_steel(in, shear, flexure.ds, stirrups);
        if (!all_finite({stirrups.stirrups_per_metre, stirrups.stirrup_diameter,
                         stirrups.stirrup_branches, web.s, web.a_s, web.q_su, web.q_st,
                         web.q_b, web.A, web.bent_As}))
            return stopped(out, kInputDataError);
        result.web_steel = web;
        if (!web.bent_bars) {
            result.advice_text = kNoNeedForBentBars;
        } else {
            const double count = bent_bar_count(web.bent_As, 0);
            if (!sound_counts({count})) return stopped(out, kInputDataError);
            state.no_bent_bar_choice = false;
            state.bent_As = web.bent_As;
            state.bent_angle = web.bent_angle;
            result.advice_text = bent_advice_text(web.bent_As);
            result.bent_text = bent_bar_text(count, web.bent_angle);
            result.bent_diameter_text = kFirstBarText;
        }
    }
    out.shear = result;
    out.completed = state.DesignValid;
    return out;
}

}  // namespace

StrapDesignOutcome run_strap_design(const StrapFootingInput& in, const StirrupData& stirrups,
                                    StrapDesignState state) {
    StrapDesignOutcome out;
    out.state = state;
    StrapDesignState& kept = out.state;
    if (!check_strap_inputs(in)) return stopped(out, kInputDataError);

    kept.strap_thickness = in.strap_thickness;
    kept.strap_width = in.strap_width;
    kept.cover = in.cover;
    kept.DesignValid = false;

    // Footing 1 is designed before footing 2 is sized: a thin footing 1 is
    // reported first.
    const std::optional<StrapFootingSizes> first = size_reactions_and_footing1(in);
    if (!first) return stopped(out, kInputDataError);
    const FootingSteel steel1 = design_footing_strip(in.footing1_thickness, first->cant1,
                                                     first->qu1, in.cover, in.fcu, in.fy);
    if (!designable_moment(steel1.Mu, in.fcu, 100)) return stopped(out, kInputDataError);
    if (!steel1.section.adequate) {
        out.thickness_to_raise = raised(StrapThickness::Footing1, "Text14", in.footing1_thickness);
        return stopped(out, kFooting1DepthUnsafe);
    }
    if (!finite_strip(steel1)) return stopped(out, kInputDataError);
    kept.footing1_As = steel1.section.As;

    const std::optional<StrapFootingSizes> sized = size_footing2(in, *first);
    if (!sized) return stopped(out, kInputDataError);
    const StrapFootingSizes& s = *sized;
    const FootingSteel steel2 = design_footing_strip(in.footing2_thickness, s.cant2, s.qu2,
                                                     in.cover, in.fcu, in.fy);
    if (!designable_moment(steel2.Mu, in.fcu, 100)) return stopped(out, kInputDataError);
    if (!steel2.section.adequate) {
        out.thickness_to_raise = raised(StrapThickness::Footing2, "Text15", in.footing2_thickness);
        return stopped(out, kFooting2DepthUnsafe);
    }
    if (!finite_strip(steel2)) return stopped(out, kInputDataError);
    kept.footing2_As = steel2.section.As;
    kept.pc1_L = s.pc1_L;
    kept.pc1_B = s.pc1_B;
    kept.pc2_L = s.pc2_L;
    kept.pc2_B = s.pc2_B;
    kept.rc1_B = s.rc1_B;
    kept.rc1_L = s.rc1_L;
    kept.rc2_B = s.rc2_B;
    kept.rc2_L = s.rc2_L;

    const FootingBars bars1 = footing_bar_counts(steel1.section.As, 0, s.rc1_L, s.rc1_B, in.cover);
    const FootingBars bars2 = footing_bar_counts(steel2.section.As, 0, s.rc2_L, s.rc2_B, in.cover);
    if (!sound_counts({bars1.per_metre, bars1.over_L, bars1.over_B,
                       bars2.per_metre, bars2.over_L, bars2.over_B}))
        return stopped(out, kInputDataError);

    StrapFootingResults footings;
    footings.sizes = s;
    footings.plan1 = plan_texts(s.pc1_L, s.pc1_B, s.rc1_L, s.rc1_B, in.footing1_thickness, in.pc_extension);
    footings.plan2 = plan_texts(s.pc2_L, s.pc2_B, s.rc2_L, s.rc2_B, in.footing2_thickness, in.pc_extension);
    footings.footing1 = footing_output(steel1, bars1);
    footings.footing2 = footing_output(steel2, bars2);
    out.footings = footings;
    kept.DesignValid = true;
    kept.footing1_bars_per_metre = bars1.per_metre;
    kept.footing2_bars_per_metre = bars2.per_metre;

    const StrapFlexure flexure = strap_flexure(in, s);
    if (!all_finite({flexure.Pu1, flexure.w1, flexure.x0, flexure.ds}) ||
        !designable_moment(flexure.Mmax, in.fcu, in.strap_width))
        return stopped(out, kInputDataError);
    if (!flexure.section.adequate) {
        out.thickness_to_raise = raised(StrapThickness::Strap, "Text12", in.strap_thickness);
        return stopped(out, kStrapDepthUnsafe);
    }
    const StrapBars bars = strap_bar_counts(flexure.section.As, 0);
    if (!all_finite({flexure.section.As}) || !sound_counts({bars.top, bars.bottom}))
        return stopped(out, kInputDataError);

    StrapFlexureResults strap;
    strap.flexure = flexure;
    strap.bars = bars;
    strap.thickness_text = PlainNumber(in.strap_thickness);
    strap.width_text = PlainNumber(in.strap_width);
    strap.As_text = PlainNumber(RoundEven(flexure.section.As, 2));
    strap.diameter_text = kFirstBarText;
    strap.top_text = strap_top_text(bars.top);
    strap.bottom_text = strap_bottom_text(bars.bottom);
    out.strap = strap;
    kept.strap_As = flexure.section.As;
    kept.top_bars = bars.top;
    kept.bottom_bars = bars.bottom;

    return finish_with_shear(out, in, stirrups);
}

namespace {

FootingBarChoice choose_footing_bars(const StrapDesignState& state, int position, double As,
                                     double L, double B, double StrapDesignState::*per_metre) {
    FootingBarChoice choice;
    choice.state = state;
    if (!valid_position(position)) return choice;
    if (!state.DesignValid) {
        choice.effect = BarChoiceEffect::RestoreCaptions;
        return choice;
    }
    const FootingBars bars = footing_bar_counts(As, position, L, B, state.cover);
    choice.effect = BarChoiceEffect::Recomputed;
    choice.texts = footing_bar_texts(bars);
    choice.state.*per_metre = bars.per_metre;
    return choice;
}

}  // namespace

FootingBarChoice choose_footing1_bars(const StrapDesignState& state, int position) {
    return choose_footing_bars(state, position, state.footing1_As, state.rc1_L, state.rc1_B,
                               &StrapDesignState::footing1_bars_per_metre);
}

FootingBarChoice choose_footing2_bars(const StrapDesignState& state, int position) {
    return choose_footing_bars(state, position, state.footing2_As, state.rc2_L, state.rc2_B,
                               &StrapDesignState::footing2_bars_per_metre);
}

StrapBarChoice choose_strap_bars(const StrapDesignState& state, int position) {
    StrapBarChoice choice;
    choice.state = state;
    if (!valid_position(position)) return choice;
    if (!state.DesignValid) {
        choice.effect = BarChoiceEffect::RestoreCaptions;
        return choice;
    }
    const StrapBars bars = strap_bar_counts(state.strap_As, position);
    choice.effect = BarChoiceEffect::Recomputed;
    choice.top_text = strap_top_text(bars.top);
    choice.bottom_text = strap_bottom_text(bars.bottom);
    choice.state.top_bars = bars.top;
    choice.state.bottom_bars = bars.bottom;
    return choice;
}

BentBarChoice choose_bent_bars(const StrapDesignState& state, int position) {
    BentBarChoice choice;
    if (!valid_position(position) || state.no_bent_bar_choice) return choice;
    if (!state.DesignValid) {
        choice.effect = BarChoiceEffect::RestoreCaptions;
        return choice;
    }
    choice.effect = BarChoiceEffect::Recomputed;
    choice.text = bent_bar_text(bent_bar_count(state.bent_As, position), state.bent_angle);
    return choice;
}

}  // namespace footing
