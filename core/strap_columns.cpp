#include <algorithm>

#include "core/strap_footing.h"

namespace footing {
namespace {

// Punching round an edge column whose outer face is the footing's end: the
// perimeter at d/2 runs t + d/2 along the footing on two sides and b + d
// across it on one (cm). q in ton/m2, stresses N/mm2.
// The perimeter past the footing's sides or far end carries no punching.
Punching edge_column_punching(const Rules& rules, const Actions& column, double q, double t, double b, double d, double fcu,
                              double footing_L, double cantilever) {
    Punching punching;
    const double along = t + d / 2;
    const double across = b + d;
    punching.section_beyond_edge = cantilever - d / 200 <= 0 || footing_L - along / 100 <= 0;
    if (!punching.section_beyond_edge) {
        punching.Ap = along * across;
        punching.p = 2 * along + across;
        punching.Vp = column.Pu - q * punching.Ap / 10000;
        punching.qpu = 10 * punching.Vp / (punching.p * d / 10000) / 1000;  // kN over mm2
    }
    punching.strength = punching_strength_of(rules, t, b, fcu, false, d, punching.p, PunchingSides::Three);
    punching.qpcu = punching.strength.qpcu;
    punching.safe = punching.qpu < punching.qpcu;
    return punching;
}

}  // namespace

bool StrapColumnChecks::finite() const {
    return punching1.finite() && punching2.finite() && bearing1.finite() && bearing2.finite();
}

// Punching and bearing at both columns, on the footings as designed.
StrapColumnChecks strap_column_checks(const Rules& rules, const StrapFootingInput& in, const StrapFootings& f) {
    const ExteriorFootingSizes& s1 = f.sizes1;
    const InteriorFootingSizes& s2 = f.sizes2;
    const StrapReactions& loads = f.reactions;
    StrapColumnChecks c;
    c.punching1 =
        edge_column_punching(rules, loads.column1, s1.qu, in.t1, in.b1, f.strip1.d, in.fcu, s1.rc_L, s1.cantilever);
    // The shorter projection beyond column 2 decides whether its perimeter lies on the footing.
    const double x2 = std::min((s2.rc_L - in.t2 / 100) / 2, s2.cantilever);
    c.punching2 = punching_check(rules, loads.column2, s2.qu, x2, in.t2, in.b2, f.strip2.d, in.fcu, false,
                                 PunchingLoadOrder::AreaFirst);
    // At the footing's end the concrete round column 1 spreads no load: A2 = A1.
    c.bearing1 = column_bearing(rules, loads.column1, in.t1, in.b1, false, in.t1 / 100, in.b1 / 100, in.fcu, in.fy);
    c.bearing2 = column_bearing(rules, loads.column2, in.t2, in.b2, false, s2.rc_L, s2.rc_B, in.fcu, in.fy);
    return c;
}

}  // namespace footing
