/*
 * Builds the calculation sheet of the combined footing under two columns. combined_footing_sheet
 * writes the context, basis and inputs, then acts on the outcome. An input error or a PC extension
 * past ex ends at once with a stop, and the latter also writes a correction. A depth stop re-runs
 * the design's own steps up to the section that failed. A completed run gets the summary, optional
 * current-code checks, the plan, pressure, longitudinal bending, columns and both transverse
 * beams, then bars, drawing, quantities and the schedule. The screen texts, present only for a
 * completed run, replace the sheet's own formatting of results so both read alike.
 */
#include "sheet/combined_footing_sheet.h"
#include "display/number_texts.h"

#include <string>
#include <utility>
#include <vector>

#include "core/bar_list.h"
#include "core/bars.h"
#include "core/current_code_checks.h"
#include "core/design_checks.h"
#include "core/design_inputs.h"
#include "core/design_quantities.h"
#include "display/combined_footing_messages.h"
#include "display/combined_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/bar_schedule.h"
#include "sheet/input_rows.h"
#include "sheet/isolated_footing_steps.h"
#include "sheet/rule_rows.h"
#include "sheet/sheet_summary.h"
#include "sheet/sheet_text.h"

namespace footing {
namespace {

// Fixed decimals, 3 by default, for the intermediate figures in the worked numbers.
std::string F(double x, int decimals = 3) { return FixedNumber(x, decimals); }
std::string S(double x) { return ShortNumber(x); }
// Both sides of a comparison are shown at 3 decimals.
std::string less_than(double a, double b) { return compared(a, 3, b, 3); }

// The resultant and the PC and RC plan with the width rule; `shown` holds the
// screen's texts of a completed run (their forms are the sheet's results).
void write_plan(const Rules& rules, Sheet& sheet, const CombinedFootingInput& in, const CombinedFootingSizes& s,
                const CombinedFootingTexts* shown) {
    // Picks the screen's text through a member pointer when there is one, else two decimals. A
    // stopped run has no screen texts, so it falls back to F(value, 2).
    auto metres = [&](double value, const std::string CombinedFootingTexts::*text) {
        return shown ? shown->*text : F(value, 2);
    };
    SheetSection& plan = sheet.section("Resultant and plan");
    plan.step("resultant", "R = P1 + P2", fill("{} + {}", {S(in.P1), S(in.P2)}), s.R, "t");
    // For example, P1 = 100 t, P2 = 150 t and s = 5 m give R = 250 and x̄ = 150 × 5 / 250 = 3.0 m
    // from column 1.
    plan.step("column 1 to the resultant", "x̄ = P2·s / R", fill("{} × {} / {}", {S(in.P2), S(in.spacing), F(s.R)}),
              s.x_bar_exact, "m", 4);
    plan.step("rounded", "x̄ to 2 decimals", F(s.x_bar_exact, 4), s.x_bar, "m", 2);
    // Going on, x̄ = 3.0, t1 = 40 and ex = 20 give L1 = 2 × (300 + 20 + 20) / 100 = 6.80 m,
    // centred on the resultant.
    plan.step("PC length", "L1 = 2·(100·x̄ + t1/2 + ex)/100", fill("2 × ({} + {} + {}) / 100",
              {F(100 * s.x_bar, 0), S(in.t1 / 2), S(in.ex)}), s.pc_L_exact, "m", 4);
    plan.step("PC length, up to whole 5 cm", "L1", F(s.pc_L_exact, 4), metres(s.pc_L, &CombinedFootingTexts::pc_length),
              "m");
    plan.step("PC width on the soil", "B1 = R / (10·qall·L1)", fill("{} / (10 × {} × {})", {F(s.R), S(in.qall), F(s.pc_L, 2)}),
              s.pc_B_exact, "m", 4);
    plan.step("up to whole 5 cm", "B1", F(s.pc_B_exact, 4), s.pc_B_pressure, "m", 2);
    // With ex = 0 the RC keeps the PC length, so no e/50 is subtracted and the RC ends at column
    // 1's face.
    if (in.ex == 0)
        plan.step("RC length", "L = L1 (ex = 0: flush with column 1)", F(s.pc_L, 2),
                  metres(s.rc_L, &CombinedFootingTexts::rc_length), "m");
    else
        plan.step("RC length", "L = L1 − e/50", fill("{} − {} / 50", {F(s.pc_L, 2), S(in.pc_extension)}),
                  metres(s.rc_L, &CombinedFootingTexts::rc_length), "m");
    // This is the RC width the soil pressure asks for; the least-width checks below may still
    // widen it.
    plan.step("RC width on the soil", "B = B1 − e/50", fill("{} − {} / 50", {F(s.pc_B_pressure, 2), S(in.pc_extension)}),
              s.rc_B_pressure, "m", 2);
    // A width below a column's least is no failure: the rule widens the footing.
    const std::string margin = S(rules.combined_width_margin);
    // Written as holding whatever the figures, with the comparison in cm. When the width falls
    // short, the row notes that the widening rule applied instead.
    SheetRow& least1 = plan.check("least width, column 1", "100·B ≥ b1 + tRC + " + margin,
                                  fill("{} + {} + {} = {}", {S(in.b1), S(in.tRC), margin, F(s.width_minimum1, 1)}),
                                  compared(100 * s.rc_B_pressure, 1, s.width_minimum1, 1), "cm", true, kHolds);
    if (100 * s.rc_B_pressure < s.width_minimum1) least1.rule_applied("the footing is widened (below)");
    SheetRow& least2 = plan.check("least width, column 2", "100·B ≥ b2 + tRC + " + margin,
                                  fill("{} + {} + {} = {}", {S(in.b2), S(in.tRC), margin, F(s.width_minimum2, 1)}),
                                  compared(100 * s.rc_B_pressure, 1, s.width_minimum2, 1), "cm", true, kHolds);
    if (100 * s.rc_B_pressure < s.width_minimum2) least2.rule_applied("the footing is widened (below)");
    // The width row shows only the result; the note below, chosen by the width rule, says where it
    // came from.
    SheetRow& width = plan.step("RC width", "B", "", metres(s.rc_B, &CombinedFootingTexts::rc_width), "m");
    SheetRow& pc_width = plan.step("PC width", "B1 = B + e/50", fill("{} + {} / 50", {F(s.rc_B, 2), S(in.pc_extension)}),
                                   metres(s.pc_B, &CombinedFootingTexts::pc_width), "m");
    // Only a column-minimum rule widens both the RC and the PC; under the soil-pressure rule only
    // the RC row is noted.
    switch (s.width_rule) {
        case CombinedWidthRule::SoilPressure: width.noted("the soil pressure governs the width"); break;
        case CombinedWidthRule::Column1Minimum:
            width.noted("widened to b1 + tRC + " + margin + ", up to whole 5 cm");
            pc_width.noted("widened with the RC");
            break;
        case CombinedWidthRule::Column2Minimum:
            width.noted("widened to b2 + tRC + " + margin + ", up to whole 5 cm");
            pc_width.noted("widened with the RC");
            break;
    }
    plan.step("RC thickness", "tRC/100", S(in.tRC) + " / 100", metres(s.rc_thickness, &CombinedFootingTexts::rc_thickness),
              "m");
    plan.step("PC thickness", "e/100", S(in.pc_extension) + " / 100",
              metres(s.pc_thickness, &CombinedFootingTexts::pc_thickness), "m");
    // A completed run shows the screen's a1 unless that text is empty; a stop shows a1 to 3
    // decimals.
    SheetRow& a1 = plan.step("overhang beyond column 1", "a1 = (ex − e)/100",
                             fill("({} − {}) / 100", {S(in.ex), S(in.pc_extension)}),
                             shown && !shown->a1.empty() ? shown->a1 : F(s.a1), "m");
    if (s.flush_with_column1) a1.noted("the RC ends at column 1's outer face");
    // From column 1's end of the RC to column 2's inner face, which the sagging moment and the
    // one-way shear below are taken at.
    plan.step("column 2's inner face to the end", "a2' = L − a1 − t1/200 − s + t2/200",
              fill("{} − {} − {} − {} + {}", {F(s.rc_L, 2), F(s.a1), F(in.t1 / 200), S(in.spacing), F(in.t2 / 200)}),
              s.a2_inner, "m", 3);
    plan.step("overhang beyond column 2", "a2 = a2' − t2/100", fill("{} − {}", {F(s.a2_inner), F(in.t2 / 100)}),
              shown ? shown->a2 : F(s.a2), "m");
    // Here d is in cm; the rows after divide by 100 or 200 wherever metres are needed.
    plan.step("effective depth", "d = tRC − cover", fill("{} − {}", {S(in.tRC), S(in.cover)}), s.d, "cm", 1);
    plan.step("half the depth", "d/2 = d/200", F(s.d, 1) + " / 200",
              shown ? shown->half_depth : F(s.half_d), "m");
}

// Pressure, line load and zero-shear position come from the sizes alone, so a depth stop can show
// them too.
void write_pressure(const Rules& rules, Sheet& sheet, const CombinedFootingInput& in, const CombinedFootingSizes& s) {
    SheetSection& soil = sheet.section("Soil pressure");
    const std::string factor = S(rules.load_factor);
    soil.step("ultimate pressure", "qu = " + factor + "·R / (B·L)",
              fill("{} × {} / ({} × {})", {factor, F(s.R), F(s.rc_B, 2), F(s.rc_L, 2)}), s.qu, "t/m²");
    soil.step("line load", "wu = qu·B", fill("{} × {}", {F(s.qu), F(s.rc_B, 2)}), s.wu, "t/m");
    // For example, load factor 1.5, P1 = 100 and wu = 60 give x0 = 150 / 60 = 2.5 m from the left
    // end.
    soil.step("zero shear from the left end", "x0 = " + factor + "·P1 / wu", fill("{} × {} / {}", {factor, S(in.P1), F(s.wu)}),
              s.x0, "m");
}

// Steel from a moment that acts the other way comes out negative: the sheet
// prints no steel from it (never a negative area), and the minimum follows.
void steel_step(SheetSection& section, const std::string& what, const std::string& formula,
                const std::string& with, double As, const std::string& unit) {
    // Zero or positive steel is shown as a number; a negative value is never printed as an area.
    if (As >= 0) {
        section.step(what, formula, with, As, unit, 2);
        return;
    }
    section.step(what, formula, with, "none", "").noted("the moment acts the other way: no steel from it");
}

// The depth coefficient against its least value; a section deep enough by C1
// but past the ductility limit shows that check failing too.
void write_depth_check(const Rules& rules, SheetSection& section, const std::string& what, double M, double b,
                       double d, double fcu, double fy, const SectionDesign& sd) {
    // C1 counts as deep enough when the section was adequate or failed only at the neutral-axis
    // limit. The ductility row then shows which limit failed.
    const bool deep_enough = sd.adequate || sd.failed_limit == DepthLimit::NeutralAxis;
    section.check(what, "C1 = d / √(100000·M / (fcu·b)) ≥ " + rule_rows::depth_limit(rules),
                  fill("{} / √(100000 × {} / ({} × {}))", {F(d, 1), F(M), S(fcu), F(b, 1)}),
                  compared(F(sd.depth_coefficient), rule_rows::depth_limit(rules)), "", deep_enough, kAdequacy);
    if (!sd.adequate && sd.failed_limit == DepthLimit::NeutralAxis)
        rule_rows::add_ductility(section, rules, sd.neutral_axis_ratio, fy);
}

void write_lever(const Rules& rules, SheetSection& section, const SectionDesign& sd, double fy) {
    const std::string least = rule_rows::neutral_axis_minimum(rules);
    SheetRow& xi = section.step("neutral-axis ratio", "ξ = (2.5 − √(6.25 − 28/C1²))/2, at least " + least,
                                fill("(2.5 − √(6.25 − 28 / {}²)) / 2", {F(sd.depth_coefficient)}),
                                sd.neutral_axis_ratio, "", 4);
    // An exact equality test: the note appears only when the design clamped the ratio to the
    // rules' least value.
    if (sd.neutral_axis_ratio == rules.min_neutral_axis_ratio) xi.noted("the least ratio " + least + " governs");
    rule_rows::add_ductility(section, rules, sd.neutral_axis_ratio, fy);
    section.step("lever factor", "jf = (1 − 0.4·ξ)/" + S(rules.gamma_s),
                 fill("(1 − 0.4 × {}) / {}", {F(sd.neutral_axis_ratio, 4), S(rules.gamma_s)}), sd.lever_factor, "", 4);
}

// Top steel at the hogging moment sets the bottom steel in proportion; the one-way shear section
// follows in the same call.
void write_longitudinal(const Rules& rules, Sheet& sheet, const CombinedFootingInput& in, const CombinedFootingSizes& s,
                        const LongitudinalDesign& lon, const CombinedFootingTexts* shown) {
    SheetSection& top = sheet.section("Longitudinal bending", "the footing as a beam along L, width B");
    const std::string factor = S(rules.load_factor);
    top.step("hogging moment at x0", "Mtop = " + factor + "·P1·(x0 − a1 − t1/200) − wu·x0²/2",
             fill("{} × {} × ({} − {} − {}) − {} × {}² / 2", {factor, S(in.P1), F(s.x0), F(s.a1), F(in.t1 / 200), F(s.wu), F(s.x0)}),
             lon.M_top, "t.m");
    top.step("width", "b = 100·B", "100 × " + F(s.rc_B, 2), lon.b, "cm", 1);
    write_depth_check(rules, top, "depth check, top steel", lon.M_top, lon.b, s.d, in.fcu, in.fy, lon.top);
    // A depth failure in the top steel ends the section after the check, with no lever or steel
    // rows.
    if (!lon.top.adequate) return;
    write_lever(rules, top, lon.top, in.fy);
    steel_step(top, "top steel from the moment", "As = 100000·Mtop / (jf·fy·d)",
               fill("100000 × {} / ({} × {} × {})", {F(lon.M_top), F(lon.top.lever_factor, 4), S(in.fy), F(s.d, 1)}),
               lon.As_top_moment, "cm²");
    // The rule set chooses whether the longitudinal minimum follows the slab formula, with fy in
    // N/mm², or the beam ratio.
    SheetRow& minimum = rules.combined_longitudinal_as_slab
                            ? top.step("minimum steel (footing slab)",
                                       "As,min = max(" + S(rules.slab_minimum_yield_term) + "/fy, " +
                                           S(rules.slab_minimum_steel_ratio) + ")·b·d, fy in N/mm²",
                                       fill("max({} / {}, {}) × {} × {}",
                                            {S(rules.slab_minimum_yield_term), S(in.fy / kKgPerCm2InNPerMm2),
                                             S(rules.slab_minimum_steel_ratio), F(lon.b, 1), F(s.d, 1)}),
                                       lon.As_top_minimum, "cm²", 2)
                            : top.step("minimum steel", "As,min = " + S(rules.beam_minimum_steel_ratio) + "·b·d",
                                       fill("{} × {} × {}", {S(rules.beam_minimum_steel_ratio), F(lon.b, 1), F(s.d, 1)}),
                                       lon.As_top_minimum, "cm²", 2);
    if (lon.top_minimum_governs) minimum.noted("minimum steel governs");
    // Dividing by B gives per-metre steel; a completed run shows the screen's text.
    top.step("top steel per metre", "As,top = As / B", fill("{} / {}", {F(lon.top.As, 2), F(s.rc_B, 2)}),
             shown ? shown->top_steel : F(lon.As_top, 2), "cm²/m");
    top.step("sagging moment at column 2's inner face", "Mbot = wu·a2'²/2 − " + factor + "·P2·t2/200",
             fill("{} × {}² / 2 − {} × {} × {} / 200", {F(s.wu), F(s.a2_inner), factor, S(in.P2), S(in.t2)}), lon.M_bottom,
             "t.m");
    // For example, As,top = 10 cm²/m, Mbot = 20 and Mtop = 40 give 10 × 20 / 40 = 5 cm²/m. A
    // negative ratio prints "none".
    steel_step(top, "bottom steel in the ratio of the moments", "As,bot = As,top·Mbot / Mtop",
               fill("{} × {} / {}", {F(lon.As_top, 3), F(lon.M_bottom), F(lon.M_top)}), lon.As_bottom_scaled, "cm²/m");
    SheetRow& bottom_minimum = top.step("minimum steel", rule_rows::slab_minimum_formula(rules),
                                        rule_rows::slab_minimum_numbers(rules, s.d, in.fy), lon.As_bottom_minimum,
                                        "cm²/m", 2);
    if (lon.bottom_minimum_governs) bottom_minimum.noted("minimum steel governs");
    top.step("bottom steel", "As,bot", "", shown ? shown->bottom_steel : F(lon.As_bottom, 2), "cm²/m");
    top.step("transverse steel (slab minimum)", rule_rows::slab_minimum_formula(rules, "As,tr"),
             rule_rows::slab_minimum_numbers(rules, s.d, in.fy), lon.As_transverse, "cm²/m", 2);

    // The shear section is taken d/2 beyond column 2's inner face, which is why a2' and half_d
    // both enter Qu.
    SheetSection& shear = sheet.section("One-way shear", "at d/2 from column 2's inner face");
    shear.step("shear force", "Qu = " + factor + "·P2 − wu·(a2' + d/200)",
               fill("{} × {} − {} × ({} + {})", {factor, S(in.P2), F(s.wu), F(s.a2_inner), F(s.half_d)}), lon.Qu, "t");
    shear.step("shear stress", "qsu = Qu / (B·d/100) / 100", fill("{} / ({} × {}) / 100", {F(lon.Qu), F(s.rc_B, 2), F(s.d / 100)}),
               lon.shear_stress, "N/mm²");
    const std::string coefficient = S(rules.slab_shear_coefficient);
    const std::string gamma_c = S(rules.gamma_c);
    const std::string unit = S(kKgPerCm2InNPerMm2);
    shear.step("shear strength", "qcu = " + coefficient + "·√(fcu/" + unit + " / " + gamma_c + ")",
               fill("{} × √({} / {} / {})", {coefficient, S(in.fcu), unit, gamma_c}), lon.qcu, "N/mm²");
    // The comparison is at 3 decimals, but the verdict is the design's shear_safe flag. The
    // screen's text is added only for a completed run.
    SheetRow& verdict = shear.check("one-way shear", "qsu < qcu", fill("{} vs {}", {F(lon.shear_stress), F(lon.qcu)}),
                                    less_than(lon.shear_stress, lon.qcu), "N/mm²", lon.shear_safe);
    if (shown) verdict.noted(shown->shear.text);
}

void write_punching(const Rules& rules, SheetSection& section, const std::string& column, const ColumnPunching& p, double P, double t,
                    double b, double a, double fcu, const CombinedFootingSizes& s) {
    // The numbers show both candidate sides, interior and edge; p.side and the perimeter kind come
    // from the design, and the note says which perimeter was used.
    section.step(column + ": perimeter side along L", "sp = (t + d)/100 when a + t/100 + d/200 exceeds it, else a + t/100 + d/200",
                 fill("(t + d)/100 = {}, a + t/100 + d/200 = {} + {} + {} = {}",
                      {F(p.s_interior), F(a), F(t / 100), F(s.half_d), F(p.s_edge)}),
                 p.side, "m")
        .noted(p.perimeter == PunchingPerimeter::FourSided
                   ? "four-sided perimeter: the overhang reaches past d/2"
                   : "three-sided perimeter: the footing's end cuts it");
    // Four-sided takes both faces across the column twice; three-sided drops one, the face the
    // footing's end cuts.
    if (p.perimeter == PunchingPerimeter::FourSided)
        section.step(column + ": critical perimeter", "bo = 2·sp + 2·(b + d)/100",
                     fill("2 × {} + 2 × ({} + {}) / 100", {F(p.side), S(b), F(s.d, 1)}), p.bo, "m");
    else
        section.step(column + ": critical perimeter", "bo = 2·sp + (b + d)/100",
                     fill("2 × {} + ({} + {}) / 100", {F(p.side), S(b), F(s.d, 1)}), p.bo, "m");
    section.step(column + ": area inside", "Ap = sp·(b + d)/100", fill("{} × ({} + {}) / 100", {F(p.side), S(b), F(s.d, 1)}),
                 p.Ap, "m²");
    section.step(column + ": punching load", "Qp = " + S(rules.load_factor) + "·P − qu·Ap",
                 fill("{} × {} − {} × {}", {S(rules.load_factor), S(P), F(s.qu), F(p.Ap)}), p.Qp, "t");
    section.step(column + ": punching stress", "qp = Qp / (bo·d/100) / 100",
                 fill("{} / ({} × {}) / 100", {F(p.Qp), F(p.bo), F(s.d / 100)}), p.qp, "N/mm²");
    // Under the three-term rule the shared rule rows write every term; otherwise one shape factor,
    // clamped at its limit, scales the strength.
    if (rules.punching_rule == PunchingRule::LeastOfThreeTerms) {
        rule_rows::add_punching_terms(section, rules, p.strength, t, b, false, fcu, s.d, 100 * p.bo, column + ": ");
    } else {
        const std::string base = S(rules.punching_shape_base);
        const std::string limit = S(rules.punching_shape_factor_limit);
        const std::string divisor = rule_rows::strength_divisor(rules);
        SheetRow& factor = section.step(column + ": shape factor", base + " + b/t, limited to " + limit,
                                        fill("{} + {} / {} = {}", {base, S(b), S(t), F(p.strength.shape.written)}),
                                        p.strength.shape.taken, "", 3);
        // The note appears only when the clamp cut the written factor.
        if (p.strength.shape.taken < p.strength.shape.written) factor.noted("limited to " + limit);
        section.step(column + ": punching strength",
                     "qpcu = " + S(rules.punching_coefficient) + "·factor·√(fcu/" + divisor + ")",
                     fill("{} × {} × √({} / {})", {S(rules.punching_coefficient), F(p.strength.shape.taken), S(fcu), divisor}),
                     p.qpcu, "N/mm²");
    }
    section.check(column + ": punching", "qp < qpcu", fill("{} vs {}", {F(p.qp), F(p.qpcu)}), less_than(p.qp, p.qpcu),
                  "N/mm²", p.safe);
}

// Punching for both columns, then bearing. Dowel rows follow only for a column whose bearing
// fails.
void write_columns(const Rules& rules, Sheet& sheet, const CombinedFootingInput& in, const CombinedFootingResult& r,
                   int bar_position, const CombinedFootingTexts* shown) {
    const CombinedFootingSizes& s = r.sizes;
    const ColumnChecks& c = r.columns;
    SheetSection& punch = sheet.section("Punching", "critical perimeter at d/2 round each column");
    write_punching(rules, punch, "column 1", c.punching1, in.P1, in.t1, in.b1, s.a1, in.fcu, s);
    write_punching(rules, punch, "column 2", c.punching2, in.P2, in.t2, in.b2, s.a2, in.fcu, s);
    // This row shows no figures, only "both hold" or "one fails" from the design's punch flag.
    SheetRow& both = punch.check("punching at both columns", "both safe", "", c.punch_safe ? "both hold" : "one fails", "",
                                 c.punch_safe);
    if (shown) both.noted(shown->punch.text);

    SheetSection& bearing = sheet.section("Bearing and dowels");
    // The ultimate load in 100 N over A1 in cm² (100 mm² each): N/mm².
    const std::string stress_factor = S(100 * rules.load_factor);
    const std::string coefficient = S(rules.bearing_coefficient);
    const std::string divisor = rule_rows::strength_divisor(rules);
    bearing.step("column 1 loaded area", "A1 = b1·t1", fill("{} × {}", {S(in.b1), S(in.t1)}), c.A1_1, "cm²", 1);
    bearing.step("column 1 bearing stress", "fb1 = " + stress_factor + "·P1 / A1",
                 fill("{} × {} / {}", {stress_factor, S(in.P1), F(c.A1_1, 1)}), c.fb1, "N/mm²");
    bearing.step("column 1 bearing strength", "fbu1 = " + coefficient + "·fcu/" + divisor + " (at the end: no enlargement)",
                 fill("{} × {} / {}", {coefficient, S(in.fcu), divisor}), c.fbu1, "N/mm²");
    // The verdict is worked out here from the two stresses, with the same strict less-than the
    // dowel branches below use.
    bearing.check("column 1 bearing", "fb1 < fbu1", "", less_than(c.fb1, c.fbu1), "N/mm²", c.fb1 < c.fbu1);
    bearing.step("column 2 loaded area", "A1 = b2·t2", fill("{} × {}", {S(in.b2), S(in.t2)}), c.A1_2, "cm²", 1);
    bearing.step("column 2 bearing stress", "fb2 = " + stress_factor + "·P2 / A1",
                 fill("{} × {} / {}", {stress_factor, S(in.P2), F(c.A1_2, 1)}), c.fb2, "N/mm²");
    bearing.step("spread area", "A2 = (b2 + 4d)(t2 + 4d)/10⁴", fill("({} + 4 × {}) × ({} + 4 × {}) / 10000",
                 {S(in.b2), F(s.d, 1), S(in.t2), F(s.d, 1)}), c.A2_spread, "m²");
    // The spread area is capped at B². The note appears only when the cap cut it.
    SheetRow& a2 = bearing.step("spread area taken", "A2 ≤ B²", fill("min({}, {}²)", {F(c.A2_spread), F(s.rc_B, 2)}),
                                c.A2, "m²");
    if (c.A2 < c.A2_spread) a2.noted("limited to B²");
    const std::string root_limit = S(rules.bearing_root_limit);
    // A1 goes from cm² to m² by dividing by 10000, so it matches A2. The factor is capped at the
    // rules' root limit.
    SheetRow& factor = bearing.step("area factor", "√(A2 / A1) ≤ " + root_limit, fill("√({} / {}) = {}",
                                    {F(c.A2), F(c.A1_2 / 10000, 4), F(c.area_factor_exact)}), c.area_factor, "", 3);
    if (c.area_factor < c.area_factor_exact) factor.noted("limited to " + root_limit);
    bearing.step("column 2 bearing strength", "fbu2 = fbu1·factor", fill("{} × {}", {F(c.fbu1), F(c.area_factor)}), c.fbu2,
                 "N/mm²");
    bearing.check("column 2 bearing", "fb2 < fbu2", "", less_than(c.fb2, c.fbu2), "N/mm²", c.fb2 < c.fbu2);
    SheetRow& verdict = bearing.check("bearing at both columns", "both safe", "", c.bearing_safe ? "both hold" : "one fails",
                                      "", c.bearing_safe);
    if (shown && c.bearing_safe) verdict.noted(shown->bearing.text);
    // With both columns bearing there are no dowel rows, and the section ends.
    if (c.bearing_safe) return;
    // Each column whose bearing fails gets its own dowels; a column that bears needs none.
    const std::string stress = isolated_sheet::dowel_stress_symbol(rules);
    const std::string fy = isolated_sheet::dowel_stress_figures(rules, in.fy);
    // The ultimate load in N less the concrete's share in N.
    const std::string load_factor_in_N = S(10000 * rules.load_factor);
    const std::string minimum_ratio = S(rules.dowel_minimum_ratio);
    // Repeats the bearing test, so dowel rows appear only for the column that failed; the dowel
    // bars are shown in the chosen bar position.
    if (!(c.fb1 < c.fbu1)) {
        bearing.step("column 1 dowel demand", "D1 = (" + load_factor_in_N + "·P1 − 100·fbu1·A1)/(10·" + stress + ")",
                     fill("({} × {} − 100 × {} × {}) / (10 × {})", {load_factor_in_N, S(in.P1), F(c.fbu1), F(c.A1_1, 1), fy}),
                     c.D1, "cm²", 2);
        SheetRow& area = bearing.step("column 1 dowels", "D1, at least " + minimum_ratio + "·A1",
                                      fill("max({}, {} × {})", {F(c.D1, 2), minimum_ratio, F(c.A1_1, 1)}), c.dowel_area1, "cm²", 2);
        if (c.dowel_minimum_governs1) area.noted("minimum dowels govern");
        isolated_sheet::add_dowel_bars(bearing, rules, "column 1 dowel bars", "column 1 bearing with dowels", c.fbu1, c.A1_1,
                                       c.Pu1, c.dowel_area1, c.fy_dowel, combined_dowel_bars(rules, r, 1, bar_position));
    }
    if (!(c.fb2 < c.fbu2)) {
        bearing.step("column 2 dowel demand", "D2 = (" + load_factor_in_N + "·P2 − 100·fbu2·A1)/(10·" + stress + ")",
                     fill("({} × {} − 100 × {} × {}) / (10 × {})", {load_factor_in_N, S(in.P2), F(c.fbu2), F(c.A1_2, 1), fy}),
                     c.D2, "cm²", 2);
        SheetRow& area = bearing.step("column 2 dowels", "D2, at least " + minimum_ratio + "·A1",
                                      fill("max({}, {} × {})", {F(c.D2, 2), minimum_ratio, F(c.A1_2, 1)}), c.dowel_area2, "cm²", 2);
        if (c.dowel_minimum_governs2) area.noted("minimum dowels govern");
        isolated_sheet::add_dowel_bars(bearing, rules, "column 2 dowel bars", "column 2 bearing with dowels", c.fbu2, c.A1_2,
                                       c.Pu2, c.dowel_area2, c.fy_dowel, combined_dowel_bars(rules, r, 2, bar_position));
    }
}

// One transverse beam: the strip under a column spans across B as two cantilevers, and the steel
// is designed on that strip.
void write_beam(const Rules& rules, Sheet& sheet, const std::string& title, const TransverseBeam& beam, double P, double t, double b,
                double a, const CombinedFootingInput& in, const CombinedFootingSizes& s, const std::string* shown_width,
                const std::string* shown_steel) {
    SheetSection& sec = sheet.section(title, "the strip under the column carries it across B");
    // The through-overhang rule runs the strip from the footing's end when the overhang is shorter
    // than d/2. Otherwise the strip is column plus d.
    if (beam.width_rule == BeamWidthRule::ThroughOverhang)
        sec.step("beam width", "bw = a + t/100 + d/200", fill("{} + {} + {}", {F(a), F(t / 100), F(s.half_d)}),
                 shown_width ? *shown_width : F(beam.width), "m")
            .noted("the overhang is shorter than d/2: the strip runs from the end");
    else
        sec.step("beam width", "bw = (t + d)/100", fill("({} + {}) / 100", {S(t), F(s.d, 1)}),
                 shown_width ? *shown_width : F(beam.width), "m");
    sec.step("pressure under the strip", "qb = " + S(rules.load_factor) + "·P / (bw·B)",
             fill("{} × {} / ({} × {})", {S(rules.load_factor), S(P), F(beam.width), F(s.rc_B, 2)}), beam.pressure, "t/m²");
    // For example, B = 2.00 and b = 40 cm give c = (2.00 − 0.40) / 2 = 0.80 m.
    sec.step("cantilever", "c = (B − b/100)/2", fill("({} − {}) / 2", {F(s.rc_B, 2), F(b / 100)}), beam.cantilever, "m");
    sec.step("moment per metre", "M = qb·c²/2", fill("{} × {}² / 2", {F(beam.pressure), F(beam.cantilever)}), beam.M,
             "t.m/m");
    // The depth check is per metre of strip, so b is 100 cm here, not the beam width.
    write_depth_check(rules, sec, "depth check", beam.M, 100, s.d, in.fcu, in.fy, beam.section);
    // A depth failure ends the beam's section at the check, as in the longitudinal section.
    if (!beam.section.adequate) return;
    write_lever(rules, sec, beam.section, in.fy);
    steel_step(sec, "steel from the moment", "As = 100000·M / (jf·fy·d)",
               fill("100000 × {} / ({} × {} × {})", {F(beam.M), F(beam.section.lever_factor, 4), S(in.fy), F(s.d, 1)}),
               beam.As_moment, "cm²");
    // The beam's steel ratio per metre of strip width: 0.0015 of bw d with bw in m is 0.15·bw·d.
    const std::string ratio = S(rules.beam_minimum_steel_ratio * 100);
    SheetRow& minimum = sec.step("minimum steel", "As,min = " + ratio + "·bw·d",
                                 fill("{} × {} × {}", {ratio, F(beam.width), F(s.d, 1)}), beam.As_minimum, "cm²", 2);
    if (beam.minimum_governs) minimum.noted("minimum steel governs");
    sec.step("beam steel", "As", "", shown_steel ? *shown_steel : F(beam.As, 2), "cm²");
}

// Returns the first bar-spacing check for the member, or a default-constructed check when none
// matches. Callers treat a diameter of 0 or less as no bars.
DesignCheck bars_check(const DesignChecks& checks, CheckMember member) {
    for (const DesignCheck& c : checks)
        if (c.kind == CheckKind::BarSpacing && c.member == member) return c;
    return {};
}

// Where each set of bars lies, as a detailer names it.
struct BarSet {
    CheckMember member;
    const char* what;
    const char* where;
};
// The order of these sets is the order of the bar lines in both the summary and the Bars section.
constexpr BarSet kBarSets[] = {
    {CheckMember::LongitudinalTop, "top bars along L", "top, along L"},
    {CheckMember::LongitudinalBottom, "bottom bars along L", "bottom, along L"},
    {CheckMember::Transverse, "bars across B", "bottom, across B"},
    {CheckMember::Beam1, "beam under column 1", "bottom, across B"},
    {CheckMember::Beam2, "beam under column 2", "bottom, across B"},
};

// A missing or out-of-range bar set shows the no-value text in place of bars.
std::string bars_text(const DesignCheck& c, const char* where) {
    return c.diameter > 0 ? slab_bars_text(c, where, {}) : std::string(kNoValue);
}

// One line per bar set in kBarSets order; a set with no valid bar is noted as out of range and
// gets no spacing row.
void write_bars(Sheet& sheet, const CombinedFootingResult& r, const DesignChecks& checks) {
    SheetSection& bars = sheet.section("Bars", "for the bar chosen; the bars across B outside the beams are 12 mm");
    for (const BarSet& set : kBarSets) {
        const DesignCheck c = bars_check(checks, set.member);
        if (c.diameter <= 0) {
            bars.item(set.what, kNoValue).noted("bar count out of range");
            continue;
        }
        bars.item(set.what, bars_text(c, set.where));
        isolated_sheet::add_clear_spacing(bars, c);
            }
    (void)r;
}

// Page-one items in a fixed order: sizes, thicknesses, each bar set, then dowels and quantities
// when present.
std::vector<std::pair<std::string, std::string>> summary_items(const Rules& rules, int bar_position,
                                                               const CombinedFootingInput& in,
                                                               const CombinedFootingResult& r,
                                                               const DesignChecks& checks,
                                                               const std::optional<CombinedQuantities>& q) {
    const CombinedFootingSizes& s = r.sizes;
    std::vector<std::pair<std::string, std::string>> items;
    items.emplace_back("RC footing L × B", F(s.rc_L, 2) + " × " + F(s.rc_B, 2) + kNoBreakSpace + "m");
    items.emplace_back("PC footing L1 × B1", F(s.pc_L, 2) + " × " + F(s.pc_B, 2) + kNoBreakSpace + "m");
    items.emplace_back("thicknesses tRC, e (PC)", S(in.tRC) + ", " + S(in.pc_extension) + kNoBreakSpace + "cm");
    for (const BarSet& set : kBarSets) items.emplace_back(set.what, bars_text(bars_check(checks, set.member), set.where));
    const ColumnChecks& c = r.columns;
    // Dowel lines appear only for a column whose dowel area is above zero.
    if (c.dowel_area1 > 0)
        items.emplace_back("dowels, column 1",
                           isolated_sheet::dowels_summary(c.dowel_area1, combined_dowel_bars(rules, r, 1, bar_position)));
    if (c.dowel_area2 > 0)
        items.emplace_back("dowels, column 2",
                           isolated_sheet::dowels_summary(c.dowel_area2, combined_dowel_bars(rules, r, 2, bar_position)));
    // Quantities may be absent for a bar position; their lines are then left out.
    if (q) {
        items.emplace_back("PC volume, RC volume",
                           F(q->pc, 3) + kNoBreakSpace + "m³, " + F(q->rc, 3) + kNoBreakSpace + "m³");
        items.emplace_back("steel weight", F(q->steel, 2) + kNoBreakSpace + "kg");
    }
    return items;
}

// Volumes take the sizes in metres; steel is listed by bar set, then in total.
void write_quantities(SheetSection& sec, const CombinedFootingSizes& s, const CombinedQuantities& q) {
    sec.step("PC volume", "L1·B1·e/100", fill("{} × {} × {}", {F(s.pc_L, 2), F(s.pc_B, 2), F(s.pc_thickness, 2)}), q.pc,
             "m³", 3);
    sec.step("RC volume", "L·B·tRC/100", fill("{} × {} × {}", {F(s.rc_L, 2), F(s.rc_B, 2), F(s.rc_thickness, 2)}), q.rc,
             "m³", 3);
    sec.item("top bars along L", q.top, "kg", 2);
    sec.item("bottom bars along L", q.bottom, "kg", 2);
    sec.item("12 mm bars across B", q.transverse, "kg", 2);
    sec.item("beam bars across B", q.beams, "kg", 2);
    sec.item("steel weight", q.steel, "kg", 2);
}

// Names where a depth stop happened; every section but the two beams is reported as the
// longitudinal top steel.
std::string depth_stop_place(DepthSection section) {
    switch (section) {
        case DepthSection::TransverseBeam1: return "transverse beam under column 1";
        case DepthSection::TransverseBeam2: return "transverse beam under column 2";
        default: return "longitudinal top steel";
    }
}

// The member and the thickness's symbol of a section that failed its depth check.
std::pair<std::string, std::string> depth_names(DepthSection section) {
    // Each section pairs with the thickness that the correction raises, which is always tRC here;
    // add_context and depth_try both take this map.
    switch (section) {
        case DepthSection::TransverseBeam1: return {"beam under column 1", "tRC"};
        case DepthSection::TransverseBeam2: return {"beam under column 2", "tRC"};
        default: return {"top steel along L", "tRC"};
    }
}

}  // namespace

// A sheet is built for every outcome; stops end early with a message, and a depth stop may also
// carry a correction.
Sheet combined_footing_sheet(const CombinedFootingInput& in, const CombinedFootingOutcome& outcome, int bar_position,
                             const SheetContext& context) {
    Sheet sheet("Combined footing under two columns");
    const Rules& rules = rules_of(context);
    // Context rows for earlier corrected runs use depth_names to name the member and the
    // thickness.
    add_context(sheet, context, depth_names);
    sheet.basis = {fill("Ultimate limit state, Egyptian code; load factor {}, γc = {}, γs = {}.",
                        {S(rules.load_factor), S(rules.gamma_c), S(rules.gamma_s)}),
                   "Loads in t, lengths in m unless stated, stresses of the checks in N/mm² (1 t = 10 kN).",
                   "L runs along the line of the column centres, B across it; positions from the RC end at column 1."};
    add_rules_basis(sheet, context);
    const std::vector<InputRow> inputs = input_rows(combined_footing_inputs(), in);
    sheet.inputs.insert(sheet.inputs.end(), inputs.begin(), inputs.end());
    sheet.figure("elevation and plan of the footing, as on the screen");

    // An input error shows no steps, only the stop and its summary.
    if (std::holds_alternative<InputError>(outcome)) {
        sheet.stopped("input data error: an input is not a positive number (ex and cover may be 0), "
                      "or no footing can be made from these inputs",
                      "correct the input data and design again");
        add_stop_summary(sheet, "input data error");
        return sheet;
    }
    // The stop carries the corrected ex; the correction writes it back into the ex box for the
    // next run.
    if (const auto* pc = std::get_if<PcExtensionPastEx>(&outcome)) {
        sheet.stopped(fill("e = {} cm > ex = {} cm: the PC projects past ex and the RC would end inside column 1",
                           {S(pc->pc_extension), S(pc->ex)}),
                      fill("ex set to {} (RC flush with column 1); design again", {S(pc->corrected_ex)}));
        sheet.correction = SheetCorrection{pc_extension_try(*pc), "ex", S(pc->corrected_ex)};
        add_stop_summary(sheet, "PC extension past ex");
        return sheet;
    }
    const auto* result = std::get_if<CombinedFootingResult>(&outcome);
    const auto* depth = std::get_if<DepthNotAdequate>(&outcome);

    // A depth stop carries no record: its sheet repeats the design's own steps up to the failed section.
    CombinedFootingResult reached;
    // A depth stop has no result, so the design steps are repeated from the inputs. Sizes and
    // longitudinal design always run; columns and beam 1 only for a beam failure; beam 2 only when
    // it was beam 2 that failed.
    if (!result) {
        reached.sizes = size_combined_footing(rules, in);
        reached.longitudinal = design_longitudinal(rules, in, reached.sizes);
        if (depth && depth->section != DepthSection::Footing) {
            reached.columns = check_columns(rules, in, reached.sizes);
            reached.beam1 = design_transverse_beam(rules, reached.sizes.column1, in.t1, in.b1, reached.sizes.a1, reached.sizes.rc_B,
                                                   reached.sizes.d, in.fcu, in.fy);
            if (depth->section == DepthSection::TransverseBeam2)
                reached.beam2 = design_transverse_beam(rules, reached.sizes.column2, in.t2, in.b2, reached.sizes.a2, reached.sizes.rc_B,
                                                       reached.sizes.d, in.fcu, in.fy);
        }
    }
    // From here on, r is the completed result or the steps reached by a depth stop.
    const CombinedFootingResult& r = result ? *result : reached;
    std::optional<CombinedFootingTexts> texts;
    if (result) texts = combined_footing_texts(*result);
    // Null for any run without a completed result, so the write functions fall back to their own
    // formatting.
    const CombinedFootingTexts* shown = texts ? &*texts : nullptr;

    DesignChecks checks;
    std::optional<CombinedQuantities> quantities;
    // Only a completed run has checks, quantities and a summary; a first-page-only sheet ends
    // here.
    if (result) {
        checks = combined_footing_checks(rules, *result, bar_position);
        quantities = combined_quantities(in, *result, bar_position);
        add_summary(sheet, checks, summary_items(rules, bar_position, in, *result, checks, quantities));
        if (context.rule_set == RuleSet::Classic)
            add_current_code(sheet, current_code_checks(in, *result, bar_position));
        if (context.page_one_only) return sheet;
    }
    write_plan(rules, sheet, in, r.sizes, shown);
    write_pressure(rules, sheet, in, r.sizes);
    write_longitudinal(rules, sheet, in, r.sizes, r.longitudinal, shown);
    // Without a depth stop the section defaults to Footing, so a footing-level stop shows only the
    // plan, pressure and longitudinal bending.
    const DepthSection stop_at = depth ? depth->section : DepthSection::Footing;
    // Columns and beam 1 appear for a completed run or a stop in either beam; beam 2 only for a
    // completed run or a stop at beam 2.
    if (result || stop_at != DepthSection::Footing) {
        write_columns(rules, sheet, in, r, bar_position, shown);
        write_beam(rules, sheet, "Transverse beam under column 1", r.beam1, in.P1, in.t1, in.b1, r.sizes.a1, in, r.sizes,
                   shown ? &shown->beam1_width : nullptr, shown ? &shown->beam1_steel : nullptr);
        if (result || stop_at == DepthSection::TransverseBeam2)
            write_beam(rules, sheet, "Transverse beam under column 2", r.beam2, in.P2, in.t2, in.b2, r.sizes.a2, in,
                       r.sizes, shown ? &shown->beam2_width : nullptr, shown ? &shown->beam2_steel : nullptr);
    }
    // The stop names the failed limit and the section, and gives the RC thickness raised for the
    // next run.
    if (depth) {
        sheet.stopped(fill("{} in the {}: depth not adequate (“{}”)",
                           {rule_rows::depth_stop_limit(rules, *depth), depth_stop_place(depth->section),
                            kCombinedDepthPrompt}),
                      fill("RC thickness raised from {} to {} cm; design again", {S(depth->thickness), S(depth->raised)}));
        // The correction writes the raised thickness into the tRC box.
        sheet.correction =
            SheetCorrection{depth_try(rules, *depth, depth_names(depth->section).first, "tRC"), "tRC", S(depth->raised)};
        add_stop_summary(sheet, "depth not adequate in the " + depth_stop_place(depth->section));
        return sheet;
    }
    // Only a completed run reaches this point, so bars, drawing, quantities and the schedule are
    // never written for a stop.
    write_bars(sheet, *result, checks);
    sheet.drawing = draw_combined_footing(in, *result, bar_position);
    if (quantities) write_quantities(sheet.section("Quantities", "concrete in m³; steel straight between the covers, "
                                                                  "no laps, in kg"),
                                     r.sizes, *quantities);
    // The schedule is added only when a bar list exists for the chosen position.
    if (const auto bars = combined_footing_bar_list(in, *result, bar_position, rules)) add_bar_schedule(sheet, *bars);
    return sheet;
}

// Uses a default SheetContext for callers that have no rule set or earlier corrections to pass.
Sheet combined_footing_sheet(const CombinedFootingInput& in, const CombinedFootingOutcome& outcome, int bar_position) {
    return combined_footing_sheet(in, outcome, bar_position, SheetContext{});
}

}  // namespace footing
