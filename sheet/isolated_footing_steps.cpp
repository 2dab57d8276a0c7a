#include "sheet/isolated_footing_steps.h"

#include "display/isolated_footing_texts.h"

#include <string>
#include <utility>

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
    add_stop_summary(sheet, "input data error");
}

void add_depth_stop(Sheet& sheet, const DepthNotAdequate& stop, const CommonInput& in) {
    SheetSection& s = sheet.section("Depth");
    const std::string C1 = compared(FixedNumber(stop.C1, 2), "2.2");
    s.check("depth check", "C1 = d / √(1000·Mu/fcu) ≥ 2.2, d = tRC − cover",
            fill("d = {} − {}", {ShortNumber(in.tRC), ShortNumber(in.cover)}), C1, "", false, kAdequacy);
    sheet.stopped("C1 = " + C1 + ": depth not adequate (“" + isolated_stop_message(stop).prompt + "”)",
                  fill("RC thickness raised from {} to {} cm; design again",
                       {ShortNumber(stop.thickness), raised_thickness_text(stop)}));
    sheet.correction = SheetCorrection{depth_try(stop, "footing", "tRC"), "tRC", ShortNumber(stop.raised)};
    add_stop_summary(sheet, "depth not adequate");
}

void add_context(Sheet& sheet, const SheetContext& context) {
    footing::add_context(sheet, context, [](DepthSection) { return std::pair<std::string, std::string>("footing", "tRC"); });
}

void add_ductility(SheetSection& s, double xi, double fy) {
    const double limit = neutral_axis_ratio_limit(fy);
    s.step("ductility", "ξ = c/d ≤ (2/3)·600/(600 + fy/γs)",
           fill("(2/3) × 600 / (600 + {} / 1.15)", {ShortNumber(fy / 10)}),
           "ξ = " + compared(FixedNumber(xi, 3), FixedNumber(limit, 3)))
        .noted("for reference: the classic rules check the depth by C1 alone");
}

DesignCheck mesh_check(const MeshBars& mesh) {
    return slab_bar_check(CheckMember::Footing, mesh.counts.per_metre, 1,
                          BarCatalogue[static_cast<std::size_t>(mesh.position)].diameter_cm * 10);
}

std::string mesh_text(const DesignCheck& fit, const MeshBars& mesh) {
    return slab_bars_text(fit, "bottom, both directions",
                          ShortNumber(mesh.counts.over_L) + " along L, " + ShortNumber(mesh.counts.over_B) + " along B");
}

void add_clear_spacing(SheetSection& s, const DesignCheck& fit) {
    const std::string pitch = FixedNumber(fit.pitch, 0);
    const std::string diameter = ShortNumber(fit.diameter);
    const std::string clear = FixedNumber(fit.too_wide ? fit.demand : fit.capacity, 0);
    const std::string formula = fit.too_wide ? "sc = pitch − Ø ≤ 200 mm" : "sc = pitch − Ø ≥ max(25 mm, Ø)";
    const std::string limit = fit.too_wide ? FixedNumber(fit.capacity, 0) : FixedNumber(fit.demand, 0);
    SheetRow& row = s.check("clear spacing", formula,
                            fill(fit.length == 1 ? "pitch = 1000 / {}{} = {}, down to 5 mm: {}; {} − {}"
                                                 : "pitch = 1000 × {} / {} = {}, down to 5 mm: {}; {} − {}",
                                 {fit.length == 1 ? ShortNumber(fit.count) : FixedNumber(fit.length, 2),
                                  fit.length == 1 ? std::string() : ShortNumber(fit.count),
                                  FixedNumber(fit.length * 1000 / fit.count, 1), pitch, pitch, diameter}),
                            compared(clear, limit), "mm", fit.pass, VerdictWords{"fits", "does not fit"});
    if (!fit.pass) row.noted(remedy(fit));
}

std::string sides(const std::string& L, const std::string& B) { return L + " × " + B; }

}  // namespace footing::isolated_sheet
