#include "core/combined_footing.h"

#include "core/inputs.h"
#include "core/numbers.h"

namespace footing {

bool check_combined_inputs(const CombinedFootingInput& in) {
    using enum InputRule;
    return check_inputs({{in.P1, Positive}, {in.t1, Positive}, {in.b1, Positive},
                         {in.P2, Positive}, {in.t2, Positive}, {in.b2, Positive},
                         {in.fy, Positive}, {in.q_all, Positive}, {in.fcu, Positive},
                         {in.spacing, Positive}, {in.thickness, Positive},
                         {in.pc_extension, Positive}, {in.ex, ZeroAllowed},
                         {in.cover, ZeroAllowed}});
}

bool check_pc_extension(double ex, double pc_extension) { return ex == 0 || ex - pc_extension >= 0; }

CombinedFootingSizes size_combined_footing(const CombinedFootingInput& in) {
    CombinedFootingSizes s;
    s.R = in.P1 + in.P2;
    s.x_bar = RoundEven(in.P2 * in.spacing / s.R, 2);
    // The PC reaches from its end beyond column 1 to twice the distance to the resultant.
    s.pc_L = 2 * (100 * s.x_bar + in.t1 / 2 + in.ex) / 100;
    s.pc_L = RoundUpTo5cm(s.pc_L);
    s.pc_B = RoundUpTo5cm(s.R / (10 * in.q_all * s.pc_L));
    // With ex = 0 the footing is flush with column 1 and the PC projects at the far end only.
    s.rc_L = in.ex == 0 ? s.pc_L : s.pc_L - in.pc_extension / 50;
    s.rc_B = s.pc_B - in.pc_extension / 50;
    // Each column needs its breadth plus the slab depth plus 10 cm across the footing.
    if (100 * s.rc_B < in.b1 + in.thickness + 10) {
        s.rc_B = RoundUpTo5cm((in.b1 + in.thickness + 10) / 100);
        s.pc_B = s.rc_B + in.pc_extension / 50;
    }
    if (100 * s.rc_B < in.b2 + in.thickness + 10) {
        s.rc_B = RoundUpTo5cm((in.b2 + in.thickness + 10) / 100);
        s.pc_B = s.rc_B + in.pc_extension / 50;
    }
    s.qu = 1.5 * s.R / (s.rc_B * s.rc_L);
    s.wu = s.qu * s.rc_B;
    s.x0 = 1.5 * in.P1 / s.wu;
    s.a1 = in.ex == 0 ? 0 : (in.ex - in.pc_extension) / 100;
    s.a2_inner = s.rc_L - s.a1 - in.t1 / 200 - in.spacing + in.t2 / 200;
    s.a2 = s.a2_inner - in.t2 / 100;
    s.d = in.thickness - in.cover;
    return s;
}

bool combined_sizes_in_domain(const CombinedFootingSizes& s) {
    if (!all_finite({s.R, s.x_bar, s.pc_L, s.pc_B, s.rc_L, s.rc_B, s.qu, s.wu, s.x0, s.a1,
                     s.a2_inner, s.a2, s.d}))
        return false;
    // A footing flush with column 2's outer face comes out of the subtractions
    // of a2 a few 1e-17 m either side of 0; only a real shortfall is refused.
    constexpr double kFlushTolerance = 1e-9;  // m
    return s.pc_L > 0 && s.pc_B > 0 && s.rc_L > 0 && s.rc_B > 0 && s.qu > 0 && s.a1 >= 0 &&
           s.a2 >= -kFlushTolerance;
}

LongitudinalDesign design_longitudinal(const CombinedFootingInput& in, const CombinedFootingSizes& s) {
    LongitudinalDesign lon;
    lon.M_top = 1.5 * in.P1 * (s.x0 - s.a1 - in.t1 / 200) - s.wu * (s.x0 * s.x0) / 2;
    lon.top = design_section(lon.M_top, 100 * s.rc_B, s.d, in.fcu, in.fy, 0.0015 * (100 * s.rc_B) * s.d);
    if (!lon.top.adequate) return lon;
    lon.As_top = lon.top.As / s.rc_B;
    lon.M_bottom = s.wu * (s.a2_inner * s.a2_inner) / 2 - 1.5 * in.P2 * in.t2 / 200;
    // The bottom steel follows the top steel in the ratio of the moments, with
    // the slab minimum as floor (also for a negative M_bottom).
    lon.As_bottom = lon.As_top * lon.M_bottom / lon.M_top;
    if (0.15 * s.d > lon.As_bottom) lon.As_bottom = 0.15 * s.d;
    lon.Qu = 1.5 * in.P2 - s.wu * (s.a2_inner + s.d / 200);
    // ton over m2, divided by 100: N/mm2 with one ton taken as 10 kN.
    lon.shear_stress = (lon.Qu / (s.rc_B * s.d / 100)) / 100;
    lon.qcu = slab_shear_strength(in.fcu);
    lon.shear_safe = lon.shear_stress < lon.qcu;
    lon.As_transverse = 0.15 * s.d;
    return lon;
}

namespace {

struct Punching {
    double qp = 0;
    double qpcu = 0;
};

// The end of the footing cuts the critical perimeter at d/2 from the column
// unless the overhang a reaches beyond it; equality keeps three sides.
Punching punching_at(double P, double t, double b, double a, double fcu, const CombinedFootingSizes& s) {
    const double d = s.d;
    const double s_interior = (t + d) / 100;
    const double s_edge = a + t / 100 + d / 200;
    double side = 0;
    double bo = 0;
    if (s_edge > s_interior) {
        side = s_interior;
        bo = 2 * side + 2 * (b + d) / 100;
    } else {
        side = s_edge;
        bo = 2 * side + (b + d) / 100;
    }
    const double Ap = side * (b + d) / 100;
    const double Qp = 1.5 * P - s.qu * Ap;
    Punching result;
    result.qp = (Qp / (bo * d / 100)) / 100;
    result.qpcu = punching_strength(t, b, fcu, false);
    return result;
}

}  // namespace

ColumnChecks check_columns(const CombinedFootingInput& in, const CombinedFootingSizes& s) {
    ColumnChecks c;
    const Punching p1 = punching_at(in.P1, in.t1, in.b1, s.a1, in.fcu, s);
    const Punching p2 = punching_at(in.P2, in.t2, in.b2, s.a2, in.fcu, s);
    c.qp1 = p1.qp;
    c.qpcu1 = p1.qpcu;
    c.qp2 = p2.qp;
    c.qpcu2 = p2.qpcu;
    c.punch_safe = c.qp1 < c.qpcu1 && c.qp2 < c.qpcu2;

    c.fb1 = bearing_stress(in.P1, in.b1 * in.t1);
    c.fbu1 = bearing_strength(in.fcu, 1);  // column 1 sits at the end: no enlargement
    c.fb2 = bearing_stress(in.P2, in.b2 * in.t2);
    double A2 = (in.b2 + 4 * s.d) * (in.t2 + 4 * s.d) / 10000;
    if (s.rc_B * s.rc_B < A2) A2 = s.rc_B * s.rc_B;
    const double r = bearing_area_factor(A2, in.b2 * in.t2);
    c.fbu2 = c.fbu1 * r;
    c.bearing_safe = c.fb1 < c.fbu1 && c.fb2 < c.fbu2;
    if (c.bearing_safe) return c;

    // One dowel area serves both columns: the larger demand, at least the larger minimum.
    const double D1 = dowel_steel(in.P1, c.fbu1, in.b1 * in.t1, in.fy);
    const double D2 = dowel_steel(in.P2, c.fbu2, in.b2 * in.t2, in.fy);
    const double D = D1 > D2 ? D1 : D2;
    const double m1 = dowel_minimum(in.b1 * in.t1);
    const double m2 = dowel_minimum(in.b2 * in.t2);
    const double m = m1 > m2 ? m1 : m2;
    c.dowel_area = m > D ? m : D;
    return c;
}

TransverseBeam design_transverse_beam(double P, double t, double b, double a, double rc_B, double d,
                                      double fcu, double fy) {
    TransverseBeam beam;
    // A short overhang joins the strip: it then runs from the footing's end to d/2 inside the column.
    beam.width = 100 * a < d / 2 ? a + t / 100 + d / 200 : (t + d) / 100;
    beam.pressure = 1.5 * P / (beam.width * rc_B);
    beam.cantilever = (rc_B - b / 100) / 2;
    beam.M = beam.pressure * (beam.cantilever * beam.cantilever) / 2;
    // Moment per metre of beam, minimum steel for the whole beam width.
    beam.section = design_section(beam.M, 100, d, fcu, fy, 0.15 * beam.width * d);
    if (beam.section.adequate) beam.As = beam.section.As;
    return beam;
}

}  // namespace footing
