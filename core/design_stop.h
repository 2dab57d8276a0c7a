#pragma once
// The stops every design shares: the vocabulary of a run that ends before
// its result is complete. Wording, titles and icons belong to the readers
// (screen, sheet, schedule); here a stop is a kind with its numbers.
#include <optional>

#include "core/rules.h"

namespace footing {

// Why the inputs were refused.
enum class InputErrorReason {
    Rule,             // an input broke its rule, or the inputs drive a formula out of its domain
    FootingLiftsOff,  // the trapezoidal footing's contact is shorter than the rules allow
    FootingsOverlap,  // the strap's footings leave no clear length between them for the strap
};

// An input broke its rule, or the inputs drive a formula out of its domain.
struct InputError {
    InputErrorReason reason = InputErrorReason::Rule;
};

// Which limit of the depth check a section failed.
enum class DepthLimit {
    DepthCoefficient,  // C1 below the rules' minimum
    NeutralAxis,       // c/d above the rules' ductility limit
};

// Which section failed its depth check (each designs names its own ones).
enum class DepthSection {
    Footing,         // an isolated footing's slab, or the combined footing's longitudinal top steel
    Footing1,        // the strap's exterior footing
    Footing2,        // the strap's interior footing
    StrapBeam,       // the strap beam
    TransverseBeam1, // the combined footing's beam under column 1
    TransverseBeam2, // the combined footing's beam under column 2
};

// The depth coefficient C1 fell below the rules' minimum: the thickness
// concerned is raised by the rules' raise step for the next run.
struct DepthNotAdequate {
    DepthSection section = DepthSection::Footing;
    double C1 = 0;         // depth coefficient reached
    double thickness = 0;  // cm, as used in the run
    double raised = 0;     // cm, thickness + 5
    DepthLimit limit = DepthLimit::DepthCoefficient;
    double xi = 0;         // c/d reached (NeutralAxis only)
    double xi_max = 0;     // the rules' limit of c/d (NeutralAxis only)
};

// The thickness after a failed depth check: thickness + the raise step, or
// nothing when that raise would not change the thickness at the 15
// significant digits a box holds (at 1E+17 a 5 cm step is lost in
// rounding); the run must then end as an input error, or a correction loop
// would repeat the same message forever.
std::optional<double> raised_thickness(const Rules& rules, double thickness);

}  // namespace footing
