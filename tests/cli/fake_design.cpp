#include "fake_design.h"
#include "display/number_texts.h"

#include <cmath>

#include "cli/io/flag_text.h"
#include "core/bars.h"
#include "core/design_stop.h"
#include "core/numbers.h"
#include "display/stop_messages.h"

namespace footing::cli::testing {
namespace {

PressOutcome input_error() { return {false, input_error_message().prompt, {}, {}}; }

PressOutcome press_fake_pad(const std::vector<std::string>& in, int bar_position) {
    const double P = read_number(in[kLoad]);
    const double q = read_number(in[kSoil]);
    const double t = read_number(in[kThickness]);
    const double cover = read_number(in[kCover]);
    const bool round = read_flag(in[kRound]).value_or(false);
    // The negated conjunction sends a NaN, whose comparisons are all false, to the input error
    // too; all_finite refuses infinities.
    if (!(P > 0 && q > 0 && t > 0 && cover >= 0) || !all_finite({P, q, t, cover})) return input_error();

    const double side = RoundUpTo5cm(std::sqrt(P / (10 * q)));
    if (!std::isfinite(side)) return input_error();  // a load over a vanishing soil pressure: no plan
    // With the defaults P / (10 q) = 100 / 12.5 = 8, so the side is at least sqrt(8) ≈ 2.83 and t
    // = 25 falls short of 10 * side + 5.
    if (t < 10 * side + cover) {
        const std::optional<double> raised = raised_thickness(classic_rules(), t);
        if (!raised) return input_error();
        return {false, kFakeDepthMessage, {{kThickness, PlainNumber(*raised)}}, {}};
    }
    // bar_position must be a valid BarCatalogue index.
    const double bars = RoundUp(4 * side / bar_area(BarCatalogue[bar_position].diameter_cm));
    return {true,
            {},
            {},
            {PlainNumber(side), PlainNumber(t), PlainNumber(bars) + " bars," + BarCaption(bar_position),
             round ? "circular" : "rectangular"}};
}

std::string fake_sheet(const SheetRequest& row) {
    std::string html = "<!DOCTYPE html><html><body><h1>pad " + std::string(row.mark) + "</h1><p>";
    for (const std::string& text : row.inputs) html += text + " ";
    return html + "</p><p>" + std::string(row.outcome) + "</p></body></html>\n";
}

Sheet fake_sheet_document(const SheetRequest& row) {
    Sheet sheet("Stand-in pad footing");
    sheet.title.footing_mark = std::string(row.mark);
    const char* symbols[] = {"P", "q", "t", "cover", "round"};
    // The bound of 5 keeps i inside symbols, so inputs past the fifth are not listed.
    for (std::size_t i = 0; i < row.inputs.size() && i < 5; ++i) sheet.input(symbols[i], "input", row.inputs[i], "");
    sheet.section("Outcome").item("outcome", std::string(row.outcome));
    return sheet;
}

}  // namespace

DesignAdapter fake_pad_sheet_design() {
    DesignAdapter design = fake_pad_design();
    // With html_sheet emptied, the sheet document is the only rendering this adapter offers.
    design.html_sheet = {};
    design.sheet = fake_sheet_document;
    return design;
}

DesignAdapter fake_pad_design() {
    return {"fake-pad",
            {{"P", "100"}, {"q", "1.25"}, {"t", "25"}, {"cover", "5"}, {"round", "no", ColumnKind::Flag}},
            {"side", "thickness", "bars", "column"},
            press_fake_pad,
            fake_sheet};
}

}  // namespace footing::cli::testing
