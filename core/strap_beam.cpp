// Strap footing: the strap beam joining the two columns - its maximum
// moment and steel, the shear check with its three verdicts, the stirrups and
// the bent bars.
#include <algorithm>
#include <cmath>

#include "core/bars.h"
#include "core/numbers.h"
#include "core/section.h"
#include "core/strap_steps.h"

namespace footing {
namespace {

double catalogue_bar_area(int position) {
    return bar_area(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm);
}

// Int(x) + 1, one more also when x is whole, and never fewer than 2 bars.
double at_least_two_bars(double x) {
    const double n = std::floor(x) + 1;
    return n < 2 ? 2 : n;
}

// The soil load over d/2 (ds/200 m of strap) is taken off the face shear.
constexpr double kHalfDepthInMetresPerCm = 1.0 / 200;

// A strap shorter than 7 effective depths takes 60 degree bent bars, a
// longer one 45 degree bars; the sines are the design charts' rounded values.
constexpr double kSteepBarsSpanRatio = 7;
constexpr double kSine60 = 0.8660254, kCosine60 = 0.5;
constexpr double kSine45 = 0.7071067, kCosine45 = 0.7071067;

}  // namespace

StrapBars strap_bar_counts(double As, int position) {
    StrapBars bars;
    bars.top = at_least_two_bars(As / catalogue_bar_area(position));
    bars.bottom = at_least_two_bars(0.2 * bars.top);
    return bars;
}

double bent_bar_count(double bent_As, int position) {
    return at_least_two_bars(bent_As / catalogue_bar_area(position));
}

// Flexure: the largest moment lies where the soil load under footing 1 has
// taken up column 1's ultimate load, x0 from the outer edge.
DesignedFlexure design_strap_flexure(const Rules& rules, const StrapFootingInput& in, const StrapFootings& footings) {
    DesignedFlexure out;
    StrapBeamFlexure& f = out.flexure;
    const ExteriorFootingSizes& s1 = footings.sizes1;
    f.thickness = in.strap_thickness;
    f.width = in.strap_width;
    f.Pu1 = footings.reactions.column1.Pu;
    f.w1 = s1.qu * s1.rc_B;
    f.x0 = f.Pu1 / f.w1;
    // Column 1's centre lies t1/2 from the outer edge of footing 1.
    f.Mmax = f.Pu1 * (f.x0 - in.t1 / 200) - f.w1 * (f.x0 * f.x0) / 2;
    f.ds = in.strap_thickness - in.cover;
    if (!all_finite({f.Pu1, f.w1, f.x0, f.ds})) return out;
    const SectionInBending bending = design_in_bending(rules, f.Mmax, in.strap_width, f.ds, in.fcu, in.fy,
                                                       beam_minimum_steel(rules, in.strap_width, f.ds));
    f.steel = bending.steel;
    out.check = bending.check;
    if (out.check != BendingCheck::Adequate) return out;
    f.bars = strap_bar_counts(f.steel.section.As, 0);
    if (!bar_count_in_range(f.bars.top) || !bar_count_in_range(f.bars.bottom)) out.check = BendingCheck::OutOfDomain;
    return out;
}

double strap_shear_limit(const Rules& rules, double fcu) {
    return std::min(rules.beam_shear_limit_coefficient * std::sqrt(fcu / rules.gamma_c), rules.beam_shear_stress_cap);
}

// Shear: at d/2 from the column face of the side with the larger face shear.
std::optional<StrapBeamShear> check_strap_shear(const Rules& rules, const StrapFootingInput& in, const StrapFootings& footings,
                                                const StrapBeamFlexure& flexure) {
    StrapBeamShear sh;
    const InteriorFootingSizes& s2 = footings.sizes2;
    sh.Q1 = flexure.Pu1 - flexure.w1 * in.t1 / 100;
    // Column 2 stands at the centre of footing 2.
    sh.Pu2 = footings.reactions.column2.Pu;
    sh.w2 = s2.qu * s2.rc_B;
    sh.Q2 = sh.Pu2 - sh.w2 * (s2.rc_L / 2 + in.t2 / 200);
    // A tie goes to footing 2.
    sh.footing1_governs = sh.Q1 > sh.Q2;
    if (sh.footing1_governs)
        sh.Qc = sh.Q1 - kHalfDepthInMetresPerCm * flexure.ds * flexure.w1;
    else
        sh.Qc = sh.Q2 - kHalfDepthInMetresPerCm * flexure.ds * sh.w2;
    sh.qu = 1000 * sh.Qc / (in.strap_width * flexure.ds);
    sh.qcu = rules.beam_shear_coefficient * std::sqrt(in.fcu / rules.gamma_c);
    sh.qumax = strap_shear_limit(rules, in.fcu);
    if (!all_finite({sh.Q1, sh.Q2, sh.Qc, sh.qu, sh.qcu, sh.qumax})) return std::nullopt;
    // A stress equal to its limit is unsafe, as in every check of the program.
    if (sh.qu >= sh.qumax)
        sh.verdict = StrapShearVerdict::Unsafe;
    else if (sh.qu <= sh.qcu)
        sh.verdict = StrapShearVerdict::Safe;
    else
        sh.verdict = StrapShearVerdict::WebSteel;
    return sh;
}

bool stirrup_data_given(const StrapFootingInput& in) {
    return in.stirrups_per_metre > 0 && in.stirrup_diameter > 0 && in.stirrup_branches > 0;
}

// Web steel: the stirrups carry what they can of the stress above the part of
// the concrete's share it keeps; bent bars take the rest.
std::optional<StrapWebSteel> design_web_steel(const Rules& rules, const StrapFootingInput& in, const StrapBeamShear& shear,
                                              double ds) {
    StrapWebSteel w;
    w.s = 100 / in.stirrups_per_metre;
    w.a_s = bar_area(in.stirrup_diameter / 10);
    w.q_su = shear.qu - rules.web_steel_concrete_share * shear.qcu;
    w.q_st = in.stirrup_branches * w.a_s * in.fy_stirrups / (rules.gamma_s * w.s * in.strap_width);
    w.bent_bars = !(w.q_st >= w.q_su);
    if (w.bent_bars) {
        w.q_b = w.q_su - w.q_st;
        w.span_ratio = 100 * in.spacing / ds;
        const bool steep = w.span_ratio < kSteepBarsSpanRatio;
        w.bent_angle = steep ? 60 : 45;
        w.sine = steep ? kSine60 : kSine45;
        w.cosine = steep ? kCosine60 : kCosine45;
        // Beyond qcu the bars are counted over both legs of the bend.
        w.both_legs = !(w.q_b <= shear.qcu);
        if (w.both_legs)
            w.A = rules.gamma_s * w.q_b * in.strap_width * ds / (in.fy * (w.sine + w.cosine));
        else
            w.A = rules.gamma_s * w.q_b * in.strap_width * ds / (in.fy * w.sine);
        w.bent_As = RoundEven(w.A, 2);
    }
    if (!all_finite({in.stirrups_per_metre, in.stirrup_diameter, in.stirrup_branches, w.s, w.a_s, w.q_su,
                     w.q_st, w.q_b, w.span_ratio, w.A, w.bent_As}))
        return std::nullopt;
    if (w.bent_bars) {
        w.bent_count = bent_bar_count(w.bent_As, 0);
        if (!bar_count_in_range(w.bent_count)) return std::nullopt;
    }
    return w;
}

}  // namespace footing
