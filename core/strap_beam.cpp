#include "core/strap_beam.h"

#include <cmath>

#include "core/bars.h"
#include "core/numbers.h"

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

}  // namespace

StrapBars strap_bar_counts(double strap_As, int position) {
    StrapBars bars;
    bars.top = at_least_two_bars(strap_As / catalogue_bar_area(position));
    bars.bottom = at_least_two_bars(0.2 * bars.top);
    return bars;
}

double bent_bar_count(double bent_As, int position) {
    return at_least_two_bars(bent_As / catalogue_bar_area(position));
}

StrapFlexure strap_flexure(const StrapFootingInput& in, const StrapFootingSizes& sizes) {
    StrapFlexure f;
    f.Pu1 = 1.5 * in.P1;
    f.w1 = sizes.qu1 * sizes.rc1_B;
    f.x0 = f.Pu1 / f.w1;
    // Column 1's centre lies t1/2 from the outer edge of footing 1.
    f.Mmax = f.Pu1 * (f.x0 - in.t1 / 200) - f.w1 * (f.x0 * f.x0) / 2;
    f.ds = in.strap_thickness - in.cover;
    f.section = design_section(f.Mmax, in.strap_width, f.ds, in.fcu, in.fy,
                               0.0015 * in.strap_width * f.ds);
    return f;
}

StrapShear strap_shear(const StrapFootingInput& in, const StrapFootingSizes& sizes,
                       const StrapFlexure& flexure) {
    StrapShear sh;
    const double w2 = sizes.qu2 * sizes.rc2_B;
    sh.Q1 = flexure.Pu1 - flexure.w1 * in.t1 / 100;
    // Column 2 stands at the centre of footing 2.
    sh.Q2 = 1.5 * in.P2 - w2 * (sizes.rc2_L / 2 + in.t2 / 200);
    // The governing side loses the soil load over d/2; a tie goes to footing 2.
    if (sh.Q1 > sh.Q2)
        sh.Qc = sh.Q1 - 0.005 * flexure.ds * flexure.w1;
    else
        sh.Qc = sh.Q2 - 0.005 * flexure.ds * w2;
    sh.qu = 1000 * sh.Qc / (in.strap_width * flexure.ds);
    sh.qcu = 0.75 * std::sqrt(in.fcu / 1.5);
    sh.qumax = 2.2 * std::sqrt(in.fcu / 1.5);
    // A stress equal to its limit is unsafe, as in every check of the program.
    if (sh.qu >= sh.qumax)
        sh.verdict = StrapShearVerdict::Unsafe;
    else if (sh.qu <= sh.qcu)
        sh.verdict = StrapShearVerdict::Safe;
    else
        sh.verdict = StrapShearVerdict::WebSteel;
    return sh;
}

bool stirrup_data_given(const StirrupData& stirrups) {
    return stirrups.stirrups_per_metre > 0 && stirrups.stirrup_diameter > 0 &&
           stirrups.stirrup_branches > 0;
}

WebSteel design_web_steel(const StrapFootingInput& in, const StrapShear& shear, double ds,
                          const StirrupData& stirrups) {
    WebSteel w;
    w.s = 100 / stirrups.stirrups_per_metre;
    w.a_s = (stirrups.stirrup_diameter / 10) * (stirrups.stirrup_diameter / 10) * 22 / 28;
    w.q_su = shear.qu - 0.5 * shear.qcu;
    w.q_st = stirrups.stirrup_branches * w.a_s * in.fy_stirrups / (1.15 * w.s * in.strap_width);
    if (w.q_st >= w.q_su) return w;

    w.bent_bars = true;
    w.q_b = w.q_su - w.q_st;
    // Short straps (spacing under 7 depths) take steeper bars. The sines are
    // the rounded values of the design charts.
    double sine = 0.7071067;
    double cosine = 0.7071067;
    w.bent_angle = 45;
    if (100 * in.spacing / ds < 7) {
        w.bent_angle = 60;
        sine = 0.8660254;
        cosine = 0.5;
    }
    // Beyond qcu the bars are counted over both legs of the bend.
    if (w.q_b <= shear.qcu)
        w.A = 1.15 * w.q_b * in.strap_width * ds / (in.fy * sine);
    else
        w.A = 1.15 * w.q_b * in.strap_width * ds / (in.fy * (sine + cosine));
    w.bent_As = RoundEven(w.A, 2);
    return w;
}

std::string strap_top_text(double top_bars) {
    return "use  " + PlainNumber(top_bars) + "  bars at top";
}

std::string strap_bottom_text(double bottom_bars) {
    return "use  " + PlainNumber(bottom_bars) + "  bars at bottom";
}

std::string strap_verdict_text(StrapShearVerdict verdict) {
    switch (verdict) {
        case StrapShearVerdict::Unsafe: return "qu > qumax   un safe";
        case StrapShearVerdict::Safe: return "qu < qcu   safe";
        case StrapShearVerdict::WebSteel: return "qumax >qu > qcu  ok";
    }
    return "";
}

std::string bent_advice_text(double bent_As) {
    return "use bent bars  A=" + PlainNumber(bent_As) + " cm2";
}

std::string bent_bar_text(double count, double bent_angle) {
    return "use  " + PlainNumber(count) + "  bars at angle = " + PlainNumber(bent_angle);
}

}  // namespace footing
