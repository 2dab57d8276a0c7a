#pragma once
// One row per input of a design, the single place an input is described:
// the record's member it sets, its symbol and meaning on the calculation
// sheet, its unit, its opening value, the schedule's column, the rule the
// design's input check holds it to, and the version of the design's inputs
// it first appeared in with the value older design files take for it. The
// screens, the batch, the design files, the sheet and the accessibility
// layer read their boxes and columns from here; the words a user reads
// beside a box (its caption, its accessible name) are display/'s.
#include <span>
#include <string_view>

namespace footing {

// What the design's input check asks of a value.
enum class FieldRule {
    Positive,     // must be greater than 0
    ZeroAllowed,  // may also be 0
    Unchecked,    // read and used as typed (the strap's web steel)
    Flag,         // a tick box: ticked or not
};

// A range outside which a value is most likely a slip of the keyboard or of
// the units; the design still runs with it. low == high: no range.
struct PlausibleRange {
    double low = 0;
    double high = 0;
};

template <class Input>
struct InputField {
    std::string_view field;            // the input record's member: "Pw"
    std::string_view symbol;           // as the calculation sheet writes it
    std::string_view meaning;          // the sheet's words; empty: the sheet joins it to the row above ("t × b")
    std::string_view unit;             // "t", "cm", "kg/cm2"...; empty for counts and tick boxes
    std::string_view default_text;     // the box's text when the screen opens
    std::string_view column;           // the schedule's column
    FieldRule rule = FieldRule::Positive;
    double Input::*number = nullptr;   // the member a number box sets
    bool Input::*flag = nullptr;       // the member a tick box sets
    PlausibleRange plausible = {};
    // The version of the design's inputs that added this one (1: the first),
    // and what a design file of an older version, which has no column for
    // it, is designed with: the value that keeps that file's design as it
    // was (empty: the opening value).
    int since = 1;
    std::string_view older_files_default = {};

    std::string_view default_for_older_files() const {
        return older_files_default.empty() ? default_text : older_files_default;
    }

    void set(Input& in, double value) const { in.*number = value; }
    void set(Input& in, bool ticked) const { in.*flag = ticked; }
};

template <class Input>
using InputTable = std::span<const InputField<Input>>;

// The version of a design's inputs a file written today carries: the
// newest row's.
template <class Input>
int inputs_version(InputTable<Input> table) {
    int version = 1;
    for (const InputField<Input>& row : table) version = row.since > version ? row.since : version;
    return version;
}

// The row of a member, by its name; nullptr when the table has none.
template <class Input>
const InputField<Input>* find_field(InputTable<Input> table, std::string_view field) {
    for (const InputField<Input>& row : table)
        if (row.field == field) return &row;
    return nullptr;
}

}  // namespace footing
