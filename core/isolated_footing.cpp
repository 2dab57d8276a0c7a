#include "core/isolated_footing.h"

#include <cmath>

#include "core/numbers.h"
#include "core/section.h"

namespace footing {

std::optional<PcPlan> pc_plan_on_allowable_pressure(double Pw, double qall, double t, double b, bool circular) {
    PcPlan plan;
    plan.A = RoundEven(Pw / (10 * qall), 2);
    if (!std::isfinite(plan.A)) return std::nullopt;
    const double root = std::sqrt(plan.A);
    if (circular) {
        plan.B1 = root;
        plan.L1 = root;
    } else {
        plan.B1 = root - (t - b) / 200;
        plan.L1 = root + (t - b) / 200;
    }
    plan.B1 = RoundUpTo5cm(plan.B1);
    plan.L1 = RoundUpTo5cm(plan.L1);
    for (int step = 0; plan.L1 * plan.B1 < plan.A; ++step) {
        if (step == kMaxPlanSteps) return std::nullopt;
        plan.L1 = plan.L1 + 0.05;
        plan.B1 = plan.B1 + 0.05;
    }
    return plan;
}

double uniform_shear_stress(double q, double x, double d) {
    if (x - d / 200 <= 0) return 0;
    return q * (x - d / 200) / (d / 100) / 100;
}

double punching_stress(double Pw, double q, double x, double t, double b, double d, bool circular,
                       PunchingLoadOrder order) {
    if (x - d / 200 <= 0) return 0;
    double soil_load = 0;  // q over the area inside the perimeter, in ton * 10000
    double p = 0;
    if (circular) {
        const double radius = (t + d) / 2;
        soil_load = q * (22 * (radius * radius) / 7);
        p = 44 * radius / 7;
    } else {
        soil_load = order == PunchingLoadOrder::AreaFirst ? q * ((t + d) * (b + d)) : q * (t + d) * (b + d);
        p = 2 * ((t + d) + (b + d));
    }
    return 10 * (1.5 * Pw - soil_load / 10000) / (p * d / 10000) / 1000;
}

ColumnBearing column_bearing(double Pw, double t, double b, bool circular, double L, double B, double fcu,
                             double fy) {
    ColumnBearing bearing;
    bearing.A1 = circular ? t * t : t * b;
    bearing.fb = bearing_stress(Pw, bearing.A1);
    bearing.fbu = bearing_strength(fcu, bearing_area_factor(L * B, bearing.A1));
    bearing.safe = bearing.fb < bearing.fbu;
    if (!bearing.safe) {
        bearing.As_dowel = dowel_steel(Pw, bearing.fbu, bearing.A1, fy);
        if (bearing.As_dowel < dowel_minimum(bearing.A1)) bearing.As_dowel = dowel_minimum(bearing.A1);
    }
    return bearing;
}

const char* shear_verdict(double qsu, double qcu) {
    return qsu < qcu ? "shear stress is safe " : "shear stress is unsafe ";
}

const char* punching_verdict(double qpu, double qpcu) {
    return qpu < qpcu ? "punch stress is safe" : "punch stress is unsafe";
}

std::string bearing_verdict(const ColumnBearing& bearing) {
    if (bearing.safe) return "bearing stress is safe";
    return "As dowel  " + PlainNumber(bearing.As_dowel) + "cm2";
}

}  // namespace footing
