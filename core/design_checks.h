#pragma once
// The checks of a design run as numbers, for the answer a sheet opens with
// and the verdict columns of a schedule: each check compares a demand with a
// capacity in one unit and passed or not, as the design decided it (a tie
// counts as the design counts it). The ratio demand/capacity is the
// utilisation; the governing check is the one with the highest ratio. A
// column whose bearing fails on the concrete alone is checked with the
// dowels the design gives (as bars of the chosen diameter): its ultimate
// load against what the concrete and the dowels bear together, in kN.
//
//   const DesignChecks checks = axial_footing_checks(rules, result, bar_position);
//   const CheckVerdict verdict = check_verdict(checks);   // adequate? governing?
//
// Names and verdict words are the readers' (display/check_texts.h).
#include <cstddef>
#include <optional>
#include <vector>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/dowel_bars.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"

namespace footing {

enum class CheckKind {
    Depth,        // demand the rules' least C1, capacity the C1 reached
    OneWayShear,  // qsu against qcu, N/mm2
    Punching,     // qpu against qpcu, N/mm2
    Bearing,      // fb against fbu, N/mm2; with dowels Pu against fbu A1 + As fy_dowel, kN
    StrapShear,   // qu against qumax, kg/cm2 (web steel between qcu and qumax)
    BarSpacing,   // a slab's bars: least clear spacing against the clear spacing (or the clear
                  // spacing against the greatest), mm
    BarLayers,    // a beam face's bars against what two layers hold, bars
    Ductility,    // the neutral-axis ratio c/d against its ductility limit
    MinimumSteel, // the rules' least steel against the steel given, cm2/m
    Contact,      // the least length of soil contact against the contact under an eccentric load, m
};

// Where a check is made.
enum class CheckMember {
    Footing,          // an isolated footing's slab
    Footing1,         // the strap's exterior footing
    Footing2,         // the strap's interior footing
    StrapBeam,
    StrapTop,         // the strap's top bars
    StrapBottom,      // the strap's bottom bars
    Longitudinal,     // the combined footing as a beam along L
    LongitudinalTop,  // its top bars
    LongitudinalBottom,
    Transverse,       // the combined footing's bars across B
    Column1,
    Column2,
    Beam1,            // the combined footing's transverse beam under column 1
    Beam2,
};

enum class CheckUnit { None, NPerMm2, KgPerCm2, Mm, Bars, Cm2PerM, M, KN };

struct DesignCheck {
    CheckKind kind = CheckKind::Depth;
    CheckMember member = CheckMember::Footing;
    double demand = 0;
    double capacity = 0;
    CheckUnit unit = CheckUnit::None;
    bool pass = false;
    bool remedied = false;   // failed on the concrete alone, checked with what the design adds (dowels)
    bool web_steel = false;  // strap shear between qcu and qumax: stirrups and bent bars carry it
    bool too_wide = false;   // slab bars: the clear spacing passes the greatest (demand: the spacing)
    // Bar checks: the bar and how the bars are set out.
    double diameter = 0;     // mm
    double count = 0;        // bars per metre, over the length, or on the face
    double length = 0;       // m the count is spread over (slabs)
    double pitch = 0;        // mm, slabs: centre to centre as set out
    int layers = 0;          // beams: layers needed
    int per_layer = 0;       // beams: bars one layer holds

    // demand / capacity; not finite when the capacity is not positive.
    double ratio() const;
    // Decides adequacy.
    bool holds() const { return pass; }
};

using DesignChecks = std::vector<DesignCheck>;

struct CheckVerdict {
    bool adequate = false;                // every check holds
    std::vector<std::size_t> failed;      // indexes of the checks that do not hold, in order
    std::optional<std::size_t> governing; // the highest ratio
};

CheckVerdict check_verdict(const DesignChecks& checks);

// A slab's bars spread over `length` m, or a beam face's bars across `width` cm.
DesignCheck slab_bar_check(CheckMember member, double count, double length, double diameter);
DesignCheck beam_bar_check(CheckMember member, double count, double diameter, double width, double cover,
                           double stirrup);

// A column's bearing: fb against fbu (N/mm2) while the concrete alone
// bears it; else, with dowels of area As_dowel (cm2; the bars' own area when
// given), Pu against fbu A1 + As fy_dowel (kN).
DesignCheck bearing_check(CheckMember member, double fb, double fbu, double A1, double Pu, double As_dowel,
                          double fy_dowel, const std::optional<DowelBars>& bars);

// The dowels of an isolated footing's column, and of each combined column, as
// bars of the catalogue `position` (nothing when the column bears without).
std::optional<DowelBars> isolated_dowel_bars(const Rules& rules, const ColumnBearing& bearing, double d, int position);
std::optional<DowelBars> combined_dowel_bars(const Rules& rules, const CombinedFootingResult& r, int column,
                                             int position);

// The checks of a completed run under `rules` with the bars at catalogue `position` (0..5).
DesignChecks axial_footing_checks(const Rules& rules, const AxialFootingResult& r, int position);
DesignChecks moment_footing_checks(const Rules& rules, const MomentFootingResult& r, int position);

// The strap's bar boxes: footing 1, footing 2, strap, bent bars.
// A column seat's bearing is checked with the dowels it is given in its footing's bar.
DesignChecks strap_footing_checks(const Rules& rules, const StrapFootingInput& in, const StrapFootingResult& r,
                                  int footing1, int footing2, int strap);
DesignChecks combined_footing_checks(const Rules& rules, const CombinedFootingResult& r, int position);

}  // namespace footing

namespace footing {

// The checks of an outcome; nothing for a run that stopped.
std::optional<DesignChecks> axial_footing_checks(const Rules& rules, const AxialFootingOutcome& outcome,
                                                int position);
std::optional<DesignChecks> moment_footing_checks(const Rules& rules, const MomentFootingOutcome& outcome,
                                                 int position);
std::optional<DesignChecks> strap_footing_checks(const Rules& rules, const StrapFootingInput& in,
                                                 const StrapFootingOutcome& outcome, int position);
std::optional<DesignChecks> combined_footing_checks(const Rules& rules, const CombinedFootingOutcome& outcome,
                                                   int position);

}  // namespace footing
