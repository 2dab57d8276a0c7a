#include "core/design_inputs.h"

#include <array>

namespace footing {
namespace {

constexpr FieldRule kPositive = FieldRule::Positive;
constexpr FieldRule kZero = FieldRule::ZeroAllowed;

// What a footing is commonly built with; outside these a value is more likely
// a slip (kg/cm2 typed in N/mm2, t in kN) than a design.
constexpr PlausibleRange kLoad{0, 10000};         // t
constexpr PlausibleRange kSteel{2400, 6000};      // kg/cm2
constexpr PlausibleRange kConcrete{150, 600};     // kg/cm2
constexpr PlausibleRange kSoil{0.3, 10};          // kg/cm2
constexpr PlausibleRange kCover{2.5, 10};         // cm
constexpr PlausibleRange kMomentRange{0, 5000};   // t.m
constexpr PlausibleRange kSide{15, 300};          // cm: column sides, beam widths
constexpr PlausibleRange kThickness{10, 300};     // cm: footing, PC and beam depths
constexpr PlausibleRange kSpacing{0.5, 30};       // m between column centres
constexpr PlausibleRange kOffset{0, 500};         // cm: eccentricities
constexpr PlausibleRange kStirrupsPerMetre{2, 20};
constexpr PlausibleRange kStirrupDiameter{6, 32};  // mm
constexpr PlausibleRange kStirrupLegs{2, 12};

template <class Input>
constexpr std::array<InputField<Input>, 11> isolated_inputs(bool with_moment) {
    using F = InputField<Input>;
    std::array<F, 11> rows{};
    std::size_t n = 0;
    rows[n++] = F{"Pw", "Pw", "working column load", "Pw (ton)", "t", "100", "Pw", "column load Pw (ton)", kPositive,
                  &Input::Pw, nullptr, kLoad};
    if constexpr (requires { &Input::Mw; })
        if (with_moment)
            rows[n++] = F{"Mw", "Mw", "working moment", "Mw (ton.m)", "t.m", "10", "Mw", "column moment Mw (ton.m)",
                          kPositive, &Input::Mw, nullptr, kMomentRange};
    rows[n++] = F{"t", "t", "column sides (along L × along B)", "t  (cm)", "cm", "60", "t", "column side t (cm)",
                  kPositive, &Input::t, nullptr, kSide};
    rows[n++] = F{"b", "b", "", "b (cm)", "cm", "30", "b", "column side b (cm)", kPositive, &Input::b, nullptr, kSide};
    rows[n++] = F{"fcu", "fcu", "concrete cube strength", "Fcu (kg\\cm2)", "kg/cm2", "250", "fcu",
                  "concrete strength Fcu (kg/cm2)", kPositive, &Input::fcu, nullptr, kConcrete};
    rows[n++] = F{"fy", "fy", "steel yield stress", "Fy (kg\\cm2)", "kg/cm2", "3600", "fy",
                  "steel yield stress Fy (kg/cm2)", kPositive, &Input::fy, nullptr, kSteel};
    rows[n++] = F{"qall", "qall", "allowable soil pressure", "qall (kg\\cm2)", "kg/cm2", "1.25", "qall",
                  "allowable soil pressure qall (kg/cm2)", kPositive, &Input::qall, nullptr, kSoil};
    rows[n++] = F{"t1", "t1", "PC thickness", "assume thickness of Pc footing (cm)", "cm", "40", "t1",
                  "assumed PC footing thickness t1 (cm)", kPositive, &Input::t1, nullptr, kThickness};
    rows[n++] = F{"tRC", "tRC", "RC thickness", "assume thickness of Rc footing  (cm)", "cm", "60", "tRC",
                  "assumed RC footing thickness t (cm)", kPositive, &Input::tRC, nullptr, kThickness};
    rows[n++] = F{"cover", "cover", "concrete cover", "cover (cm)", "cm", "5", "cover", "concrete cover (cm)", kZero,
                  &Input::cover, nullptr, kCover};
    rows[n++] = F{"circular", "circular", "circular column", "circular column", "", "no", "circular",
                  "circular column", FieldRule::Flag, nullptr, &Input::circular};
    return rows;
}

constexpr auto kAxial = isolated_inputs<AxialFootingInput>(false);
constexpr auto kMoment = isolated_inputs<MomentFootingInput>(true);

using S = InputField<StrapFootingInput>;
using SI = StrapFootingInput;
constexpr S kStrap[] = {
    {"P1", "P1", "working load of column 1 (at the boundary)", "Pw1  (ton)", "t", "70", "P1",
     "column 1 load Pw1 (ton)", kPositive, &SI::P1, nullptr, kLoad},
    {"t1", "t1", "column 1 side along the strap", "t1 (cm)", "cm", "70", "t1", "column 1 side t1 (cm)", kPositive,
     &SI::t1, nullptr, kSide},
    {"b1", "b1", "column 1 side across the strap", "b1 (cm)", "cm", "30", "b1", "column 1 side b1 (cm)", kPositive,
     &SI::b1, nullptr, kSide},
    {"P2", "P2", "working load of column 2", "Pw2 (ton)", "t", "90", "P2", "column 2 load Pw2 (ton)", kPositive,
     &SI::P2, nullptr, kLoad},
    {"t2", "t2", "column 2 side along the strap", "t2 (cm)", "cm", "90", "t2", "column 2 side t2 (cm)", kPositive,
     &SI::t2, nullptr, kSide},
    {"b2", "b2", "column 2 side across the strap", "b2 (cm)", "cm", "30", "b2", "column 2 side b2 (cm)", kPositive,
     &SI::b2, nullptr, kSide},
    {"fy", "fy", "yield stress of the main steel", " Fy steel", "kg/cm2", "3600", "fy",
     "steel yield stress Fy (kg/cm2)", kPositive, &SI::fy, nullptr, kSteel},
    {"fy_stirrups", "fys", "yield stress of the stirrups", " Fy stirrups", "kg/cm2", "2800", "fy_stirrups",
     "stirrup yield stress Fy (kg/cm2)", kPositive, &SI::fy_stirrups, nullptr, kSteel},
    {"qall", "qall", "allowable soil pressure", "qall ", "kg/cm2", "1.5", "qall",
     "allowable soil pressure qall (kg/cm2)", kPositive, &SI::qall, nullptr, kSoil},
    {"fcu", "fcu", "concrete cube strength", "Fcu ", "kg/cm2", "250", "fcu", "concrete strength Fcu (kg/cm2)",
     kPositive, &SI::fcu, nullptr, kConcrete},
    {"spacing", "S", "column centre to column centre", "distance c.g to c.g (m)", "m", "6", "spacing",
     "distance between the column centres (m)", kPositive, &SI::spacing, nullptr, kSpacing},
    {"strap_thickness", "ts", "strap beam depth", "strap thickness (cm)", "cm", "120", "strap_thickness",
     "strap thickness (cm)", kPositive, &SI::strap_thickness, nullptr, kThickness},
    {"strap_width", "bs", "strap beam width", "strap width (cm)", "cm", "30", "strap_width", "strap width (cm)",
     kPositive, &SI::strap_width, nullptr, kSide},
    {"footing1_thickness", "tRC1", "RC thickness of footing 1", "R.C footing1 thickness (cm)", "cm", "60",
     "footing1_thickness", "RC footing 1 thickness (cm)", kPositive, &SI::footing1_thickness, nullptr, kThickness},
    {"footing2_thickness", "tRC2", "RC thickness of footing 2", "R.C footing2 thickness (cm)", "cm", "60",
     "footing2_thickness", "RC footing 2 thickness (cm)", kPositive, &SI::footing2_thickness, nullptr, kThickness},
    {"pc_extension", "tPC", "PC projection beyond the RC footing, also the PC thickness", "extension of p.c (cm)",
     "cm", "30", "pc_extension", "PC extension (cm)", kPositive, &SI::pc_extension, nullptr, kThickness},
    {"eccentricity", "e", "centre of column 1 to centre of footing 1", "eccentricity (cm)", "cm", "100",
     "eccentricity", "eccentricity of footing 1 (cm)", kPositive, &SI::eccentricity, nullptr, kOffset},
    {"cover", "cover", "concrete cover", "cover (cm)", "cm", "5", "cover", "concrete cover (cm)", kZero, &SI::cover,
     nullptr, kCover},
    {"stirrups_per_metre", "n", "stirrups per metre of strap", "stirrups/m", "1/m", "6", "stirrups_per_metre",
     "strap stirrups per metre", FieldRule::Unchecked, &SI::stirrups_per_metre, nullptr, kStirrupsPerMetre},
    // Its box stands beside the stirrups' without a caption of its own.
    {"stirrup_diameter", "φ", "stirrup diameter", "", "mm", "8", "stirrup_diameter", "strap stirrup diameter (mm)",
     FieldRule::Unchecked, &SI::stirrup_diameter, nullptr, kStirrupDiameter},
    {"stirrup_branches", "legs", "legs per stirrup", "no.branches", "", "2", "stirrup_branches",
     "number of stirrup branches", FieldRule::Unchecked, &SI::stirrup_branches, nullptr, kStirrupLegs},
};

using C = InputField<CombinedFootingInput>;
using CI = CombinedFootingInput;
constexpr C kCombined[] = {
    {"P1", "P1", "working load of column 1", "Pw1  (ton)", "t", "80", "P1", "column 1 load Pw1 (ton)", kPositive,
     &CI::P1, nullptr, kLoad},
    {"t1", "t1", "column 1 sides (along L × across)", "t1 (cm)", "cm", "50", "t1", "column 1 side t1 (cm)", kPositive,
     &CI::t1, nullptr, kSide},
    {"b1", "b1", "", "b1 (cm)", "cm", "30", "b1", "column 1 side b1 (cm)", kPositive, &CI::b1, nullptr, kSide},
    {"P2", "P2", "working load of column 2", "Pw2 (ton)", "t", "160", "P2", "column 2 load Pw2 (ton)", kPositive,
     &CI::P2, nullptr, kLoad},
    {"t2", "t2", "column 2 sides (along L × across)", "t2 (cm)", "cm", "75", "t2", "column 2 side t2 (cm)", kPositive,
     &CI::t2, nullptr, kSide},
    {"b2", "b2", "", "b2 (cm)", "cm", "30", "b2", "column 2 side b2 (cm)", kPositive, &CI::b2, nullptr, kSide},
    {"fy", "fy", "steel yield stress", "Fy  (kg/cm2)", "kg/cm2", "3600", "fy", "steel yield stress Fy (kg/cm2)",
     kPositive, &CI::fy, nullptr, kSteel},
    {"qall", "qall", "allowable soil pressure", "qall  (kg/cm2)", "kg/cm2", "1.137", "qall",
     "allowable soil pressure qall (kg/cm2)", kPositive, &CI::qall, nullptr, kSoil},
    {"fcu", "fcu", "concrete cube strength", "Fcu  (kg/cm2)", "kg/cm2", "250", "fcu",
     "concrete strength Fcu (kg/cm2)", kPositive, &CI::fcu, nullptr, kConcrete},
    {"spacing", "s", "distance c.g. to c.g. of the columns", "distance c.g to c.g (m)", "m", "4", "spacing",
     "distance between the column centres (m)", kPositive, &CI::spacing, nullptr, kSpacing},
    {"tRC", "tRC", "RC footing thickness", "R.C footing1 thickness (cm)", "cm", "65", "tRC",
     "RC footing thickness (cm)", kPositive, &CI::tRC, nullptr, kThickness},
    {"pc_extension", "e", "extension of the PC (also its thickness)", "extension of p.c (cm)", "cm", "40",
     "pc_extension", "PC extension (cm)", kPositive, &CI::pc_extension, nullptr, kThickness},
    {"ex", "ex", "outer face of column 1 to the end of the PC", "eccentricity ex  (cm)", "cm", "50", "ex",
     "eccentricity ex, from column 1's outer face to the end of the PC (cm)", kZero, &CI::ex, nullptr, kOffset},
    {"cover", "cover", "concrete cover", "cover (cm)", "cm", "5", "cover", "concrete cover (cm)", kZero, &CI::cover,
     nullptr, kCover},
};

}  // namespace

InputTable<AxialFootingInput> axial_footing_inputs() { return {kAxial.data(), 10}; }
InputTable<MomentFootingInput> moment_footing_inputs() { return kMoment; }
InputTable<StrapFootingInput> strap_footing_inputs() { return kStrap; }
InputTable<CombinedFootingInput> combined_footing_inputs() { return kCombined; }

}  // namespace footing
