/*
 * Designs one row by pressing its adapter repeatedly, the way a user presses on the screen. Each
 * press's corrections are written into the row's input texts and logged. The row is pressed again
 * while a correction changed some text and the design has not completed, up to press_limit
 * presses. A flag cell that reads as neither yes nor no stops the row before any press. The last
 * press fills the RowRun, and its outcome text grows by the broken rules on a rule error and by
 * the press count when the limit ended the loop.
 */
#include "cli/correction_loop.h"

#include <exception>
#include <optional>
#include <utility>

#include "cli/io/flag_text.h"
#include "core/numbers.h"
#include "display/input_problems.h"
#include "display/number_texts.h"

namespace footing::cli {
namespace {

// The boxes the loop changed, each with its text before the first change.
class CorrectionLog {
public:
    // Only the first text per column is kept. text() reads the current input, so tRC 60 -> 65 ->
    // 70 logs "tRC 60 -> 70".
    void record(std::size_t column, const std::string& before) {
        for (const auto& [known, unused] : first_texts_)
            if (known == column) return;
        first_texts_.emplace_back(column, before);
    }

    // This must be called with the final inputs, since the "after" side is read from them at call
    // time.
    std::string text(const DesignAdapter& design, const std::vector<std::string>& inputs) const {
        std::string log;
        for (const auto& [column, before] : first_texts_) {
            if (!log.empty()) log += "; ";
            log += design.inputs[column].name + " " + before + " -> " + inputs[column];
        }
        return log;
    }

private:
    std::vector<std::pair<std::size_t, std::string>> first_texts_;
};

// A tick-box cell the screen could not hold (neither yes nor no).
std::optional<std::string> unreadable_flag(const DesignAdapter& design, const std::vector<std::string>& inputs) {
    for (std::size_t column = 0; column < design.inputs.size(); ++column) {
        // Only the first unreadable flag column is reported.
        if (design.inputs[column].kind != ColumnKind::Flag || read_flag(inputs[column])) continue;
        return design.inputs[column].name + ": \"" + inputs[column] + "\" is not yes/no, true/false or 1/0";
    }
    return std::nullopt;
}

PressOutcome press_once(const DesignAdapter& design, const std::vector<std::string>& inputs, int bar_position,
                        RuleSet rules) {
    // Exceptions become an incomplete outcome whose message names the failure, so they do not
    // leave run_row.
    try {
        return design.press(inputs, bar_position, rules);
    } catch (const std::exception& failure) {
        return {false, std::string("the design failed: ") + failure.what(), {}, {}};
    } catch (...) {
        return {false, "the design failed", {}, {}};
    }
}

// Writes the corrections into the row; false when none changes a text, as
// pressing again would then show the same screen.
bool apply(const std::vector<Correction>& corrections, std::vector<std::string>& inputs, CorrectionLog& log) {
    bool changed = false;
    for (const Correction& correction : corrections) {
        // A correction repeating the current text counts as no change, which ends the loop instead
        // of pressing to the same screen. The before-text is logged ahead of the overwrite.
        if (correction.column >= inputs.size() || inputs[correction.column] == correction.text) continue;
        log.record(correction.column, inputs[correction.column]);
        inputs[correction.column] = correction.text;
        changed = true;
    }
    return changed;
}

std::string outcome_text(const PressOutcome& press) {
    // A completed press with message "x" gives "completed: x".
    if (!press.completed) return press.message.empty() ? std::string("stopped") : press.message;
    return press.message.empty() ? std::string(kCompleted) : std::string(kCompleted) + ": " + press.message;
}

}  // namespace

std::string broken_rules(const DesignAdapter& design, const std::vector<std::string>& inputs) {
    std::string broken;
    // The loop is bounded by both sizes, so a short row is never read past its end. Only Positive
    // and ZeroAllowed rules are checked: "0" breaks Positive, since 0 > 0 is false.
    for (std::size_t k = 0; k < design.inputs.size() && k < inputs.size(); ++k) {
        const InputColumn& column = design.inputs[k];
        if (column.rule != FieldRule::Positive && column.rule != FieldRule::ZeroAllowed) continue;
        const double value = read_number(inputs[k]);
        if (column.rule == FieldRule::Positive ? value > 0 : value >= 0) continue;
        if (!broken.empty()) broken += "; ";
        broken += broken_rule_text(column.name, column.rule);
    }
    if (!broken.empty()) return broken;
    // Every sign kept, yet the design's numbers overflowed: the values far
    // outside their plausible range are what drove them there.
    for (std::size_t k = 0; k < design.inputs.size() && k < inputs.size(); ++k) {
        const InputColumn& column = design.inputs[k];
        if (!column.implausible(read_number(inputs[k]))) continue;
        const PlausibleRange range = column.plausible;
        const std::string unit = column.unit.empty() ? "" : " " + column.unit;
        if (!broken.empty()) broken += "; ";
        broken += column.name + ": " + inputs[k] + unit + " is beyond what the design can compute; keep it within " +
                  PlainNumber(range.low) + " to " + PlainNumber(range.high) + unit;
    }
    return broken;
}

RowRun run_row(const DesignAdapter& design, std::vector<std::string> inputs, int bar_position, RuleSet rules,
               int press_limit) {
    RowRun run;
    run.inputs = std::move(inputs);
    run.rules = rules;
    if (std::optional<std::string> problem = unreadable_flag(design, run.inputs)) {
        run.outcome = std::move(*problem);
        // Cells are padded to the result count so the schedule row keeps its width; presses stays
        // 0.
        run.cells.resize(design.results.size());
        return run;
    }

    CorrectionLog log;
    PressOutcome press;
    bool press_again = true;
    while (press_again && run.presses < press_limit) {
        press = press_once(design, run.inputs, bar_position, rules);
        ++run.presses;
        const bool changed = apply(press.corrections, run.inputs, log);
        // A stop enters the history only when its correction actually changed a text.
        if (changed && press.corrected) run.history.push_back(*press.corrected);
        // A completed press ends the loop even if it also sent corrections.
        press_again = changed && !press.completed;
    }

    run.completed = press.completed;
    // A row counts as adequate only when its last press completed.
    run.adequate = press.completed && press.adequate;
    run.governing = press.governing;
    run.verdict = press.verdict;
    run.current_code = press.current_code;
    run.current_code_adequate = press.current_code_adequate;
    run.unplaced_bars = press.unplaced_bars;
    run.outcome = outcome_text(press);
    // The broken rules are appended only when a stopped press's input error has reason Rule.
    if (!press.completed && press.input_error && press.input_error->reason == InputErrorReason::Rule)
        if (const std::string broken = broken_rules(design, run.inputs); !broken.empty()) run.outcome += ": " + broken;
    // press_again still being true means the limit ended the loop, e.g. "no result after 100
    // designs: ...".
    if (press_again)
        run.outcome = "no result after " + std::to_string(run.presses) + " designs: " + run.outcome;
    run.corrections = log.text(design, run.inputs);
    run.cells = std::move(press.cells);
    // Pads or trims the cells to the result count, which covers stops that return no cells.
    run.cells.resize(design.results.size());
    run.numbers = std::move(press.numbers);
    return run;
}

}  // namespace footing::cli
