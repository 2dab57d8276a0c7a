#pragma once
// The parts of the calculation sheet the three isolated footings share: the
// design basis, the input table, the strip's depth and steel, the one-way
// shear, punching and bearing checks, and the mesh with the quantities.
// Written as templates over the result records, which name these fields
// alike (AxialFootingResult, MomentFootingResult).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/bar_fit.h"
#include "core/bars.h"
#include "core/design_checks.h"
#include "core/design_stop.h"
#include "display/check_texts.h"
#include "display/isolated_footing_texts.h"
#include "sheet/input_rows.h"
#include "sheet/sheet.h"
#include "sheet/rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_summary.h"
#include "sheet/sheet_text.h"

namespace footing::isolated_sheet {

// The inputs the isolated footings share, as a user types them.
struct CommonInput {
    double Pw, t, b, fcu, fy, qall, t1, tRC, cover;
    bool circular;
};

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
void add_depth_stop(Sheet& sheet, const Rules& rules, const DepthNotAdequate& stop, const CommonInput& in);

// The mesh's spacing check (slab rules).
DesignCheck mesh_check(const MeshBars& mesh);
// "Ø12 @ 125 mm, bottom, both directions (8 per m; 17 along L, 15 along B)".
std::string mesh_text(const DesignCheck& fit, const MeshBars& mesh);
// The clear spacing of a slab's bars against its limits.
void add_clear_spacing(SheetSection& s, const DesignCheck& fit);

// "3 × 2.7 m" from two shown side texts.
std::string sides(const std::string& L, const std::string& B);

// The depth check and the steel of a 1 m strip, the moment found before;
// the effective depth too unless an earlier section gave it.
template <class Result>
void add_depth_and_steel(SheetSection& s, const Rules& rules, const CommonInput& in, const Result& r,
                         const IsolatedFootingTexts& texts, bool depth_shown_before = false) {
    if (!depth_shown_before)
        s.step("effective depth", "d = tRC − cover", fill("{} − {}", {ShortNumber(in.tRC), ShortNumber(in.cover)}),
               r.d, "cm", 2);
    s.check("depth check", "C1 = d / √(1000·Mu/fcu) ≥ " + rule_rows::depth_limit(rules),
            fill("{} / √(1000 × {} / {})", {ShortNumber(r.d), FixedNumber(r.Mu, 3), ShortNumber(in.fcu)}),
            compared(FixedNumber(r.C1, 2), rule_rows::depth_limit(rules)), "", true, kAdequacy);
    rule_rows::add_ductility(s, rules, r.xi, in.fy);
    SheetRow& lever = s.step("lever factor", "jf = (1 − 0.4·ξ)/1.15",
                             fill("(1 − 0.4 × {}) / 1.15", {FixedNumber(r.xi, 4)}), r.jf, "", 4);
    if (r.xi <= 0.125) lever.noted("neutral-axis ratio ξ at its minimum 0.125");
    s.step("steel", "As = 100000·Mu / (fy·d·jf)",
           fill("100000 × {} / ({} × {} × {})",
                {FixedNumber(r.Mu, 3), ShortNumber(in.fy), ShortNumber(r.d), FixedNumber(r.jf, 4)}),
           r.As_flexure, "cm²/m", 2);
    SheetRow& minimum =
        s.step("minimum steel", rule_rows::slab_minimum_formula(rules), rule_rows::slab_minimum_numbers(rules, r.d, in.fy),
               r.As_min, "cm²/m", 2);
    if (r.minimum_steel_governs) minimum.noted("minimum steel governs");
    s.step("steel both ways", "As = max(As, As,min)",
           fill("max({}, {})", {FixedNumber(r.As_flexure, 2), FixedNumber(r.As_min, 2)}), texts.steel_area, "cm²/m");
}

// One-way shear at d/2 from the column face over the cantilever x (m) under q.
// Under the classic rules the strength's formula alone, as the screens' worked
// examples; under rules of their own the numbers put into it too.
template <class Result>
void add_shear(SheetSection& s, const Rules& rules, const CommonInput& in, const Result& r, double x, double q,
               const std::string& q_symbol, const IsolatedFootingTexts& texts) {
    s.step("shear force at d/2", "Qu = " + q_symbol + "·(x − d/200)",
           fill("{} × ({} − {} / 200)", {FixedNumber(q, 3), FixedNumber(x, 3), ShortNumber(r.d)}), r.Qu, "t/m", 3);
    std::string numbers = fill("{} / {} / 100", {FixedNumber(r.Qu, 3), FixedNumber(r.d / 100, 2)});
    if (rules.id != RuleSet::Classic) numbers += "; qcu = " + rule_rows::slab_shear_numbers(rules, in.fcu);
    SheetRow& shear = s.check("one-way shear at d/2", "qsu = Qu/(d/100)/100 < qcu = " + rule_rows::slab_shear_formula(rules),
                              numbers,
                              compared(r.qsu, 3, r.qcu, 3), "N/mm²", r.shear_safe);
    if (r.shear_section_beyond_edge) shear.noted("the section at d/2 lies off the footing: qsu taken as 0");
    s.item("shear verdict", texts.shear);
}

template <class Result>
void add_punching(SheetSection& s, const Rules& rules, const CommonInput& in, const Result& r,
                  const IsolatedFootingTexts& texts) {
    if (in.circular) {
        s.step("punching area", "Ap = 22·r²/7, r = (t + d)/2",
               fill("r = ({} + {}) / 2", {ShortNumber(in.t), ShortNumber(r.d)}), r.Ap, "cm²", 1);
        s.step("punching perimeter", "p = 44·r/7", fill("r = ({} + {}) / 2", {ShortNumber(in.t), ShortNumber(r.d)}),
               r.p, "cm", 1);
    } else {
        s.step(
            "punching area", "Ap = (t + d)·(b + d)",
            fill("({} + {}) × ({} + {})", {ShortNumber(in.t), ShortNumber(r.d), ShortNumber(in.b), ShortNumber(r.d)}),
            r.Ap, "cm²", 1);
        s.step("punching perimeter", "p = 2·((t + d) + (b + d))",
               fill("2 × (({} + {}) + ({} + {}))",
                    {ShortNumber(in.t), ShortNumber(r.d), ShortNumber(in.b), ShortNumber(r.d)}),
               r.p, "cm", 1);
    }
    s.step("punching load", "Vp = 1.5·Pw − qu·Ap/10⁴",
           fill("1.5 × {} − {} × {} / 10000", {ShortNumber(in.Pw), FixedNumber(r.qu, 3), FixedNumber(r.Ap, 1)}), r.Vp,
           "t", 3);
    if (rules.punching_rule == PunchingRule::LeastOfThreeTerms) {
        rule_rows::add_punching_terms(s, rules, r.punching_strength, in.t, in.b, in.circular, in.fcu, r.d, r.p);
        SheetRow& punching = s.check("punching at d/2", "qpu = 10·Vp/(p·d/10⁴)/1000 < qpcu",
                                     fill("10 × {} / ({} × {} / 10000) / 1000",
                                          {FixedNumber(r.Vp, 3), FixedNumber(r.p, 1), ShortNumber(r.d)}),
                                     compared(r.qpu, 3, r.qpcu, 3), "N/mm²", r.punching_safe);
        if (r.punching_section_beyond_edge) punching.noted("the perimeter reaches past the edge: qpu taken as 0");
        s.item("punching verdict", texts.punching);
        return;
    }
    const std::string limit = ShortNumber(rules.punching_shape_factor_limit);
    const std::string circular_factor = ShortNumber(rules.circular_punching_shape_factor);
    SheetRow& factor = s.step(
        "shape factor",
        in.circular ? "circular column: " + circular_factor + ", limited to " + limit
                    : ShortNumber(rules.punching_shape_base) + " + b/t, limited to " + limit,
        in.circular ? circular_factor
                    : fill("{} + {} / {}", {ShortNumber(rules.punching_shape_base), ShortNumber(in.b), ShortNumber(in.t)}),
        FixedNumber(r.shape_factor, 3) + " → " + FixedNumber(r.shape_factor_taken, 3));
    if (r.shape_factor_limited) factor.noted("limited to " + limit);
    SheetRow& punching =
        s.check("punching at d/2",
                "qpu = 10·Vp/(p·d/10⁴)/1000 < qpcu = " + ShortNumber(rules.punching_coefficient) + "·factor·√(fcu/" +
                    rule_rows::strength_divisor(rules) + ")",
                fill("10 × {} / ({} × {} / 10000) / 1000; factor {} limited to {}: {}",
                     {FixedNumber(r.Vp, 3), FixedNumber(r.p, 1), ShortNumber(r.d), FixedNumber(r.shape_factor, 3),
                      limit, FixedNumber(r.shape_factor_taken, 3)}),
                compared(r.qpu, 3, r.qpcu, 3), "N/mm²", r.punching_safe);
    if (r.punching_section_beyond_edge) punching.noted("the perimeter reaches past the edge: qpu taken as 0");
    s.item("punching verdict", texts.punching);
}

template <class Result>
void add_bearing(SheetSection& s, const CommonInput& in, const Result& r, const IsolatedFootingTexts& texts) {
    s.step("column area", in.circular ? "A1 = t·t" : "A1 = t·b",
           fill("{} × {}", {ShortNumber(in.t), ShortNumber(in.circular ? in.t : in.b)}), r.A1, "cm²", 1);
    s.step("footing area", "A2 = L·B", fill("{} × {}", {ShortNumber(r.L), ShortNumber(r.B)}), r.A2, "m²", 3);
    s.step("bearing stress", "fb = 150·Pw/A1", fill("150 × {} / {}", {ShortNumber(in.Pw), FixedNumber(r.A1, 1)}), r.fb,
           "N/mm²", 3);
    SheetRow& ratio = s.step("area ratio", "r = √(A2/(A1/10⁴)) ≤ 2",
                             fill("√({} / ({} / 10000))", {FixedNumber(r.A2, 3), FixedNumber(r.A1, 1)}),
                             FixedNumber(r.bearing_ratio_root, 3) + " → " + FixedNumber(r.bearing_ratio, 3));
    if (r.bearing_ratio < r.bearing_ratio_root) ratio.noted("limited to 2");
    s.check("bearing", "fb < fbu = 0.67·fcu/15·r",
            fill("fbu = 0.67 × {} / 15 × {}", {ShortNumber(in.fcu), FixedNumber(r.bearing_ratio, 3)}),
            compared(r.fb, 3, r.fbu, 3), "N/mm²", r.bearing_safe);
    if (!r.bearing_safe) {
        s.step("dowels", "As = (15000·Pw − 100·fbu·A1)/(10·fy)",
               fill("(15000 × {} − 100 × {} × {}) / (10 × {})",
                    {ShortNumber(in.Pw), FixedNumber(r.fbu, 3), FixedNumber(r.A1, 1), ShortNumber(in.fy)}),
               r.As_dowel_computed, "cm²", 2);
        SheetRow& minimum = s.step("minimum dowels", "As,min = 0.005·A1", fill("0.005 × {}", {FixedNumber(r.A1, 1)}),
                                   r.As_dowel_min, "cm²", 2);
        if (r.dowel_minimum_governs) minimum.noted("minimum dowels govern");
    }
    s.item("bearing verdict", texts.bearing);
}

// The mesh in the chosen bar (nothing: no showable mesh), its clear
// spacing, the steel weight and the volumes.
template <class Result>
void add_mesh_and_quantities(Sheet& sheet, const CommonInput& in, const Result& r, const std::optional<MeshBars>& mesh,
                             const IsolatedFootingTexts& texts) {
    const std::string bar = mesh ? bar_entry_text(*mesh) : std::string(kNoValue);
    SheetSection& s = sheet.section("Reinforcement and quantities", "in" + bar + " bars");
    if (mesh) {
        const DesignCheck fit = mesh_check(*mesh);
        s.step("bars per metre, both directions", "n = Int(As/a) + 1 ≥ 5",
               fill("a = {} cm², As = {}", {FixedNumber(mesh->a, 3), texts.steel_area}),
               ShortNumber(mesh->counts.per_metre));
        s.step("bars along L, along B", "n·(L − 2·cover/100), n·(B − 2·cover/100), up",
               fill("{} × ({} − 2 × {} / 100), {} × ({} − 2 × {} / 100)",
                    {ShortNumber(mesh->counts.per_metre), ShortNumber(r.L), ShortNumber(in.cover),
                     ShortNumber(mesh->counts.per_metre), ShortNumber(r.B), ShortNumber(in.cover)}),
               ShortNumber(mesh->counts.over_L) + ", " + ShortNumber(mesh->counts.over_B));
        add_clear_spacing(s, fit);
        s.item("bars", mesh_text(fit, *mesh));
        s.item("steel weight", mesh->W, "kg", 2);
    } else {
        s.item("mesh", "no bar count a label can show in this bar");
    }
    s.step("PC volume", "V = L1·B1·t1/100",
           fill("{} × {} × {} / 100", {ShortNumber(r.L1), ShortNumber(r.B1), ShortNumber(in.t1)}), r.V_pc, "m³", 3);
    s.step("RC volume", "V = L·B·tRC/100",
           fill("{} × {} × {} / 100", {ShortNumber(r.L), ShortNumber(r.B), ShortNumber(in.tRC)}), r.V_rc, "m³", 3);
}

// Page 1 of a completed run: the checks, the plan, the thicknesses, the mesh
// and the quantities.
template <class Result>
void add_summary(Sheet& sheet, const Result& r, const DesignChecks& checks, const std::optional<MeshBars>& mesh) {
    std::vector<std::pair<std::string, std::string>> items;
    items.emplace_back("PC footing L1 × B1", FixedNumber(r.L1, 2) + " × " + FixedNumber(r.B1, 2) + kNoBreakSpace + "m");
    items.emplace_back("RC footing L × B", FixedNumber(r.L, 2) + " × " + FixedNumber(r.B, 2) + kNoBreakSpace + "m");
    items.emplace_back("thicknesses t1, tRC", ShortNumber(r.t1) + ", " + ShortNumber(r.tRC) + kNoBreakSpace + "cm");
    items.emplace_back("steel As, both directions", FixedNumber(r.As, 2) + kNoBreakSpace + "cm²/m");
    if (mesh) {
        items.emplace_back("bars", mesh_text(mesh_check(*mesh), *mesh));
        items.emplace_back("steel weight", FixedNumber(mesh->W, 2) + kNoBreakSpace + "kg");
    }
    if (!r.bearing_safe) items.emplace_back("dowels", FixedNumber(r.As_dowel, 2) + kNoBreakSpace + "cm²");
    items.emplace_back("PC volume, RC volume",
                       FixedNumber(r.V_pc, 3) + kNoBreakSpace + "m³, " + FixedNumber(r.V_rc, 3) + kNoBreakSpace + "m³");
    footing::add_summary(sheet, checks, std::move(items));
}

}  // namespace footing::isolated_sheet
