/*
 * Fills the parts of a Sheet that every builder shares, taking them from design checks and a
 * SheetContext: page 1 of a completed or a stopped run, the current-code line, the correction
 * history, the basis lines and the bar descriptions. add_summary and add_stop_summary each replace
 * sheet.summary as a whole, while add_current_code only amends an existing summary, so it must run
 * after add_summary. Demand and capacity go through check_decimals here and in check_with_ratio,
 * so a check prints with the same decimals in both places.
 */
#include "sheet/sheet_summary.h"

#include <cmath>

#include "display/check_texts.h"
#include "display/rule_set_texts.h"
#include "sheet/rule_rows.h"
#include "sheet/sheet_text.h"

namespace footing {

// Ductility takes three decimals whatever its unit. Otherwise stresses take three, millimetres and
// bar counts none, kN one and the rest two. The trailing return covers any value outside the
// listed cases.
int check_decimals(const DesignCheck& check) {
    if (check.kind == CheckKind::Ductility) return 3;
    switch (check.unit) {
        case CheckUnit::NPerMm2:
        case CheckUnit::KgPerCm2: return 3;
        case CheckUnit::Mm:
        case CheckUnit::Bars: return 0;
        case CheckUnit::KN: return 1;
        case CheckUnit::None:
        case CheckUnit::Cm2PerM:
        case CheckUnit::M: return 2;
    }
    return 3;
}

void add_summary(Sheet& sheet, const DesignChecks& checks, std::vector<std::pair<std::string, std::string>> items) {
    const CheckVerdict verdict = check_verdict(checks);
    SheetSummary summary;
    summary.adequate = verdict.adequate;
    summary.verdict = overall_verdict_text(checks, verdict);
    // The loop runs by index because the governing check is found by comparing its index with
    // verdict.governing.
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const DesignCheck& c = checks[i];
        SummaryCheck row;
        row.name = check_name(c);
        const int decimals = check_decimals(c);
        row.demand = FixedNumber(c.demand, decimals);
        row.capacity = FixedNumber(c.capacity, decimals);
        row.unit = check_unit_text(c.unit);
        row.ratio = FixedNumber(c.ratio(), 2);
        row.verdict_word = check_verdict_word(c);
        // A passing check is Safe, a failed check that was remedied is Applied, and any other is
        // Unsafe.
        row.verdict = c.pass ? Verdict::Safe : c.remedied ? Verdict::Applied : Verdict::Unsafe;
        row.governing = verdict.governing == i;
        summary.checks.push_back(std::move(row));
    }
    summary.items = std::move(items);
    // The rule set always comes last, after the caller's items.
    summary.items.emplace_back("rule set", rule_set_text(sheet));
    sheet.summary = std::move(summary);
}

namespace {

// "one-way shear, footing 1 0.712 > 0.635 N/mm² (1.12)".
std::string check_with_ratio(const DesignCheck& c) {
    const int decimals = check_decimals(c);
    std::string text = check_name(c) + " " + compared(c.demand, decimals, c.capacity, decimals);
    if (const std::string unit = check_unit_text(c.unit); !unit.empty()) text += kNoBreakSpace + unit;
    return text + " (" + FixedNumber(c.ratio(), 2) + ")";
}

}  // namespace

void add_current_code(Sheet& sheet, const DesignChecks& checks) {
    // Without a summary from add_summary, nothing is written.
    if (!sheet.summary) return;
    const CheckVerdict verdict = check_verdict(checks);
    SheetSummary& summary = *sheet.summary;
    summary.current_code = current_code_line(checks, verdict);
    summary.current_code_adequate = verdict.adequate;
    std::string ratios;
    // Failed checks are joined with "; ". When none failed, only the governing check is shown, as
    // the highest ratio. When there is neither, the text stays empty and the renderer leaves it
    // out.
    for (std::size_t i : verdict.failed) ratios += (ratios.empty() ? "" : "; ") + check_with_ratio(checks[i]);
    if (ratios.empty() && verdict.governing) ratios = "highest ratio: " + check_with_ratio(checks[*verdict.governing]);
    summary.current_code_ratios = std::move(ratios);
}

// No checks are listed here. The items run in this order: why and what to change from the stop,
// then the caller's items, then the rule set; without a stop, only the last two appear.
void add_stop_summary(Sheet& sheet, const std::string& what, std::vector<std::pair<std::string, std::string>> items) {
    SheetSummary summary;
    summary.verdict = "STOPPED: " + what;
    if (sheet.stop) {
        summary.items.emplace_back("why", sheet.stop->reason);
        if (!sheet.stop->correction.empty()) summary.items.emplace_back("what to change", sheet.stop->correction);
    }
    for (auto& item : items) summary.items.push_back(std::move(item));
    summary.items.emplace_back("rule set", rule_set_text(sheet));
    sheet.summary = std::move(summary);
}

SheetTry depth_try(const Rules& rules, const DepthNotAdequate& stop, const std::string& member,
                   const std::string& symbol) {
    return {member, rule_rows::depth_stop_limit(rules, stop),
            symbol + " " + ShortNumber(stop.thickness) + " → " + ShortNumber(stop.raised) + kNoBreakSpace + "cm"};
}

SheetTry pc_extension_try(const PcExtensionPastEx& stop) {
    const std::string e = ShortNumber(stop.pc_extension);
    const std::string ex = ShortNumber(stop.ex);
    // The sign is found from the formatted strings, and a '?' result is printed as "vs".
    const char sign = comparison_sign(e, ex);
    return {"PC extension", "e = " + e + kNoBreakSpace + "cm " + (sign == '?' ? std::string("vs") : std::string(1, sign)) +
                                " ex = " + ex + kNoBreakSpace + "cm",
            "ex " + ShortNumber(stop.ex) + " → " + ShortNumber(stop.corrected_ex) + kNoBreakSpace +
                "cm: the PC would project past the end of the footing, so the RC ends flush with column 1's "
                "outer face"};
}

// Entries are appended in the context's order, oldest first. Any correction that is not a depth
// stop is read as PcExtensionPastEx, the variant's only other alternative.
void add_context(Sheet& sheet, const SheetContext& context, DepthNames names) {
    sheet.rule_set = rule_set_name(context.rule_set);
    const Rules& rules = rules_of(context);
    for (const DesignCorrection& correction : context.history) {
        if (const auto* depth = std::get_if<DepthNotAdequate>(&correction)) {
            const auto [member, symbol] = names(depth->section);
            sheet.history.push_back(depth_try(rules, *depth, member, symbol));
        } else {
            sheet.history.push_back(pc_extension_try(std::get<PcExtensionPastEx>(correction)));
        }
    }
}

// Returns the text after the first ": " of the verdict word, or the whole word when there is none;
// "fails: use a larger bar" gives "use a larger bar".
std::string remedy(const DesignCheck& c) {
    const std::string word = check_verdict_word(c);
    const std::size_t colon = word.find(": ");
    return colon == std::string::npos ? word : word.substr(colon + 2);
}

std::string bar_symbol(double diameter) { return "Ø" + ShortNumber(diameter); }

std::string slab_bars_text(const DesignCheck& c, const std::string& where, const std::string& counts) {
    std::string text = bar_symbol(c.diameter) + " @ " + FixedNumber(c.pitch, 0) + kNoBreakSpace + "mm";
    if (!where.empty()) text += ", " + where;
    // A length of exactly 1 reads "per m", and any other length reads "over" with two decimals; a
    // count of 8 gives "(8 per m" at length 1 and "(8 over 2.40 m" at length 2.4.
    text += " (" + ShortNumber(c.count) + (c.length == 1 ? " per m" : " over " + FixedNumber(c.length, 2) + " m");
    if (!counts.empty()) text += "; " + counts;
    return text + ")";
}

std::string beam_bars_text(const DesignCheck& c, const std::string& where) {
    std::string text = ShortNumber(c.count) + " " + bar_symbol(c.diameter);
    if (!where.empty()) text += ", " + where;
    // The number of layers is stated only for a passing check, where 1 reads "one layer" and any
    // other value "two layers". A failing check shows how many bars fit a layer instead.
    if (c.pass) text += c.layers == 1 ? ", one layer" : ", two layers";
    else text += " (" + std::to_string(c.per_layer) + " fit a layer)";
    return text;
}

void add_rules_basis(Sheet& sheet, const SheetContext& context) {
    sheet.basis.push_back(rule_set_basis(context.rule_set));
    // The load-factor note is added only when it is not empty.
    if (const std::string note = load_factor_note(rules_of(context)); !note.empty()) sheet.basis.push_back(note);
}

std::string rule_set_text(const Sheet& sheet) {
    // An empty rule-set name reads "classic".
    return sheet.rule_set.empty() ? std::string("classic") : sheet.rule_set;
}

}  // namespace footing
