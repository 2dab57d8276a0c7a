#pragma once
// Actions: the forces a footing carries from one column (or one soil
// reaction), at service and factored to the ultimate limit state. Every
// design takes its factored forces from here, so the way service loads are
// combined is written in one function.
#include "core/rules.h"

namespace footing {

struct Actions {
    double P = 0;   // ton, service (working) load
    double M = 0;   // ton.m, service moment (0 where the design takes none)
    double Pu = 0;  // ton, ultimate load
    double Mu = 0;  // ton.m, ultimate moment
    // Pu in the units the column checks write it in. Each is scaled before it
    // is factored, as those checks have always formed it, so that it is one
    // rounding away from the service load and every printed digit holds.
    double Pu_kN = 0;  // kN, one ton as 10 kN
    double Pu_hN = 0;  // 100 N: over an area in cm2 (100 mm2 each) a stress in N/mm2
    double Pu_N = 0;   // N, one ton as 10000 N
};

// The actions of a service load P (ton) with its moment M (ton.m) under the
// rules' load factor.
Actions form_actions(const Rules& rules, double P, double M = 0);

}  // namespace footing
