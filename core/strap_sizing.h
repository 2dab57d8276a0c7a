#pragma once
// Strap footing: the typed inputs, their check, the soil reactions and the
// plan sizes of the exterior footing (1) and the interior footing (2).
// "L" runs along the strap, "B" across it; a column's t is along, b across.
#include <optional>

namespace footing {

struct StrapFootingInput {
    double P1 = 0;                  // ton, working load of column 1 (Text1)
    double t1 = 0;                  // cm (Text2)
    double b1 = 0;                  // cm (Text3)
    double P2 = 0;                  // ton (Text4)
    double t2 = 0;                  // cm (Text5)
    double b2 = 0;                  // cm (Text6)
    double fy = 0;                  // kg/cm2, main steel (Text7)
    double fy_stirrups = 0;         // kg/cm2 (Text8)
    double q_all = 0;               // kg/cm2 (Text9)
    double fcu = 0;                 // kg/cm2 (Text10)
    double spacing = 0;             // m between column centres (Text11)
    double strap_thickness = 0;     // cm (Text12)
    double strap_width = 0;         // cm (Text13)
    double footing1_thickness = 0;  // cm (Text14)
    double footing2_thickness = 0;  // cm (Text15)
    double pc_extension = 0;        // cm, PC projection and PC thickness (Text16)
    double eccentricity = 0;        // cm, column 1 centre to footing 1 centre (Text17)
    double cover = 0;               // cm, may be 0 (Text18)
};

// Every field greater than 0 except the cover, which may be 0.
bool check_strap_inputs(const StrapFootingInput& in);

struct StrapFootingSizes {
    double R1 = 0, R2 = 0;          // ton, working reactions (R1 rounded to 2 decimals)
    double pc1_L = 0, pc1_B = 0;    // m
    double rc1_L = 0, rc1_B = 0;    // m
    double pc2_L = 0, pc2_B = 0;    // m
    double rc2_L = 0, rc2_B = 0;    // m
    double area2 = 0;               // m2, required PC area of footing 2, rounded
    double qu1 = 0, qu2 = 0;        // ton/m2, ultimate pressure under each RC footing
    double cant1 = 0, cant2 = 0;    // m, cantilever across the strap from the column face
};

// The two halves of the sizing. The run designs footing 1's strip between
// them, so a thin footing 1 stops it before footing 2 is sized.
// Empty when the inputs leave the sizing's domain: eccentricity not inside the
// spacing, R2 not positive, a side, cantilever or pressure not a positive
// finite number, or an area loop that cannot close.
std::optional<StrapFootingSizes> size_reactions_and_footing1(const StrapFootingInput& in);
std::optional<StrapFootingSizes> size_footing2(const StrapFootingInput& in, StrapFootingSizes sizes);

// Both halves at once.
std::optional<StrapFootingSizes> size_strap_footings(const StrapFootingInput& in);

}  // namespace footing
