#pragma once
// Strap footing: two columns on two footings joined by a strap beam. Column 1
// stands at a boundary, so footing 1 (exterior) is shifted inwards by an
// eccentricity and the strap beam balances the moment this causes; footing 2
// (interior) is centred under column 2.
//
// Directions: "L" runs along the strap (the line of the column centres), "B"
// across it; a column's t is measured along the strap, its b across.
//
// The run, in this order: the soil reactions; footing 1 sized and designed as
// a 1 m strip; footing 2 sized and designed; the strap beam in bending; the
// strap beam in shear with its stirrups and bent bars. A stop ends the run
// and carries what was completed before it.
#include <optional>
#include <variant>

#include "core/actions.h"
#include "core/bars.h"
#include "core/design_stop.h"
#include "core/isolated_footing.h"

namespace footing {

struct StrapFootingInput {
    double P1 = 0;                  // ton, working load of column 1
    double t1 = 0;                  // cm, column 1 along the strap
    double b1 = 0;                  // cm, column 1 across the strap
    double P2 = 0;                  // ton, working load of column 2
    double t2 = 0;                  // cm, column 2 along the strap
    double b2 = 0;                  // cm, column 2 across the strap
    double fy = 0;                  // kg/cm2, main steel
    double fy_stirrups = 0;         // kg/cm2, stirrup steel
    double qall = 0;                // kg/cm2, allowable soil pressure
    double fcu = 0;                 // kg/cm2
    double spacing = 0;             // m, column centre to column centre
    double strap_thickness = 0;     // cm, total depth of the strap beam
    double strap_width = 0;         // cm
    double footing1_thickness = 0;  // cm, RC footing 1
    double footing2_thickness = 0;  // cm, RC footing 2
    double pc_extension = 0;        // cm, PC projection beyond the RC footing; also the PC thickness
    double eccentricity = 0;        // cm, centre of column 1 to centre of footing 1
    double cover = 0;               // cm, may be 0
    // The strap's web steel, looked at only when the strap's shear stress lies
    // between what the concrete carries and its upper limit.
    double stirrups_per_metre = 0;  // stirrups per m of strap
    double stirrup_diameter = 0;    // mm
    double stirrup_branches = 0;    // legs per stirrup
};

// ---------------------------------------------------------------- footings

// The forces of the run: the columns' loads, and the soil reactions the
// strap's statics find from the service loads, each factored after.
struct StrapReactions {
    Actions column1, column2;  // the columns' loads, service and ultimate
    double R1_exact = 0;  // ton, P1*spacing/(spacing - eccentricity/100)
    double R1 = 0;        // ton, R1_exact rounded to 2 decimals: soil reaction under footing 1
    double R2 = 0;        // ton, (P1 + P2) - R1: soil reaction under footing 2
    Actions footing1, footing2;  // R1 and R2, service and ultimate
};

// Footing 1 reaches from the outer face of column 1 to twice the distance of
// its centre; its PC projects across the strap only.
struct ExteriorFootingSizes {
    double pc_L_required = 0;  // m, 2*(eccentricity + t1/2)/100
    double pc_B_required = 0;  // m, R1/(10*qall*pc_L)
    double pc_B_rounded = 0;   // m, pc_B_required up to 5 cm
    double rc_B_from_pc = 0;   // m, pc_B_rounded - pc_extension/50
    double minimum_B = 0;      // cm, b1 + footing1_thickness
    bool minimum_B_governs = false;  // 100*rc_B_from_pc < minimum_B: rc_B = minimum_B/100 up to 5 cm
    double pc_L = 0, pc_B = 0;  // m, PC plan (pc_L up to 5 cm)
    double rc_L = 0, rc_B = 0;  // m, RC plan (rc_L = pc_L)
    double pc_t = 0;            // m, PC thickness, pc_extension/100
    double rc_t = 0;            // m, RC thickness, footing1_thickness/100
    double cantilever = 0;      // m, (rc_B - b1/100)/2, across the strap from the column face
    double qu = 0;              // ton/m2, 1.5*R1/(rc_L*rc_B)
};

// Footing 2 is centred under column 2 with equal projections both ways; its
// PC projects on every side.
struct InteriorFootingSizes {
    double area_required = 0;  // m2, R2/(10*qall)
    double area = 0;           // m2, area_required rounded to 2 decimals
    double pc_L_required = 0;  // m, sqrt(area) + (t2 - b2)/200
    double pc_B_required = 0;  // m, sqrt(area) - (t2 - b2)/200
    double pc_L_rounded = 0;   // m, pc_L_required up to 5 cm
    double pc_B_rounded = 0;   // m, pc_B_required up to 5 cm
    int area_steps = 0;        // 5 cm steps added to both sides until pc_L*pc_B >= area
    double pc_L_grown = 0;     // m, pc_L_rounded after the steps
    double pc_B_grown = 0;     // m, pc_B_rounded after the steps
    double rc_L_from_pc = 0;   // m, pc_L_grown - pc_extension/50
    double rc_B_from_pc = 0;   // m, pc_B_grown - pc_extension/50
    double minimum_L = 0;      // cm, t2 + footing2_thickness
    bool minimum_L_governs = false;  // 100*rc_L_from_pc < minimum_L: rc_L = minimum_L/100 up to 5 cm,
                                     // rc_B = rc_L - t2/100 + b2/100
    double pc_L = 0, pc_B = 0;  // m, PC plan
    double rc_L = 0, rc_B = 0;  // m, RC plan
    double pc_t = 0;            // m, PC thickness, pc_extension/100
    double rc_t = 0;            // m, RC thickness, footing2_thickness/100
    double cantilever = 0;      // m, (rc_B - b2/100)/2, across the strap from the column face
    double qu = 0;              // ton/m2, 1.5*R2/(rc_L*rc_B)
};

// A section designed in bending, with the minimum steel made visible.
struct StrapSectionSteel {
    SectionDesign section;               // C1, neutral-axis ratio, lever factor, As_flexure and As (not below As_min)
    double As_min = 0;                   // cm2, the section's minimum steel
    bool minimum_steel_governs = false;  // As_min > As_flexure
};

// A footing designed as a strip 1 m wide cantilevering across the strap from
// the face of its column.
struct StrapFootingStrip {
    double thickness = 0;           // cm, RC thickness
    double cover = 0;               // cm
    double d = 0;                   // cm, thickness - cover
    double Mu = 0;                  // ton.m/m, qu*cantilever^2/2
    StrapSectionSteel steel;        // b = 100 cm, As_min = 0.15*d (cm2/m)
    OneWayShear shear;              // at d/2 from the column face under qu, as an isolated footing's
    FootingBars bars;               // 12 mm bars: per metre, over rc_L, over rc_B
};

// Both footings sized and designed: what the run completes first.
struct StrapFootings {
    StrapReactions reactions;
    ExteriorFootingSizes sizes1;
    StrapFootingStrip strip1;
    InteriorFootingSizes sizes2;
    StrapFootingStrip strip2;
};

// --------------------------------------------------------------- strap beam

struct StrapBars {
    double top = 0;     // Int(As/a) + 1, at least 2
    double bottom = 0;  // Int(0.2*top) + 1, at least 2
};

// The strap in bending under the soil load of footing 1 and column 1's load.
struct StrapBeamFlexure {
    double thickness = 0;     // cm, strap depth
    double width = 0;         // cm, strap width
    double Pu1 = 0;           // ton, 1.5*P1
    double w1 = 0;            // ton/m of strap, qu1*rc1_B
    double x0 = 0;            // m, outer edge of footing 1 to the section of zero shear, Pu1/w1
    double Mmax = 0;          // ton.m, Pu1*(x0 - t1/200) - w1*x0^2/2
    double ds = 0;            // cm, thickness - cover
    StrapSectionSteel steel;  // b = width, As_min = beam minimum steel ratio x width x ds (cm2); As is the top steel
    StrapBars bars;           // 12 mm bars
};

enum class StrapShearVerdict {
    Unsafe,    // qu not below qumax: the strap must be larger
    Safe,      // qu not above qcu: the concrete carries the shear
    WebSteel,  // between: stirrups and, where they fall short, bent bars
};

// The strap in shear at d/2 from the governing column face (kg/cm2).
struct StrapBeamShear {
    double Q1 = 0;     // ton, Pu1 - w1*t1/100: at the inner face of column 1
    double Pu2 = 0;    // ton, 1.5*P2
    double w2 = 0;     // ton/m of strap, qu2*rc2_B
    double Q2 = 0;     // ton, Pu2 - w2*(rc2_L/2 + t2/200): at the face of column 2
    bool footing1_governs = false;  // Q1 > Q2 (a tie goes to footing 2)
    double Qc = 0;     // ton, the governing shear less the soil load over d/2 (ds/200 m of strap x w)
    double qu = 0;     // kg/cm2, 1000*Qc/(width*ds)
    double qcu = 0;    // kg/cm2, 0.75*sqrt(fcu/1.5)
    double qumax = 0;  // kg/cm2, beam shear limit coefficient x sqrt(fcu/gamma_c)
    StrapShearVerdict verdict = StrapShearVerdict::Safe;
};

// Stirrups first; bent bars for the shear they leave.
struct StrapWebSteel {
    double s = 0;                  // cm, stirrup spacing, 100/stirrups_per_metre
    double a_s = 0;                // cm2, one stirrup leg, (diameter/10)^2*22/28
    double q_su = 0;               // kg/cm2 left for the steel, qu - 0.5*qcu
    double q_st = 0;               // kg/cm2 the stirrups carry, branches*a_s*fy_stirrups/(1.15*s*width)
    bool bent_bars = false;        // q_st < q_su: the stirrups fall short
    // Only when bent_bars:
    double q_b = 0;                // kg/cm2 left for the bent bars, q_su - q_st
    double span_ratio = 0;         // 100*spacing/ds; under 7 gives 60 degree bars, else 45
    double bent_angle = 0;         // degrees, 60 or 45
    double sine = 0, cosine = 0;   // of bent_angle, as the design charts round them
    bool both_legs = false;        // q_b > qcu: A taken over sine + cosine
    double A = 0;                  // cm2, 1.15*q_b*width*ds/(fy*sine) (or *(sine + cosine))
    double bent_As = 0;            // cm2, A rounded to 2 decimals
    double bent_count = 0;         // 12 mm bent bars, Int(bent_As/a) + 1, at least 2
};

// ------------------------------------------------------- the columns' seats

// Punching round each column on its footing and the bearing of each column.
// Column 1 stands at footing 1's outer end: its perimeter at d/2 has three
// sides (alpha 3), and its bearing has no spread beyond the column's own
// area. Column 2 stands inside footing 2: four sides (alpha 4), and the
// footing's plan as the spread area.
struct StrapColumnChecks {
    Punching punching1;
    Punching punching2;
    ColumnBearing bearing1;  // dowels when it fails, as an isolated footing's
    ColumnBearing bearing2;
    // Every figure a sheet shows is a number.
    bool finite() const;
};

StrapColumnChecks strap_column_checks(const Rules& rules, const StrapFootingInput& in, const StrapFootings& footings);

// ------------------------------------------------------------------ outcome

struct StrapFootingResult {
    StrapFootings footings;
    StrapBeamFlexure flexure;
    StrapBeamShear shear;
    std::optional<StrapWebSteel> web;  // under the WebSteel verdict only
    std::optional<StrapColumnChecks> columns = {};  // under rules that check the columns' seats
};

// Under the WebSteel verdict a stirrup input is not greater than 0.
struct StirrupDataMissing {
    double stirrups_per_metre = 0;
    double stirrup_diameter = 0;  // mm
    double stirrup_branches = 0;
};

// Why a run stopped. DepthNotAdequate names DepthSection::Footing1,
// Footing2 or StrapBeam; a raise that a thickness cannot take ends as
// InputError instead.
using StrapStopReason = std::variant<InputError, DepthNotAdequate, StirrupDataMissing>;

// A stopped run with what it completed before the stop, in run order (shown
// while the stop is reported, then cleared).
struct StrapFootingStop {
    StrapStopReason reason;
    std::optional<StrapFootings> footings;     // both footings designed
    std::optional<StrapBeamFlexure> flexure;   // the strap's steel designed
    std::optional<StrapBeamShear> shear;       // the strap's shear verdict reached
};

using StrapFootingOutcome = std::variant<StrapFootingStop, StrapFootingResult>;

StrapFootingOutcome design_strap_footing(const StrapFootingInput& in, const Rules& rules = classic_rules());

// ------------------------------------------------------------- bar choices
// The bars for the catalogue bar at `position` (0..5), from a completed
// result; nothing for a position outside the catalogue or a count out of range.

std::optional<FootingBars> strap_footing1_bars(const StrapFootingResult& result, int position);
std::optional<FootingBars> strap_footing2_bars(const StrapFootingResult& result, int position);
std::optional<StrapBars> strap_beam_bars(const StrapFootingResult& result, int position);
// Nothing also when the run advised no bent bars.
std::optional<double> strap_bent_bars(const StrapFootingResult& result, int position);

}  // namespace footing
