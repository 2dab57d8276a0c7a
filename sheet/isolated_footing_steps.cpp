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

void add_input_error(Sheet& sheet, const InputError& error) {
    sheet.stopped(isolated_stop_message(error).prompt,
                  error.reason == InputErrorReason::FootingLiftsOff
                      ? "the soil under the footing would not press on enough of its length; lengthen the footing or "
                        "lower the moment, and design again"
                      : "an input breaks its rule or drives the design out of its range; correct the inputs and design "
                        "again");
    add_stop_summary(sheet, "input data error");
}

void add_depth_stop(Sheet& sheet, const Rules& rules, const DepthNotAdequate& stop, const CommonInput& in) {
    SheetSection& s = sheet.section("Depth");
    const std::string limit = rule_rows::depth_stop_limit(rules, stop);
    if (stop.limit == DepthLimit::NeutralAxis)
        s.check("ductility", "ξ = c/d ≤ ξmax, C1 = d / √(1000·Mu/fcu), d = tRC − cover",
                fill("d = {} − {}; C1 = {}", {ShortNumber(in.tRC), ShortNumber(in.cover), FixedNumber(stop.C1, 2)}),
                limit, "", false, kAdequacy);
    else
        s.check("depth check", "C1 = d / √(1000·Mu/fcu) ≥ " + rule_rows::depth_limit(rules) + ", d = tRC − cover",
                fill("d = {} − {}", {ShortNumber(in.tRC), ShortNumber(in.cover)}), compared(FixedNumber(stop.C1, 2), rule_rows::depth_limit(rules)),
                "", false, kAdequacy);
    sheet.stopped(limit + ": depth not adequate (“" + isolated_stop_message(stop).prompt + "”)",
                  fill("RC thickness raised from {} to {} cm; design again",
                       {ShortNumber(stop.thickness), raised_thickness_text(stop)}));
    sheet.correction = SheetCorrection{depth_try(rules, stop, "footing", "tRC"), "tRC", ShortNumber(stop.raised)};
    add_stop_summary(sheet, "depth not adequate");
}

void add_context(Sheet& sheet, const SheetContext& context) {
    footing::add_context(sheet, context, [](DepthSection) { return std::pair<std::string, std::string>("footing", "tRC"); });
    add_rules_basis(sheet, context.rule_set);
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
