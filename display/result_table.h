#pragma once
// One row per output of a design, the output side's twin of the input table:
// the screen text's name, its symbol and meaning, its unit, the digits the
// screen rounds it to, where its number comes from in a completed run, the
// schedule's column, the screen label that shows it and what a screen reader
// says for that label. The batch's texts and numbers are read from here, so
// a schedule cell is the screen's number rounded as the screen rounds it;
// the screens write every labelled row's text from here, so a new output with
// a label reaches the screen with its row alone.
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace footing {

// How the schedule writes an output.
enum class ResultCell {
    Number,   // the value, rounded as the screen shows it
    Verdict,  // "safe", "unsafe", "ok" or "dowels", from the screen's verdict text
    Text,     // the screen's text as it stands
};

// The screen writes the value with 15 significant digits, unrounded.
inline constexpr int kAllDigits = -1;

// A design's Run names the texts its screen shows (Run::Texts, made by the
// design's display/*_texts functions); a row with a label picks its own.
template <class Run>
struct ResultField {
    using Texts = typename Run::Texts;

    std::string_view name = {};             // the screen text's column with --screen-texts; empty: the
                                            // number shows inside another row's text (the dowel area
                                            // in the bearing verdict)
    std::string_view symbol = {};           // as the calculation sheet writes it
    std::string_view meaning = {};          // in words
    std::string_view unit = {};             // "m", "cm2/m", "kg"...; empty for counts, verdicts and texts
    int precision = kAllDigits;             // decimals the screen rounds the value to
    std::optional<double> (*value)(const Run&) = nullptr;  // nothing: the screen shows no number there
    std::string_view column = {};           // the schedule's column; empty: not in the schedule
    ResultCell cell = ResultCell::Number;   // how the schedule writes it
    std::string_view label = {};            // the screen label's objectName; empty: not on the screen
    std::string_view accessible_name = {};  // what a screen reader says for that label
    // The label's text among the screen's texts; nothing where this run's
    // texts leave the label as it is (a stopped run that did not reach it).
    const std::string* (*text)(const Texts&) = nullptr;

    // The number as the screen shows it; nothing where the screen shows none.
    std::optional<double> shown(const Run& run) const {
        if (!value) return std::nullopt;
        const std::optional<double> v = value(run);
        if (!v || !std::isfinite(*v)) return std::nullopt;
        return precision == kAllDigits ? *v : RoundEven(*v, precision);
    }
};

template <class Run>
using ResultTable = std::span<const ResultField<Run>>;

}  // namespace footing
