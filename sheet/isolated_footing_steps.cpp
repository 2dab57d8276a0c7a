#include "sheet/isolated_footing_steps.h"

#include "display/isolated_footing_texts.h"

namespace footing::isolated_sheet {

void add_basis(Sheet& sheet) {
    sheet.basis.push_back("Ultimate limit state, Egyptian code.");
    sheet.basis.push_back(
        "Loads in t, stresses in N/mm² unless stated (fcu/10 taken as N/mm², 1 t = 10 kN); "
        "plan sides in m, thicknesses in cm.");
}

void add_inputs(Sheet& sheet, const CommonInput& in) {
    sheet.input("Pw", "working column load", in.Pw, "t");
    if (in.circular) {
        sheet.input("t", "column diameter", in.t, "cm");
    } else {
        sheet.input("t × b", "column sides (along L × along B)", ShortNumber(in.t) + " × " + ShortNumber(in.b),
                    "cm");
    }
    sheet.input("fcu", "concrete cube strength", in.fcu, "kg/cm²");
    sheet.input("fy", "steel yield stress", in.fy, "kg/cm²");
    sheet.input("qall", "allowable soil pressure", in.qall, "kg/cm²");
    sheet.input("t1", "PC thickness", in.t1, "cm");
    sheet.input("tRC", "RC thickness", in.tRC, "cm");
    sheet.input("cover", "concrete cover", in.cover, "cm");
    sheet.input("circular", "circular column", in.circular ? "yes" : "no", "");
}

void add_input_error(Sheet& sheet) {
    sheet.stopped(isolated_stop_message(InputError{}).prompt,
                  "an input breaks its rule or drives the design out of its range; correct the inputs and design "
                  "again");
}

void add_depth_stop(Sheet& sheet, const DepthNotAdequate& stop, const CommonInput& in) {
    SheetSection& s = sheet.section("Depth");
    s.check("depth check", "C1 = d / √(1000·Mu/fcu) ≥ 2.2, d = tRC − cover",
            fill("d = {} − {}", {ShortNumber(in.tRC), ShortNumber(in.cover)}), FixedNumber(stop.C1, 2) + " < 2.2", "",
            false, kAdequacy);
    sheet.stopped(fill("C1 = {} < 2.2: depth not adequate ({})",
                       {FixedNumber(stop.C1, 2), isolated_stop_message(stop).prompt}),
                  fill("RC thickness raised from {} to {} cm; design again",
                       {ShortNumber(stop.thickness), raised_thickness_text(stop)}));
}

std::string sides(const std::string& L, const std::string& B) { return L + " × " + B; }

}  // namespace footing::isolated_sheet
