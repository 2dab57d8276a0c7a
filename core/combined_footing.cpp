#include "core/combined_footing.h"

#include <algorithm>
#include <cmath>

#include "core/bars.h"
#include "core/inputs.h"
#include "core/numbers.h"

namespace footing {
namespace {

// A footing flush with column 2's outer face comes out of the subtractions
// of a2 a few 1e-17 m either side of 0; only a real shortfall counts.
constexpr double kFlushTolerance = 1e-9;  // m

// The plan can carry both columns: every size finite and positive, and the
// RC reaching from column 1's outer face past column 2's (a heavy column 1
// can pull the resultant so far left that the footing stops short of
// column 2). Across, the width minima b + tRC + 10 cm keep the footing wider
// than either column, however the 5 cm rounding falls.
bool footing_carries_both_columns(const CombinedFootingSizes& s) {
    if (!all_finite({s.R, s.x_bar, s.pc_L, s.pc_B, s.rc_L, s.rc_B, s.qu, s.wu, s.x0, s.a1, s.a2_inner, s.a2, s.d}))
        return false;
    return s.pc_L > 0 && s.pc_B > 0 && s.rc_L > 0 && s.rc_B > 0 && s.qu > 0 && s.a1 >= 0 &&
           s.a2 >= -kFlushTolerance;
}

// Zero shear so near column 1 that no hogging moment is left to design for.
bool hogging_moment_in_domain(const LongitudinalDesign& lon) { return lon.M_top > 0 && std::isfinite(lon.M_top); }

// The longitudinal steel and shear a label can show.
bool longitudinal_finite(const LongitudinalDesign& lon) {
    return all_finite({lon.As_top, lon.As_bottom, lon.shear_stress, lon.As_transverse});
}

// The punching and bearing figures a label can show.
bool column_checks_finite(const ColumnChecks& c) {
    return all_finite({c.punching1.qp, c.punching2.qp, c.punching1.qpcu, c.punching2.qpcu, c.fb1, c.fb2, c.fbu1,
                       c.fbu2, c.dowel_area1, c.dowel_area2, c.Pu1, c.Pu2}) &&
           c.punching1.strength.finite() && c.punching2.strength.finite();
}

// A beam whose strip or moment is not positive has no depth coefficient.
bool beam_in_domain(const TransverseBeam& beam) {
    return all_finite({beam.width, beam.pressure, beam.cantilever, beam.M}) && beam.width > 0 && beam.M > 0;
}

double bars_for(double As, int position) {
    return bars_per_metre(As, bar_area(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm));
}

// Bars of the first catalogue entry, 12 mm. It gives the largest counts, so
// a run whose counts fit passes every later bar choice.
CombinedBarCounts twelve_mm_bars(const CombinedFootingResult& r) {
    return {bars_for(r.longitudinal.As_top, 0), bars_for(r.longitudinal.As_bottom, 0), bars_for(r.beam1.As, 0),
            bars_for(r.beam2.As, 0), bars_for(r.longitudinal.As_transverse, 0)};
}

// Every count a whole number a label can hold.
bool counts_in_range(const CombinedBarCounts& n) {
    return bar_count_in_range(n.top) && bar_count_in_range(n.bottom) && bar_count_in_range(n.beam1) &&
           bar_count_in_range(n.beam2) && bar_count_in_range(n.transverse);
}

// A section that failed its depth check raises the one RC thickness; a raise
// lost in rounding would repeat the same stop forever, so it is an input error.
CombinedFootingOutcome depth_stop(const Rules& rules, DepthSection section, const SectionDesign& design, double tRC) {
    const std::optional<double> raised = raised_thickness(rules, tRC);
    if (!raised) return InputError{};
    return DepthNotAdequate{section,      design.depth_coefficient,  tRC, *raised, design.failed_limit,
                            design.neutral_axis_ratio, design.xi_max};
}

// Punching round one column on the critical perimeter at d/2: the footing's
// end cuts the perimeter unless the overhang a reaches past it.
ColumnPunching punching_at(const Rules& rules, const Actions& column, double t, double b, double a, double fcu,
                           const CombinedFootingSizes& s) {
    const double d = s.d;
    ColumnPunching p;
    p.s_interior = (t + d) / 100;
    p.s_edge = a + t / 100 + d / 200;
    if (p.s_edge > p.s_interior) {
        p.perimeter = PunchingPerimeter::FourSided;
        p.side = p.s_interior;
        p.bo = 2 * p.side + 2 * (b + d) / 100;
    } else {
        p.perimeter = PunchingPerimeter::ThreeSided;
        p.side = p.s_edge;
        p.bo = 2 * p.side + (b + d) / 100;
    }
    p.Ap = p.side * (b + d) / 100;
    p.Qp = column.Pu - s.qu * p.Ap;
    p.qp = (p.Qp / (p.bo * d / 100)) / 100;
    const PunchingSides sides = p.perimeter == PunchingPerimeter::FourSided ? PunchingSides::Four : PunchingSides::Three;
    p.strength = punching_strength_of(rules, t, b, fcu, false, d, 100 * p.bo, sides);
    p.qpcu = p.strength.qpcu;
    p.safe = p.qp < p.qpcu;
    return p;
}

// Bearing failed: each column whose own bearing fails gets its demand as
// dowels, at least its minimum; a column that bears needs none (its demand
// is negative or nil).
void design_dowels(const Rules& rules, const CombinedFootingInput& in, const CombinedFootingSizes& s, ColumnChecks& c) {
    c.D1 = dowel_steel(rules, s.column1, c.fbu1, c.A1_1, in.fy);
    c.D2 = dowel_steel(rules, s.column2, c.fbu2, c.A1_2, in.fy);
    c.dowel_minimum1 = dowel_minimum(rules, c.A1_1);
    c.dowel_minimum2 = dowel_minimum(rules, c.A1_2);
    if (!(c.fb1 < c.fbu1)) {
        c.dowel_minimum_governs1 = c.dowel_minimum1 > c.D1;
        c.dowel_area1 = c.dowel_minimum_governs1 ? c.dowel_minimum1 : c.D1;
    }
    if (!(c.fb2 < c.fbu2)) {
        c.dowel_minimum_governs2 = c.dowel_minimum2 > c.D2;
        c.dowel_area2 = c.dowel_minimum_governs2 ? c.dowel_minimum2 : c.D2;
    }
}

}  // namespace

bool check_combined_inputs(const CombinedFootingInput& in) {
    using enum InputRule;
    return check_inputs({{in.P1, Positive}, {in.t1, Positive}, {in.b1, Positive}, {in.P2, Positive},
                         {in.t2, Positive}, {in.b2, Positive}, {in.fy, Positive}, {in.qall, Positive},
                         {in.fcu, Positive}, {in.spacing, Positive}, {in.tRC, Positive},
                         {in.pc_extension, Positive}, {in.ex, ZeroAllowed}, {in.cover, ZeroAllowed}});
}

bool check_pc_extension(double ex, double pc_extension) { return ex == 0 || ex - pc_extension >= 0; }

// Plan sizes under the resultant, the ultimate pressure and the column
// positions along the footing.
CombinedFootingSizes size_combined_footing(const Rules& rules, const CombinedFootingInput& in) {
    CombinedFootingSizes s;
    s.column1 = form_actions(rules, in.P1);
    s.column2 = form_actions(rules, in.P2);
    s.R = in.P1 + in.P2;
    s.resultant = form_actions(rules, s.R);
    s.x_bar_exact = in.P2 * in.spacing / s.R;
    s.x_bar = RoundEven(s.x_bar_exact, 2);
    // The PC reaches from its end beyond column 1 to twice the distance to the resultant.
    s.pc_L_exact = 2 * (100 * s.x_bar + in.t1 / 2 + in.ex) / 100;
    s.pc_L = RoundUpTo5cm(s.pc_L_exact);
    // The working resultant is carried by the PC plan at the allowable pressure (ton/m2).
    s.pc_B_exact = s.R / (10 * in.qall * s.pc_L);
    s.pc_B_pressure = RoundUpTo5cm(s.pc_B_exact);
    // With ex = 0 the footing is flush with column 1 and the PC projects at the far end only.
    s.rc_L = in.ex == 0 ? s.pc_L : s.pc_L - in.pc_extension / 50;
    s.rc_B_pressure = s.pc_B_pressure - in.pc_extension / 50;
    s.pc_B = s.pc_B_pressure;
    s.rc_B = s.rc_B_pressure;
    // Each column needs its breadth plus the slab depth plus a margin across the footing.
    s.width_minimum1 = in.b1 + in.tRC + rules.combined_width_margin;
    s.width_minimum2 = in.b2 + in.tRC + rules.combined_width_margin;
    if (100 * s.rc_B < s.width_minimum1) {
        s.rc_B = RoundUpTo5cm(s.width_minimum1 / 100);
        s.pc_B = s.rc_B + in.pc_extension / 50;
        s.width_rule = CombinedWidthRule::Column1Minimum;
    }
    if (100 * s.rc_B < s.width_minimum2) {
        s.rc_B = RoundUpTo5cm(s.width_minimum2 / 100);
        s.pc_B = s.rc_B + in.pc_extension / 50;
        s.width_rule = CombinedWidthRule::Column2Minimum;
    }
    s.qu = s.resultant.Pu / (s.rc_B * s.rc_L);
    s.wu = s.qu * s.rc_B;
    s.x0 = s.column1.Pu / s.wu;
    s.a1 = in.ex == 0 ? 0 : (in.ex - in.pc_extension) / 100;
    s.a2_inner = s.rc_L - s.a1 - in.t1 / 200 - in.spacing + in.t2 / 200;
    s.a2 = s.a2_inner - in.t2 / 100;
    s.d = in.tRC - in.cover;
    s.half_d = s.d / 200;
    s.rc_thickness = in.tRC / 100;
    s.pc_thickness = in.pc_extension / 100;
    s.flush_with_column1 = s.a1 == 0;
    return s;
}

// The footing as a beam along its length: top steel for the hogging moment
// between the columns (depth check 1), bottom steel beyond column 2, one-way
// shear near column 2 and the slab minimum across.
LongitudinalDesign design_longitudinal(const Rules& rules, const CombinedFootingInput& in, const CombinedFootingSizes& s) {
    LongitudinalDesign lon;
    lon.M_top = s.column1.Pu * (s.x0 - s.a1 - in.t1 / 200) - s.wu * (s.x0 * s.x0) / 2;
    lon.b = 100 * s.rc_B;
    // A footing slab's minimum under rules that take the footing as a slab along L, a beam's otherwise.
    lon.As_top_minimum = rules.combined_longitudinal_as_slab ? slab_minimum_steel(rules, s.rc_B, s.d, in.fy)
                                                             : beam_minimum_steel(rules, lon.b, s.d);
    lon.top = design_section(rules, lon.M_top, lon.b, s.d, in.fcu, in.fy, lon.As_top_minimum);
    if (!lon.top.adequate) return lon;
    lon.As_top_moment = lon.top.As_flexure;
    lon.top_minimum_governs = lon.As_top_minimum > lon.As_top_moment;
    lon.As_top = lon.top.As / s.rc_B;
    lon.M_bottom = s.wu * (s.a2_inner * s.a2_inner) / 2 - s.column2.Pu * in.t2 / 200;
    // The bottom steel follows the top steel in the ratio of the moments, with
    // the slab minimum as floor (also for a negative M_bottom).
    lon.As_bottom_scaled = lon.As_top * lon.M_bottom / lon.M_top;
    lon.As_bottom_minimum = slab_minimum_steel(rules, 1, s.d, in.fy);
    lon.bottom_minimum_governs = lon.As_bottom_minimum > lon.As_bottom_scaled;
    lon.As_bottom = lon.bottom_minimum_governs ? lon.As_bottom_minimum : lon.As_bottom_scaled;
    lon.Qu = s.column2.Pu - s.wu * (s.a2_inner + s.half_d);
    // ton over m2, divided by 100: N/mm2 with one ton taken as 10 kN.
    lon.shear_stress = (lon.Qu / (s.rc_B * s.d / 100)) / 100;
    lon.qcu = slab_shear_strength(rules, in.fcu);
    lon.shear_safe = lon.shear_stress < lon.qcu;
    lon.As_transverse = slab_minimum_steel(rules, 1, s.d, in.fy);
    return lon;
}

// Punching at both columns, bearing of both columns on the footing, and the
// dowels when bearing fails.
ColumnChecks check_columns(const Rules& rules, const CombinedFootingInput& in, const CombinedFootingSizes& s) {
    ColumnChecks c;
    c.punching1 = punching_at(rules, s.column1, in.t1, in.b1, s.a1, in.fcu, s);
    c.punching2 = punching_at(rules, s.column2, in.t2, in.b2, s.a2, in.fcu, s);
    c.punch_safe = c.punching1.safe && c.punching2.safe;

    c.A1_1 = in.b1 * in.t1;
    c.A1_2 = in.b2 * in.t2;
    c.fb1 = bearing_stress(s.column1, c.A1_1);
    c.fbu1 = bearing_strength(rules, in.fcu, 1);  // column 1 sits at the end: no enlargement
    c.fb2 = bearing_stress(s.column2, c.A1_2);
    c.A2_spread = (in.b2 + 4 * s.d) * (in.t2 + 4 * s.d) / 10000;
    c.A2 = s.rc_B * s.rc_B < c.A2_spread ? s.rc_B * s.rc_B : c.A2_spread;
    c.area_factor_exact = std::sqrt(c.A2 / (c.A1_2 / 10000));
    c.area_factor = bearing_area_factor(rules, c.A2, c.A1_2);
    c.fbu2 = c.fbu1 * c.area_factor;
    c.bearing_safe = c.fb1 < c.fbu1 && c.fb2 < c.fbu2;
    c.perimeter1 = 2 * (in.t1 + in.b1);
    c.perimeter2 = 2 * (in.t2 + in.b2);
    c.Pu1 = s.column1.Pu_kN;
    c.Pu2 = s.column2.Pu_kN;
    c.fy_dowel = dowel_steel_stress(rules, in.fy);
    if (!c.bearing_safe) design_dowels(rules, in, s, c);
    return c;
}

// The strip of footing under a column that carries its load across to the
// long edges (depth checks 2 and 3).
TransverseBeam design_transverse_beam(const Rules& rules, const Actions& column, double t, double b, double a,
                                      double rc_B, double d, double fcu, double fy) {
    TransverseBeam beam;
    // A short overhang joins the strip: it then runs from the footing's end to d/2 inside the column.
    if (100 * a < d / 2) {
        beam.width_rule = BeamWidthRule::ThroughOverhang;
        beam.width = a + t / 100 + d / 200;
    } else {
        beam.width_rule = BeamWidthRule::ColumnPlusDepth;
        beam.width = (t + d) / 100;
    }
    beam.pressure = column.Pu / (beam.width * rc_B);
    beam.cantilever = (rc_B - b / 100) / 2;
    beam.M = beam.pressure * (beam.cantilever * beam.cantilever) / 2;
    // Moment per metre of beam, minimum steel for the whole beam width.
    beam.As_minimum = beam_strip_minimum_steel(rules, beam.width, d);
    beam.section = design_section(rules, beam.M, 100, d, fcu, fy, beam.As_minimum);
    if (!beam.section.adequate) return beam;
    beam.As_moment = beam.section.As_flexure;
    beam.minimum_governs = beam.As_minimum > beam.As_moment;
    beam.As = beam.section.As;
    return beam;
}

CombinedFootingOutcome design_combined_footing(const CombinedFootingInput& in, const Rules& rules) {
    if (!check_combined_inputs(in)) return InputError{};
    if (!check_pc_extension(in.ex, in.pc_extension)) return PcExtensionPastEx{in.ex, in.pc_extension, 0};

    CombinedFootingResult r;
    r.sizes = size_combined_footing(rules, in);
    const CombinedFootingSizes& s = r.sizes;
    if (!footing_carries_both_columns(s)) return InputError{};

    r.longitudinal = design_longitudinal(rules, in, s);
    if (!hogging_moment_in_domain(r.longitudinal)) return InputError{};
    if (!r.longitudinal.top.adequate) return depth_stop(rules, DepthSection::Footing, r.longitudinal.top, in.tRC);
    if (!longitudinal_finite(r.longitudinal)) return InputError{};

    r.columns = check_columns(rules, in, s);
    if (!column_checks_finite(r.columns)) return InputError{};

    r.beam1 = design_transverse_beam(rules, s.column1, in.t1, in.b1, s.a1, s.rc_B, s.d, in.fcu, in.fy);
    if (!beam_in_domain(r.beam1)) return InputError{};
    if (!r.beam1.section.adequate) return depth_stop(rules, DepthSection::TransverseBeam1, r.beam1.section, in.tRC);

    r.beam2 = design_transverse_beam(rules, s.column2, in.t2, in.b2, s.a2, s.rc_B, s.d, in.fcu, in.fy);
    if (!beam_in_domain(r.beam2)) return InputError{};
    if (!r.beam2.section.adequate) return depth_stop(rules, DepthSection::TransverseBeam2, r.beam2.section, in.tRC);

    r.bars = twelve_mm_bars(r);
    if (!counts_in_range(r.bars)) return InputError{};
    return r;
}

std::optional<CombinedBarChoice> combined_bar_choice(const CombinedFootingResult& r, CombinedBarBox box,
                                                     int position) {
    if (position < 0 || position >= static_cast<int>(BarCatalogue.size())) return std::nullopt;
    double As = 0;
    switch (box) {
        case CombinedBarBox::Top: As = r.longitudinal.As_top; break;
        case CombinedBarBox::Bottom: As = r.longitudinal.As_bottom; break;
        case CombinedBarBox::Beam1: As = r.beam1.As; break;
        case CombinedBarBox::Beam2: As = r.beam2.As; break;
    }
    const double count = bars_for(As, position);
    if (!bar_count_in_range(count)) return std::nullopt;
    const double diameter = std::round(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm * 10);
    return CombinedBarChoice{diameter, count};
}

}  // namespace footing
