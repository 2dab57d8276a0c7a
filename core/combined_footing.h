#pragma once
// Combined footing: two columns on one rectangular RC footing, laid on a PC
// blinding and centred under the resultant of the two working loads so that
// the soil pressure is uniform. The run sizes the plan, designs the footing
// as a beam along its length (top steel between the columns, bottom steel
// beyond column 2, one-way shear), checks punching and bearing at both
// columns, and designs the transverse beams that carry each column across.
//
// Directions: L runs along the line joining the column centres, B across it.
// A column side t is measured along that line, b across it. Positions along
// the footing are in m from the end of the RC footing next to column 1.
// Stresses of the checks are in N/mm2, with one ton taken as 10 kN.
#include <optional>
#include <variant>

#include "core/actions.h"
#include "core/design_stop.h"
#include "core/section.h"

namespace footing {

// ---------------------------------------------------------------- input ---

struct CombinedFootingInput {
    double P1 = 0;            // ton, working load of column 1
    double t1 = 0;            // cm, column 1 along the footing
    double b1 = 0;            // cm, column 1 across the footing
    double P2 = 0;            // ton, working load of column 2
    double t2 = 0;            // cm, column 2 along the footing
    double b2 = 0;            // cm, column 2 across the footing
    double fy = 0;            // kg/cm2, steel yield stress
    double qall = 0;          // kg/cm2, allowable soil pressure
    double fcu = 0;           // kg/cm2, concrete cube strength
    double spacing = 0;       // m, centre of column 1 to centre of column 2
    double tRC = 0;           // cm, RC footing thickness
    double pc_extension = 0;  // cm, PC projection beyond the RC; also taken as the PC thickness
    double ex = 0;            // cm, outer face of column 1 to the end of the PC; may be 0
    double cover = 0;         // cm, may be 0
};

// ------------------------------------------------------ result: the plan ---

// Which rule settled the RC width rc_B.
enum class CombinedWidthRule {
    SoilPressure,    // the PC plan on the allowable pressure, less the PC projections
    Column1Minimum,  // raised to b1 + tRC + 10 cm
    Column2Minimum,  // raised to b2 + tRC + 10 cm
};

struct CombinedFootingSizes {
    Actions column1, column2;   // the columns' loads, service and ultimate: the rest of the run takes them from here
    double R = 0;               // ton, resultant working load P1 + P2
    Actions resultant;          // R, service and ultimate
    double x_bar_exact = 0;     // m, centre of column 1 to the resultant, P2 spacing / R
    double x_bar = 0;           // m, the same rounded to 2 decimals
    double pc_L_exact = 0;      // m, twice the PC's end to the resultant
    double pc_L = 0;            // m, PC length L1, raised to whole 5 cm
    double pc_B_exact = 0;      // m, R / (10 qall pc_L): the PC width the soil needs
    double pc_B_pressure = 0;   // m, that width raised to whole 5 cm
    double rc_B_pressure = 0;   // m, pc_B_pressure less the PC projections
    double width_minimum1 = 0;  // cm, b1 + tRC + 10: the least width column 1 needs
    double width_minimum2 = 0;  // cm, b2 + tRC + 10
    CombinedWidthRule width_rule = CombinedWidthRule::SoilPressure;
    double pc_B = 0;            // m, PC width B1 (follows a raised rc_B)
    double rc_L = 0;            // m, RC length L (not rounded again)
    double rc_B = 0;            // m, RC width B
    double qu = 0;              // ton/m2, ultimate soil pressure 1.5 R / (rc_B rc_L)
    double wu = 0;              // ton/m, ultimate line load qu rc_B
    double x0 = 0;              // m, zero shear between the columns, from the left end
    double a1 = 0;              // m, RC overhang beyond column 1's outer face
    double a2_inner = 0;        // m, inner face of column 2 to the right end
    double a2 = 0;              // m, RC overhang beyond column 2's outer face
    double d = 0;               // cm, effective depth tRC - cover
    double half_d = 0;          // m, d/2, where the shear and punching sections lie
    double rc_thickness = 0;    // m, tRC
    double pc_thickness = 0;    // m, pc_extension (the PC is as thick as it projects)
    bool flush_with_column1 = false;  // a1 = 0: the RC ends at column 1's outer face
};

// ---------------------------------------- result: along the footing (beam) ---

struct LongitudinalDesign {
    double M_top = 0;             // ton.m, hogging at x0 over the whole width
    double b = 0;                 // cm, whole width 100 rc_B
    SectionDesign top;            // C1, neutral-axis ratio, lever factor, As (cm2, whole width, after the minimum)
    double As_top_moment = 0;     // cm2, whole width, from M_top before the minimum
    double As_top_minimum = 0;    // cm2, whole width: 0.15 % of b d, or the slab minimum where the rules say
    bool top_minimum_governs = false;
    double As_top = 0;            // cm2/m, top steel per metre of width
    double M_bottom = 0;          // ton.m, sagging at column 2's inner face
    double As_bottom_scaled = 0;  // cm2/m, As_top M_bottom / M_top
    double As_bottom_minimum = 0; // cm2/m, the slab minimum (0.15 d under the classic rules)
    bool bottom_minimum_governs = false;
    double As_bottom = 0;         // cm2/m, bottom steel per metre of width
    double Qu = 0;                // ton, shear at d/2 from column 2's inner face
    double shear_stress = 0;      // N/mm2, Qu over rc_B d
    double qcu = 0;               // N/mm2, concrete shear strength
    bool shear_safe = false;      // shear_stress < qcu
    double As_transverse = 0;     // cm2/m, the slab minimum 0.15 d across the footing
};

// --------------------------------------------- result: punching, bearing ---

// Where the footing's end cuts the critical perimeter at d/2 round a column.
enum class PunchingPerimeter {
    FourSided,   // the overhang reaches past d/2: the whole perimeter lies on the footing
    ThreeSided,  // the footing's end cuts it (also when it just reaches)
};

struct ColumnPunching {
    double s_interior = 0;            // m, (t + d)/100
    double s_edge = 0;                // m, a + t/100 + d/200
    PunchingPerimeter perimeter = PunchingPerimeter::ThreeSided;
    double side = 0;                  // m, perimeter side along the footing
    double bo = 0;                    // m, critical perimeter
    double Ap = 0;                    // m2, area inside the perimeter
    double Qp = 0;                    // ton, punching load 1.5 P - qu Ap
    double qp = 0;                    // N/mm2, punching stress
    double qpcu = 0;                  // N/mm2, punching strength
    bool safe = false;                // qp < qpcu
    PunchingStrength strength;        // every term of qpcu and the one that governs; the shape factor
                                      // 0.5 + b/t as the column's sides give it, and as taken up to 1
};

struct ColumnChecks {
    ColumnPunching punching1;        // column 1 (overhang a1)
    ColumnPunching punching2;        // column 2 (overhang a2)
    bool punch_safe = false;         // both columns safe
    double A1_1 = 0;                 // cm2, loaded area b1 t1
    double A1_2 = 0;                 // cm2, loaded area b2 t2
    double fb1 = 0;                  // N/mm2, bearing stress of column 1
    double fbu1 = 0;                 // N/mm2, bearing strength under column 1 (no enlargement at the end)
    double fb2 = 0;                  // N/mm2, bearing stress of column 2
    double A2_spread = 0;            // m2, (b2 + 4d)(t2 + 4d) under column 2
    double A2 = 0;                   // m2, the same, at most rc_B squared
    double area_factor_exact = 0;    // sqrt(A2 / A1_2), before its limit (very large for a tiny column)
    double area_factor = 0;          // the same, at most 2
    double fbu2 = 0;                 // N/mm2, fbu1 times area_factor
    bool bearing_safe = false;       // fb1 < fbu1 and fb2 < fbu2
    // Dowels, worked out only when bearing fails (all 0 otherwise); each
    // column whose own bearing fails gets its own.
    double D1 = 0;                   // cm2, column 1's demand (may be negative)
    double D2 = 0;                   // cm2, column 2's demand
    double dowel_minimum1 = 0;       // cm2, 0.5 % of A1_1
    double dowel_minimum2 = 0;       // cm2, 0.5 % of A1_2
    bool dowel_minimum_governs1 = false;
    bool dowel_minimum_governs2 = false;
    double dowel_area1 = 0;          // cm2, column 1's dowels: D1, at least its minimum; 0 when it bears
    double dowel_area2 = 0;          // cm2, column 2's dowels
    // What the dowels as bars and the bearing with them are worked from.
    double perimeter1 = 0, perimeter2 = 0;  // cm, 2 (t + b) of each column
    double Pu1 = 0, Pu2 = 0;                // kN, the columns' ultimate loads
    double fy_dowel = 0;                    // kg/cm2, the stress the dowels are sized with

    // The larger column's dowel area (0 when both columns bear).
    double larger_dowel_area() const { return dowel_area1 > dowel_area2 ? dowel_area1 : dowel_area2; }
};

// ------------------------------------------- result: the transverse beams ---

// How wide the strip of footing under a column that acts as its beam is.
enum class BeamWidthRule {
    ThroughOverhang,  // the footing ends less than d/2 beyond the column: end to d/2 inside
    ColumnPlusDepth,  // t + d
};

struct TransverseBeam {
    double width = 0;        // m, along the footing
    BeamWidthRule width_rule = BeamWidthRule::ColumnPlusDepth;
    double pressure = 0;     // ton/m2, 1.5 P over width rc_B
    double cantilever = 0;   // m, (rc_B - b/100)/2 beyond the column's side faces
    double M = 0;            // ton.m per m of beam width, at the column's side face
    SectionDesign section;   // b = 100 cm: C1, neutral-axis ratio, lever factor, As
    double As_moment = 0;    // cm2, from M before the minimum
    double As_minimum = 0;   // cm2, 0.15 % of 100 width d
    bool minimum_governs = false;
    double As = 0;           // cm2, the beam's steel
};

// 12 mm bars: per metre (top, bottom, transverse) or over the beam's width.
struct CombinedBarCounts {
    double top = 0;
    double bottom = 0;
    double beam1 = 0;
    double beam2 = 0;
    double transverse = 0;
};

struct CombinedFootingResult {
    CombinedFootingSizes sizes;
    LongitudinalDesign longitudinal;
    ColumnChecks columns;
    TransverseBeam beam1;  // under column 1
    TransverseBeam beam2;  // under column 2
    CombinedBarCounts bars;
};

// ------------------------------------------------------------- the run ---

// The PC projection reaches past a non-zero ex, so the RC footing would end
// inside column 1. The next run takes the footing flush with the column.
struct PcExtensionPastEx {
    double ex = 0;            // cm, as given
    double pc_extension = 0;  // cm, as given
    double corrected_ex = 0;  // cm, ex for the next run
};

// Stops in the order the run meets them: InputError (a rule broken, or inputs
// no design can be made from), PcExtensionPastEx, DepthNotAdequate with
// DepthSection::Footing (top steel), TransverseBeam1 or TransverseBeam2, each
// raising tRC by 5 cm. Unsafe shear, punching or bearing are results.
using CombinedFootingOutcome = std::variant<InputError, DepthNotAdequate, PcExtensionPastEx, CombinedFootingResult>;

CombinedFootingOutcome design_combined_footing(const CombinedFootingInput& in, const Rules& rules = classic_rules());

// ------------------------------------------------------ the bar choices ---

enum class CombinedBarBox { Top, Bottom, Beam1, Beam2 };

struct CombinedBarChoice {
    double diameter = 0;  // mm
    double count = 0;     // bars per metre (top, bottom) or over the beam's width
};

// The bars of one box for the bar at `position` (0..5) of BarCatalogue;
// nothing for a position outside the catalogue or a count no label holds.
std::optional<CombinedBarChoice> combined_bar_choice(const CombinedFootingResult& result, CombinedBarBox box,
                                                     int position);

// ------------------------------------ the steps of the run, in its order ---

// Every input positive, except ex and the cover, which may be 0.
bool check_combined_inputs(const CombinedFootingInput& in);

// The PC may project as far as ex (equal is accepted) or anywhere when ex is 0.
bool check_pc_extension(double ex, double pc_extension);

CombinedFootingSizes size_combined_footing(const Rules& rules, const CombinedFootingInput& in);

// Only M_top, b and `top` are meaningful when `top` is not adequate.
LongitudinalDesign design_longitudinal(const Rules& rules, const CombinedFootingInput& in, const CombinedFootingSizes& sizes);

ColumnChecks check_columns(const Rules& rules, const CombinedFootingInput& in, const CombinedFootingSizes& sizes);

// t and b in cm, a (the overhang beyond the column's outer face)
// and rc_B in m, d in cm, fcu and fy in kg/cm2. Only width to M and
// `section` are meaningful when the section is not adequate.
TransverseBeam design_transverse_beam(const Rules& rules, const Actions& column, double t, double b, double a,
                                      double rc_B, double d, double fcu, double fy);

}  // namespace footing
