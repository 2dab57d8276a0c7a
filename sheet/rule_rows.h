#pragma once
// The rows of a sheet whose formula depends on the rule set the design ran
// under: each writes the formula and the numbers put into it from the
// `Rules` record, so a sheet never prints one set's coefficients for a run
// made under the other.
#include <string>

#include "core/design_stop.h"
#include "core/rules.h"
#include "core/section.h"
#include "sheet/sheet.h"

namespace footing::rule_rows {

// The divisor that takes fcu in kg/cm² to fcu/γc in N/mm²: "15".
std::string strength_divisor(const Rules& rules);

// The slab's one-way shear strength: "0.24·√(fcu/15)" and "0.24 × √(250 / 15)".
std::string slab_shear_formula(const Rules& rules);
std::string slab_shear_numbers(const Rules& rules, double fcu);

// A slab strip's least steel per metre: "As,min = 0.15·d" and "0.15 × 55"
// (classic), "As,min = max(0.6/fy, 0.0015)·100·d" and
// "max(0.6 / 360, 0.0015) × 100 × 55" (fy in N/mm²) when the rules add a
// yield term. `symbol` replaces "As,min" (the transverse steel's "As,tr").
std::string slab_minimum_formula(const Rules& rules, const std::string& symbol = "As,min");
std::string slab_minimum_numbers(const Rules& rules, double d, double fy);

// The least depth coefficient as written: "2.2".
std::string depth_limit(const Rules& rules);

// The least neutral-axis ratio the lever arm takes, as written: "0.125".
std::string neutral_axis_minimum(const Rules& rules);

// ξ = c/d beside its ductility limit: a check under rules that limit it,
// otherwise a row for reference only.
void add_ductility(SheetSection& s, const Rules& rules, double xi, double fy);

// The limit a depth stop failed: "C1 = 2.07 < 2.2" or "ξ = 0.470 > 0.438".
std::string depth_stop_limit(const Rules& rules, const DepthNotAdequate& stop);

// Under the least-of-three-terms rule: the shape, perimeter and plain terms,
// the cap, and the strength taken with the term that governs, each named in
// words. `prefix` heads every row's name ("column 1: "); t and b the column
// sides (cm), fcu kg/cm², d and bo in cm.
void add_punching_terms(SheetSection& s, const Rules& rules, const PunchingStrength& strength, double t, double b,
                        bool circular, double fcu, double d, double bo, const std::string& prefix = {});

// The governing term in words: "the perimeter term governs".
std::string governing_text(PunchingTerm term);

}  // namespace footing::rule_rows
