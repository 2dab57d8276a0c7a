#pragma once
// The steps the three isolated footings share: the PC blinding sized on the
// allowable pressure, the one-way shear and punching stresses under a
// uniform pressure, the column bearing with its dowels, and the verdict texts.
#include <optional>
#include <string>

namespace footing {

// The prompt of a failed depth check; the RC thickness is then raised by 5 cm.
inline constexpr const char* kDepthUnsafe = "depth is unsafe , please increase depth and redesign";

// A plan grows or shrinks in fixed steps; past this many the footing is
// absurd (a huge load on a tiny allowable pressure) and the run must stop
// as an input error rather than loop on.
inline constexpr int kMaxPlanSteps = 1000000;

struct PcPlan {
    double A = 0;   // m2, required plan area
    double L1 = 0;  // m
    double B1 = 0;  // m
};

// A = RoundEven(Pw/(10*qall), 2); sides projecting equally beyond both
// column faces, raised to 5 cm steps, then both grown until they carry A.
// Empty when the area is not a number or the growth does not end.
std::optional<PcPlan> pc_plan_on_allowable_pressure(double Pw, double qall, double t, double b, bool circular);

// Shear stress (N/mm2) at d/2 from the column face under a uniform pressure
// q (ton/m2) on a cantilever x (m); 0 when that section lies beyond the edge.
double uniform_shear_stress(double q, double x, double d);

// How a rectangular column's soil load inside the punching perimeter is
// multiplied out: the axial footing takes q times the finished area
// (t + d)(b + d); the load-and-moment footings write q*(t + d)*(b + d) left
// to right. The last digit can decide the verdict against the strength.
enum class PunchingLoadOrder { AreaFirst, LeftToRight };

// Punching stress (N/mm2) on the perimeter at d/2 from the column faces:
// the factored load less the pressure q inside that perimeter; 0 when the
// perimeter reaches past the edge of a cantilever x.
double punching_stress(double Pw, double q, double x, double t, double b, double d, bool circular,
                       PunchingLoadOrder order);

struct ColumnBearing {
    double A1 = 0;        // cm2, t*b, or t*t for a circular column
    double fb = 0;        // N/mm2
    double fbu = 0;       // N/mm2
    bool safe = false;    // fb < fbu
    double As_dowel = 0;  // cm2, only when not safe; not below the minimum
};

ColumnBearing column_bearing(double Pw, double t, double b, bool circular, double L, double B, double fcu,
                             double fy);

const char* shear_verdict(double qsu, double qcu);
const char* punching_verdict(double qpu, double qpcu);
std::string bearing_verdict(const ColumnBearing& bearing);

}  // namespace footing
