#pragma once
// One row per input of a design, the single place an input is described:
// the record's member it sets, its symbol and wording on the calculation
// sheet, the screen's caption and opening text, its unit, the schedule's
// column, the accessible name and the rule the design's input check holds
// it to. The screens, the batch, the sheet and
// the accessibility layer read their boxes, columns and names from here.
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
    std::string_view caption;          // the screen's caption beside the box, as it stands
    std::string_view unit;             // "t", "cm", "kg/cm2"...; empty for counts and tick boxes
    std::string_view default_text;     // the box's text when the screen opens
    std::string_view column;           // the schedule's column
    std::string_view accessible_name;  // what a screen reader says for the box
    FieldRule rule = FieldRule::Positive;
    double Input::*number = nullptr;   // the member a number box sets
    bool Input::*flag = nullptr;       // the member a tick box sets
    PlausibleRange plausible = {};

    void set(Input& in, double value) const { in.*number = value; }
    void set(Input& in, bool ticked) const { in.*flag = ticked; }
};

template <class Input>
using InputTable = std::span<const InputField<Input>>;

// The row of a member, by its name; nullptr when the table has none.
template <class Input>
const InputField<Input>* find_field(InputTable<Input> table, std::string_view field) {
    for (const InputField<Input>& row : table)
        if (row.field == field) return &row;
    return nullptr;
}

}  // namespace footing
