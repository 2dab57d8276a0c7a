#pragma once
// Two columns on one rectangular footing centred under their resultant:
// sizing, the longitudinal beam design, punching and bearing at the columns,
// and the transverse beams under them. The design run and its texts are in
// core/combined_run.h.
//
// Directions: L runs along the line joining the column centres, B across it.
// A column side t is measured along that line, b across it. Positions along
// the footing are in m from the end of the RC footing next to column 1.
#include "core/section.h"

namespace footing {

struct CombinedFootingInput {
    double P1 = 0;            // ton, working load of column 1 (Text1)
    double t1 = 0;            // cm (Text2)
    double b1 = 0;            // cm (Text3)
    double P2 = 0;            // ton, working load of column 2 (Text4)
    double t2 = 0;            // cm (Text5)
    double b2 = 0;            // cm (Text6)
    double fy = 0;            // kg/cm2 (Text7)
    double q_all = 0;         // kg/cm2 (Text9)
    double fcu = 0;           // kg/cm2 (Text10)
    double spacing = 0;       // m, centre to centre of the columns (Text11)
    double thickness = 0;     // cm, RC footing (Text14)
    double pc_extension = 0;  // cm, PC projection, also the PC thickness (Text16)
    double ex = 0;            // cm, outer face of column 1 to the end of the PC (Text17)
    double cover = 0;         // cm (Text18)
};

// Every input positive except ex and the cover, which may be 0.
bool check_combined_inputs(const CombinedFootingInput& in);

// A PC projection that reaches past a non-zero ex would end the RC footing
// inside column 1; equal values are accepted.
bool check_pc_extension(double ex, double pc_extension);

struct CombinedFootingSizes {
    double R = 0;         // ton, P1 + P2
    double x_bar = 0;     // m, centre of column 1 to the resultant
    double pc_L = 0;      // m, PC plan (L1)
    double pc_B = 0;      // m, PC plan (B1)
    double rc_L = 0;      // m, RC plan (L)
    double rc_B = 0;      // m, RC plan (B)
    double qu = 0;        // ton/m2, ultimate soil pressure
    double wu = 0;        // ton/m, ultimate line load qu*rc_B
    double x0 = 0;        // m, zero shear between the columns
    double a1 = 0;        // m, RC overhang beyond the outer face of column 1
    double a2_inner = 0;  // m, inner face of column 2 to the right end
    double a2 = 0;        // m, RC overhang beyond the outer face of column 2
    double d = 0;         // cm, effective depth
};

CombinedFootingSizes size_combined_footing(const CombinedFootingInput& in);

// True when the sizes describe a footing the later stages can design: every
// value finite, positive plans and pressure, and the footing reaching at
// least the outer face of column 2 (a heavy column 1 can pull the resultant
// so far left that it does not).
bool combined_sizes_in_domain(const CombinedFootingSizes& sizes);

struct LongitudinalDesign {
    double M_top = 0;          // ton.m, hogging at x0 over the whole width
    SectionDesign top;         // whole width for M_top
    double As_top = 0;         // cm2/m
    double M_bottom = 0;       // ton.m, sagging at the inner face of column 2
    double As_bottom = 0;      // cm2/m
    double Qu = 0;             // ton, at d/2 from the inner face of column 2
    double shear_stress = 0;   // N/mm2
    double qcu = 0;            // N/mm2
    bool shear_safe = false;
    double As_transverse = 0;  // cm2/m, minimum in the short direction
};

// Only M_top and `top` are meaningful when `top` is not adequate.
LongitudinalDesign design_longitudinal(const CombinedFootingInput& in, const CombinedFootingSizes& sizes);

struct ColumnChecks {
    double qp1 = 0, qp2 = 0;      // N/mm2, punching stress
    double qpcu1 = 0, qpcu2 = 0;  // N/mm2, punching strength
    bool punch_safe = false;
    double fb1 = 0, fb2 = 0;      // N/mm2, bearing stress
    double fbu1 = 0, fbu2 = 0;    // N/mm2, bearing strength
    bool bearing_safe = false;
    double dowel_area = 0;        // cm2, only when bearing fails
};

ColumnChecks check_columns(const CombinedFootingInput& in, const CombinedFootingSizes& sizes);

struct TransverseBeam {
    double width = 0;       // m, along the footing
    double pressure = 0;    // ton/m2
    double cantilever = 0;  // m, beyond the column's side faces
    double M = 0;           // ton.m per m of beam width
    SectionDesign section;  // b = 100 cm
    double As = 0;          // cm2, 0 when the section is not adequate
};

// P in ton, t and b in cm, a (the overhang beyond the column's outer face)
// and rc_B in m, d in cm, fcu and fy in kg/cm2.
TransverseBeam design_transverse_beam(double P, double t, double b, double a, double rc_B, double d,
                                      double fcu, double fy);

}  // namespace footing
