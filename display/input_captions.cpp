/*
 * Holds one fixed table per design screen, pairing each input-table field with the caption printed
 * beside its box and the name a screen reader speaks. The input_captions specializations hand each
 * table out as a span. caption_of searches these tables by field, so a field key must match the
 * input table's field text exactly. The axial and moment designs return the same table.
 */
#include "display/input_captions.h"

namespace footing {
namespace {

// The screens' captions as they stand, slashes and doubled blanks included.
// The isolated footings' rows: the axial design reads all but Mw.
constexpr InputCaption kIsolated[] = {
    {"Pw", "Pw (ton)", "column load Pw (ton)"},
    {"Mw", "Mw (ton.m)", "column moment Mw (ton.m)"},
    {"t", "t  (cm)", "column side t (cm)"},
    {"b", "b (cm)", "column side b (cm)"},
    {"fcu", "Fcu (kg\\cm2)", "concrete strength Fcu (kg/cm2)"},
    {"fy", "Fy (kg\\cm2)", "steel yield stress Fy (kg/cm2)"},
    {"qall", "qall (kg\\cm2)", "allowable soil pressure qall (kg/cm2)"},
    {"t1", "assume thickness of Pc footing (cm)", "assumed PC footing thickness t1 (cm)"},
    {"tRC", "assume thickness of Rc footing  (cm)", "assumed RC footing thickness t (cm)"},
    {"cover", "cover (cm)", "concrete cover (cm)"},
    {"circular", "circular column", "circular column"},
};

// The strap screen's rows, in the same field, caption, name layout; the leading and trailing
// blanks in captions such as ' Fy steel' and 'qall ' are kept because captions are shown exactly
// as written.
constexpr InputCaption kStrap[] = {
    {"P1", "Pw1  (ton)", "column 1 load Pw1 (ton)"},
    {"t1", "t1 (cm)", "column 1 side t1 (cm)"},
    {"b1", "b1 (cm)", "column 1 side b1 (cm)"},
    {"P2", "Pw2 (ton)", "column 2 load Pw2 (ton)"},
    {"t2", "t2 (cm)", "column 2 side t2 (cm)"},
    {"b2", "b2 (cm)", "column 2 side b2 (cm)"},
    {"fy", " Fy steel", "steel yield stress Fy (kg/cm2)"},
    {"fy_stirrups", " Fy stirrups", "stirrup yield stress Fy (kg/cm2)"},
    {"qall", "qall ", "allowable soil pressure qall (kg/cm2)"},
    {"fcu", "Fcu ", "concrete strength Fcu (kg/cm2)"},
    {"spacing", "distance c.g to c.g (m)", "distance between the column centres (m)"},
    {"strap_thickness", "strap thickness (cm)", "strap thickness (cm)"},
    {"strap_width", "strap width (cm)", "strap width (cm)"},
    {"footing1_thickness", "R.C footing1 thickness (cm)", "RC footing 1 thickness (cm)"},
    {"footing2_thickness", "R.C footing2 thickness (cm)", "RC footing 2 thickness (cm)"},
    {"pc_extension", "extension of p.c (cm)", "PC extension (cm)"},
    {"eccentricity", "eccentricity (cm)", "eccentricity of footing 1 (cm)"},
    {"cover", "cover (cm)", "concrete cover (cm)"},
    {"stirrups_per_metre", "stirrups/m", "strap stirrups per metre"},
    // Its box stands beside the stirrups' without a caption of its own.
    {"stirrup_diameter", "", "strap stirrup diameter (mm)"},
    {"stirrup_branches", "no.branches", "number of stirrup branches"},
};

// The combined screen's rows; a single tRC field holds the RC thickness, and the ex name spells
// out where the eccentricity is measured from.
constexpr InputCaption kCombined[] = {
    {"P1", "Pw1  (ton)", "column 1 load Pw1 (ton)"},
    {"t1", "t1 (cm)", "column 1 side t1 (cm)"},
    {"b1", "b1 (cm)", "column 1 side b1 (cm)"},
    {"P2", "Pw2 (ton)", "column 2 load Pw2 (ton)"},
    {"t2", "t2 (cm)", "column 2 side t2 (cm)"},
    {"b2", "b2 (cm)", "column 2 side b2 (cm)"},
    {"fy", "Fy  (kg/cm2)", "steel yield stress Fy (kg/cm2)"},
    {"qall", "qall  (kg/cm2)", "allowable soil pressure qall (kg/cm2)"},
    {"fcu", "Fcu  (kg/cm2)", "concrete strength Fcu (kg/cm2)"},
    {"spacing", "distance c.g to c.g (m)", "distance between the column centres (m)"},
    {"tRC", "R.C footing1 thickness (cm)", "RC footing thickness (cm)"},
    {"pc_extension", "extension of p.c (cm)", "PC extension (cm)"},
    {"ex", "eccentricity ex  (cm)", "eccentricity ex, from column 1's outer face to the end of the PC (cm)"},
    {"cover", "cover (cm)", "concrete cover (cm)"},
};

}  // namespace

// Each specialization returns a namespace-scope array, which converts to a span over storage that
// lives for the whole program. Both isolated designs get kIsolated, so their lookups give
// identical rows, Mw included.
template <>
InputCaptions input_captions<AxialFootingInput>() { return kIsolated; }
template <>
InputCaptions input_captions<MomentFootingInput>() { return kIsolated; }
template <>
InputCaptions input_captions<StrapFootingInput>() { return kStrap; }
template <>
InputCaptions input_captions<CombinedFootingInput>() { return kCombined; }

}  // namespace footing
