/*
 * Writes the calculation-sheet rows that the isolated footings share: the design basis, the
 * input-error and depth stops, the strip's depth and steel, one-way shear, punching, column
 * bearing with dowels, and the mesh's spacing and text. Each function appends steps, checks, items
 * or notes to a Sheet or SheetSection, in the order it is called. Each row carries a formula, the
 * figures put into it and a value taken from records computed before. The sheet code formats these
 * values, apart from the pitch shown in add_clear_spacing and the dowel capacity worked out in
 * add_dowel_bars. Mesh counts are read from the run's bar list rows, not from the mesh record.
 */
#include "sheet/isolated_footing_steps.h"

#include "core/numbers.h"
#include "display/isolated_footing_texts.h"

#include <string>
#include <utility>

namespace footing::isolated_sheet {

// Appends the two fixed basis lines; each call appends them again, so a sheet should call this
// once.
void add_basis(Sheet& sheet) {
    sheet.basis.push_back("Ultimate limit state, Egyptian code.");
    sheet.basis.push_back(
        "Loads in t, stresses in N/mm² unless stated (fcu/10 taken as N/mm², 1 t = 10 kN); "
        "plan sides in m, thicknesses in cm.");
}

// A lift-off stop gets its own remedy and summary label; every other input-error reason shares the
// generic remedy and "input data error".
void add_input_error(Sheet& sheet, const InputError& error) {
    const bool liftsOff = error.reason == InputErrorReason::FootingLiftsOff;
    sheet.stopped(isolated_stop_message(error).prompt,
                  liftsOff ? "lower qall for a larger plan, or design for a smaller moment, and design again"
                           : "an input breaks its rule or drives the design out of its range; correct the inputs and "
                             "design again");
    add_stop_summary(sheet, liftsOff ? "the footing lifts off" : "input data error");
}

// Shows the failed check in a "Depth" section. A neutral-axis stop puts C1 among the figures with
// the limit text as the outcome; any other limit compares C1 with the rules' depth limit. Both
// rows are marked failing (false).
void add_depth_stop(Sheet& sheet, const Rules& rules, const DepthNotAdequate& stop, const IsolatedInput& in) {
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
    // The stop text names the limit and the prompt, and its remedy gives the old thickness and the
    // raised one.
    sheet.stopped(limit + ": depth not adequate (“" + isolated_stop_message(stop).prompt + "”)",
                  fill("RC thickness raised from {} to {} cm; design again",
                       {ShortNumber(stop.thickness), raised_thickness_text(stop)}));
    // Records the correction as the tRC field with the raised thickness, so a corrected run can
    // apply it.
    sheet.correction = SheetCorrection{depth_try(rules, stop, "footing", "tRC"), "tRC", ShortNumber(stop.raised)};
    add_stop_summary(sheet, "depth not adequate");
}

void add_context(Sheet& sheet, const SheetContext& context) {
    // The lambda ignores the DepthSection it is given and always names the footing and its tRC
    // field.
    footing::add_context(sheet, context, [](DepthSection) { return std::pair<std::string, std::string>("footing", "tRC"); });
    add_rules_basis(sheet, context);
}

DesignCheck mesh_check(const MeshBars& mesh) {
    // The mesh is checked as a slab strip of 1 m with its bars per metre. The catalogue diameter
    // in cm times 10 gives mm (1.2 cm → 12 mm); mesh.position indexes BarCatalogue and must lie
    // within it.
    return slab_bar_check(CheckMember::Footing, mesh.counts.per_metre, 1,
                          BarCatalogue[static_cast<std::size_t>(mesh.position)].diameter_cm * 10);
}

namespace {

// Returns the count of the first footing row in the given layer, or 0 when the list has no such
// row.
double mesh_count(const BarList& bars, BarLayer layer) {
    for (const BarRow& row : bars.rows)
        if (row.member == BarMember::Footing && row.layer == layer) return row.count;
    return 0;
}

}  // namespace

// Bars spread over L run along B, so the AlongB layer gives the count over L; bars_over_B swaps
// the layers the same way.
double bars_over_L(const BarList& bars) { return mesh_count(bars, BarLayer::AlongB); }

double bars_over_B(const BarList& bars) { return mesh_count(bars, BarLayer::AlongL); }

std::string mesh_text(const DesignCheck& fit, const BarList& bars) {
    // The fit's bar text followed by both counts, for example "17 along L, 15 along B".
    return slab_bars_text(fit, "bottom, both directions",
                          ShortNumber(bars_over_L(bars)) + " along L, " + ShortNumber(bars_over_B(bars)) + " along B");
}

// The fit's demand and capacity swap roles with too_wide. When the bars are too far apart, the
// clear spacing shown is the demand and the limit is the capacity (≤ 200 mm). Otherwise the clear
// spacing is the capacity and the limit is the demand (≥ max(25 mm, Ø)).
void add_clear_spacing(SheetSection& s, const DesignCheck& fit) {
    const std::string pitch = FixedNumber(fit.pitch, 0);
    const std::string diameter = ShortNumber(fit.diameter);
    const std::string clear = FixedNumber(fit.too_wide ? fit.demand : fit.capacity, 0);
    const std::string formula = fit.too_wide ? "sc = pitch − Ø ≤ 200 mm" : "sc = pitch − Ø ≥ max(25 mm, Ø)";
    const std::string limit = fit.too_wide ? FixedNumber(fit.capacity, 0) : FixedNumber(fit.demand, 0);
    // For a 1 m strip the second placeholder is empty: 8 bars read "pitch = 1000 / 8 = 125.0, down
    // to 5 mm: 125; 125 − 12". A length of 2.5 m with 17 bars reads "1000 × 2.50 / 17 = 147.1".
    SheetRow& row = s.check("clear spacing", formula,
                            fill(fit.length == 1 ? "pitch = 1000 / {}{} = {}, down to 5 mm: {}; {} − {}"
                                                 : "pitch = 1000 × {} / {} = {}, down to 5 mm: {}; {} − {}",
                                 {fit.length == 1 ? ShortNumber(fit.count) : FixedNumber(fit.length, 2),
                                  fit.length == 1 ? std::string() : ShortNumber(fit.count),
                                  FixedNumber(fit.length * 1000 / fit.count, 1), pitch, pitch, diameter}),
                            compared(clear, limit), "mm", fit.pass, VerdictWords{"fits", "does not fit"});
    // The remedy note is added only when the bars do not fit.
    if (!fit.pass) row.noted(remedy(fit));
}

std::string sides(const std::string& L, const std::string& B) { return L + " × " + B; }

void add_first_sides(SheetSection& s, const IsolatedInput& in, const PcPlan& plan) {
    const std::string root = FixedNumber(plan.A, 2);
    // (t − b)/200 turns the cm difference into half of it in m: t = 60, b = 30 gives 0.150. A
    // circular column uses 0, so L1 and B1 both equal √A.
    const std::string half_difference = FixedNumber(in.circular ? 0 : (in.t - in.b) / 200, 3);
    // The root's figure is A itself to 2 decimals; the rounded first sides are shown to 3.
    s.step("first sides", "L1 = √A + (t − b)/200, B1 = √A − (t − b)/200",
           fill("L1 = √{} + {}, B1 = √{} − {}", {root, half_difference, root, half_difference}),
           sides(FixedNumber(plan.L1_first, 3), FixedNumber(plan.B1_first, 3)), "m");
}

// The depth check and the steel of a 1 m strip, the moment found before;
// the effective depth too unless an earlier section gave it.
void add_depth_and_steel(SheetSection& s, const Rules& rules, const IsolatedInput& in, const SlabStrip& strip,
                         const IsolatedFootingTexts& texts, bool depth_shown_before) {
    const SectionDesign& section = strip.section;
    // Skipped when an earlier section already showed d; the moment footing sheets pass true
    // because their RC plan section shows it.
    if (!depth_shown_before)
        s.step("effective depth", "d = tRC − cover", fill("{} − {}", {ShortNumber(in.tRC), ShortNumber(in.cover)}),
               strip.d, "cm", 2);
    // Shown as passing (true): add_opening returns no result for a depth stop, so a completed
    // result has already passed the depth check.
    s.check("depth check", "C1 = d / √(1000·Mu/fcu) ≥ " + rule_rows::depth_limit(rules),
            fill("{} / √(1000 × {} / {})", {ShortNumber(strip.d), FixedNumber(strip.Mu, 3), ShortNumber(in.fcu)}),
            compared(FixedNumber(section.depth_coefficient, 2), rule_rows::depth_limit(rules)), "", true, kAdequacy);
    // The ductility row comes from the rule set; the lever factor then divides (1 − 0.4·ξ) by γs,
    // shown to 4 decimals.
    rule_rows::add_ductility(s, rules, section.neutral_axis_ratio, in.fy);
    SheetRow& lever = s.step("lever factor", "jf = (1 − 0.4·ξ)/" + ShortNumber(rules.gamma_s),
                             fill("(1 − 0.4 × {}) / {}", {FixedNumber(section.neutral_axis_ratio, 4),
                                                         ShortNumber(rules.gamma_s)}),
                             section.lever_factor, "", 4);
    // A ξ at or below the rules' minimum is noted on the lever row, since that minimum is the ξ
    // the steel was worked with.
    if (section.neutral_axis_ratio <= rules.min_neutral_axis_ratio)
        lever.noted("neutral-axis ratio ξ at its minimum " + rule_rows::neutral_axis_minimum(rules));
    // Mu in t.m/m and d in cm give As in cm²/m through the factor 100000.
    s.step("steel", "As = 100000·Mu / (fy·d·jf)",
           fill("100000 × {} / ({} × {} × {})", {FixedNumber(strip.Mu, 3), ShortNumber(in.fy), ShortNumber(strip.d),
                                                 FixedNumber(section.lever_factor, 4)}),
           section.As_flexure, "cm²/m", 2);
    SheetRow& minimum = s.step("minimum steel", rule_rows::slab_minimum_formula(rules),
                               rule_rows::slab_minimum_numbers(rules, strip.d, in.fy), strip.As_min, "cm²/m", 2);
    // The minimum-steel row is noted only when it sets the steel.
    if (strip.minimum_steel_governs) minimum.noted("minimum steel governs");
    // The result is the preformatted steel text, which matches what the summary and the mesh rows
    // print.
    s.step("steel both ways", "As = max(As, As,min)",
           fill("max({}, {})", {FixedNumber(section.As_flexure, 2), FixedNumber(strip.As_min, 2)}), texts.steel_area,
           "cm²/m");
}

// One-way shear at d/2 from the column face over the cantilever x (m) under q.
// Under the classic rules the strength's formula alone, as the screens' worked
// examples; under rules of their own the numbers put into it too.
void add_shear(SheetSection& s, const Rules& rules, const IsolatedInput& in, const OneWayShear& shear, double d,
               double x, double q, const std::string& q_symbol, const IsolatedFootingTexts& texts) {
    // d is in cm, so d/200 is half of d in m. With q = 20, x = 1.2 and d = 50: Qu = 20 × (1.2 −
    // 0.25) = 19 t/m.
    s.step("shear force at d/2", "Qu = " + q_symbol + "·(x − d/200)",
           fill("{} × ({} − {} / 200)", {FixedNumber(q, 3), FixedNumber(x, 3), ShortNumber(d)}), shear.Qu, "t/m", 3);
    // The shear stress's figures are always shown; only rule sets other than Classic append the
    // figures of qcu.
    std::string numbers = fill("{} / {} / 100", {FixedNumber(shear.Qu, 3), FixedNumber(d / 100, 2)});
    if (rules.id != RuleSet::Classic) numbers += "; qcu = " + rule_rows::slab_shear_numbers(rules, in.fcu);
    SheetRow& row =
        s.check("one-way shear at d/2", "qsu = Qu/(d/100)/100 < qcu = " + rule_rows::slab_shear_formula(rules), numbers,
                compared(shear.qsu, 3, shear.qcu, 3), "N/mm²", shear.safe);
    // When the d/2 section falls outside the footing, the record carries qsu as 0, and the row
    // says so.
    if (shear.section_beyond_edge) row.noted("the section at d/2 lies off the footing: qsu taken as 0");
    s.item("shear verdict", texts.shear);
}

void add_punching(SheetSection& s, const Rules& rules, const IsolatedInput& in, const Punching& punching, double d,
                  double qu, const IsolatedFootingTexts& texts) {
    // A circular column takes 22/7 for π, with r in cm as half of the diameter plus d. The area
    // and perimeter rows show the same r figures.
    if (in.circular) {
        s.step("punching area", "Ap = 22·r²/7, r = (t + d)/2",
               fill("r = ({} + {}) / 2", {ShortNumber(in.t), ShortNumber(d)}), punching.Ap, "cm²", 1);
        s.step("punching perimeter", "p = 44·r/7", fill("r = ({} + {}) / 2", {ShortNumber(in.t), ShortNumber(d)}),
               punching.p, "cm", 1);
    } else {
        // A rectangular column's punching section is the column grown by d on both sides, in cm².
        s.step("punching area", "Ap = (t + d)·(b + d)",
               fill("({} + {}) × ({} + {})", {ShortNumber(in.t), ShortNumber(d), ShortNumber(in.b), ShortNumber(d)}),
               punching.Ap, "cm²", 1);
        s.step(
            "punching perimeter", "p = 2·((t + d) + (b + d))",
            fill("2 × (({} + {}) + ({} + {}))", {ShortNumber(in.t), ShortNumber(d), ShortNumber(in.b), ShortNumber(d)}),
            punching.p, "cm", 1);
    }
    // Ap in cm² becomes m² through 10⁴. For example, 1.5 × 100 − 20 × 8800 / 10000 = 150 − 17.6 =
    // 132.4 t.
    s.step("punching load", "Vp = " + ShortNumber(rules.load_factor) + "·Pw − qu·Ap/10⁴",
           fill("{} × {} − {} × {} / 10000", {ShortNumber(rules.load_factor), ShortNumber(in.Pw), FixedNumber(qu, 3), FixedNumber(punching.Ap, 1)}),
           punching.Vp, "t", 3);
    // Under the three-term rule, the terms come from the rule rows and the function returns early.
    // The shape-factor rows below serve only the other rule.
    if (rules.punching_rule == PunchingRule::LeastOfThreeTerms) {
        rule_rows::add_punching_terms(s, rules, punching.strength, in.t, in.b, in.circular, in.fcu, d, punching.p);
        SheetRow& row = s.check("punching at d/2", "qpu = 10·Vp/(p·d/10⁴)/1000 < qpcu",
                                fill("10 × {} / ({} × {} / 10000) / 1000",
                                     {FixedNumber(punching.Vp, 3), FixedNumber(punching.p, 1), ShortNumber(d)}),
                                compared(punching.qpu, 3, punching.qpcu, 3), "N/mm²", punching.safe);
        if (punching.section_beyond_edge) row.noted("the perimeter reaches past the edge: qpu taken as 0");
        s.item("punching verdict", texts.punching);
        return;
    }
    const std::string limit = ShortNumber(rules.punching_shape_factor_limit);
    const std::string circular_factor = ShortNumber(rules.circular_punching_shape_factor);
    // The value reads "written → taken", so a limited factor shows both figures.
    SheetRow& factor = s.step(
        "shape factor",
        in.circular ? "circular column: " + circular_factor + ", limited to " + limit
                    : ShortNumber(rules.punching_shape_base) + " + b/t, limited to " + limit,
        in.circular
            ? circular_factor
            : fill("{} + {} / {}", {ShortNumber(rules.punching_shape_base), ShortNumber(in.b), ShortNumber(in.t)}),
        FixedNumber(punching.strength.shape.written, 3) + " → " + FixedNumber(punching.strength.shape.taken, 3));
    // Noted only when the factor was cut back to the limit.
    if (punching.strength.shape.limited) factor.noted("limited to " + limit);
    SheetRow& row = s.check(
        "punching at d/2",
        "qpu = 10·Vp/(p·d/10⁴)/1000 < qpcu = " + ShortNumber(rules.punching_coefficient) + "·factor·√(fcu/" +
            rule_rows::strength_divisor(rules) + ")",
        fill("10 × {} / ({} × {} / 10000) / 1000; factor {} limited to {}: {}",
             {FixedNumber(punching.Vp, 3), FixedNumber(punching.p, 1), ShortNumber(d),
              FixedNumber(punching.strength.shape.written, 3), limit, FixedNumber(punching.strength.shape.taken, 3)}),
        compared(punching.qpu, 3, punching.qpcu, 3), "N/mm²", punching.safe);
    // As in the three-term branch, a perimeter past the edge means the record carries qpu as 0.
    if (punching.section_beyond_edge) row.noted("the perimeter reaches past the edge: qpu taken as 0");
    s.item("punching verdict", texts.punching);
}

void add_bearing(SheetSection& s, const Rules& rules, const IsolatedInput& in, const ColumnBearing& bearing, double L,
                 double B, double d, int bar_position, const IsolatedFootingTexts& texts) {
    // A circular column's A1 is shown as t·t, with t standing for both sides.
    s.step("column area", in.circular ? "A1 = t·t" : "A1 = t·b",
           fill("{} × {}", {ShortNumber(in.t), ShortNumber(in.circular ? in.t : in.b)}), bearing.A1, "cm²", 1);
    // A2 is in m² while A1 is in cm², so the ratio below converts A1 through 10⁴.
    s.step("footing area", "A2 = L·B", fill("{} × {}", {ShortNumber(L), ShortNumber(B)}), bearing.A2, "m²", 3);
    // The ultimate load in 100 N over A1 in cm² (100 mm² each): N/mm².
    const std::string stress_factor = ShortNumber(100 * rules.load_factor);
    // With load factor 1.5 the factor is 150: Pw = 100 t over A1 = 60 × 30 = 1800 cm² gives fb =
    // 8.333 N/mm².
    s.step("bearing stress", "fb = " + stress_factor + "·Pw/A1",
           fill("{} × {} / {}", {stress_factor, ShortNumber(in.Pw), FixedNumber(bearing.A1, 1)}), bearing.fb, "N/mm²",
           3);
    const std::string root_limit = ShortNumber(rules.bearing_root_limit);
    // The value reads "root → taken", and the note below marks when the taken ratio was held under
    // the root.
    SheetRow& ratio = s.step("area ratio", "r = √(A2/(A1/10⁴)) ≤ " + root_limit,
                             fill("√({} / ({} / 10000))", {FixedNumber(bearing.A2, 3), FixedNumber(bearing.A1, 1)}),
                             FixedNumber(bearing.ratio_root, 3) + " → " + FixedNumber(bearing.ratio, 3));
    if (bearing.ratio < bearing.ratio_root) ratio.noted("limited to " + root_limit);
    const std::string coefficient = ShortNumber(rules.bearing_coefficient);
    const std::string divisor = rule_rows::strength_divisor(rules);
    s.check("bearing", "fb < fbu = " + coefficient + "·fcu/" + divisor + "·r",
            fill("fbu = {} × {} / {} × {}", {coefficient, ShortNumber(in.fcu), divisor, FixedNumber(bearing.ratio, 3)}),
            compared(bearing.fb, 3, bearing.fbu, 3), "N/mm²", bearing.safe);
    // Dowel rows appear only when the concrete alone fails in bearing; the verdict item follows in
    // either case.
    if (!bearing.safe) {
        // The ultimate load in N less the concrete's share in N.
        const std::string load_factor_in_N = ShortNumber(10000 * rules.load_factor);
        s.step("dowels", "As = (" + load_factor_in_N + "·Pw − 100·fbu·A1)/(10·" + dowel_stress_symbol(rules) + ")",
               fill("({} × {} − 100 × {} × {}) / (10 × {})",
                    {load_factor_in_N, ShortNumber(in.Pw), FixedNumber(bearing.fbu, 3), FixedNumber(bearing.A1, 1),
                     dowel_stress_figures(rules, in.fy)}),
               bearing.As_dowel_computed, "cm²", 2);
        const std::string ratio = ShortNumber(rules.dowel_minimum_ratio);
        SheetRow& minimum = s.step("minimum dowels", "As,min = " + ratio + "·A1",
                                   fill("{} × {}", {ratio, FixedNumber(bearing.A1, 1)}), bearing.As_dowel_min, "cm²", 2);
        // Noted only when the minimum dowel area sets the steel.
        if (bearing.dowel_minimum_governs) minimum.noted("minimum dowels govern");
        // The bars are chosen from the d and bar position passed in, so the check uses the same
        // bars as page one's dowels.
        add_dowel_bars(s, rules, "dowel bars", "bearing with dowels", bearing.fbu, bearing.A1, bearing.Pu, bearing.As_dowel,
                       bearing.fy_dowel, isolated_dowel_bars(rules, bearing, d, bar_position));
    }
    s.item("bearing verdict", texts.bearing);
}

std::string dowels_summary(double As_dowel, const std::optional<DowelBars>& bars) {
    // The no-break space keeps the number and its unit on one line; without bars only the area is
    // shown.
    const std::string area = FixedNumber(As_dowel, 2) + kNoBreakSpace + "cm²";
    return bars ? dowel_bars_in_place_text(*bars) + " (" + area + ")" : area;
}

std::string dowel_stress_symbol(const Rules& rules) {
    // dowel_stress_figures reads the same setting, so the symbol and its figures always agree.
    return rules.dowel_steel_stress == DowelSteelStress::Design ? "fy/γs" : "fy";
}

std::string dowel_stress_figures(const Rules& rules, double fy) {
    if (rules.dowel_steel_stress == DowelSteelStress::Design) return ShortNumber(fy) + " / " + ShortNumber(rules.gamma_s);
    return ShortNumber(fy);
}

void add_dowel_bars(SheetSection& s, const Rules& rules, const std::string& what, const std::string& check, double fbu, double A1,
                    double Pu, double As_dowel, double fy_dowel, const std::optional<DowelBars>& bars) {
    // The bars' row appears only when bars were chosen. Without them, the check below still runs
    // on the computed area.
    if (bars)
        s.step(what,
               "n = As/a up, ≥ " + ShortNumber(rules.dowel_least_count) + ", ≤ " +
                   ShortNumber(rules.dowel_greatest_spacing) + " cm apart round the column, even round a rectangle",
               fill("As = {} cm²", {FixedNumber(As_dowel, 2)}), dowel_bars_in_place_text(*bars));
    // Chosen bars carry their own area, which is at least the computed one, and the capacity is
    // worked from that area.
    const double As = bars ? bars->As : As_dowel;
    // This is the one capacity the sheet works out itself, from fbu, A1, the steel area and the
    // dowel stress.
    const double capacity = bearing_capacity_with_dowels(fbu, A1, As, fy_dowel);
    // The figures show the dowel stress rounded to 1 decimal, while the verdict compares Pu with
    // the unrounded capacity.
    s.check(check, "Pu ≤ fbu·A1/10 + As·fy,d/100",
            fill("{} × {} / 10 + {} × {} / 100", {FixedNumber(fbu, 3), FixedNumber(A1, 1), FixedNumber(As, 2),
                                                 ShortNumber(RoundEven(fy_dowel, 1))}),
            compared(Pu, 1, capacity, 1), "kN", Pu <= capacity);
}

}  // namespace footing::isolated_sheet
