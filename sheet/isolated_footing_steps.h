#pragma once
// The parts of the calculation sheet the three isolated footings share: the
// design basis, the input table, the strip's depth and steel, the one-way
// shear, punching and bearing checks, and the mesh with the quantities.
// Each step reads the shared record it shows (core/isolated_footing.h); the
// mesh and the summary read the results, which name their plan and records
// alike (AxialFootingResult, MomentFootingResult).
#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/bar_fit.h"
#include "core/bar_list.h"
#include "core/bars.h"
#include "core/design_checks.h"
#include "core/design_stop.h"
#include "core/dowel_bars.h"
#include "core/isolated_footing.h"
#include "display/check_texts.h"
#include "display/dowel_texts.h"
#include "display/isolated_footing_texts.h"
#include "sheet/input_rows.h"
#include "sheet/sheet.h"
#include "sheet/rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_summary.h"
#include "sheet/sheet_text.h"

namespace footing::isolated_sheet {

void add_basis(Sheet& sheet);

// The typed inputs, from the design's input table. A circular column has one
// size, its diameter; the moment, where there is one, heads the table.
template <class Input>
void add_inputs(Sheet& sheet, InputTable<Input> table, const Input& in) {
    std::vector<InputRow> rows = input_rows(table, in);
    for (InputRow& row : rows)
        if (in.circular && row.symbol == "t × b") row = {"t", "column diameter", ShortNumber(in.t), "cm"};
    std::stable_partition(rows.begin(), rows.end(), [](const InputRow& row) { return row.symbol == "Mw"; });
    sheet.inputs.insert(sheet.inputs.end(), rows.begin(), rows.end());
}
// The rule set (its name and basis lines) and the corrected runs before this one.
void add_context(Sheet& sheet, const SheetContext& context);

// The stops: "input data error", or the depth check with the raised thickness.
void add_input_error(Sheet& sheet, const InputError& error);
void add_depth_stop(Sheet& sheet, const Rules& rules, const DepthNotAdequate& stop, const IsolatedInput& in);

// What every isolated sheet opens with: the basis, the rule set, the typed
// inputs and, for a stopped run, why it stopped. The completed run's result;
// nothing when the sheet ends with the stop.
template <class Input, class Outcome>
const std::variant_alternative_t<2, Outcome>* add_opening(Sheet& sheet, const SheetContext& context,
                                                          InputTable<Input> table, const Input& in,
                                                          const Outcome& outcome) {
    add_basis(sheet);
    add_context(sheet, context);
    add_inputs(sheet, table, in);
    if (const auto* error = std::get_if<InputError>(&outcome)) {
        add_input_error(sheet, *error);
        return nullptr;
    }
    if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) {
        add_depth_stop(sheet, rules_of(context), *stop, isolated_input(in));
        return nullptr;
    }
    return &std::get<2>(outcome);
}

// The mesh's spacing check (slab rules).
DesignCheck mesh_check(const MeshBars& mesh);
// The mesh's counts as the run's bar list holds them: the bars spread over L
// (they run along B) and those spread over B.
double bars_over_L(const BarList& bars);
double bars_over_B(const BarList& bars);
// "Ø12 @ 125 mm, bottom, both directions (8 per m; 17 along L, 15 along B)".
std::string mesh_text(const DesignCheck& fit, const BarList& bars);
// The clear spacing of a slab's bars against its limits.
void add_clear_spacing(SheetSection& s, const DesignCheck& fit);

// "3 × 2.7 m" from two shown side texts.
std::string sides(const std::string& L, const std::string& B);

// The first PC sides L1 = √A + (t − b)/200, B1 = √A − (t − b)/200, each side
// with its own sign: "L1 = √8.97 − 0.070, B1 = √8.97 + 0.070" when t < b.
void add_first_sides(SheetSection& s, const IsolatedInput& in, const PcPlan& plan);

// The depth check and the steel of a 1 m strip, the moment found before;
// the effective depth too unless an earlier section gave it.
void add_depth_and_steel(SheetSection& s, const Rules& rules, const IsolatedInput& in, const SlabStrip& strip,
                         const IsolatedFootingTexts& texts, bool depth_shown_before = false);

// One-way shear at d/2 from the column face over the cantilever x (m) under q.
// Under the classic rules the strength's formula alone, as the screens' worked
// examples; under rules of their own the numbers put into it too.
void add_shear(SheetSection& s, const Rules& rules, const IsolatedInput& in, const OneWayShear& shear, double d,
               double x, double q, const std::string& q_symbol, const IsolatedFootingTexts& texts);

// Punching on the perimeter at d/2 under the pressure qu (ton/m2).
void add_punching(SheetSection& s, const Rules& rules, const IsolatedInput& in, const Punching& punching, double d,
                  double qu, const IsolatedFootingTexts& texts);

// Bearing of the column on the RC footing L x B (m), with its dowels as
// bars of the chosen diameter, d (cm) into the footing.
void add_bearing(SheetSection& s, const Rules& rules, const IsolatedInput& in, const ColumnBearing& bearing, double L,
                 double B, double d, int bar_position, const IsolatedFootingTexts& texts);

// The dowels' steel stress as the rules take it: "fy" or "fy/γs", and its figures.
std::string dowel_stress_symbol(const Rules& rules);
std::string dowel_stress_figures(const Rules& rules, double fy);

// The dowels as bars (when there are) and the column's bearing with them,
// Pu against fbu A1 + As fy_dowel in kN.
void add_dowel_bars(SheetSection& s, const Rules& rules, const std::string& what, const std::string& check, double fbu, double A1,
                    double Pu, double As_dowel, double fy_dowel, const std::optional<DowelBars>& bars);

// The mesh in the chosen bar (nothing: no showable mesh), its clear
// spacing, the steel weight and the volumes; the counts and the weight are
// the run's bar list's.
template <class Result>
void add_mesh_and_quantities(Sheet& sheet, const IsolatedInput& in, const Result& r,
                             const std::optional<MeshBars>& mesh, const std::optional<BarList>& bars,
                             const IsolatedFootingTexts& texts) {
    const std::string bar = mesh ? bar_entry_text(*mesh) : std::string(kNoValue);
    SheetSection& s = sheet.section("Reinforcement and quantities", "in" + bar + " bars");
    if (mesh && bars) {
        const DesignCheck fit = mesh_check(*mesh);
        s.step("bars per metre, both directions", "n = Int(As/a) + 1 ≥ 5",
               fill("a = {} cm², As = {}", {FixedNumber(mesh->a, 3), texts.steel_area}),
               ShortNumber(mesh->counts.per_metre));
        s.step("bars along L, along B", "n·(L − 2·cover/100), n·(B − 2·cover/100), up",
               fill("{} × ({} − 2 × {} / 100), {} × ({} − 2 × {} / 100)",
                    {ShortNumber(mesh->counts.per_metre), ShortNumber(r.L), ShortNumber(in.cover),
                     ShortNumber(mesh->counts.per_metre), ShortNumber(r.B), ShortNumber(in.cover)}),
               ShortNumber(bars_over_L(*bars)) + ", " + ShortNumber(bars_over_B(*bars)));
        add_clear_spacing(s, fit);
        s.item("bars", mesh_text(fit, *bars));
        s.item("steel weight", bars->steel_weight(), "kg", 2);
    } else {
        s.item("mesh", "no bar count a label can show in this bar");
    }
    s.step("PC volume", "V = L1·B1·t1/100",
           fill("{} × {} × {} / 100", {ShortNumber(r.L1), ShortNumber(r.B1), ShortNumber(in.t1)}), r.volumes.V_pc, "m³", 3);
    s.step("RC volume", "V = L·B·tRC/100",
           fill("{} × {} × {} / 100", {ShortNumber(r.L), ShortNumber(r.B), ShortNumber(in.tRC)}), r.volumes.V_rc, "m³", 3);
}

// Page 1's dowels: "8 Ø16, 55 cm into the footing, 64 cm above it (13.33 cm²)",
// or the area alone without a bar.
std::string dowels_summary(double As_dowel, const std::optional<DowelBars>& bars);

// Page 1 of a completed run: the checks, the plan, the thicknesses, the mesh
// and the quantities.
template <class Result>
void add_summary(Sheet& sheet, const Result& r, const DesignChecks& checks, const std::optional<MeshBars>& mesh,
                 const std::optional<BarList>& bars, const std::optional<DowelBars>& dowels) {
    std::vector<std::pair<std::string, std::string>> items;
    items.emplace_back("PC footing L1 × B1", FixedNumber(r.L1, 2) + " × " + FixedNumber(r.B1, 2) + kNoBreakSpace + "m");
    items.emplace_back("RC footing L × B", FixedNumber(r.L, 2) + " × " + FixedNumber(r.B, 2) + kNoBreakSpace + "m");
    items.emplace_back("thicknesses t1, tRC", ShortNumber(r.t1) + ", " + ShortNumber(r.tRC) + kNoBreakSpace + "cm");
    items.emplace_back("steel As, both directions", FixedNumber(r.strip.section.As, 2) + kNoBreakSpace + "cm²/m");
    if (mesh && bars) {
        items.emplace_back("bars", mesh_text(mesh_check(*mesh), *bars));
        items.emplace_back("steel weight", FixedNumber(bars->steel_weight(), 2) + kNoBreakSpace + "kg");
    }
    if (!r.bearing.safe) items.emplace_back("dowels", dowels_summary(r.bearing.As_dowel, dowels));
    items.emplace_back("PC volume, RC volume",
                       FixedNumber(r.volumes.V_pc, 3) + kNoBreakSpace + "m³, " + FixedNumber(r.volumes.V_rc, 3) + kNoBreakSpace + "m³");
    footing::add_summary(sheet, checks, std::move(items));
}

}  // namespace footing::isolated_sheet
