#pragma once
// What a design hands the batch command: the boxes of its screen as input
// columns, the texts the screen shows as schedule columns, and one press of
// its "design" button. The batch presses again after every correction the
// screen writes back (correction_loop.h), so an adapter describes a single
// press and never loops itself.
#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/bar_list.h"
#include "core/design_checks.h"
#include "core/design_stop.h"
#include "core/input_table.h"
#include "core/rules.h"
#include "drawing/drawing.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"

namespace footing::cli {

// How a cell is read: a number box (read_number) or a tick box (read_flag).
enum class ColumnKind { Number, Flag };

// One input box of the screen: its column name in the CSV file (matched
// without regard to case), the text the box holds when the screen opens, and
// what the design's input table says of it (real designs build these from it).
struct InputColumn {
    std::string name;
    std::string default_text;
    ColumnKind kind = ColumnKind::Number;
    std::string unit = {};     // "t", "cm", ...; empty for counts and tick boxes
    std::string symbol = {};
    std::string meaning = {};  // the box's accessible name
    FieldRule rule = FieldRule::Unchecked;
    PlausibleRange plausible = {};
    int since = 1;                    // the version of the design's inputs that added it
    std::string older_default = {};   // what a row of an older version, without the column, takes

    // A number outside the plausible range, when the input has one.
    bool implausible(double value) const {
        return kind == ColumnKind::Number && plausible.low < plausible.high &&
               (value < plausible.low || value > plausible.high);
    }
};

// How a schedule cell is written.
enum class CellKind {
    Text,     // the screen's text as shown
    Number,   // a number of the run, rounded as the screen shows it ("use 8 bars/m" -> 8)
    Verdict,  // "safe", "unsafe" or "ok", from the verdict text
};

// A column of the schedule: its name, its unit for the header, and where it
// is read from: a text or verdict from the screen's texts (an index into
// DesignAdapter::results), a number from the press's numbers.
struct ScheduleColumn {
    std::string name;
    std::string unit;
    CellKind kind = CellKind::Number;
    std::size_t screen = 0;  // Text, Verdict
    std::size_t number = 0;  // Number: an index into PressOutcome::numbers
};

// A text the screen writes back into one of its boxes (e.g. a thickness
// raised by 5 cm) before the user presses "design" again.
struct Correction {
    std::size_t column = 0;  // index into DesignAdapter::inputs
    std::string text;        // the box's new text, as the screen writes it
};

// What one press of "design" leaves on the screen.
struct PressOutcome {
    bool completed = false;               // the design ran to its end
    std::string message;                  // the message box's prompt; empty when none shows
    std::vector<Correction> corrections;  // boxes rewritten for the next press
    std::vector<std::string> cells;       // the shown texts, in DesignAdapter::results order;
                                          // missing trailing cells are written empty
    std::vector<std::optional<double>> numbers = {};  // the schedule's numbers as the screen rounds
                                                      // them; nothing where it shows none
    // A completed design: whether every check holds, the schedule's verdict
    // cell (empty: "adequate" or "not adequate" from `adequate`) and the
    // governing check (see cli/verdict.h).
    bool adequate = true;
    std::string governing = {};
    std::string verdict = {};
    // A completed classic design under the current code's checks
    // (core/current_code_checks.h): "adequate" or "not adequate: shear";
    // empty for a design under the current code.
    std::string current_code = {};
    bool current_code_adequate = true;
    // The bar-placing checks that fail (bar spacing, bars per layer), by kind.
    std::vector<CheckKind> unplaced_bars = {};
    // The core's input error behind a stop, so the batch decides by its
    // reason rather than by the message's wording.
    std::optional<InputError> input_error = {};
    // The stop behind `corrections` (a depth check failed, the PC projecting
    // past ex), kept for the sheet's history of the row.
    std::optional<DesignCorrection> corrected = {};
};

// One press: the cell texts of a row (in DesignAdapter::inputs order, read
// exactly as the screen reads its boxes), the bar catalogue position 0..5
// the bar texts are shown for, and the rule set the row is designed under.
// Pure: the same texts give the same outcome. A press that takes no rule set
// (a stand-in design) is the same under both.
class PressFn {
public:
    using Full = std::function<PressOutcome(const std::vector<std::string>&, int, RuleSet)>;

    PressFn() = default;
    template <class F>
        requires std::is_invocable_r_v<PressOutcome, const F&, const std::vector<std::string>&, int, RuleSet>
    PressFn(F press) : press_(std::move(press)) {}
    template <class F>
        requires(!std::is_invocable_v<const F&, const std::vector<std::string>&, int, RuleSet> &&
                 std::is_invocable_r_v<PressOutcome, const F&, const std::vector<std::string>&, int>)
    PressFn(F press)
        : press_([press = std::move(press)](const std::vector<std::string>& inputs, int bar, RuleSet) {
              return press(inputs, bar);
          }) {}

    PressOutcome operator()(const std::vector<std::string>& inputs, int bar_position,
                            RuleSet rules = RuleSet::Classic) const {
        return press_(inputs, bar_position, rules);
    }
    explicit operator bool() const { return static_cast<bool>(press_); }

private:
    Full press_;
};

// What a calculation sheet is made from: the row as the correction loop left it.
struct SheetRequest {
    std::string_view mark = {};              // the footing's name, may be empty
    const std::vector<std::string>& inputs;  // the cell texts as finally used
    int bar_position = 0;                    // 0..5 in the bar catalogue
    std::string_view outcome = {};           // "completed" or the message shown
    std::string_view corrections = {};       // "tRC 60 -> 70; ..." or empty
    RuleSet rules = RuleSet::Classic;        // the rules the row was designed under
    const SheetParticulars* particulars = nullptr;  // the run's title block (--project, ...); may be null
    std::span<const DesignCorrection> history = {};  // the stops corrected on the way, oldest first
    std::string_view bar_reason = {};  // why "--bar auto" took a larger bar; empty otherwise
};

// The calculation sheet of a row as an HTML document.
using HtmlSheetFn = std::function<std::string(const SheetRequest&)>;

// The calculation sheet of a row as a document: its HTML is rendered from it
// and its PDF laid out from it, so both carry the same rows.
using SheetFn = std::function<Sheet(const SheetRequest&)>;

// The plan and section of a completed row, drawn from the same run as its
// sheet; an empty drawing for a stopped one.
using DrawingFn = std::function<Drawing(const SheetRequest&)>;

// The bars of a completed row, from the same run as its sheet and drawing;
// nothing for a stopped row or a bar whose counts cannot be shown.
using BarListFn = std::function<std::optional<BarList>(const SheetRequest&)>;

struct DesignAdapter {
    std::string name;                  // as typed after --design: "axial", "strap", ...
    std::vector<InputColumn> inputs;   // the screen's boxes, in the screen's order
    std::vector<std::string> results;  // the screen's texts, as --screen-texts writes them;
                                       // names distinct from the inputs' and from each other
    PressFn press;
    HtmlSheetFn html_sheet;            // used when `sheet` is empty
    SheetFn sheet = {};                // preferred when set; both empty: no sheets yet
    std::vector<ScheduleColumn> schedule = {};  // the schedule's columns; empty: the screen's
                                                // texts as they stand
    DrawingFn drawing = {};                     // empty: the design draws nothing yet
    BarListFn bar_list = {};                    // empty: the design lists no bars yet

    bool writes_sheets() const { return sheet || html_sheet; }
    // The version of its inputs a design file written today carries.
    int inputs_version() const {
        int version = 1;
        for (const InputColumn& input : inputs) version = std::max(version, input.since);
        return version;
    }
};

}  // namespace footing::cli
