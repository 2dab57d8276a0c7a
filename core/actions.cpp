/*
 * Forms a footing's service and factored actions from one service load and its moment.
 */
#include "core/actions.h"

namespace footing {

Actions form_actions(const Rules& rules, double P, double M) {
    const double factor = rules.load_factor;
    Actions a;
    a.P = P;
    a.M = M;
    a.Pu = factor * P;
    a.Mu = factor * M;
    // Example: P = 20 ton under a factor of 1.5 gives Pu = 30 ton and Pu_kN = 300.
    a.Pu_kN = 10 * factor * P;
    a.Pu_hN = 100 * factor * P;
    a.Pu_N = 10000 * factor * P;
    return a;
}

}  // namespace footing
