/*
 * Declares the input rows of four footing designs as constant tables and hands each one out as a
 * span. The two isolated designs share one generator, isolated_inputs. It fills a fixed array of
 * 11 rows in schedule order and adds the moment row only for the moment design. The strap and
 * combined tables are plain arrays. Every row binds a member pointer of its input record to its
 * symbol, default text, check rule and plausible range, so readers set and check members through
 * the row.
 */
#include "core/design_inputs.h"

#include <array>

namespace footing {
namespace {

// Short names for the two rules most rows use; rows that need Unchecked or Flag spell out
// FieldRule.
constexpr FieldRule kPositive = FieldRule::Positive;
constexpr FieldRule kZero = FieldRule::ZeroAllowed;

// What a footing is commonly built with; outside these a value is more likely
// a slip (kg/cm2 typed in N/mm2, t in kN) than a design.
constexpr PlausibleRange kLoad{0, 10000};        // t
constexpr PlausibleRange kSteel{2400, 6000};     // kg/cm2
constexpr PlausibleRange kConcrete{150, 600};    // kg/cm2
constexpr PlausibleRange kSoil{0.3, 10};         // kg/cm2
constexpr PlausibleRange kCover{2.5, 10};        // cm
constexpr PlausibleRange kMomentRange{0, 5000};  // t.m
constexpr PlausibleRange kSide{15, 300};         // cm: column sides, beam widths
constexpr PlausibleRange kThickness{10, 300};    // cm: footing, PC and beam depths
constexpr PlausibleRange kSpacing{0.5, 30};      // m between column centres
constexpr PlausibleRange kOffset{0, 500};        // cm: eccentricities
// These are counts, so they have no unit; the stirrup rows carry ranges even though their rule
// leaves them unchecked.
constexpr PlausibleRange kStirrupsPerMetre{2, 20};
constexpr PlausibleRange kStirrupDiameter{6, 32};  // mm
constexpr PlausibleRange kStirrupLegs{2, 12};

// Fills rows in order, with n as the next free slot, so the table's order is the order of these
// statements. The array is sized for the moment table; a design without the moment row leaves the
// last slot as an empty value-initialised row.
template <class Input>
constexpr std::array<InputField<Input>, 11> isolated_inputs(bool with_moment) {
    using F = InputField<Input>;
    std::array<F, 11> rows{};
    std::size_t n = 0;
    rows[n++] = F{"Pw", "Pw", "working column load", "t", "100", "Pw", kPositive, &Input::Pw, nullptr, kLoad};
    // The requires clause drops the Mw row at compile time for records with no Mw member, so the
    // template compiles for both records; with_moment then chooses it at the call.
    if constexpr (requires { &Input::Mw; })
        if (with_moment)
            rows[n++] =
                F{"Mw", "Mw", "working moment", "t.m", "10", "Mw", kPositive, &Input::Mw, nullptr, kMomentRange};
    rows[n++] = F{"t", "t", "column sides (along L × along B)", "cm", "60", "t", kPositive, &Input::t, nullptr, kSide};
    // An empty meaning makes the sheet join b to the t row above, giving "t × b".
    rows[n++] = F{"b", "b", "", "cm", "30", "b", kPositive, &Input::b, nullptr, kSide};
    rows[n++] =
        F{"fcu", "fcu", "concrete cube strength", "kg/cm2", "250", "fcu", kPositive, &Input::fcu, nullptr, kConcrete};
    rows[n++] = F{"fy", "fy", "steel yield stress", "kg/cm2", "3600", "fy", kPositive, &Input::fy, nullptr, kSteel};
    rows[n++] =
        F{"qall", "qall", "allowable soil pressure", "kg/cm2", "1.25", "qall", kPositive, &Input::qall, nullptr, kSoil};
    rows[n++] = F{"t1", "t1", "PC thickness", "cm", "40", "t1", kPositive, &Input::t1, nullptr, kThickness};
    rows[n++] = F{"tRC", "tRC", "RC thickness", "cm", "60", "tRC", kPositive, &Input::tRC, nullptr, kThickness};
    // Cover may be 0, so it is the one ZeroAllowed row here; its plausible range still starts at
    // 2.5 cm.
    rows[n++] = F{"cover", "cover", "concrete cover", "cm", "5", "cover", kZero, &Input::cover, nullptr, kCover};
    // This is a tick box: it sets the flag member, leaves number null and has no plausible range
    // (low == high == 0).
    rows[n++] =
        F{"circular", "circular", "circular column", "", "no", "circular", FieldRule::Flag, nullptr, &Input::circular};
    return rows;
}

// Built without the moment row: 10 rows are filled and slot 10 stays empty, and
// axial_footing_inputs cuts that slot off.
constexpr auto kAxial = isolated_inputs<AxialFootingInput>(false);
// Built with the Mw row, which fills all 11 slots, and the whole array is handed out.
constexpr auto kMoment = isolated_inputs<MomentFootingInput>(true);

using S = InputField<StrapFootingInput>;
using SI = StrapFootingInput;
// Strap inputs in schedule order. The three stirrup rows are Unchecked, so check_table_inputs
// skips them and they are used as typed. pc_extension takes the thickness range because the same
// value is also the PC's thickness.
constexpr S kStrap[] = {
    {"P1", "P1", "working load of column 1 (at the boundary)", "t", "70", "P1", kPositive, &SI::P1, nullptr, kLoad},
    {"t1", "t1", "column 1 side along the strap", "cm", "70", "t1", kPositive, &SI::t1, nullptr, kSide},
    {"b1", "b1", "column 1 side across the strap", "cm", "30", "b1", kPositive, &SI::b1, nullptr, kSide},
    {"P2", "P2", "working load of column 2", "t", "90", "P2", kPositive, &SI::P2, nullptr, kLoad},
    {"t2", "t2", "column 2 side along the strap", "cm", "90", "t2", kPositive, &SI::t2, nullptr, kSide},
    {"b2", "b2", "column 2 side across the strap", "cm", "30", "b2", kPositive, &SI::b2, nullptr, kSide},
    {"fy", "fy", "yield stress of the main steel", "kg/cm2", "3600", "fy", kPositive, &SI::fy, nullptr, kSteel},
    {"fy_stirrups", "fys", "yield stress of the stirrups", "kg/cm2", "2800", "fy_stirrups", kPositive, &SI::fy_stirrups,
     nullptr, kSteel},
    {"qall", "qall", "allowable soil pressure", "kg/cm2", "1.5", "qall", kPositive, &SI::qall, nullptr, kSoil},
    {"fcu", "fcu", "concrete cube strength", "kg/cm2", "250", "fcu", kPositive, &SI::fcu, nullptr, kConcrete},
    {"spacing", "S", "column centre to column centre", "m", "6", "spacing", kPositive, &SI::spacing, nullptr, kSpacing},
    {"strap_thickness", "ts", "strap beam depth", "cm", "120", "strap_thickness", kPositive, &SI::strap_thickness,
     nullptr, kThickness},
    {"strap_width", "bs", "strap beam width", "cm", "30", "strap_width", kPositive, &SI::strap_width, nullptr, kSide},
    {"footing1_thickness", "tRC1", "RC thickness of footing 1", "cm", "60", "footing1_thickness", kPositive,
     &SI::footing1_thickness, nullptr, kThickness},
    {"footing2_thickness", "tRC2", "RC thickness of footing 2", "cm", "60", "footing2_thickness", kPositive,
     &SI::footing2_thickness, nullptr, kThickness},
    {"pc_extension", "tPC", "PC projection beyond the RC footing, also the PC thickness", "cm", "30", "pc_extension",
     kPositive, &SI::pc_extension, nullptr, kThickness},
    {"eccentricity", "e", "centre of column 1 to centre of footing 1", "cm", "100", "eccentricity", kPositive,
     &SI::eccentricity, nullptr, kOffset},
    {"cover", "cover", "concrete cover", "cm", "5", "cover", kZero, &SI::cover, nullptr, kCover},
    {"stirrups_per_metre", "n", "stirrups per metre of strap", "1/m", "6", "stirrups_per_metre", FieldRule::Unchecked,
     &SI::stirrups_per_metre, nullptr, kStirrupsPerMetre},
    {"stirrup_diameter", "φ", "stirrup diameter", "mm", "8", "stirrup_diameter", FieldRule::Unchecked,
     &SI::stirrup_diameter, nullptr, kStirrupDiameter},
    {"stirrup_branches", "legs", "legs per stirrup", "", "2", "stirrup_branches", FieldRule::Unchecked,
     &SI::stirrup_branches, nullptr, kStirrupLegs},
};

using C = InputField<CombinedFootingInput>;
using CI = CombinedFootingInput;
// Combined inputs in schedule order. Only ex and cover are ZeroAllowed, and the range of ex starts
// at 0.
constexpr C kCombined[] = {
    {"P1", "P1", "working load of column 1", "t", "80", "P1", kPositive, &CI::P1, nullptr, kLoad},
    {"t1", "t1", "column 1 sides (along L × across)", "cm", "50", "t1", kPositive, &CI::t1, nullptr, kSide},
    {"b1", "b1", "", "cm", "30", "b1", kPositive, &CI::b1, nullptr, kSide},
    {"P2", "P2", "working load of column 2", "t", "160", "P2", kPositive, &CI::P2, nullptr, kLoad},
    {"t2", "t2", "column 2 sides (along L × across)", "cm", "75", "t2", kPositive, &CI::t2, nullptr, kSide},
    {"b2", "b2", "", "cm", "30", "b2", kPositive, &CI::b2, nullptr, kSide},
    {"fy", "fy", "steel yield stress", "kg/cm2", "3600", "fy", kPositive, &CI::fy, nullptr, kSteel},
    {"qall", "qall", "allowable soil pressure", "kg/cm2", "1.137", "qall", kPositive, &CI::qall, nullptr, kSoil},
    {"fcu", "fcu", "concrete cube strength", "kg/cm2", "250", "fcu", kPositive, &CI::fcu, nullptr, kConcrete},
    {"spacing", "s", "distance c.g. to c.g. of the columns", "m", "4", "spacing", kPositive, &CI::spacing, nullptr,
     kSpacing},
    {"tRC", "tRC", "RC footing thickness", "cm", "65", "tRC", kPositive, &CI::tRC, nullptr, kThickness},
    {"pc_extension", "e", "extension of the PC (also its thickness)", "cm", "40", "pc_extension", kPositive,
     &CI::pc_extension, nullptr, kThickness},
    {"ex", "ex", "outer face of column 1 to the end of the PC", "cm", "50", "ex", kZero, &CI::ex, nullptr, kOffset},
    {"cover", "cover", "concrete cover", "cm", "5", "cover", kZero, &CI::cover, nullptr, kCover},
};

}  // namespace

// The count of 10 leaves out the empty eleventh slot of kAxial; it must match the number of rows
// isolated_inputs fills when with_moment is false.
InputTable<AxialFootingInput> axial_footing_inputs() { return {kAxial.data(), 10}; }
InputTable<MomentFootingInput> moment_footing_inputs() { return kMoment; }
// A built-in array converts to a span of its own length, so adding a row to kStrap or kCombined
// needs no count changed here.
InputTable<StrapFootingInput> strap_footing_inputs() { return kStrap; }
InputTable<CombinedFootingInput> combined_footing_inputs() { return kCombined; }

}  // namespace footing
