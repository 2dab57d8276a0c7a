#include "core/strap_sizing.h"

#include <cmath>
#include <initializer_list>

#include "core/inputs.h"
#include "core/numbers.h"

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
        {in.fy, positive}, {in.fy_stirrups, positive}, {in.q_all, positive},
        {in.fcu, positive}, {in.spacing, positive}, {in.strap_thickness, positive},
        {in.strap_width, positive}, {in.footing1_thickness, positive},
        {in.footing2_thickness, positive}, {in.pc_extension, positive},
        {in.eccentricity, positive}, {in.cover, InputRule::ZeroAllowed},
    });
}

std::optional<StrapFootingSizes> size_reactions_and_footing1(const StrapFootingInput& in) {
    // Footing 1 centred beyond the column spacing has no balancing strap.
    if (!(in.eccentricity / 100 < in.spacing)) return std::nullopt;

    StrapFootingSizes s;
    s.R1 = RoundEven(in.P1 * in.spacing / (in.spacing - in.eccentricity / 100), 2);
    s.R2 = (in.P1 + in.P2) - s.R1;
    if (!finite_positive({s.R1, s.R2})) return std::nullopt;

    // Footing 1 reaches from the outer face of column 1 to twice the distance
    // of its centre; the PC projects only across the strap.
    s.pc1_L = RoundUpTo5cm(2 * (in.eccentricity + in.t1 / 2) / 100);
    if (!finite_positive({s.pc1_L})) return std::nullopt;
    s.pc1_B = RoundUpTo5cm(s.R1 / (10 * in.q_all * s.pc1_L));
    s.rc1_L = s.pc1_L;
    s.rc1_B = s.pc1_B - in.pc_extension / 50;
    if (100 * s.rc1_B < in.b1 + in.footing1_thickness) {
        s.rc1_B = RoundUpTo5cm((in.b1 + in.footing1_thickness) / 100);
        s.pc1_B = s.rc1_B + in.pc_extension / 50;
    }
    s.cant1 = (s.rc1_B - in.b1 / 100) / 2;
    s.qu1 = 1.5 * s.R1 / (s.rc1_L * s.rc1_B);
    if (!finite_positive({s.pc1_B, s.rc1_B, s.cant1, s.qu1})) return std::nullopt;
    return s;
}

std::optional<StrapFootingSizes> size_footing2(const StrapFootingInput& in, StrapFootingSizes s) {
    s.area2 = RoundEven(s.R2 / (10 * in.q_all), 2);
    if (!finite_positive({s.area2})) return std::nullopt;

    // Sides differing by the difference of the column sides give equal
    // projections beyond column 2 both ways.
    const double root = std::sqrt(s.area2);
    s.pc2_B = RoundUpTo5cm(root - (in.t2 - in.b2) / 200);
    s.pc2_L = RoundUpTo5cm(root + (in.t2 - in.b2) / 200);
    // A column much longer one way than the footing is wide can leave one
    // rounded side at or below 0; the area loop grows it to a real side.
    for (int pass = 0; s.pc2_L * s.pc2_B < s.area2; ++pass) {
        if (pass == kAreaLoopLimit) return std::nullopt;
        s.pc2_L += 0.05;
        s.pc2_B += 0.05;
    }
    s.rc2_L = s.pc2_L - in.pc_extension / 50;
    s.rc2_B = s.pc2_B - in.pc_extension / 50;
    if (100 * s.rc2_L < in.t2 + in.footing2_thickness) {
        s.rc2_L = RoundUpTo5cm(in.t2 / 100 + in.footing2_thickness / 100);
        s.rc2_B = s.rc2_L - in.t2 / 100 + in.b2 / 100;
        s.pc2_L = s.rc2_L + in.pc_extension / 50;
        s.pc2_B = s.rc2_B + in.pc_extension / 50;
    }
    s.cant2 = (s.rc2_B - in.b2 / 100) / 2;
    s.qu2 = 1.5 * s.R2 / (s.rc2_L * s.rc2_B);
    if (!finite_positive({s.rc2_L, s.rc2_B, s.pc2_L, s.pc2_B, s.cant2, s.qu2})) return std::nullopt;
    return s;
}

std::optional<StrapFootingSizes> size_strap_footings(const StrapFootingInput& in) {
    const std::optional<StrapFootingSizes> first = size_reactions_and_footing1(in);
    if (!first) return std::nullopt;
    return size_footing2(in, *first);
}

}  // namespace footing
