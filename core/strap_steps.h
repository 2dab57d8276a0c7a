#pragma once
// The steps of the strap-footing run (core/strap_footing.h), each one
// engineering check, callable on their own. design_strap_footing calls them
// in order and turns what they refuse into its stops.
#include <optional>

#include "core/rules.h"
#include "core/strap_footing.h"

namespace footing {

// ------------------------------------------------------------------ inputs

// Every field greater than 0 except the cover, which may be 0. The stirrup
// data have their own rule, applied only when the strap needs web steel.
bool check_strap_inputs(const StrapFootingInput& in);

// ------------------------------------------------------------------ sizing
// Each gives nothing when the inputs leave the sizing's domain: a footing
// centred beyond the spacing, a reaction, side, cantilever or pressure that
// is not a positive finite number, or an area that 5 cm steps cannot close.

std::optional<StrapReactions> strap_reactions(const Rules& rules, const StrapFootingInput& in);
std::optional<ExteriorFootingSizes> size_exterior_footing(const StrapFootingInput& in, const StrapReactions& r);
std::optional<InteriorFootingSizes> size_interior_footing(const Rules& rules, const StrapFootingInput& in, const StrapReactions& r);

// Clear length (m) of the strap between the footings: the spacing less half
// footing 2 and the part of footing 1 beyond column 1's centre. Not positive
// when the footings meet or overlap: then no strap can join them.
double strap_clear_length(const StrapFootingInput& in, const ExteriorFootingSizes& sizes1,
                          const InteriorFootingSizes& sizes2);

// A footing must be at least as long and as wide as the column it carries.
// Rounding a size to 5 cm drops the fraction of a centimetre first, so a
// minimum size under 1 cm above the column side can round below the column.
bool footing_shorter_than_column(double rc_L, double rc_B, double column_t, double column_b);

// ----------------------------------------------------------------- bending

// How a section fared in bending.
enum class BendingCheck {
    OutOfDomain,  // no positive finite moment, a depth coefficient or steel that is not finite: the inputs
                  // left the design's range
    TooShallow,   // C1 below 2.2
    Adequate,
};

// The depth check and the steel of a section; the steel is set only when Adequate.
struct SectionInBending {
    BendingCheck check = BendingCheck::OutOfDomain;
    StrapSectionSteel steel;
};

// M in ton.m, b and d in cm, fcu and fy in kg/cm2, As_min in cm2.
SectionInBending design_in_bending(const Rules& rules, double M, double b, double d, double fcu, double fy, double As_min);

// --------------------------------------------------------------- footings

struct DesignedStrip {
    BendingCheck check = BendingCheck::OutOfDomain;
    StrapFootingStrip strip;  // bars are left to the run: both footings are designed first
};

// The 1 m strip of a footing: moment at the column face, depth, steel and
// one-way shear. thickness and cover in cm, cantilever in m, qu in ton/m2.
DesignedStrip design_footing_strip(const Rules& rules, double thickness, double cantilever, double qu, double cover,
                                   double fcu, double fy);

// -------------------------------------------------------------- strap beam

// Top bars for As with the catalogue bar at `position` (at least 2); bottom
// bars a fifth of the top bars (at least 2).
StrapBars strap_bar_counts(double As, int position);

// Bent bars for bent_As with the catalogue bar at `position` (at least 2).
double bent_bar_count(double bent_As, int position);

struct DesignedFlexure {
    BendingCheck check = BendingCheck::OutOfDomain;
    StrapBeamFlexure flexure;  // with its 12 mm bars when Adequate
};

DesignedFlexure design_strap_flexure(const Rules& rules, const StrapFootingInput& in, const StrapFootings& footings);

// The strap's upper shear limit qumax (kg/cm2), fcu in kg/cm2.
double strap_shear_limit(const Rules& rules, double fcu);

// Nothing when a stress comes out not finite.
std::optional<StrapBeamShear> check_strap_shear(const Rules& rules, const StrapFootingInput& in, const StrapFootings& footings,
                                                const StrapBeamFlexure& flexure);

// Stirrups are only designed from data that are all greater than 0.
bool stirrup_data_given(const StrapFootingInput& in);

// Under the WebSteel verdict, from given stirrup data. Nothing when a value
// comes out not finite or the bent-bar count is out of range.
std::optional<StrapWebSteel> design_web_steel(const Rules& rules, const StrapFootingInput& in, const StrapBeamShear& shear,
                                              double ds);

}  // namespace footing
