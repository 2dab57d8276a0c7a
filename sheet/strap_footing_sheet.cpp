/*
 * Builds the printed calculation sheet of a strap footing from a design outcome that is either a
 * finished result or a stop. For a result, strap_footing_sheet sets the basis and inputs, then
 * adds the summary. Unless only page one is wanted, it adds sections in design order: reactions,
 * both footings with their strips, strap flexure and shear, web steel, column seats, bars,
 * quantities, schedule and drawing. For a stop, it prints whatever the run reached, recomputing
 * the early steps when no footings exist, and then the stop message. The bending rows of footing
 * strips and strap beam share one helper.
 */
#include "sheet/strap_footing_sheet.h"
#include "display/number_texts.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <variant>

#include "core/bar_list.h"
#include "core/bars.h"
#include "core/current_code_checks.h"
#include "core/design_checks.h"
#include "core/design_inputs.h"
#include "core/design_quantities.h"
#include "core/strap_steps.h"
#include "display/check_texts.h"
#include "display/strap_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/bar_schedule.h"
#include "sheet/input_rows.h"
#include "sheet/isolated_footing_steps.h"
#include "sheet/rule_rows.h"
#include "sheet/sheet_summary.h"
#include "sheet/sheet_text.h"

namespace footing {
namespace {

// Footing sizes in m to the centimetre, strip depths in cm as typed.
std::string metres(double x) { return FixedNumber(x, 2); }
// Inputs print as typed through ShortNumber: 100, 1.25.
std::string num(double x) { return ShortNumber(x); }
// Three decimals, for moments, loads and stresses carried into later formulas.
std::string f3(double x) { return FixedNumber(x, 3); }

std::string bar_name(int position) {
    // A position outside BarCatalogue gives an empty name instead of indexing past the catalogue.
    if (position < 0 || position >= static_cast<int>(BarCatalogue.size())) return "";
    return BarCaption(position);
}

std::string bars_note(int position) {
    std::string text = bar_name(position);
    const std::size_t first = text.find_first_not_of(' ');
    // Leading spaces of the caption are dropped before " bars" is added; an empty name gives "
    // bars".
    return (first == std::string::npos ? text : text.substr(first)) + " bars";
}

// R1 = P1·S/(S − e/100) is shown to 4 decimals, then rounded to 2. Example: P1 = 100, S = 5, e =
// 50 gives 500/4.5 = 111.1111, then 111.11. The R2 row prints the rounded R1 in its numbers.
void add_reactions(Sheet& sheet, const StrapFootingInput& in, const StrapReactions& r) {
    SheetSection& s = sheet.section("Soil reactions", "the strap balances the eccentric load of column 1");
    s.step("reaction under footing 1", "R1 = P1·S/(S − e/100)",
           fill("{} × {} / ({} − {}/100)", {num(in.P1), num(in.spacing), num(in.spacing), num(in.eccentricity)}),
           r.R1_exact, "t", 4);
    s.step("rounded", "R1 to 2 decimals", FixedNumber(r.R1_exact, 4), r.R1, "t", 2);
    s.step("reaction under footing 2", "R2 = (P1 + P2) − R1",
           fill("({} + {}) − {}", {num(in.P1), num(in.P2), FixedNumber(r.R1, 2)}), r.R2, "t", 2);
}

// The plan texts are formatted already, so these rows take them as they are; tPC and tRC are
// converted from cm to m by /100.
void add_plan_rows(SheetSection& s, const StrapFootingPlanTexts& plan, double pc_extension, double thickness) {
    s.step("PC plan", "L1 × B1", {}, plan.pc_L + " × " + plan.pc_B, "m");
    s.step("PC thickness", "t1 = tPC/100", fill("{}/100", {num(pc_extension)}), plan.pc_t, "m");
    s.step("RC plan", "L × B", {}, plan.rc_L + " × " + plan.rc_B, "m");
    s.step("RC thickness", "t = tRC/100", fill("{}/100", {num(thickness)}), plan.rc_t, "m");
}

// Order follows the sizing: PC length from the eccentricity, PC width from R1, RC width from the
// PC, the least-width check, then cantilever and ultimate pressure on the final RC plan.
void add_exterior_sizes(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapReactions& r,
                        const ExteriorFootingSizes& z, const StrapFootingPlanTexts& plan) {
    SheetSection& s = sheet.section("Footing 1 (exterior): PC and RC plans",
                                    "L along the strap, B across it; PC projects across the strap only");
    // Example: e = 50 cm and t1 = 40 cm give 2 × (50 + 20)/100 = 1.40 m before rounding up.
    s.step("PC length", "L1 = 2·(e + t1/2)/100, up to 5 cm",
           fill("2 × ({} + {}/2)/100 = {}", {num(in.eccentricity), num(in.t1), FixedNumber(z.pc_L_required, 4)}),
           z.pc_L, "m", 2);
    // Example: R1 = 111.11, qall = 2 and L1 = 1.40 give 111.11/28 = 3.9682 m.
    s.step("PC width required", "B1 = R1/(10·qall·L1)",
           fill("{} / (10 × {} × {})", {FixedNumber(r.R1, 2), num(in.qall), metres(z.pc_L)}), z.pc_B_required,
           "m", 4);
    s.step("PC width", "B1 up to 5 cm", FixedNumber(z.pc_B_required, 4), z.pc_B_rounded, "m", 2);
    // The PC projects tPC cm on each side across the strap, so 2·tPC/100 = tPC/50 is removed. For
    // example, 2.40 − 10/50 = 2.20 m.
    s.step("RC width from the PC", "B = B1 − tPC/50",
           fill("{} − {}/50", {metres(z.pc_B_rounded), num(in.pc_extension)}), z.rc_B_from_pc, "m", 2);
    // 100·B is printed to one decimal so it compares in cm with b1 + tRC1. When the least width
    // governs, the row also carries the rule that set B and B1 from it.
    SheetRow& minimum = s.check("least RC width", "100·B ≥ b1 + tRC1",
                                fill("{} + {} = {}", {num(in.b1), num(in.footing1_thickness), num(z.minimum_B)}),
                                compared(FixedNumber(100 * z.rc_B_from_pc, 1), num(z.minimum_B)),
                                "cm", true, kHolds);
    if (z.minimum_B_governs)
        minimum.rule_applied("least width governs: B = (b1 + tRC1)/100 up to 5 cm, B1 = B + tPC/50");
    add_plan_rows(s, plan, in.pc_extension, in.footing1_thickness);
    s.step("cantilever across the strap", "x = (B − b1/100)/2", fill("({} − {}/100)/2", {metres(z.rc_B), num(in.b1)}),
           z.cantilever, "m", 3);
    // The pressure is worked on the rounded RC plan that was finally chosen.
    s.step("ultimate soil pressure", "qu1 = " + num(rules.load_factor) + "·R1/(L·B)",
           fill("{} × {} / ({} × {})", {num(rules.load_factor), FixedNumber(r.R1, 2), metres(z.rc_L), metres(z.rc_B)}), z.qu, "t/m²", 3);
}

// The interior footing is sized from area: A from R2, rounded; PC sides with equal projections;
// rounded up to 5 cm; grown in 5 cm steps until L1·B1 ≥ A; then RC sides and the least-length
// check.
void add_interior_sizes(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapReactions& r,
                        const InteriorFootingSizes& z, const StrapFootingPlanTexts& plan) {
    SheetSection& s = sheet.section("Footing 2 (interior): PC and RC plans",
                                    "centred under column 2, equal projections; PC projects on every side");
    s.step("required area", "A = R2/(10·qall)", fill("{} / (10 × {})", {FixedNumber(r.R2, 2), num(in.qall)}),
           z.area_required, "m²", 4);
    s.step("rounded", "A to 2 decimals", FixedNumber(z.area_required, 4), z.area, "m²", 2);
    // Splitting √A by (t2 − b2)/200 keeps equal projections around a rectangular column. For
    // example, A = 4.00, t2 = 60, b2 = 40 gives 2.10 × 1.90.
    s.step("PC sides required", "L1, B1 = √A ± (t2 − b2)/200",
           fill("√{} ± ({} − {})/200", {FixedNumber(z.area, 2), num(in.t2), num(in.b2)}),
           FixedNumber(z.pc_L_required, 4) + " × " + FixedNumber(z.pc_B_required, 4), "m");
    s.step("PC sides", "L1, B1 up to 5 cm", {}, metres(z.pc_L_rounded) + " × " + metres(z.pc_B_rounded), "m");
    SheetRow& area = s.step("area check", "L1·B1 ≥ A, both sides +5 cm until it holds",
                            fill("{} × {} ≥ {}", {metres(z.pc_L_grown), metres(z.pc_B_grown), FixedNumber(z.area, 2)}),
                            metres(z.pc_L_grown) + " × " + metres(z.pc_B_grown), "m");
    // No note is added when the rounded plan already held.
    if (z.area_steps == 1) area.noted("plan grown 1 step of 5 cm");
    if (z.area_steps > 1) area.noted("plan grown " + std::to_string(z.area_steps) + " steps of 5 cm");
    s.step("RC sides from the PC", "L, B = L1, B1 − tPC/50",
           fill("{}, {} − {}/50", {metres(z.pc_L_grown), metres(z.pc_B_grown), num(in.pc_extension)}),
           metres(z.rc_L_from_pc) + " × " + metres(z.rc_B_from_pc), "m");
    SheetRow& minimum = s.check("least RC length", "100·L ≥ t2 + tRC2",
                                fill("{} + {} = {}", {num(in.t2), num(in.footing2_thickness), num(z.minimum_L)}),
                                compared(FixedNumber(100 * z.rc_L_from_pc, 1), num(z.minimum_L)),
                                "cm", true, kHolds);
    // When the least length governs, the row names how L, B and the PC were then derived.
    if (z.minimum_L_governs)
        minimum.rule_applied("least length governs: L = (t2 + tRC2)/100 up to 5 cm, B = L − t2/100 + b2/100, "
                      "PC = RC + tPC/50");
    add_plan_rows(s, plan, in.pc_extension, in.footing2_thickness);
    s.step("cantilever across the strap", "x = (B − b2/100)/2", fill("({} − {}/100)/2", {metres(z.rc_B), num(in.b2)}),
           z.cantilever, "m", 3);
    s.step("ultimate soil pressure", "qu2 = " + num(rules.load_factor) + "·R2/(L·B)",
           fill("{} × {} / ({} × {})", {num(rules.load_factor), FixedNumber(r.R2, 2), metres(z.rc_L), metres(z.rc_B)}), z.qu, "t/m²", 3);
}

// Depth check, lever arm and steel of a section; the steel rows only when the
// depth is adequate. M in t.m, b and d in cm.
void add_bending(const Rules& rules, SheetSection& s, const StrapSectionSteel& steel, bool adequate,
                 const std::string& M_symbol, double M, double b, double d, double fcu, double fy,
                 const std::string& As_unit) {
    const SectionDesign& section = steel.section;
    // C1 is tested here against the rule's minimum; `adequate` can still be false for another
    // limit.
    const bool deep_enough = section.depth_coefficient >= rules.min_depth_coefficient;
    // Example: d = 45, M = 10, fcu = 250, b = 100 gives √(10·10⁵/25000) = √40 = 6.325 and C1 =
    // 7.115.
    s.check("depth check", "C1 = d/√(" + M_symbol + "·10⁵/(fcu·b)) ≥ " + rule_rows::depth_limit(rules),
            fill("{} / √({} × 10⁵ / ({} × {}))", {num(d), f3(M), num(fcu), num(b)}),
            compared(FixedNumber(section.depth_coefficient, 3), rule_rows::depth_limit(rules)), "", deep_enough,
            kAdequacy);
    // An inadequate section shows only its depth row, plus the ductility row when C1 passed. No
    // steel rows follow, because no steel was designed.
    if (!adequate) {
        // Deep enough by C1 yet not adequate: the neutral axis passed its ductility limit.
        if (deep_enough && section.failed_limit == DepthLimit::NeutralAxis)
            rule_rows::add_ductility(s, rules, section.neutral_axis_ratio, fy);
        return;
    }
    const std::string least = rule_rows::neutral_axis_minimum(rules);
    // With C1 = 7.115: 28/50.62 = 0.553, √5.697 = 2.387, (2.5 − 2.387)/2 = 0.0566, unless the
    // rule's least ratio is larger.
    SheetRow& ratio = s.step("neutral-axis ratio", "ξ = (2.5 − √(6.25 − 28/C1²))/2, at least " + least,
                             fill("(2.5 − √(6.25 − 28/{}²))/2", {f3(section.depth_coefficient)}),
                             section.neutral_axis_ratio, "", 4);
    // Exact equality marks the case where the ratio was raised to the rule's minimum.
    if (section.neutral_axis_ratio == rules.min_neutral_axis_ratio) ratio.noted("least ratio " + least + " taken");
    rule_rows::add_ductility(s, rules, section.neutral_axis_ratio, fy);
    s.step("lever factor", "jf = (1 − 0.4·ξ)/" + num(rules.gamma_s),
           fill("(1 − 0.4 × {})/{}", {FixedNumber(section.neutral_axis_ratio, 4), num(rules.gamma_s)}),
           section.lever_factor, "", 4);
    s.step("steel for the moment", "As = " + M_symbol + "·10⁵/(jf·fy·d)",
           fill("{} × 10⁵ / ({} × {} × {})", {f3(M), FixedNumber(section.lever_factor, 4), num(fy), num(d)}),
           section.As_flexure, As_unit, 3);
    // The note tells the reader that As,min, not the moment, set the steel taken.
    SheetRow& taken = s.step("steel taken", "As = max(As, As,min)",
                             fill("max({}, {})", {f3(section.As_flexure), f3(steel.As_min)}), section.As, As_unit, 3);
    if (steel.minimum_steel_governs) taken.noted("minimum steel governs");
}

// `number` labels the symbols (qu1, qu2). `texts` is null for a stopped run, which drops the "as
// shown" rows. An inadequate strip stops after its bending rows.
void add_strip(const Rules& rules, Sheet& sheet, int number, const StrapFootingStrip& strip, bool adequate, double cantilever, double qu,
               const StrapFootingInput& in, const StrapFootingFrameTexts* texts) {
    const std::string n = std::to_string(number);
    SheetSection& s = sheet.section("Footing " + n + " strip: bending, depth, steel, one-way shear",
                                    "a strip 1 m wide cantilevering across the strap from the column face");
    s.step("effective depth", "d = tRC − cover", fill("{} − {}", {num(strip.thickness), num(strip.cover)}),
           strip.d, "cm", 2);
    s.step("moment at the column face", "Mu = qu" + n + "·x²/2", fill("{} × {}² / 2", {f3(qu), f3(cantilever)}),
           strip.Mu, "t.m/m", 3);
    s.step("minimum steel", rule_rows::slab_minimum_formula(rules), rule_rows::slab_minimum_numbers(rules, strip.d, in.fy),
           strip.steel.As_min, "cm²/m", 3);
    // The strip is 1 m wide, so b = 100 cm.
    add_bending(rules, s, strip.steel, adequate, "Mu", strip.Mu, 100, strip.d, in.fcu, in.fy, "cm²/m");
    if (!adequate) return;
    if (texts) s.item("As as shown", texts->As, "cm²/m");
    if (!strip.shear.section_beyond_edge) {
        // Example: qu = 30, x = 0.80, d = 45 gives 30 × 0.575/0.45/100 = 0.383 N/mm².
        s.step("one-way shear at d/2", "qsu = qu" + n + "·(x − d/200)/(d/100)/100",
               fill("{} × ({} − {}/200) / ({}/100) / 100", {f3(qu), f3(cantilever), num(strip.d), num(strip.d)}),
               strip.shear.qsu, "N/mm²", 3);
    } else {
        // When the d/2 section falls outside the cantilever, the row shows that comparison and the
        // stored qsu.
        s.step("one-way shear at d/2", "x ≤ d/200", fill("{} ≤ {}/200", {f3(cantilever), num(strip.d)}),
               strip.shear.qsu, "N/mm²", 3)
            .noted("the section at d/2 lies beyond the footing: no shear");
    }
    const std::string coefficient = num(rules.slab_shear_coefficient);
    const std::string unit = num(kKgPerCm2InNPerMm2);
    const std::string gamma_c = num(rules.gamma_c);
    // fcu is divided by the kg/cm² to N/mm² factor so that qcu comes out in N/mm², as the strip's
    // qsu does.
    s.step("shear strength", "qcu = " + coefficient + "·√(fcu/" + unit + "/" + gamma_c + ")",
           fill("{} × √({}/{}/{})", {coefficient, num(in.fcu), unit, gamma_c}), strip.shear.qcu, "N/mm²", 3);
    // The pass flag comes from the design's own verdict, while the printed signs come from the
    // 3-decimal values.
    s.check("one-way shear check", "qsu < qcu", {}, compared(strip.shear.qsu, 3, strip.shear.qcu, 3), "N/mm²",
            strip.shear.safe);
    if (texts) s.item("shear as shown", texts->shear_verdict);
}

// The strap is worked from footing 1's end: column 1's ultimate load against the soil load per
// metre. Moment is largest where shear is zero.
void add_flexure(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapFootings& f, const StrapBeamFlexure& x,
                 const StrapBeamTexts* texts) {
    SheetSection& s = sheet.section("Strap beam flexure", "soil load under footing 1 against column 1's load");
    s.step("column 1 ultimate load", "Pu1 = " + num(rules.load_factor) + "·P1",
           fill("{} × {}", {num(rules.load_factor), num(in.P1)}), x.Pu1, "t", 3);
    s.step("soil load per metre of strap", "w1 = qu1·B", fill("{} × {}", {f3(f.sizes1.qu), metres(f.sizes1.rc_B)}),
           x.w1, "t/m", 3);
    // Example: Pu1 = 150, w1 = 60 gives x0 = 2.5 m.
    s.step("section of zero shear", "x0 = Pu1/w1", fill("{} / {}", {f3(x.Pu1), f3(x.w1)}), x.x0, "m", 3);
    // Continuing: 150 × (2.5 − 40/200) − 60 × 2.5²/2 = 345 − 187.5 = 157.5 t.m.
    s.step("largest moment", "Mmax = Pu1·(x0 − t1/200) − w1·x0²/2",
           fill("{} × ({} − {}/200) − {} × {}² / 2", {f3(x.Pu1), f3(x.x0), num(in.t1), f3(x.w1), f3(x.x0)}), x.Mmax,
           "t.m", 3);
    s.step("effective depth", "ds = ts − cover", fill("{} − {}", {num(x.thickness), num(in.cover)}), x.ds, "cm", 2);
    s.step("minimum steel", "As,min = " + num(rules.beam_minimum_steel_ratio) + "·b·ds",
           fill("{} × {} × {}", {num(rules.beam_minimum_steel_ratio), num(x.width), num(x.ds)}),
           x.steel.As_min, "cm²", 3);
    // Passing `true` prints the strap's steel rows in full.
    add_bending(rules, s, x.steel, true, "Mmax", x.Mmax, x.width, x.ds, in.fcu, in.fy, "cm²");
    if (texts) {
        s.item("strap section as shown, t × b", texts->thickness + " × " + texts->width, "cm");
        s.item("top steel As as shown", texts->As, "cm²");
    }
}

// Between qcu and qumax the web steel carries the shear.
constexpr VerdictWords kStrapShearWords{"carried by the concrete", "section too small"};
constexpr VerdictWords kWebSteelWords{"web steel needed", "section too small"};

// Shear is taken at the face of each column; the larger one, reduced to the section d/2 away,
// gives the stress that is compared with the concrete limits.
void add_shear(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapFootings& f, const StrapBeamFlexure& x,
               const StrapBeamShear& sh, const StrapShearTexts& texts) {
    SheetSection& s = sheet.section("Strap beam shear", "stresses in kg/cm², at d/2 from the governing column face");
    s.step("shear at the inner face of column 1", "Q1 = Pu1 − w1·t1/100",
           fill("{} − {} × {}/100", {f3(x.Pu1), f3(x.w1), num(in.t1)}), sh.Q1, "t", 3);
    s.step("column 2 ultimate load", "Pu2 = " + num(rules.load_factor) + "·P2",
           fill("{} × {}", {num(rules.load_factor), num(in.P2)}), sh.Pu2, "t", 3);
    s.step("soil load per metre under footing 2", "w2 = qu2·B", fill("{} × {}", {f3(f.sizes2.qu), metres(f.sizes2.rc_B)}),
           sh.w2, "t/m", 3);
    s.step("shear at the face of column 2", "Q2 = Pu2 − w2·(L/2 + t2/200)",
           fill("{} − {} × ({}/2 + {}/200)", {f3(sh.Pu2), f3(sh.w2), metres(f.sizes2.rc_L), num(in.t2)}), sh.Q2, "t",
           3);
    if (sh.footing1_governs)
        s.step("shear at d/2", "Qc = Q1 − 0.005·ds·w1 (Q1 > Q2)", fill("{} − 0.005 × {} × {}", {f3(sh.Q1), num(x.ds), f3(x.w1)}),
               sh.Qc, "t", 3);
    else
        s.step("shear at d/2", "Qc = Q2 − 0.005·ds·w2 (Q2 ≥ Q1)", fill("{} − 0.005 × {} × {}", {f3(sh.Q2), num(x.ds), f3(sh.w2)}),
               sh.Qc, "t", 3);
    // The 1000 turns t into kg for a stress in kg/cm². Example: 1000 × 115.5/(30 × 75) = 51.33.
    s.step("shear stress", "qu = 1000·Qc/(b·ds)", fill("1000 × {} / ({} × {})", {f3(sh.Qc), num(in.strap_width), num(x.ds)}),
           sh.qu, "kg/cm²", 3);
    const std::string gamma_c = num(rules.gamma_c);
    const std::string concrete = num(rules.beam_shear_coefficient);
    const std::string limit = num(rules.beam_shear_limit_coefficient);
    s.step("concrete shear strength", "qcu = " + concrete + "·√(fcu/" + gamma_c + ")",
           fill("{} × √({}/{})", {concrete, num(in.fcu), gamma_c}), sh.qcu, "kg/cm²", 3);
    // A finite cap means the rules bound qumax; the row then shows the min and the cap in both
    // units.
    if (std::isfinite(rules.beam_shear_stress_cap)) {
        const std::string cap = num(rules.beam_shear_stress_cap);
        SheetRow& upper = s.step("upper limit",
                                 "qumax = " + limit + "·√(fcu/" + gamma_c + "), not above " + cap + " kg/cm² (" +
                                     num(rules.beam_shear_stress_cap / kKgPerCm2InNPerMm2) + " N/mm²)",
                                 fill("min({} × √({}/{}), {})", {limit, num(in.fcu), gamma_c, cap}), sh.qumax, "kg/cm²", 3);
        // Exact equality means the cap, not the formula, gave qumax.
        if (sh.qumax == rules.beam_shear_stress_cap) upper.noted("the cap governs");
    } else {
        s.step("upper limit", "qumax = " + limit + "·√(fcu/" + gamma_c + ")",
               fill("{} × √({}/{})", {limit, num(in.fcu), gamma_c}), sh.qumax, "kg/cm²", 3);
    }
    // Each verdict prints the comparison that decided it; the web-steel case prints both bounds.
    switch (sh.verdict) {
        case StrapShearVerdict::Unsafe:
            s.check("shear check", "qu < qumax", {}, compared(sh.qu, 3, sh.qumax, 3), "kg/cm²", false, kStrapShearWords);
            break;
        case StrapShearVerdict::Safe:
            s.check("shear check", "qu ≤ qcu", {}, compared(sh.qu, 3, sh.qcu, 3), "kg/cm²", true, kStrapShearWords);
            break;
        case StrapShearVerdict::WebSteel:
            // Two printed comparisons are joined. For example, 12.500 < 20.100 and 20.100 < 30.200
            // print as "12.500 < 20.100 < 30.200".
            s.check("shear check", "qcu < qu < qumax", {},
                    compared(f3(sh.qcu), f3(sh.qu)) + " " + std::string(1, comparison_sign(f3(sh.qu), f3(sh.qumax))) +
                        " " + f3(sh.qumax),
                    "kg/cm²", true, kWebSteelWords);
            break;
    }
    s.item("shear as shown", texts.verdict);
    // For WebSteel the advice prints in the stirrup section instead, so it is not printed twice.
    if (!texts.advice.empty() && sh.verdict != StrapShearVerdict::WebSteel) s.item("advice as shown", texts.advice);
}

void add_web_steel(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapBeamShear& sh, const StrapBeamFlexure& x,
                   const StrapWebSteel& w, const StrapShearTexts& texts) {
    SheetSection& s = sheet.section("Stirrups and bent bars", "stresses in kg/cm²; bent bars 12 mm");
    s.step("stirrup spacing", "s = 100/n", fill("100 / {}", {num(in.stirrups_per_metre)}), w.s, "cm", 2);
    // 22/28 is π/4 with π taken as 22/7. Example: φ = 8 gives 0.64 × 0.7857 = 0.5029 cm².
    s.step("one stirrup leg", "as = (φ/10)²·22/28", fill("({}/10)² × 22/28", {num(in.stirrup_diameter)}), w.a_s, "cm²",
           4);
    const std::string share = num(rules.web_steel_concrete_share);
    // Only part of qcu is credited against qu; the rest of qu is left for the steel.
    s.step("stress left for the steel", "qsu = qu − " + share + "·qcu",
           fill("{} − {} × {}", {f3(sh.qu), share, f3(sh.qcu)}), w.q_su, "kg/cm²", 3);
    const std::string gamma_s = num(rules.gamma_s);
    s.step("stress the stirrups carry", "qst = legs·as·fys/(" + gamma_s + "·s·b)",
           fill("{} × {} × {} / ({} × {} × {})",
                {num(in.stirrup_branches), FixedNumber(w.a_s, 4), num(in.fy_stirrups), gamma_s, FixedNumber(w.s, 2),
                 num(in.strap_width)}),
           w.q_st, "kg/cm²", 3);
    // Stirrups falling short are no failure: bent bars take the rest.
    s.step("stirrups against the stress", "qst ≥ qsu", {},
           compared(w.q_st, 3, w.q_su, 3) + ": " +
               (w.bent_bars ? "bent bars needed" : "stirrups suffice"),
           "kg/cm²");
    // Bent bars carry what the stirrups leave. The angle follows from S/ds, and both legs count
    // when qb > qcu.
    if (w.bent_bars) {
        s.step("stress left for bent bars", "qb = qsu − qst", fill("{} − {}", {f3(w.q_su), f3(w.q_st)}), w.q_b,
               "kg/cm²", 3);
        s.step("span over depth", "100·S/ds; under 7: 60°, else 45°", fill("100 × {} / {}", {num(in.spacing), num(x.ds)}),
               w.span_ratio, "", 3);
        s.step("bent-bar angle", "sin, cos as charted",
               fill("sin = {}, cos = {}", {FixedNumber(w.sine, 7), FixedNumber(w.cosine, 7)}), num(w.bent_angle), "°");
        if (w.both_legs)
            s.step("bent-bar area", "A = " + gamma_s + "·qb·b·ds/(fy·(sin + cos))",
                   fill("{} × {} × {} × {} / ({} × ({} + {}))",
                        {gamma_s, f3(w.q_b), num(in.strap_width), num(x.ds), num(in.fy), FixedNumber(w.sine, 7),
                         FixedNumber(w.cosine, 7)}),
                   w.A, "cm²", 4)
                .noted("qb > qcu: both legs of the bend counted");
        else
            s.step("bent-bar area", "A = " + gamma_s + "·qb·b·ds/(fy·sin)",
                   fill("{} × {} × {} × {} / ({} × {})",
                        {gamma_s, f3(w.q_b), num(in.strap_width), num(x.ds), num(in.fy), FixedNumber(w.sine, 7)}),
                   w.A, "cm²", 4);
        s.step("rounded", "A to 2 decimals", FixedNumber(w.A, 4), w.bent_As, "cm²", 2);
        // 1.131 cm² is the area of one 12 mm bar. Example: A = 3.00 gives 2.65, Int 2, plus 1,
        // giving 3 bars.
        s.step("12 mm bent bars", "n = Int(A/a) + 1, at least 2", fill("{} / 1.131", {FixedNumber(w.bent_As, 2)}),
               num(w.bent_count), "");
    }
    s.item("advice as shown", texts.advice);
}

// These rows print the texts of the design result; no count is worked here.
void add_footing_bars(SheetSection& s, int number, const StrapFootingBarTexts& texts, const std::string& bar) {
    const std::string n = "footing " + std::to_string(number) + ", " + bar + ": ";
    s.item(n + "bars per metre (As/a, up)", texts.per_metre);
    s.item(n + "bars over L (n·(L − 2·cover/100), up)", texts.over_L);
    s.item(n + "bars over B (n·(B − 2·cover/100), up)", texts.over_B);
}

// Printed beside kNoValue when a bar position gives no bar counts.
const char* kOutOfRange = "bar count out of range";

// The catalogue diameter in cm is turned into whole millimetres, so 1.2 cm gives 12 rather than
// 11.999…. The position indexes BarCatalogue directly.
double diameter_of(int position) { return std::round(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm * 10); }

// A footing's mesh as a detailer writes it, with its clear spacing checked.
void add_mesh(SheetSection& s, int number, const FootingBars& bars, int position) {
    // The check member tells the two footings apart, so each mesh gets its own spacing verdict.
    const DesignCheck fit = slab_bar_check(number == 1 ? CheckMember::Footing1 : CheckMember::Footing2,
                                           bars.per_metre, 1, diameter_of(position));
    s.item("footing " + std::to_string(number),
           slab_bars_text(fit, "bottom, both directions",
                          num(bars.over_L) + " along L, " + num(bars.over_B) + " along B"));
    isolated_sheet::add_clear_spacing(s, fit);
}

// A strap face's bars, with the bars one layer holds across the width.
void add_beam_face(SheetSection& s, const StrapFootingInput& in, const char* face, CheckMember member, double count,
                   int position) {
    // A stirrup diameter that is not positive counts as 0, so no stirrup width is deducted.
    const double stirrup = in.stirrup_diameter > 0 ? in.stirrup_diameter : 0;
    const DesignCheck fit = beam_bar_check(member, count, diameter_of(position), in.strap_width, in.cover, stirrup);
    s.item(std::string("strap, ") + face, beam_bars_text(fit, face));
    const std::string per_layer = std::to_string(fit.per_layer);
    // The clear width in mm is bs·10 − 2·cover·10 − 2·φ. Example: 300 − 100 − 16 = 184 mm. The
    // count is then set against the layer capacity.
    SheetRow& row = s.check(std::string("strap ") + face + " bars per layer",
                            "n ≤ 2·Int((bs − 2·cover − 2·φ + sc) / (Ø + sc)), sc = max(25 mm, Ø)",
                            fill("bs − 2·cover − 2·φ = {} − {} − {} = {} mm; {} per layer",
                                 {FixedNumber(10 * in.strap_width, 0), FixedNumber(20 * in.cover, 0),
                                  FixedNumber(2 * stirrup, 0),
                                  FixedNumber(10 * in.strap_width - 20 * in.cover - 2 * stirrup, 0), per_layer}),
                            compared(num(count), FixedNumber(fit.capacity, 0)), "bars", fit.pass,
                            VerdictWords{"fits", "does not fit"});
    // A passing row shows its verdict word, a failing one the remedy.
    row.noted(fit.pass ? check_verdict_word(fit) : remedy(fit));
}

// Each member is tried on its own, so one bar size out of range leaves the others printed.
void add_bars(Sheet& sheet, const StrapFootingInput& in, const StrapFootingResult& r, const StrapBarPositions& p) {
    SheetSection& s = sheet.section("Bars", "for the bar diameters chosen");
    if (const auto bars = strap_footing1_bars(r, p.footing1))
        add_mesh(s, 1, *bars, p.footing1);
    else
        s.item("footing 1 bars", kNoValue).noted(kOutOfRange);
    if (const auto bars = strap_footing2_bars(r, p.footing2))
        add_mesh(s, 2, *bars, p.footing2);
    else
        s.item("footing 2 bars", kNoValue).noted(kOutOfRange);
    if (const auto bars = strap_beam_bars(r, p.strap)) {
        s.step("strap top bars", "n = Int(As/a) + 1, at least 2",
               fill("As = {} cm²", {f3(r.flexure.steel.section.As)}), num(bars->top));
        add_beam_face(s, in, "top", CheckMember::StrapTop, bars->top, p.strap);
        // Bottom bars follow the top count. For example, 8 top bars give Int(1.6) + 1 = 2.
        s.step("strap bottom bars", "n = Int(0.2·top) + 1, at least 2", fill("0.2 × {}", {num(bars->top)}),
               num(bars->bottom));
        add_beam_face(s, in, "bottom", CheckMember::StrapBottom, bars->bottom, p.strap);
    } else {
        s.item("strap bars", kNoValue).noted(kOutOfRange);
    }
    // Bent bars appear only when the web design called for them.
    if (r.web && r.web->bent_bars) {
        if (const auto count = strap_bent_bars(r, p.bent))
            s.item("bent bars, " + bars_note(p.bent) + " (Int(A/a) + 1, at least 2)",
                   strap_bent_bar_text(*count, r.web->bent_angle));
        else
            s.item("bent bars", kNoValue).noted(kOutOfRange);
    }
}

void add_quantities(Sheet& sheet, const StrapFootingInput& in, const StrapFootingResult& r, const StrapBarPositions& p) {
    // Without quantities the whole section is left out.
    const std::optional<StrapQuantities> q = strap_quantities(in, r, p.footing1, p.footing2, p.strap);
    if (!q) return;
    const ExteriorFootingSizes& z1 = r.footings.sizes1;
    const InteriorFootingSizes& z2 = r.footings.sizes2;
    SheetSection& s = sheet.section("Quantities", "concrete in m³; steel straight between the covers, no laps, in kg");
    s.step("footing 1 PC", "L1·B1·t1", fill("{} × {} × {}", {metres(z1.pc_L), metres(z1.pc_B), metres(z1.pc_t)}),
           q->pc1, "m³", 3);
    s.step("footing 1 RC", "L·B·t", fill("{} × {} × {}", {metres(z1.rc_L), metres(z1.rc_B), metres(z1.rc_t)}),
           q->rc1, "m³", 3);
    s.step("footing 2 PC", "L1·B1·t1", fill("{} × {} × {}", {metres(z2.pc_L), metres(z2.pc_B), metres(z2.pc_t)}),
           q->pc2, "m³", 3);
    s.step("footing 2 RC", "L·B·t", fill("{} × {} × {}", {metres(z2.rc_L), metres(z2.rc_B), metres(z2.rc_t)}),
           q->rc2, "m³", 3);
    // Example: S = 5, L2 = 2.00, L1 = 1.40, t1 = 40 gives 5 − 1.00 − (1.40 − 0.20) = 2.80 m of
    // strap.
    s.step("strap beam between the footings", "bs·ts·(S − L2/2 − (L1 − t1/200))",
           fill("{} × {} × ({} − {}/2 − ({} − {}/200))",
                {metres(in.strap_width / 100), metres(in.strap_thickness / 100), num(in.spacing), metres(z2.rc_L),
                 metres(z1.rc_L), num(in.t1)}),
           q->strap, "m³", 3);
    s.item("footing 1 mesh", q->steel1, "kg", 2);
    s.item("footing 2 mesh", q->steel2, "kg", 2);
    s.step("strap top and bottom bars", "(top + bottom)·a·(S + t1/200 + t2/200 − 2·cover/100)·7850/10⁴",
           fill("length {} m", {metres(q->strap_bars_length)}), q->strap_steel, "kg", 2);
    s.item("steel weight", q->steel1 + q->steel2 + q->strap_steel, "kg", 2);
}

// Page one's summary: plans, thicknesses, the bar texts taken from the design checks, stirrups and
// totals. The checks themselves are handed on with the items.
void add_summary(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapFootingResult& r,
                 const StrapBarPositions& p) {
    const StrapFootings& f = r.footings;
    std::vector<std::pair<std::string, std::string>> items;
    const auto plan = [](double L, double B) { return metres(L) + " × " + metres(B) + kNoBreakSpace + "m"; };
    items.emplace_back("footing 1 RC L × B (PC)", plan(f.sizes1.rc_L, f.sizes1.rc_B) + " (" +
                                                     plan(f.sizes1.pc_L, f.sizes1.pc_B) + ")");
    items.emplace_back("footing 2 RC L × B (PC)", plan(f.sizes2.rc_L, f.sizes2.rc_B) + " (" +
                                                     plan(f.sizes2.pc_L, f.sizes2.pc_B) + ")");
    items.emplace_back("thicknesses tRC1, tRC2, tPC", num(in.footing1_thickness) + ", " + num(in.footing2_thickness) +
                                                          ", " + num(in.pc_extension) + kNoBreakSpace + "cm");
    items.emplace_back("strap beam bs × ts", num(in.strap_width) + " × " + num(in.strap_thickness) + kNoBreakSpace + "cm");
    const DesignChecks checks = strap_footing_checks(rules, in, r, p.footing1, p.footing2, p.strap);
    for (const DesignCheck& c : checks) {
        // A bar-spacing check names a footing; its counts are looked up again, and an empty text
        // stands in when that bar size gives none.
        if (c.kind == CheckKind::BarSpacing) {
            const auto bars = c.member == CheckMember::Footing1 ? strap_footing1_bars(r, p.footing1)
                                                                : strap_footing2_bars(r, p.footing2);
            items.emplace_back(c.member == CheckMember::Footing1 ? "footing 1 bars" : "footing 2 bars",
                               slab_bars_text(c, "bottom, both directions",
                                              bars ? num(bars->over_L) + " along L, " + num(bars->over_B) + " along B"
                                                   : std::string()));
        }
        if (c.kind == CheckKind::BarLayers)
            items.emplace_back(c.member == CheckMember::StrapTop ? "strap top bars" : "strap bottom bars",
                               beam_bars_text(c, c.member == CheckMember::StrapTop ? "top" : "bottom"));
    }
    if (r.web)
        items.emplace_back("stirrups", num(in.stirrups_per_metre) + " per m, Ø" + num(in.stirrup_diameter) + ", " +
                                           num(in.stirrup_branches) + " legs" +
                                           (r.web->bent_bars ? "; bent bars needed" : ""));
    if (const auto q = strap_quantities(in, r, p.footing1, p.footing2, p.strap)) {
        items.emplace_back("concrete PC, RC", FixedNumber(q->pc1 + q->pc2, 3) + kNoBreakSpace + "m³, " +
                                                  FixedNumber(q->rc1 + q->rc2 + q->strap, 3) + kNoBreakSpace + "m³");
        items.emplace_back("steel weight", FixedNumber(q->steel1 + q->steel2 + q->strap_steel, 2) + kNoBreakSpace + "kg");
    }
    // Qualified so the call reaches the footing namespace's add_summary, not this overload.
    footing::add_summary(sheet, checks, std::move(items));
}

// The 12 mm bars a stopped run showed for the footings it completed.
void add_reached_bars(Sheet& sheet, const StrapFootingsTexts& texts, const StrapBeamFlexure* flexure) {
    SheetSection& s = sheet.section("Bars", "12 mm bars");
    add_footing_bars(s, 1, texts.footing1.bars, "12 mm bars");
    add_footing_bars(s, 2, texts.footing2.bars, "12 mm bars");
    if (!flexure) return;
    const StrapBeamBarTexts beam = strap_beam_bar_texts(flexure->bars);
    s.item("strap, 12 mm bars: top", beam.top);
    s.item("strap, 12 mm bars: bottom", beam.bottom);
}

// These footings were fully designed, so each strip is passed as adequate and with its shown
// texts.
void add_footings(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapFootings& f, const StrapFootingsTexts& texts) {
    add_reactions(sheet, in, f.reactions);
    add_exterior_sizes(rules, sheet, in, f.reactions, f.sizes1, texts.footing1.plan);
    add_strip(rules, sheet, 1, f.strip1, true, f.sizes1.cantilever, f.sizes1.qu, in, &texts.footing1);
    add_interior_sizes(rules, sheet, in, f.reactions, f.sizes2, texts.footing2.plan);
    add_strip(rules, sheet, 2, f.strip2, true, f.sizes2.cantilever, f.sizes2.qu, in, &texts.footing2);
}

// Punching round each column and its bearing, where the rules check them:
// column 1 at footing 1's end on three sides, column 2 as an isolated footing's.
void add_column_seats(const Rules& rules, Sheet& sheet, const StrapFootingInput& in, const StrapFootingResult& r,
                      const StrapColumnChecks& c, const StrapBarPositions& bars) {
    // The checks are recomputed only to borrow their verdict words for the isolated-footing
    // helpers.
    const StrapFootings& f = r.footings;
    // The verdicts in the checks' words: punching as page 1 lists it, the bearing as the
    // section's own rows check it, with the dowels as the bars it lists.
    const DesignChecks checks = strap_footing_checks(rules, in, r, bars.footing1, bars.footing2, bars.strap);
    const auto punching_verdict = [&](CheckMember member) {
        for (const DesignCheck& check : checks)
            if (check.kind == CheckKind::Punching && check.member == member) return check_verdict_word(check);
        return std::string();
    };
    const auto bearing_verdict = [&](CheckMember member, const ColumnBearing& b, double d, int position) {
        return check_verdict_word(bearing_check(member, b.fb, b.fbu, b.A1, b.Pu, b.As_dowel, b.fy_dowel,
                                                isolated_dowel_bars(rules, b, d, position)));
    };
    // Wraps a column as an isolated footing's input so the isolated sheet's punching and bearing
    // rows can be reused.
    const auto column = [&](double P, double t, double b, double thickness) {
        return IsolatedInput{P, t, b, in.fcu, in.fy, in.qall, in.pc_extension, thickness, in.cover, false};
    };
    IsolatedFootingTexts verdicts;

    SheetSection& s1 = sheet.section("Column 1 on footing 1", "punching on three sides (the footing ends at the column), bearing");
    const double d1 = f.strip1.d;
    const Punching& p1 = c.punching1;
    // Only three sides resist, because footing 1 ends at column 1. Example: t1 = 40, d = 45, b1 =
    // 40 gives 62.5 × 85 = 5312.5 cm².
    s1.step("punching area", "Ap = (t1 + d/2)·(b1 + d)",
            fill("({} + {} / 2) × ({} + {})", {num(in.t1), num(d1), num(in.b1), num(d1)}), p1.Ap, "cm²", 1);
    // Continuing: 2 × 62.5 + 85 = 210 cm.
    s1.step("punching perimeter", "bo = 2·(t1 + d/2) + (b1 + d)",
            fill("2 × ({} + {} / 2) + ({} + {})", {num(in.t1), num(d1), num(in.b1), num(d1)}), p1.p, "cm", 1);
    s1.step("punching load", "Vp = " + num(rules.load_factor) + "·P1 − qu1·Ap/10⁴",
            fill("{} × {} − {} × {} / 10000", {num(rules.load_factor), num(in.P1), FixedNumber(f.sizes1.qu, 3), FixedNumber(p1.Ap, 1)}),
            p1.Vp, "t", 3);
    rule_rows::add_punching_terms(s1, rules, p1.strength, in.t1, in.b1, false, in.fcu, d1, p1.p);
    SheetRow& row = s1.check("punching at d/2", "qpu = 10·Vp/(bo·d/10⁴)/1000 < qpcu",
                             fill("10 × {} / ({} × {} / 10000) / 1000", {FixedNumber(p1.Vp, 3), FixedNumber(p1.p, 1), num(d1)}),
                             compared(p1.qpu, 3, p1.qpcu, 3), "N/mm²", p1.safe);
    // The perimeter reaching past the footing leaves qpu at 0, and the note says so.
    if (p1.section_beyond_edge) row.noted("the perimeter reaches past the footing: qpu taken as 0");
    // At the footing's end the bearing area spreads no wider than the column.
    s1.item("spread of the bearing area", "none: the footing ends at the column, A2 = A1 (t1 × b1)");
    verdicts.bearing = bearing_verdict(CheckMember::Column1, c.bearing1, d1, bars.footing1);
    // Passing the column's own sides as the plan keeps A2 equal to A1, so the bearing gets no
    // spread.
    isolated_sheet::add_bearing(s1, rules, column(in.P1, in.t1, in.b1, in.footing1_thickness), c.bearing1, in.t1 / 100,
                                in.b1 / 100, d1, bars.footing1, verdicts);

    SheetSection& s2 = sheet.section("Column 2 on footing 2", "punching on four sides, bearing");
    const IsolatedInput column2 = column(in.P2, in.t2, in.b2, in.footing2_thickness);
    // `verdicts` is shared, so its bearing field is reset for column 2 after column 1's use.
    verdicts.punching = punching_verdict(CheckMember::Column2);
    isolated_sheet::add_punching(s2, rules, column2, c.punching2, f.strip2.d, f.sizes2.qu, verdicts);
    verdicts.bearing = bearing_verdict(CheckMember::Column2, c.bearing2, f.strip2.d, bars.footing2);
    // Column 2 bears on the full RC plan of footing 2.
    isolated_sheet::add_bearing(s2, rules, column2, c.bearing2, f.sizes2.rc_L, f.sizes2.rc_B, f.strip2.d, bars.footing2,
                                verdicts);
}

// A run that stopped before both footings were designed carries none of
// them; the sheet takes the run's own steps as far as they go.
void add_footing_steps_reached(const Rules& rules, Sheet& sheet, const StrapFootingInput& in) {
    if (!check_strap_inputs(in)) return;
    const std::optional<StrapReactions> r = strap_reactions(rules, in);
    if (!r) return;
    add_reactions(sheet, in, *r);
    const std::optional<ExteriorFootingSizes> z1 = size_exterior_footing(in, *r);
    if (!z1) return;
    // A partial StrapFootings is built only to produce the plan texts of the footings sized so
    // far.
    StrapFootings partial{*r, *z1, {}, {}, {}};
    add_exterior_sizes(rules, sheet, in, *r, *z1, strap_footings_texts(partial).footing1.plan);
    const DesignedStrip s1 = design_footing_strip(rules, in.footing1_thickness, z1->cantilever, z1->qu, in.cover, in.fcu, in.fy);
    // An out-of-domain strip prints no strip rows; an inadequate one prints its rows and then
    // stops.
    if (s1.check == BendingCheck::OutOfDomain) return;
    add_strip(rules, sheet, 1, s1.strip, s1.check == BendingCheck::Adequate, z1->cantilever, z1->qu, in, nullptr);
    if (s1.check != BendingCheck::Adequate) return;
    const std::optional<InteriorFootingSizes> z2 = size_interior_footing(rules, in, *r);
    if (!z2) return;
    partial.sizes2 = *z2;
    add_interior_sizes(rules, sheet, in, *r, *z2, strap_footings_texts(partial).footing2.plan);
    const DesignedStrip s2 = design_footing_strip(rules, in.footing2_thickness, z2->cantilever, z2->qu, in.cover, in.fcu, in.fy);
    if (s2.check == BendingCheck::OutOfDomain) return;
    add_strip(rules, sheet, 2, s2.strip, s2.check == BendingCheck::Adequate, z2->cantilever, z2->qu, in, nullptr);
}

std::string section_name(DepthSection section) {
    if (section == DepthSection::Footing1) return "footing 1";
    if (section == DepthSection::Footing2) return "footing 2";
    return "the strap beam";
}

std::string thickness_name(DepthSection section) {
    if (section == DepthSection::Footing1) return "RC thickness of footing 1";
    if (section == DepthSection::Footing2) return "RC thickness of footing 2";
    return "strap thickness";
}

// The member and the thickness's input symbol of a section that failed its depth check.
std::pair<std::string, std::string> depth_names(DepthSection section) {
    if (section == DepthSection::Footing1) return {"footing 1", "tRC1"};
    if (section == DepthSection::Footing2) return {"footing 2", "tRC2"};
    return {"strap beam", "ts"};
}

// The stop reason picks the message and the advice; a depth stop also offers a correction with the
// raised thickness.
void add_stop(const Rules& rules, Sheet& sheet, const StrapStopReason& reason) {
    const std::string message = strap_stop_message(reason).prompt;
    if (const auto* depth = std::get_if<DepthNotAdequate>(&reason)) {
        sheet.stopped(fill("{}: depth of {} not adequate (“{}”)",
                           {rule_rows::depth_stop_limit(rules, *depth), section_name(depth->section), message}),
                      fill("{} raised from {} to {} cm; design again",
                           {thickness_name(depth->section), num(depth->thickness),
                            strap_raised_thickness_text(*depth)}));
        const auto [member, symbol] = depth_names(depth->section);
        // The correction names the input symbol to change and its raised value.
        sheet.correction = SheetCorrection{depth_try(rules, *depth, member, symbol), symbol, num(depth->raised)};
        add_stop_summary(sheet, "depth of " + section_name(depth->section) + " not adequate");
    } else if (std::holds_alternative<StirrupDataMissing>(reason)) {
        sheet.stopped("qcu < qu < qumax: the strap needs web steel, but the stirrup data are not all greater than 0 (“" +
                          message + "”)",
                      "enter stirrups per metre, diameter and legs; design again");
        add_stop_summary(sheet, "stirrup data missing");
    } else {
        sheet.stopped("“" + message + "”: an input is not a positive number (the cover may be 0), or the inputs "
                      "leave the design's range",
                      "correct the input data and design again");
        add_stop_summary(sheet, "input data error");
    }
}

}  // namespace

// The basis and inputs come first for every outcome. A full result then builds the whole sheet,
// while a stop prints what the run reached.
Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome,
                          const StrapBarPositions& bars, const SheetContext& context) {
    Sheet sheet("Strap footing");
    const Rules& rules = rules_of(context);
    add_context(sheet, context, depth_names);
    sheet.basis = {fill("Ultimate limit state, Egyptian code; ultimate load factor {}, γc = {}, γs = {}.",
                        {num(rules.load_factor), num(rules.gamma_c), num(rules.gamma_s)}),
                   "Loads in t (1 t = 10 kN), lengths in m or cm as stated.",
                   "Footing strips: shear stresses in N/mm² (fcu/10 taken as N/mm²). "
                   "Strap beam: shear stresses in kg/cm²."};
    add_rules_basis(sheet, context);
    const std::vector<InputRow> inputs = input_rows(strap_footing_inputs(), in);
    sheet.inputs.insert(sheet.inputs.end(), inputs.begin(), inputs.end());

    if (const auto* result = std::get_if<StrapFootingResult>(&outcome)) {
        add_summary(rules, sheet, in, *result, bars);
        // The current-code checks are added only under the Classic rule set.
        if (context.rule_set == RuleSet::Classic)
            add_current_code(sheet, current_code_checks(in, *result, bars.footing1, bars.footing2));
        // A page-one sheet ends after the summary and current-code checks.
        if (context.page_one_only) return sheet;
        add_footings(rules, sheet, in, result->footings, strap_footings_texts(result->footings));
        const StrapBeamTexts beam = strap_beam_texts(result->flexure);
        add_flexure(rules, sheet, in, result->footings, result->flexure, &beam);
        const StrapShearTexts texts = strap_shear_texts(result->shear, result->web);
        add_shear(rules, sheet, in, result->footings, result->flexure, result->shear, texts);
        if (result->web) add_web_steel(rules, sheet, in, result->shear, result->flexure, *result->web, texts);
        if (result->columns) add_column_seats(rules, sheet, in, *result, *result->columns, bars);
        add_bars(sheet, in, *result, bars);
        add_quantities(sheet, in, *result, bars);
        // The schedule is added only when a bar list could be made.
        if (const auto list = strap_footing_bar_list(in, *result, bars.footing1, bars.footing2, bars.strap, rules))
            add_bar_schedule(sheet, *list);
        sheet.figure("elevation and plan of both footings and the strap");
        sheet.drawing =
            draw_strap_footing(in, *result, StrapDrawingBars{bars.footing1, bars.footing2, bars.strap, bars.bent});
        return sheet;
    }

    // The outcome is taken as a stop here; std::get throws if it holds neither alternative.
    const StrapFootingStop& stop = std::get<StrapFootingStop>(outcome);
    if (stop.footings) {
        const StrapFootingsTexts texts = strap_footings_texts(*stop.footings);
        add_footings(rules, sheet, in, *stop.footings, texts);
        if (stop.flexure) {
            const StrapBeamTexts beam = strap_beam_texts(*stop.flexure);
            add_flexure(rules, sheet, in, *stop.footings, *stop.flexure, &beam);
        }
        // No web design exists in a stopped run, so the shear texts get no web steel.
        if (stop.flexure && stop.shear)
            add_shear(rules, sheet, in, *stop.footings, *stop.flexure, *stop.shear, strap_shear_texts(*stop.shear, std::nullopt));
        add_reached_bars(sheet, texts, stop.flexure ? &*stop.flexure : nullptr);
    } else {
        // Without footings the early steps are recomputed from the inputs.
        add_footing_steps_reached(rules, sheet, in);
    }
    add_stop(rules, sheet, stop.reason);
    sheet.figure("elevation and plan of both footings and the strap");
    return sheet;
}

Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome, int bar_position,
                          const SheetContext& context) {
    // One bar position serves footing 1, footing 2, strap and bent bars alike.
    return strap_footing_sheet(in, outcome, StrapBarPositions{bar_position, bar_position, bar_position, bar_position},
                               context);
}

Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome,
                          const StrapBarPositions& bars) {
    // A default SheetContext supplies the rules and page settings.
    return strap_footing_sheet(in, outcome, bars, SheetContext{});
}

Sheet strap_footing_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome, int bar_position) {
    return strap_footing_sheet(in, outcome, bar_position, SheetContext{});
}

}  // namespace footing
