#include "core/axial_footing.h"

#include <cmath>
#include <optional>

#include "core/inputs.h"
#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

bool is_result_finite(const AxialFootingResult& r) {
    return all_finite({r.A, r.L1, r.B1, r.L, r.B, r.x, r.qu, r.Mu, r.d, r.C1, r.w, r.jf, r.As_req,
                       r.V_pc, r.V_rc, r.qsu, r.qcu, r.qpu, r.qpcu, r.fb, r.fbu, r.As_dowel,
                       r.bars.per_metre, r.bars.over_L, r.bars.over_B, r.weight});
}

// Every input greater than 0, the cover 0 or greater, none infinite.
bool check_axial_inputs(const AxialFootingInput& in) {
    return check_inputs({{in.Pw, InputRule::Positive}, {in.t, InputRule::Positive},
                         {in.b, InputRule::Positive}, {in.fcu, InputRule::Positive},
                         {in.fy, InputRule::Positive}, {in.qall, InputRule::Positive},
                         {in.t1, InputRule::Positive}, {in.tRC, InputRule::Positive},
                         {in.cover, InputRule::ZeroAllowed}});
}

}  // namespace

AxialFootingOutcome design_axial_footing(const AxialFootingInput& in) {
    // 1. Input check.
    if (!check_axial_inputs(in)) return AxialInputError{};

    AxialFootingResult r;
    r.t1 = in.t1;
    r.tRC = in.tRC;
    r.cover = in.cover;

    // 2.-5. PC plan on the allowable pressure, projecting equally beyond both column sides.
    const std::optional<PcPlan> plan = pc_plan_on_allowable_pressure(in.Pw, in.qall, in.t, in.b, in.circular);
    if (!plan) return AxialInputError{};
    r.A = plan->A;
    r.L1 = plan->L1;
    r.B1 = plan->B1;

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
    r.Mu = r.qu * (r.x * r.x) / 2;
    r.d = in.tRC - in.cover;
    const SectionDesign section = design_section(r.Mu, 100, r.d, in.fcu, in.fy, 0.15 * r.d);
    r.C1 = section.depth_coefficient;
    if (!(r.Mu > 0) || !std::isfinite(r.Mu)) return AxialInputError{};  // no cantilever to design
    if (!section.adequate) return AxialDepthUnsafe{in.tRC + 5};
    r.w = section.neutral_axis_ratio;
    r.jf = section.lever_factor;
    r.As_req = section.As;

    // 16.-19. One-way shear at d/2 from the face, and the bearing limits.
    r.qsu = uniform_shear_stress(r.qu, r.x, r.d);
    r.qcu = slab_shear_strength(in.fcu);
    const ColumnBearing bearing = column_bearing(in.Pw, in.t, in.b, in.circular, r.L, r.B, in.fcu, in.fy);
    r.fb = bearing.fb;
    r.fbu = bearing.fbu;

    // 20. Concrete quantities.
    r.V_pc = RoundEven(in.t1 * (r.B1 * r.L1) / 100, 3);
    r.V_rc = RoundEven(in.tRC * (r.B * r.L) / 100, 3);

    // 21.-22. Punching on the perimeter at d/2 from the column face.
    r.qpu = punching_stress(in.Pw, r.qu, r.x, in.t, in.b, r.d, in.circular, PunchingLoadOrder::AreaFirst);
    r.qpcu = punching_strength(in.t, in.b, in.fcu, in.circular);

    // 23. Dowels when the column bearing fails.
    r.bearing_safe = bearing.safe;
    r.As_dowel = bearing.As_dowel;

    // 24.-25. 12 mm bars both ways and the weight of the mesh.
    r.bars = footing_bar_counts(r.As_req, 0, r.L, r.B, in.cover);
    r.weight = steel_weight(bar_area(BarCatalogue[0].diameter_cm), r.bars, r.L, r.B, in.cover, in.tRC);

    if (!is_result_finite(r)) return AxialInputError{};
    // The 12 mm bar gives the largest counts, so every later bar choice fits too.
    if (!bar_count_in_range(r.bars.per_metre) || !bar_count_in_range(r.bars.over_L) ||
        !bar_count_in_range(r.bars.over_B))
        return AxialInputError{};
    return r;
}

const char* shear_verdict(const AxialFootingResult& r) { return shear_verdict(r.qsu, r.qcu); }

const char* punching_verdict(const AxialFootingResult& r) { return punching_verdict(r.qpu, r.qpcu); }

std::string bearing_verdict(const AxialFootingResult& r) {
    return bearing_verdict(ColumnBearing{0, r.fb, r.fbu, r.bearing_safe, r.As_dowel});
}

}  // namespace footing
