#pragma once
// The batch command's options as typed, and as checked before any file is read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/design_registry.h"
#include "core/rules.h"
#include "sheet/sheet.h"

namespace footing::cli {

// The options as the command line gave them; unset ones are nullopt.
struct BatchArguments {
    std::optional<std::string> design;
    std::string input;
    std::optional<std::string> output;
    std::optional<std::string> sheets;
    std::optional<std::string> sheet_format;
    std::optional<std::string> bar;
    bool quiet = false;
    bool strict = false;  // a warned row makes the exit code 1
    std::vector<std::string> more_outputs = {};  // --output given again: the same schedule in another file
    bool defaults = false;      // the input table's defaults fill missing columns
    bool overwrite = false;     // sheets may replace files the run did not write
    bool screen_texts = false;  // the schedule holds the screens' texts, not numbers
    std::optional<std::string> rules = {};     // the rule set of rows whose rules cell is empty or absent
    std::optional<std::string> drawings = {};  // the folder of the DXF drawings
    SheetParticulars particulars = {};         // --project, --job, --designer, --checker, --revision
    std::optional<std::string> jobs = {};      // sheets rendered at once; the machine's cores when unset
};

enum class SheetFormat { Pdf, Html };

// More workers than this would only hold more sheets in memory at once.
inline constexpr int kMostJobs = 64;

struct BatchOptions {
    const DesignAdapter* design = nullptr;        // nullptr: every row names its design
    std::filesystem::path input;
    std::optional<std::filesystem::path> output;  // nullopt: standard output
    std::vector<std::filesystem::path> more_outputs;  // the same schedule, e.g. as CSV and as a workbook
    std::optional<std::filesystem::path> sheets;  // nullopt: no sheets
    SheetFormat sheet_format = SheetFormat::Pdf;
    int bar_position = 0;  // in the bar catalogue; 12 mm by default
    bool bar_auto = false;  // --bar auto: each row takes the smallest bar that fits
    RuleSet rules = RuleSet::Classic;               // a row's rules cell overrides it
    std::optional<std::filesystem::path> drawings;  // nullopt: no drawings
    bool quiet = false;
    bool strict = false;
    bool defaults = false;
    bool overwrite = false;
    bool screen_texts = false;
    SheetParticulars particulars;  // the title block of every sheet
    int jobs = 1;                  // sheets rendered at once (--jobs; the machine's cores by default)
};

// The catalogue position of a bar diameter typed in mm ("16" -> 1); nothing
// for a diameter the bar boxes do not list.
std::optional<int> bar_position(std::string_view millimetres);

// "12, 16, ... or 25": the diameters --bar and the bar column take.
std::string bar_choices();

// "classic or ecp203-2007": the ids --rules and the rules column take.
std::string rule_set_choices();

// "axial, moment-uniform, ...": the names --design and the design column take.
std::string design_choices();

// The options checked; a usage message otherwise.
std::variant<BatchOptions, std::string> check_arguments(const BatchArguments& arguments,
                                                        const DesignRegistry& designs);

}  // namespace footing::cli
