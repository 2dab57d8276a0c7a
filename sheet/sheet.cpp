/*
 * Builds sheet documents: the check, rule and item forms all append rows through step. The sheet
 * holds its sections in a deque, so a reference returned by section stays valid as more sections
 * are appended.
 */
#include "sheet/sheet.h"

#include <utility>

#include "info/program_info.h"
#include "sheet/sheet_text.h"

namespace footing {

SheetRow& SheetRow::noted(std::string text) {
    note = std::move(text);
    return *this;
}

// Overwrites any earlier verdict and note, so a check row passed through this ends up Applied.
SheetRow& SheetRow::rule_applied(std::string text) {
    verdict = Verdict::Applied;
    verdict_word = "rule applied";
    note = std::move(text);
    return *this;
}

std::string SheetRow::result_with_unit() const {
    // An empty unit or an empty result returns the result alone, so a row with no result never
    // prints a stray unit.
    if (unit.empty() || result.empty()) return result;
    return result + kNoBreakSpace + unit;  // a unit never starts a line
}

SheetSection::SheetSection(std::string title, std::string note) : title_(std::move(title)), note_(std::move(note)) {}

SheetRow& SheetSection::step(std::string what, std::string formula, std::string substituted, double value,
                             std::string unit, int decimals) {
    // The text is rounded to `decimals`, while `value` keeps the unrounded number behind it.
    SheetRow& row = step(std::move(what), std::move(formula), std::move(substituted), FixedNumber(value, decimals),
                         std::move(unit));
    row.value = value;
    return row;
}

SheetRow& SheetSection::step(std::string what, std::string formula, std::string substituted, std::string result,
                             std::string unit) {
    SheetRow row;
    row.what = std::move(what);
    row.formula = std::move(formula);
    row.substituted = std::move(substituted);
    row.result = std::move(result);
    row.unit = std::move(unit);
    rows_.push_back(std::move(row));
    // The reference points into a vector; the next row added to this section may invalidate it, so
    // chain onto it before adding another.
    return rows_.back();
}

SheetRow& SheetSection::check(std::string what, std::string formula, std::string substituted, std::string result,
                              std::string unit, bool safe, VerdictWords words) {
    SheetRow& row = step(std::move(what), std::move(formula), std::move(substituted), std::move(result),
                         std::move(unit));
    // The verdict follows `safe`; the words only choose the text, e.g. kAdequacy writes "not
    // adequate" for a failing check.
    row.verdict = safe ? Verdict::Safe : Verdict::Unsafe;
    row.verdict_word = safe ? words.safe : words.unsafe;
    return row;
}

SheetRow& SheetSection::rule(std::string what, std::string formula, std::string substituted, std::string result,
                             std::string unit, std::string applied) {
    return step(std::move(what), std::move(formula), std::move(substituted), std::move(result), std::move(unit))
        .rule_applied(std::move(applied));
}

SheetRow& SheetSection::item(std::string what, double value, std::string unit, int decimals) {
    return step(std::move(what), {}, {}, value, std::move(unit), decimals);
}

SheetRow& SheetSection::item(std::string what, std::string result, std::string unit) {
    return step(std::move(what), {}, {}, std::move(result), std::move(unit));
}

bool SheetSection::has_formulas() const {
    // A row counts if it has either a formula or substituted numbers.
    for (const SheetRow& row : rows_)
        if (!row.formula.empty() || !row.substituted.empty()) return true;
    return false;
}

std::vector<std::vector<std::pair<std::string, std::string>>> title_rows(const Sheet& sheet) {
    // Four rows of two pairs each, with the rule set placed beside the date rather than taken from
    // the title block.
    const TitleBlock& t = sheet.title;
    return {{{"Project", t.project}, {"Job no.", t.job_number}},
            {{"Footing mark", t.footing_mark}, {"Revision", t.revision}},
            {{"Designed by", t.designed_by}, {"Checked by", t.checked_by}},
            {{"Date", t.date}, {"Rule set", sheet.rule_set}}};
}

Sheet::Sheet(std::string design) {
    title.program = kProgramName;
    title.version = kProgramVersion;
    title.design = std::move(design);
    // The date starts as today; apply keeps it when the particulars bring no date.
    title.date = TodayIsoDate();
    rule_set = "classic";
}

void Sheet::input(std::string symbol, std::string meaning, double value, std::string unit) {
    input(std::move(symbol), std::move(meaning), ShortNumber(value), std::move(unit));
}

void Sheet::input(std::string symbol, std::string meaning, std::string value, std::string unit) {
    inputs.push_back({std::move(symbol), std::move(meaning), std::move(value), std::move(unit)});
}

SheetSection& Sheet::section(std::string title, std::string note) {
    // emplace_back on a deque moves no existing element, so earlier section references stay valid.
    return sections_.emplace_back(std::move(title), std::move(note));
}

void Sheet::stopped(std::string reason, std::string correction) {
    stop = SheetStop{std::move(reason), std::move(correction)};
}

void Sheet::figure(std::string caption) { sketch = SheetFigure{std::move(caption)}; }

void Sheet::apply(const SheetParticulars& particulars) {
    // The day made is saved first because the slice assignment overwrites the date along with
    // every other particular, even with an empty one.
    const std::string made = title.date;
    // Assigning through the base reference writes only the particulars; program, version and
    // design are left as they were.
    static_cast<SheetParticulars&>(title) = particulars;
    if (particulars.date.empty()) title.date = made;
}

}  // namespace footing
