/*
 * Builds the calculation sheet of the isolated footing under an axial load. axial_footing_sheet
 * first writes the opening through add_opening, and a run with no completed result stops there.
 * For a completed run it takes the screen texts, the mesh and the bar list for the chosen bar
 * position, then writes the summary, plus the current-code checks under the Classic rule set.
 * Unless only page one is asked for, it continues with the PC plan, the RC plan, bending, the
 * checks, the mesh and quantities, the bar schedule and the drawing. The shared isolated_sheet
 * steps are fed through isolated_input(in).
 */
#include "sheet/axial_footing_sheet.h"

#include "core/bar_list.h"
#include "core/current_code_checks.h"
#include "core/design_inputs.h"
#include "display/axial_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/bar_schedule.h"
#include "sheet/isolated_footing_steps.h"
#include "sheet/sheet_text.h"

namespace footing {
namespace {

using namespace isolated_sheet;

// The blinding carries the working load on the allowable pressure.
void add_pc_plan(Sheet& sheet, const AxialFootingInput& in, const AxialFootingResult& r) {
    // Each sheet.section call opens a new section, and every row written through s lands in it, in
    // call order.
    SheetSection& s = sheet.section("Plain-concrete footing");
    s.step("required area", "A = Pw / (10·qall)", fill("{} / (10 × {})", {ShortNumber(in.Pw), ShortNumber(in.qall)}),
           r.plan.A, "m²", 2);
    add_first_sides(s, isolated_input(in), r.plan);
    // The step row has no numbers of its own; it shows both rounded sides as one text in metres.
    s.step("rounded up to 5 cm", "L1, B1 to whole 5 cm", "",
           FixedNumber(r.plan.L1_rounded, 2) + " × " + FixedNumber(r.plan.B1_rounded, 2), "m");
    // The check is always written as holding, with the product of the final sides to 3 decimals
    // against A. Any growth steps are noted on this row.
    SheetRow& area =
        s.check("area check", "L1·B1 ≥ A",
                fill("{} × {} ≥ {}", {FixedNumber(r.plan.L1, 2), FixedNumber(r.plan.B1, 2), FixedNumber(r.plan.A, 2)}),
                compared(FixedNumber(r.plan.L1 * r.plan.B1, 3), FixedNumber(r.plan.A, 2)), "m²", true, kHolds);
    // The note agrees in number with the count: 1 gives "1 time", 3 gives "3 times".
    if (r.plan.growth_steps > 0)
        area.noted("both sides grown 5 cm " + std::to_string(r.plan.growth_steps) +
                   (r.plan.growth_steps == 1 ? " time" : " times") + " to carry A");
}

// The RC slab sits inside the blinding, which projects t1 beyond it.
void add_rc_plan(Sheet& sheet, const AxialFootingInput& in, const AxialFootingResult& r,
                 const IsolatedFootingTexts& texts) {
    // The RC section reads its plan and thickness texts from the screen texts, so the sheet rounds
    // them as the screen does.
    SheetSection& s = sheet.section("Reinforced-concrete footing");
    // t1 in cm over 50 takes t1/100 m off each end. For example, L1 = 2.00 and t1 = 10 give L =
    // 2.00 − 0.20 = 1.80 m.
    s.step("plan inside the PC", "L = L1 − t1/50, B = B1 − t1/50",
           fill("{} − {} / 50, {} − {} / 50",
                {FixedNumber(r.plan.L1, 2), ShortNumber(in.t1), FixedNumber(r.plan.B1, 2), ShortNumber(in.t1)}),
           FixedNumber(r.L_inside_pc, 2) + " × " + FixedNumber(r.B_inside_pc, 2), "m");
    const std::string formula = "100·L ≥ t + tRC";
    const std::string with = fill("100 × {} vs {} + {}", {FixedNumber(r.L_inside_pc, 2), ShortNumber(in.t),
                                                          ShortNumber(in.tRC)});
    // The length goes to cm, 100·L at 1 decimal, so it compares directly with t + tRC in cm.
    const std::string comparison = compared(FixedNumber(100 * r.L_inside_pc, 1), ShortNumber(in.t + in.tRC));
    // When the minimum was applied, the row is a rule that raised the size; otherwise it is a
    // check that held.
    if (r.minimum_size_applied)
        s.rule("minimum size", formula, with, comparison, "cm",
               "length raised to the column plus the slab; B and the PC follow");
    else
        s.check("minimum size", formula, with, comparison, "cm", true, kHolds);
    s.item("PC footing L1 × B1 × t1", sides(texts.pc_length, texts.pc_width) + " × " + texts.pc_thickness, "m");
    s.item("RC footing L × B × tRC", sides(texts.rc_length, texts.rc_width) + " × " + texts.rc_thickness, "m");
    s.item("thicknesses t1, tRC", texts.pc_thickness_cm + ", " + texts.rc_thickness_cm, "cm");
}

void add_bending(Sheet& sheet, const Rules& rules, const AxialFootingInput& in, const AxialFootingResult& r,
                 const IsolatedFootingTexts& texts) {
    SheetSection& s = sheet.section("Bending");
    const std::string factor = ShortNumber(rules.load_factor);
    // The load factor comes from the rule set, so both the formula text and the figures follow the
    // chosen rules.
    s.step("ultimate pressure", "qu = " + factor + "·Pw / (L·B)",
           fill("{} × {} / ({} × {})", {factor, ShortNumber(in.Pw), ShortNumber(r.L), ShortNumber(r.B)}), r.qu, "t/m²", 3);
    // The column depth t is in cm. For example, L = 2.0 and t = 40 give x = (2.0 − 0.4) / 2 = 0.8
    // m.
    s.step("cantilever", "x = (L − t/100) / 2", fill("({} − {}) / 2", {ShortNumber(r.L), ShortNumber(in.t / 100)}),
           r.x, "m", 3);
    s.item("projection beyond the column, both sides", texts.long_projection, "m");
    s.step("moment per metre", "Mu = qu·x²/2", fill("{} × {}² / 2", {FixedNumber(r.qu, 3), FixedNumber(r.x, 3)}),
           r.strip.Mu, "t.m/m", 3);
    // Depth check and steel are the isolated-footing steps shared with the other isolated sheets,
    // fed the strip and the screen texts.
    add_depth_and_steel(s, rules, isolated_input(in), r.strip, texts);
}

// Shear and punching use the ultimate pressure and the strip's depth; bearing also takes the bar
// position, because its dowels are shown in the chosen bar.
void add_checks(Sheet& sheet, const Rules& rules, const AxialFootingInput& in, const AxialFootingResult& r,
                int bar_position,
                const IsolatedFootingTexts& texts) {
    SheetSection& s = sheet.section("Checks");
    add_shear(s, rules, isolated_input(in), r.shear, r.strip.d, r.x, r.qu, "qu", texts);
    add_punching(s, rules, isolated_input(in), r.punching, r.strip.d, r.qu, texts);
    add_bearing(s, rules, isolated_input(in), r.bearing, r.L, r.B, r.strip.d, bar_position, texts);
}

}  // namespace

// Sections follow the design's order, so a reader can trace each number to the one before it.
Sheet axial_footing_sheet(const AxialFootingInput& in, const AxialFootingOutcome& outcome, int bar_position,
                          const SheetContext& context) {
    Sheet sheet("Isolated footing under an axial load");
    const Rules& rules = rules_of(context);
    // add_opening writes the heading, inputs and any stop, and returns the completed result or
    // null.
    const AxialFootingResult* completed = add_opening(sheet, context, axial_footing_inputs(), in, outcome);
    if (!completed) return sheet;
    const AxialFootingResult& r = *completed;
    const IsolatedFootingTexts texts = axial_footing_texts(r);
    // Either the mesh or the bar list may be absent for a position whose bar counts fall out of
    // range; the summary and later sections take them as optional.
    const std::optional<MeshBars> mesh = axial_bar_choice(r, bar_position);
    const std::optional<BarList> bars = axial_footing_bar_list(r, bar_position, rules);
    add_summary(sheet, r, axial_footing_checks(rules, r, bar_position), mesh, bars,
                isolated_dowel_bars(rules, r.bearing, r.strip.d, bar_position));
    // The current-code checks are added only when the sheet is drawn under the Classic rule set.
    if (context.rule_set == RuleSet::Classic) add_current_code(sheet, current_code_checks(in, r, bar_position));
    // A first-page-only sheet ends after the summary and any current-code checks.
    if (context.page_one_only) return sheet;
    add_pc_plan(sheet, in, r);
    add_rc_plan(sheet, in, r, texts);
    add_bending(sheet, rules, in, r, texts);
    add_checks(sheet, rules, in, r, bar_position, texts);
    add_mesh_and_quantities(sheet, isolated_input(in), r, mesh, bars, texts);
    if (bars) add_bar_schedule(sheet, *bars);
    sheet.figure("elevation and plan");
    sheet.drawing = draw_axial_footing(in, r, bar_position);
    return sheet;
}

// Uses a default SheetContext for callers that have no rule set or earlier corrections to pass.
Sheet axial_footing_sheet(const AxialFootingInput& in, const AxialFootingOutcome& outcome, int bar_position) {
    return axial_footing_sheet(in, outcome, bar_position, SheetContext{});
}

}  // namespace footing
