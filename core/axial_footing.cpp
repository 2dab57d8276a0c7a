#include "core/axial_footing.h"

#include <cmath>

#include "core/inputs.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

// The side sum of the plan grows by 0.1 m a step; past this the footing
// is absurd and the growth loop must not run on (huge loads, tiny qall).
constexpr int kMaxPlanGrowthSteps = 1000000;

bool is_result_finite(const AxialFootingResult& r) {
    return all_finite({r.A, r.L1, r.B1, r.L, r.B, r.x, r.qu, r.Mu, r.d, r.C1, r.w, r.jf, r.As_req,
                       r.V_pc, r.V_rc, r.qsu, r.qcu, r.qpu, r.qpcu, r.fb, r.fbu, r.As_dowel,
                       r.bars.per_metre, r.bars.over_L, r.bars.over_B, r.weight});
}

}  // namespace

bool check_axial_inputs(const AxialFootingInput& in) {
    return check_inputs({{in.Pw, InputRule::Positive}, {in.t, InputRule::Positive},
                         {in.b, InputRule::Positive}, {in.fcu, InputRule::Positive},
                         {in.fy, InputRule::Positive}, {in.qall, InputRule::Positive},
                         {in.t1, InputRule::Positive}, {in.tRC, InputRule::Positive},
                         {in.cover, InputRule::ZeroAllowed}});
}

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in) {
    // 1. Input check.
    if (!check_axial_inputs(in)) return AxialInputError{};

    AxialFootingResult r;
    r.t1 = in.t1;
    r.tRC = in.tRC;
    r.cover = in.cover;

    // 2.-5. PC plan on the allowable pressure, projecting equally beyond both column sides.
    r.A = RoundEven(in.Pw / (10 * in.qall), 2);
    if (!std::isfinite(r.A)) return AxialInputError{};
    const double root = std::sqrt(r.A);
    if (in.circular) {
        r.B1 = root;
        r.L1 = root;
    } else {
        r.B1 = root - (in.t - in.b) / 200;
        r.L1 = root + (in.t - in.b) / 200;
    }
    r.B1 = RoundUpTo5cm(r.B1);
    r.L1 = RoundUpTo5cm(r.L1);
    for (int step = 0; r.L1 * r.B1 < r.A; ++step) {
        if (step == kMaxPlanGrowthSteps) return AxialInputError{};
        r.L1 = r.L1 + 0.05;
        r.B1 = r.B1 + 0.05;
    }

    // 6.-7. RC plan inside the PC projection, at least the column plus the slab thickness.
    r.L = r.L1 - in.t1 / 50;
    r.B = r.B1 - in.t1 / 50;
    if (100 * r.L < in.t + in.tRC) {
        r.L = RoundUpTo5cm(in.t / 100 + in.tRC / 100);
        r.B = in.b / 100 + (r.L - in.t / 100);
        r.L1 = r.L + in.t1 / 50;
        r.B1 = r.B + in.t1 / 50;
        if (in.circular) {
            r.B = r.L;
            r.B1 = r.L1;
        }
    }
    if (!(r.L > 0) || !(r.B > 0)) return AxialInputError{};

    // 8.-15. Bending of the 1 m strip at the column face.
    r.qu = 1.5 * in.Pw / (r.L * r.B);
    r.x = (r.L - in.t / 100) / 2;
    r.Mu = r.qu * r.x * r.x / 2;
    r.d = in.tRC - in.cover;
    const SectionDesign section = design_section(r.Mu, 100, r.d, in.fcu, in.fy, 0.15 * r.d);
    r.C1 = section.depth_coefficient;
    if (!(r.Mu > 0) || !std::isfinite(r.Mu)) return AxialInputError{};  // no cantilever to design
    if (!section.adequate) return AxialDepthUnsafe{in.tRC + 5};
    r.w = section.neutral_axis_ratio;
    r.jf = section.lever_factor;
    r.As_req = section.As;

    // 16.-19. One-way shear at d/2 from the face, and the bearing limits.
    if (r.x - r.d / 200 <= 0)
        r.qsu = 0;
    else
        r.qsu = r.qu * (r.x - r.d / 200) / (r.d / 100) / 100;
    r.qcu = slab_shear_strength(in.fcu);
    const double A1 = in.circular ? in.t * in.t : in.t * in.b;
    r.fb = bearing_stress(in.Pw, A1);
    r.fbu = bearing_strength(in.fcu, bearing_area_factor(r.L * r.B, A1));

    // 20. Concrete quantities.
    r.V_pc = RoundEven(in.t1 * (r.B1 * r.L1) / 100, 3);
    r.V_rc = RoundEven(in.tRC * (r.B * r.L) / 100, 3);

    // 21.-22. Punching on the perimeter at d/2 from the column face.
    if (r.x - r.d / 200 <= 0) {
        r.qpu = 0;
    } else {
        double Ap = 0;
        double p = 0;
        if (in.circular) {
            const double radius = (in.t + r.d) / 2;
            Ap = 22 * radius * radius / 7;
            p = 44 * radius / 7;
        } else {
            Ap = (in.t + r.d) * (in.b + r.d);
            p = 2 * ((in.t + r.d) + (in.b + r.d));
        }
        r.qpu = 10 * (1.5 * in.Pw - r.qu * Ap / 10000) / (p * r.d / 10000) / 1000;
    }
    r.qpcu = punching_strength(in.t, in.b, in.fcu, in.circular);

    // 23. Dowels when the column bearing fails.
    r.bearing_safe = r.fb < r.fbu;
    if (!r.bearing_safe) {
        r.As_dowel = dowel_steel(in.Pw, r.fbu, A1, in.fy);
        if (r.As_dowel < dowel_minimum(A1)) r.As_dowel = dowel_minimum(A1);
    }

    // 24.-25. 12 mm bars both ways and the weight of the mesh.
    r.bars = footing_bar_counts(r.As_req, 0, r.L, r.B, in.cover);
    r.weight = steel_weight(bar_area(BarCatalogue[0].diameter_cm), r.bars, r.L, r.B, in.cover, in.tRC);

    if (!is_result_finite(r)) return AxialInputError{};
    return r;
}

const char* shear_verdict(const AxialFootingResult& r) {
    return r.qsu < r.qcu ? "shear stress is safe " : "shear stress is unsafe ";
}

const char* punching_verdict(const AxialFootingResult& r) {
    return r.qpu < r.qpcu ? "punch stress is safe" : "punch stress is unsafe";
}

std::string bearing_verdict(const AxialFootingResult& r) {
    if (r.bearing_safe) return "bearing stress is safe";
    return "As dowel  " + PlainNumber(r.As_dowel) + "cm2";
}

}  // namespace footing
