/*
 * Checks the batch command's typed options before any file is read and turns them into a
 * BatchOptions, or into the first usage message met. The checks run in a fixed order (input,
 * outputs, sheets, sheet format, bar, rules, drawings, jobs, design), so that order decides which
 * message a line with several mistakes gets. The choice-listing helpers supply the wording of
 * those messages, and bar_position maps a typed diameter onto the bar catalogue.
 */
#include "cli/batch_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <thread>

#include "cli/design_catalogue.h"
#include "cli/io/text_case.h"
#include "core/bars.h"
#include "display/rule_set_texts.h"

namespace footing::cli {

std::string bar_choices() {
    std::string list;
    for (std::size_t k = 0; k < BarCatalogue.size(); ++k) {
        // Joins the entries with commas and puts " or " before the last: with three entries, k = 1
        // adds ", " and k = 2 adds " or ".
        if (k > 0) list += k + 1 == BarCatalogue.size() ? " or " : ", ";
        // Diameters are held in cm and shown as whole mm, e.g. 1.6 cm gives lround(16.0) = 16.
        list += std::to_string(std::lround(BarCatalogue[k].diameter_cm * 10));
    }
    return list;
}

std::string rule_set_choices() { return rule_set_id(RuleSet::Classic) + " or " + rule_set_id(RuleSet::Ecp2007); }

std::string design_choices() {
    std::string list;
    for (const DesignEntry& design : design_catalogue()) list += (list.empty() ? "" : ", ") + std::string(design.id);
    return list;
}

std::optional<int> bar_position(std::string_view millimetres) {
    // Compares the typed text with the same rounded mm text bar_choices shows, so " 16", "16.0"
    // and "016" find no bar.
    for (std::size_t k = 0; k < BarCatalogue.size(); ++k)
        if (millimetres == std::to_string(std::lround(BarCatalogue[k].diameter_cm * 10))) return static_cast<int>(k);
    return std::nullopt;
}

std::variant<BatchOptions, std::string> check_arguments(const BatchArguments& arguments,
                                                        const DesignRegistry& designs) {
    BatchOptions options;
    if (arguments.input.empty()) return "no input file: batch --design NAME INPUT.csv";
    options.input = arguments.input;
    if (arguments.output) {
        if (arguments.output->empty()) return "--output needs a file name";
        options.output = *arguments.output;
    }
    for (const std::string& more : arguments.more_outputs) {
        if (more.empty()) return "--output needs a file name";
        options.more_outputs.emplace_back(more);
    }
    if (arguments.sheets) {
        if (arguments.sheets->empty()) return "--sheets needs a folder";
        options.sheets = *arguments.sheets;
    }
    if (arguments.sheet_format) {
        if (equal_ignoring_case(*arguments.sheet_format, "pdf")) options.sheet_format = SheetFormat::Pdf;
        else if (equal_ignoring_case(*arguments.sheet_format, "html")) options.sheet_format = SheetFormat::Html;
        else return "--sheet-format takes pdf or html, not \"" + *arguments.sheet_format + "\"";
    }
    if (arguments.bar) {
        const std::optional<int> position = bar_position(*arguments.bar);
        if (!position) return "--bar takes " + bar_choices() + " (mm), not \"" + *arguments.bar + "\"";
        options.bar_position = *position;
    }
    if (arguments.rules) {
        const std::optional<RuleSet> rules = rule_set_from_text(*arguments.rules);
        if (!rules) return "--rules takes " + rule_set_choices() + ", not \"" + *arguments.rules + "\"";
        options.rules = *rules;
    }
    options.particulars = arguments.particulars;
    if (arguments.drawings) {
        if (arguments.drawings->empty()) return "--drawings needs a folder";
        options.drawings = *arguments.drawings;
    }
    // hardware_concurrency may return 0 when it cannot tell, and max with 1 keeps the default at
    // one job or more.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (arguments.jobs) {
        int jobs = 0;
        const std::string& typed = *arguments.jobs;
        // from_chars takes no leading blank or '+', and the end check refuses trailing text, so
        // "8", not "8x" or " 8", passes.
        const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), jobs);
        if (error != std::errc() || end != typed.data() + typed.size() || jobs < 1 || jobs > kMostJobs)
            return "--jobs takes a whole number from 1 to " + std::to_string(kMostJobs) + ", not \"" + typed + "\"";
        options.jobs = jobs;
    }
    options.quiet = arguments.quiet;
    options.strict = arguments.strict;
    options.defaults = arguments.defaults;
    options.overwrite = arguments.overwrite;
    options.screen_texts = arguments.screen_texts;

    // With no --design, design stays nullptr and each row must name its own design.
    if (!arguments.design) return options;
    options.design = designs.find(*arguments.design);
    if (!options.design) {
        // A design the catalogue lists (in any case) but the registry lacks gets its own message,
        // so a known name is not reported as unknown.
        for (const DesignEntry& design : design_catalogue())
            if (equal_ignoring_case(*arguments.design, design.id))
                return "the " + *arguments.design + " design cannot run in a batch yet";
        return "unknown design \"" + *arguments.design + "\"; --design takes " + design_choices();
    }
    return options;
}

}  // namespace footing::cli
