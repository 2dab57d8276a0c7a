// Strap footing: the input check, the soil reactions and the plan sizes of
// the exterior footing (1) and the interior footing (2).
#include <cmath>
#include <initializer_list>

#include "core/inputs.h"
#include "core/numbers.h"
#include "core/strap_steps.h"

namespace footing {
namespace {

// Plan sides, cantilevers and pressures must be real, positive lengths and
// loads before anything is divided by them or designed from them.
bool finite_positive(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v) || !(v > 0)) return false;
    return true;
}

// The area loop only makes up the shortfall left by rounding the sides down
// a fraction of a centimetre; it needs a handful of passes for any real
// footing. Far more means sides so large that 5 cm no longer counts.
constexpr int kAreaLoopLimit = 100000;

}  // namespace

bool check_strap_inputs(const StrapFootingInput& in) {
    constexpr InputRule positive = InputRule::Positive;
    return check_inputs({
        {in.P1, positive}, {in.t1, positive}, {in.b1, positive},
        {in.P2, positive}, {in.t2, positive}, {in.b2, positive},
        {in.fy, positive}, {in.fy_stirrups, positive}, {in.qall, positive},
        {in.fcu, positive}, {in.spacing, positive}, {in.strap_thickness, positive},
        {in.strap_width, positive}, {in.footing1_thickness, positive},
        {in.footing2_thickness, positive}, {in.pc_extension, positive},
        {in.eccentricity, positive}, {in.cover, InputRule::ZeroAllowed},
    });
}

double strap_clear_length(const StrapFootingInput& in, const ExteriorFootingSizes& sizes1,
                          const InteriorFootingSizes& sizes2) {
    return in.spacing - sizes2.rc_L / 2 - (sizes1.rc_L - in.t1 / 200);
}

bool footing_shorter_than_column(double rc_L, double rc_B, double column_t, double column_b) {
    return rc_L < column_t / 100 || rc_B < column_b / 100;
}

// Soil reactions: the strap balances column 1's eccentric load, so footing 1
// takes P1 times the lever spacing/(spacing - e) and footing 2 the rest.
std::optional<StrapReactions> strap_reactions(const Rules& rules, const StrapFootingInput& in) {
    // Footing 1 centred beyond the column spacing has no balancing strap.
    if (!(in.eccentricity / 100 < in.spacing)) return std::nullopt;
    StrapReactions r;
    r.R1_exact = in.P1 * in.spacing / (in.spacing - in.eccentricity / 100);
    r.R1 = RoundEven(r.R1_exact, 2);
    r.R2 = (in.P1 + in.P2) - r.R1;
    if (!finite_positive({r.R1, r.R2})) return std::nullopt;
    r.column1 = form_actions(rules, in.P1);
    r.column2 = form_actions(rules, in.P2);
    r.footing1 = form_actions(rules, r.R1);
    r.footing2 = form_actions(rules, r.R2);
    return r;
}

// Footing 1 on the allowable pressure, its length fixed by the eccentricity,
// held to a least width of column b1 plus the footing thickness.
std::optional<ExteriorFootingSizes> size_exterior_footing(const StrapFootingInput& in, const StrapReactions& r) {
    ExteriorFootingSizes s;
    s.pc_L_required = 2 * (in.eccentricity + in.t1 / 2) / 100;
    s.pc_L = RoundUpTo5cm(s.pc_L_required);
    if (!finite_positive({s.pc_L})) return std::nullopt;
    s.pc_B_required = r.R1 / (10 * in.qall * s.pc_L);
    s.pc_B_rounded = RoundUpTo5cm(s.pc_B_required);
    s.rc_L = s.pc_L;
    s.rc_B_from_pc = s.pc_B_rounded - in.pc_extension / 50;
    s.pc_B = s.pc_B_rounded;
    s.rc_B = s.rc_B_from_pc;
    s.minimum_B = in.b1 + in.footing1_thickness;
    s.minimum_B_governs = 100 * s.rc_B < s.minimum_B;
    if (s.minimum_B_governs) {
        s.rc_B = RoundUpTo5cm(s.minimum_B / 100);
        s.pc_B = s.rc_B + in.pc_extension / 50;
    }
    if (footing_shorter_than_column(s.rc_L, s.rc_B, in.t1, in.b1)) return std::nullopt;
    s.pc_t = in.pc_extension / 100;
    s.rc_t = in.footing1_thickness / 100;
    s.cantilever = (s.rc_B - in.b1 / 100) / 2;
    s.qu = r.footing1.Pu / (s.rc_L * s.rc_B);
    if (!finite_positive({s.pc_B, s.rc_B, s.cantilever, s.qu})) return std::nullopt;
    return s;
}

// Footing 2 centred under column 2 on the allowable pressure, its sides
// differing by the column's so the projections are equal both ways, held to
// a least length of column t2 plus the footing thickness.
std::optional<InteriorFootingSizes> size_interior_footing(const Rules& rules, const StrapFootingInput& in, const StrapReactions& r) {
    InteriorFootingSizes s;
    s.area_required = r.R2 / (10 * in.qall);
    s.area = RoundEven(s.area_required, 2);
    if (!finite_positive({s.area})) return std::nullopt;

    const double root = std::sqrt(s.area);
    s.pc_B_required = root - (in.t2 - in.b2) / 200;
    s.pc_L_required = root + (in.t2 - in.b2) / 200;
    s.pc_B_rounded = RoundUpTo5cm(s.pc_B_required);
    s.pc_L_rounded = RoundUpTo5cm(s.pc_L_required);
    s.pc_L = s.pc_L_rounded;
    s.pc_B = s.pc_B_rounded;
    // Rounding drops fractions of a centimetre, so the plan can fall short of
    // the area; a column much longer one way than the footing is wide can even
    // leave one side at or below 0. Both sides grow together until it holds.
    for (; s.pc_L * s.pc_B < s.area; ++s.area_steps) {
        if (s.area_steps == kAreaLoopLimit) return std::nullopt;
        s.pc_L += rules.plan_step;
        s.pc_B += rules.plan_step;
    }
    s.pc_L_grown = s.pc_L;
    s.pc_B_grown = s.pc_B;
    s.rc_L_from_pc = s.pc_L_grown - in.pc_extension / 50;
    s.rc_B_from_pc = s.pc_B_grown - in.pc_extension / 50;
    s.rc_L = s.rc_L_from_pc;
    s.rc_B = s.rc_B_from_pc;
    s.minimum_L = in.t2 + in.footing2_thickness;
    s.minimum_L_governs = 100 * s.rc_L < s.minimum_L;
    if (s.minimum_L_governs) {
        s.rc_L = RoundUpTo5cm(in.t2 / 100 + in.footing2_thickness / 100);
        s.rc_B = s.rc_L - in.t2 / 100 + in.b2 / 100;
        s.pc_L = s.rc_L + in.pc_extension / 50;
        s.pc_B = s.rc_B + in.pc_extension / 50;
    }
    if (footing_shorter_than_column(s.rc_L, s.rc_B, in.t2, in.b2)) return std::nullopt;
    s.pc_t = in.pc_extension / 100;
    s.rc_t = in.footing2_thickness / 100;
    s.cantilever = (s.rc_B - in.b2 / 100) / 2;
    s.qu = r.footing2.Pu / (s.rc_L * s.rc_B);
    if (!finite_positive({s.rc_L, s.rc_B, s.pc_L, s.pc_B, s.cantilever, s.qu})) return std::nullopt;
    return s;
}

}  // namespace footing
