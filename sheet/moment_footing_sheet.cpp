/*
 * Builds the calculation sheet of an isolated footing under a load and a moment, with one function
 * serving both the uniform and the non-uniform soil stress through the Stress flag. The shared
 * opening comes first (basis, rules, inputs and any stop), and a stopped run ends there. A
 * completed run then gets page one's summary, and under the classic rules the current-code checks.
 * Unless only page one is asked for, the PC plan, RC plan, bending, checks, mesh and quantities,
 * bar schedule and drawing follow in that order. The overloads without a context pass a default
 * SheetContext.
 */
#include "sheet/moment_footing_sheet.h"

#include <string>

#include "core/bar_list.h"
#include "core/current_code_checks.h"
#include "core/design_inputs.h"
#include "display/moment_footing_texts.h"
#include "drawing/footing_drawings.h"
#include "sheet/bar_schedule.h"
#include "sheet/isolated_footing_steps.h"
#include "sheet/sheet_text.h"

namespace footing {
namespace {

using namespace isolated_sheet;

// Chooses the PC plan's method, the RC plan's projection checks, the bending section and the shear
// pressure step.
enum class Stress { Uniform, NonUniform };

// For example pair(2.4, 1.85, 2) gives "2.40 × 1.85".
std::string pair(double a, double b, int decimals) {
    return FixedNumber(a, decimals) + " × " + FixedNumber(b, decimals);
}

// "1 time" for one, "n times" for any other count, including 0.
std::string times(int n) { return std::to_string(n) + (n == 1 ? " time" : " times"); }

void add_eccentricity(SheetSection& s, const MomentFootingInput& in, const MomentFootingResult& r) {
    // Mw in t.m over Pw in t gives e in m, shown to 4 decimals because the later rows reuse it.
    s.step("eccentricity", "e = Mw / Pw", fill("{} / {}", {ShortNumber(in.Mw), ShortNumber(in.Pw)}), r.e, "m", 4);
}

// Uniform stress: the blinding on the allowable pressure as for an axial load.
void add_uniform_pc_plan(Sheet& sheet, const MomentFootingInput& in, const MomentFootingResult& r) {
    SheetSection& s = sheet.section("Plain-concrete footing");
    add_eccentricity(s, in, r);
    // qall times 10 is the pressure in t/m²: Pw = 100 and qall = 1.5 give A = 100 / 15 = 6.67 m².
    s.step("required area", "A = Pw / (10·qall)", fill("{} / (10 × {})", {ShortNumber(in.Pw), ShortNumber(in.qall)}),
           r.plan.A, "m²", 2);
    add_first_sides(s, isolated_input(in), r.plan);
    // The rounding row has no figures; it shows only the rounded pair.
    s.step("rounded up to 5 cm", "L1, B1 to whole 5 cm", "", pair(r.plan.L1_rounded, r.plan.B1_rounded, 2), "m");
    // The check compares the product to 3 decimals with A to 2 and is marked as holding (true);
    // any growth is noted below.
    SheetRow& area =
        s.check("area check", "L1·B1 ≥ A", fill("{} × {}", {FixedNumber(r.plan.L1, 2), FixedNumber(r.plan.B1, 2)}),
                compared(FixedNumber(r.plan.L1 * r.plan.B1, 3), FixedNumber(r.plan.A, 2)), "m²", true, kHolds);
    if (r.plan.growth_steps > 0) area.noted("both sides grown 5 cm " + times(r.plan.growth_steps) + " to carry A");
}

// Non-uniform stress: the higher working edge pressure within the allowable one.
void add_nonuniform_pc_plan(Sheet& sheet, const MomentFootingInput& in, const MomentFootingResult& r) {
    SheetSection& s = sheet.section("Plain-concrete footing");
    add_eccentricity(s, in, r);
    // A starting length from e: e = 0.2 m gives L1 = 6 × 0.2 + 0.8 = 2.0 m.
    s.step("starting length", "L1 = 6·e + 0.8", fill("6 × {} + 0.8", {FixedNumber(r.e, 4)}), r.L1_start, "m", 3);
    // With Pw = 100, qall = 1.5 and L1 = 2.0: B1 = 100 / 30 × (1 + 0.6) = 5.333 m.
    s.step("width for the edge pressure", "B1 = Pw/(10·qall·L1)·(1 + 6·e/L1)",
           fill("{} / (10 × {} × {}) × (1 + 6 × {} / {})",
                {ShortNumber(in.Pw), ShortNumber(in.qall), FixedNumber(r.L1_start, 3), FixedNumber(r.e, 4),
                 FixedNumber(r.L1_start, 3)}),
           r.B1_start, "m", 3);
    SheetRow& near_square = s.step("plan near a square", "L1 + 0.4 while L1 < B1; L1 − 0.1 while L1 − B1 > 0.5", "",
                                   pair(r.plan.L1_first, r.plan.B1_first, 3), "m");
    // Builds the note from whichever adjustments ran, joined by ", then ", for example "L1
    // lengthened 0.4 m 2 times, then L1 shortened 0.1 m 1 time".
    std::string changes;
    if (r.lengthening_steps > 0) changes = "L1 lengthened 0.4 m " + times(r.lengthening_steps);
    if (r.squaring_steps > 0)
        changes += (changes.empty() ? "" : ", then ") + ("L1 shortened 0.1 m " + times(r.squaring_steps));
    if (!changes.empty()) near_square.noted(changes);
    s.step("rounded up to 5 cm", "L1, B1 to whole 5 cm", "", pair(r.plan.L1_rounded, r.plan.B1_rounded, 2), "m");
    // The edge pressure is worked here from the final plan, so the shown value matches the final
    // sides rather than the starting ones.
    const double edge = in.Pw / (r.plan.L1 * r.plan.B1) * (1 + 6 * r.e / r.plan.L1);
    // Compared with 10·qall in t/m² and marked as holding; any growth that brought it within is
    // noted below.
    SheetRow& pressure = s.check("edge pressure", "Pw/(L1·B1)·(1 + 6·e/L1) ≤ 10·qall",
                                 fill("{} / ({} × {}) × (1 + 6 × {} / {})",
                                      {ShortNumber(in.Pw), FixedNumber(r.plan.L1, 2), FixedNumber(r.plan.B1, 2),
                                       FixedNumber(r.e, 4), FixedNumber(r.plan.L1, 2)}),
                                 compared(edge, 3, 10 * in.qall, 3), "t/m²", true, kHolds);
    if (r.plan.growth_steps > 0)
        pressure.noted("both sides grown 5 cm " + times(r.plan.growth_steps) + " to bring the pressure within");
}

void add_rc_plan(Sheet& sheet, const Rules& rules, Stress stress, const MomentFootingInput& in, const MomentFootingResult& r,
                 const IsolatedFootingTexts& texts) {
    SheetSection& s = sheet.section("Reinforced-concrete footing");
    // This is the one row showing d, which is why both bending sections pass depth_shown_before as
    // true.
    s.step("effective depth", "d = tRC − cover", fill("{} − {}", {ShortNumber(in.tRC), ShortNumber(in.cover)}),
           r.strip.d, "cm", 2);
    // t1/50 is 2·t1/100: the RC plan is the PC plan less t1 in m on each side, for example 2.40 −
    // 20/50 = 2.00.
    s.step("plan inside the PC", "L = L1 − t1/50, B = B1 − t1/50",
           fill("{} − {} / 50, {} − {} / 50",
                {FixedNumber(r.plan.L1, 2), ShortNumber(in.t1), FixedNumber(r.plan.B1, 2), ShortNumber(in.t1)}),
           pair(r.L_inside_pc, r.B_inside_pc, 2), "m");
    // 100·L turns the length to cm so it can be compared with the column side t in cm.
    const std::string length = compared(FixedNumber(100 * r.L_inside_pc, 1), ShortNumber(in.t));
    const std::string length_with = fill("100 × {}", {FixedNumber(r.L_inside_pc, 2)});
    // When the minimum length was applied, a rule row replaces the passing check and states what
    // was raised.
    if (r.minimum_length_applied)
        s.rule("minimum length", "100·L ≥ t", length_with, length, "cm",
               "length raised to the column plus the slab, to 5 cm; B and the PC follow");
    else
        s.check("minimum length", "100·L ≥ t", length_with, length, "cm", true, kHolds);
    // Only the uniform stress checks the short projection and may lengthen and widen the footing.
    if (stress == Stress::Uniform) {
        const std::string what = "short projection";
        const std::string margin = ShortNumber(rules.projection_margin);
        const std::string formula = "x' = (L − t/100)/2 − e ≥ (d/2 + " + margin + ")/100";
        const std::string with =
            fill("({} − {}) / 2 − {}", {FixedNumber(r.L_inside_pc, 2), ShortNumber(in.t / 100), FixedNumber(r.e, 4)});
        // The limit is half of d plus the rules' margin, turned from cm to m; the projection
        // compared is the first one, before any lengthening.
        const std::string projection = compared(r.x_short_first, 3, (r.strip.d / 2 + rules.projection_margin) / 100, 3);
        // Exactly one of the next two branches runs: a passing check, or the rule followed by the
        // lengthening rows.
        if (!r.lengthened) s.check(what, formula, with, projection, "m", true, kHolds);
        if (r.lengthened) {
            s.rule(what, formula, with, projection, "m", "footing lengthened");
            const std::string both_margins = ShortNumber(2 * rules.projection_margin);
            // With e in m, 200·e is twice e in cm, and both margins are added before dividing by
            // 100 to get m.
            s.step("lengthened", "L = (t + 200·e + d + " + both_margins + ")/100, to 5 cm",
                   fill("({} + 200 × {} + {} + {}) / 100",
                        {ShortNumber(in.t), FixedNumber(r.e, 4), ShortNumber(r.strip.d), both_margins}),
                   FixedNumber(r.L, 2), "m");
            // The width comes from A over the final PC length r.L1, rounded to 5 cm.
            SheetRow& width = s.step("width from the area", "B1 = A/L1, to 5 cm",
                                     fill("{} / {}", {FixedNumber(r.plan.A, 2), FixedNumber(r.L1, 2)}),
                                     FixedNumber(r.B1_from_area, 2), "m");
            if (r.width_growth_steps > 0) width.noted("B1 grown 5 cm " + times(r.width_growth_steps) + " to carry A");
            // A circular column's width is its diameter t.
            const std::string w = ShortNumber(in.circular ? in.t : in.b);
            const std::string width_margin = ShortNumber(rules.moment_width_margin);
            const std::string least = "B ≥ (b + d + " + width_margin + ")/100";
            const std::string least_with = fill("({} + {} + {}) / 100", {w, ShortNumber(r.strip.d), width_margin});
            // A widened footing shows the least width as a rule with the new B; otherwise B is
            // checked against it.
            if (r.widened)
                s.rule("least width", least, least_with, FixedNumber(r.B_least, 3), "m",
                       "widened: B = " + FixedNumber(r.B, 2) + " m");
            else
                s.check("least width", least, least_with,
                        "B = " + compared(FixedNumber(r.B, 2), FixedNumber(r.B_least, 3)), "m", true, kHolds);
        }
    }
    // These three items print the display texts, so they match the sizes the screens show.
    s.item("PC footing L1 × B1 × t1", sides(texts.pc_length, texts.pc_width) + " × " + texts.pc_thickness, "m");
    s.item("RC footing L × B × tRC", sides(texts.rc_length, texts.rc_width) + " × " + texts.rc_thickness, "m");
    s.item("thicknesses t1, tRC", texts.pc_thickness_cm + ", " + texts.rc_thickness_cm, "cm");
    // Under uniform stress the long projection adds e; under non-uniform stress it is half the
    // overhang alone.
    const std::string long_formula = stress == Stress::Uniform ? "x = (L − t/100)/2 + e" : "x = (L − t/100)/2";
    s.step("long projection", long_formula,
           stress == Stress::Uniform
               ? fill("({} − {}) / 2 + {}", {ShortNumber(r.L), ShortNumber(in.t / 100), FixedNumber(r.e, 4)})
               : fill("({} − {}) / 2", {ShortNumber(r.L), ShortNumber(in.t / 100)}),
           FixedNumber(r.x_long, 3) + " (shown " + texts.long_projection + ")", "m");
    // The short projection is what remains of the overhang after the long one, with no figures
    // shown.
    s.step("short projection", "L − t/100 − long", "",
           FixedNumber(r.x_short, 3) + " (shown " + texts.short_projection + ")", "m");
}

void add_uniform_bending(Sheet& sheet, const Rules& rules, const MomentFootingInput& in, const MomentFootingResult& r,
                         const IsolatedFootingTexts& texts) {
    SheetSection& s = sheet.section("Bending");
    const std::string factor = ShortNumber(rules.load_factor);
    // The uniform pressure is the factored load over the RC plan, for example 1.5 × 100 / (2.4 ×
    // 2.2) = 28.409 t/m².
    s.step("ultimate pressure", "qu = " + factor + "·Pw / (L·B)",
           fill("{} × {} / ({} × {})", {factor, ShortNumber(in.Pw), ShortNumber(r.L), ShortNumber(r.B)}), r.qu, "t/m²", 3);
    // Mu is a cantilever of length x_long under the uniform qu.
    s.step("moment per metre", "Mu = qu·x²/2", fill("{} × {}² / 2", {FixedNumber(r.qu, 3), FixedNumber(r.x_long, 3)}),
           r.strip.Mu, "t.m/m", 3);
    add_depth_and_steel(s, rules, isolated_input(in), r.strip, texts, true);
}

// The classic run: the face pressure from the straight line through both
// edge pressures, a tension edge taken as it is.
void add_edge_pressures(SheetSection& s, const Rules& rules, const MomentFootingInput& in,
                        const MomentFootingResult& r) {
    const std::string factor = ShortNumber(rules.load_factor);
    const std::string base =
        fill("{} × {} / ({} × {})", {factor, ShortNumber(in.Pw), ShortNumber(r.L), ShortNumber(r.B)});
    // Both edge pressures share the base figures and differ only in the sign before 6·e/L.
    s.step("high-edge pressure", "q1u = " + factor + "·Pw/(L·B)·(1 + 6·e/L)",
           base + fill(" × (1 + 6 × {} / {})", {FixedNumber(r.e, 4), ShortNumber(r.L)}), r.q1u, "t/m²", 3);
    SheetRow& low =
        s.step("low-edge pressure", "q2u = " + factor + "·Pw/(L·B)·(1 − 6·e/L)",
               base + fill(" × (1 − 6 × {} / {})", {FixedNumber(r.e, 4), ShortNumber(r.L)}), r.q2u, "t/m²", 3);
    // A negative low-edge pressure is kept as it is in the later steps and noted here.
    if (r.q2u < 0) low.noted("tension at the low edge, used as it is");
    s.step("mean pressure", "qu = (q1u + q2u)/2", fill("({} + {}) / 2", {FixedNumber(r.q1u, 3), FixedNumber(r.q2u, 3)}),
           r.qu, "t/m²", 3);
    // The face pressure lies on the straight line through q2u and q1u.
    s.step("pressure at the column face", "qf = q2u + (L − x)·(q1u − q2u)/(x + t/100)",
           fill("{} + ({} − {}) × ({} − {}) / ({} + {})",
                {FixedNumber(r.q2u, 3), ShortNumber(r.L), FixedNumber(r.x_long, 3), FixedNumber(r.q1u, 3),
                 FixedNumber(r.q2u, 3), FixedNumber(r.x_long, 3), ShortNumber(in.t / 100)}),
           r.qf, "t/m²", 3);
    // The shear pressure is read off the same line at d/100 further toward the high edge than the
    // face.
    s.step("pressure taken for shear", "qd = q2u + (q1u − q2u)·(L − x + d/100)/(x + t/100)",
           fill("{} + ({} − {}) × ({} − {} + {}) / ({} + {})",
                {FixedNumber(r.q2u, 3), FixedNumber(r.q1u, 3), FixedNumber(r.q2u, 3), ShortNumber(r.L),
                 FixedNumber(r.x_long, 3), ShortNumber(r.strip.d / 100), FixedNumber(r.x_long, 3),
                 ShortNumber(in.t / 100)}),
           r.qd, "t/m²", 3);
}

// The pressure as it is under the footing: linear over L when e ≤ L/6,
// otherwise a triangle over the contact length c from the high edge. The
// face and shear pressures are read off it at x and x − d/200 from the high edge.
void add_distributed_pressures(SheetSection& s, const Rules& rules, const MomentFootingInput& in,
                               const MomentFootingResult& r) {
    const std::string factor = ShortNumber(rules.load_factor);
    const std::string x = FixedNumber(r.x_long, 3);
    const std::string q1 = FixedNumber(r.q1u, 3);
    const std::string q2 = FixedNumber(r.q2u, 3);
    const std::string e = FixedNumber(r.e, 4);
    const std::string L = ShortNumber(r.L);
    const std::string d = ShortNumber(r.strip.d);
    // e ≤ L/6 keeps the whole base in contact, giving a linear pressure. The function returns
    // after that branch, and the triangle rows below run only for partial contact.
    if (!r.partial_contact) {
        s.item("pressure distribution", "linear from q1u to q2u over L (e ≤ L/6)");
        const std::string base = fill(factor + " × {} / ({} × {})", {ShortNumber(in.Pw), L, ShortNumber(r.B)});
        s.step("high-edge pressure", "q1u = " + factor + "·Pw/(L·B)·(1 + 6·e/L)",
               base + fill(" × (1 + 6 × {} / {})", {e, L}), r.q1u, "t/m²", 3);
        s.step("low-edge pressure", "q2u = " + factor + "·Pw/(L·B)·(1 − 6·e/L)",
               base + fill(" × (1 − 6 × {} / {})", {e, L}), r.q2u, "t/m²", 3);
        // At the middle the linear pressure is the mean of the two edges, hence "(q1u − q2u) / 2"
        // in the figures.
        s.step("pressure at the column axis", "qu = q1u − (q1u − q2u)·(L/2)/L",
               fill("{} − ({} − {}) / 2", {q1, q1, q2}), r.qu, "t/m²", 3);
        s.step("pressure at the column face", "qf = q1u − (q1u − q2u)·x/L",
               fill("{} − ({} − {}) × {} / {}", {q1, q1, q2, x, L}), r.qf, "t/m²", 3);
        // The shear section lies at x − d/200 from the high edge, which is d/2 in m inside the
        // face.
        s.step("pressure at the shear section", "qd = q1u − (q1u − q2u)·(x − d/200)/L",
               fill("{} − ({} − {}) × ({} − {} / 200) / {}", {q1, q1, q2, x, d, L}), r.qd, "t/m²", 3);
        return;
    }
    const std::string c = FixedNumber(r.contact_length, 3);
    s.item("pressure distribution", "partial contact (e > L/6): a triangle over c from the high edge, none beyond");
    // For example L = 2.0 and e = 0.45 give c = 3 × (1.0 − 0.45) = 1.65 m.
    s.step("contact length", "c = 3·(L/2 − e)", fill("3 × ({} / 2 − {})", {L, e}), r.contact_length, "m", 3);
    // Shown as holding (true), comparing c with the rules' least fraction of L.
    s.check("least contact", "c ≥ " + ShortNumber(rules.min_contact_fraction) + "·L",
            fill("{} × {}", {ShortNumber(rules.min_contact_fraction), L}),
            compared(r.contact_length, 3, rules.min_contact_fraction * r.L, 3), "m", true, kHolds);
    // The triangle's peak carries the factored load over B and c, as 2·P/(3·B·(L/2 − e)).
    s.step("high-edge pressure", "q1u = 2·" + factor + "·Pw/(3·B·(L/2 − e))",
           fill("2 × " + factor + " × {} / (3 × {} × ({} / 2 − {}))", {ShortNumber(in.Pw), ShortNumber(r.B), L, e}),
           r.q1u, "t/m²", 3);
    s.step("low-edge pressure", "q2u = 0 beyond the contact", "", r.q2u, "t/m²", 3);
    // Each reading falls linearly from q1u to 0 at c.
    s.step("pressure at the column axis", "qu = q1u·(1 − (L/2)/c), 0 beyond c",
           fill("{} × (1 − {} / 2 / {})", {q1, L, c}), r.qu, "t/m²", 3);
    s.step("pressure at the column face", "qf = q1u·(1 − x/c), 0 beyond c", fill("{} × (1 − {} / {})", {q1, x, c}),
           r.qf, "t/m²", 3);
    s.step("pressure at the shear section", "qd = q1u·(1 − (x − d/200)/c), 0 beyond c",
           fill("{} × (1 − ({} − {} / 200) / {})", {q1, x, d, c}), r.qd, "t/m²", 3);
}

void add_nonuniform_bending(Sheet& sheet, const Rules& rules, const MomentFootingInput& in, const MomentFootingResult& r,
                            const IsolatedFootingTexts& texts) {
    SheetSection& s = sheet.section("Soil pressures and bending");
    // The rules decide the source: the real distribution, or the straight line through both edges.
    if (rules.trapezoidal_pressure == TrapezoidalPressure::RealDistribution) add_distributed_pressures(s, rules, in, r);
    else add_edge_pressures(s, rules, in, r);
    // The moment sums a rectangle of qf and a triangle of q1u − qf over x. The triangle's
    // resultant (q1u − qf)·x/2 acts at 2x/3, which gives x²/3.
    s.step("moment per metre", "Mu = qf·x²/2 + (q1u − qf)·x²/3",
           fill("{} × {}² / 2 + ({} − {}) × {}² / 3",
                {FixedNumber(r.qf, 3), FixedNumber(r.x_long, 3), FixedNumber(r.q1u, 3), FixedNumber(r.qf, 3),
                 FixedNumber(r.x_long, 3)}),
           r.strip.Mu, "t.m/m", 3);
    add_depth_and_steel(s, rules, isolated_input(in), r.strip, texts, true);
}

void add_checks(Sheet& sheet, const Rules& rules, Stress stress, const MomentFootingInput& in, const MomentFootingResult& r,
                int bar_position,
                const IsolatedFootingTexts& texts) {
    SheetSection& s = sheet.section("Checks");
    // Only the non-uniform stress shows how the shear pressure q was averaged; under uniform
    // stress r.shear.q is used without a row.
    if (stress == Stress::NonUniform)
        s.step("shear pressure", "q = (q1u + qd)/2",
               fill("({} + {}) / 2", {FixedNumber(r.q1u, 3), FixedNumber(r.qd, 3)}), r.shear.q, "t/m²", 3);
    // Shear is taken over the long projection, with punching under the mean pressure qu and
    // bearing on the RC plan.
    add_shear(s, rules, isolated_input(in), r.shear, r.strip.d, r.x_long, r.shear.q, "q", texts);
    add_punching(s, rules, isolated_input(in), r.punching, r.strip.d, r.qu, texts);
    add_bearing(s, rules, isolated_input(in), r.bearing, r.L, r.B, r.strip.d, bar_position, texts);
}

Sheet moment_footing_sheet(Stress stress, const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                           int bar_position, const SheetContext& context) {
    Sheet sheet(stress == Stress::Uniform ? "Isolated footing under a load and a moment, uniform soil stress"
                                          : "Isolated footing under a load and a moment, non-uniform soil stress");
    const Rules& rules = rules_of(context);
    // add_opening returns no result after an input-error or depth stop, and the sheet then ends
    // with the stop.
    const MomentFootingResult* completed = add_opening(sheet, context, moment_footing_inputs(), in, outcome);
    if (!completed) return sheet;
    const MomentFootingResult& r = *completed;
    const IsolatedFootingTexts texts = moment_footing_texts(in, r);
    // The mesh and the bar list may both be empty, and the later sections handle that.
    const std::optional<MeshBars> mesh = moment_bar_choice(r, bar_position);
    const std::optional<BarList> bars = moment_footing_bar_list(r, bar_position, rules);
    // The summary's dowels use the same bars as add_bearing's rows, from the same bearing record,
    // d and bar position.
    add_summary(sheet, r, moment_footing_checks(rules, r, bar_position), mesh, bars,
                isolated_dowel_bars(rules, r.bearing, r.strip.d, bar_position));
    // Only the classic rules add the current-code checks to page one.
    if (context.rule_set == RuleSet::Classic) add_current_code(sheet, current_code_checks(in, r, bar_position));
    // A page-one-only sheet stops after the summary and the current-code checks.
    if (context.page_one_only) return sheet;
    if (stress == Stress::Uniform) {
        add_uniform_pc_plan(sheet, in, r);
        add_rc_plan(sheet, rules, stress, in, r, texts);
        add_uniform_bending(sheet, rules, in, r, texts);
    } else {
        add_nonuniform_pc_plan(sheet, in, r);
        add_rc_plan(sheet, rules, stress, in, r, texts);
        add_nonuniform_bending(sheet, rules, in, r, texts);
    }
    add_checks(sheet, rules, stress, in, r, bar_position, texts);
    add_mesh_and_quantities(sheet, isolated_input(in), r, mesh, bars, texts);
    // The schedule needs a bar list, so a run without one has none.
    if (bars) add_bar_schedule(sheet, *bars);
    sheet.figure("elevation and plan");
    // The drawing follows the same Stress flag as the sections above.
    sheet.drawing = stress == Stress::Uniform ? draw_uniform_stress_footing(in, r, bar_position)
                                              : draw_nonuniform_stress_footing(in, r, bar_position);
    return sheet;
}

}  // namespace

Sheet uniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                   int bar_position, const SheetContext& context) {
    // Both public entry points differ only in the Stress they pass.
    return moment_footing_sheet(Stress::Uniform, in, outcome, bar_position, context);
}

Sheet nonuniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                      int bar_position, const SheetContext& context) {
    return moment_footing_sheet(Stress::NonUniform, in, outcome, bar_position, context);
}

Sheet uniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                   int bar_position) {
    // Without a context, the default SheetContext is used.
    return uniform_stress_footing_sheet(in, outcome, bar_position, SheetContext{});
}

Sheet nonuniform_stress_footing_sheet(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                      int bar_position) {
    return nonuniform_stress_footing_sheet(in, outcome, bar_position, SheetContext{});
}

}  // namespace footing
