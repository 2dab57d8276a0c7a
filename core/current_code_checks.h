#pragma once
// The current code's checks (the 2007 Egyptian code, ecp2007_rules()) of a
// run designed under other rules, on its geometry and steel as they stand:
// nothing is re-sized. Each check compares the run's demand with what the
// current code allows: the slab shear and punching strengths, the ductility
// limit of c/d, the slab minimum steel against the bars given, the strap's
// shear limit, the bearing with the dowels the run gives (at fy/gamma_s),
// and the strap footings' punching and bearing at their columns.
//
//   const DesignChecks ecp = current_code_checks(in, classic_result, bar_position);
//   check_verdict(ecp).adequate  // would the current code accept this design?
#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/design_checks.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"

namespace footing {

// `position` is the bar catalogue entry (0..5) the steel is given in (the
// strap's: footing 1's and footing 2's).
DesignChecks current_code_checks(const AxialFootingInput& in, const AxialFootingResult& r, int position);
DesignChecks current_code_checks(const MomentFootingInput& in, const MomentFootingResult& r, int position);
DesignChecks current_code_checks(const StrapFootingInput& in, const StrapFootingResult& r, int footing1, int footing2);
DesignChecks current_code_checks(const CombinedFootingInput& in, const CombinedFootingResult& r, int position);

}  // namespace footing
