#include "cli/combined_adapter.h"
#include "cli/row_sheet.h"

#include "core/bars.h"
#include "core/combined_footing.h"
#include "core/numbers.h"
#include "display/combined_footing_messages.h"
#include "display/combined_footing_texts.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/sheet_html.h"

namespace footing::cli {
namespace {

// The input columns in the screen's order, by the input record's field names.
enum Column : std::size_t { P1, t1, b1, P2, t2, b2, fy, qall, fcu, spacing, tRC, pc_extension, ex, cover };

CombinedFootingInput read_input(const std::vector<std::string>& cells) {
    CombinedFootingInput in;
    in.P1 = read_number(cells[P1]);
    in.t1 = read_number(cells[t1]);
    in.b1 = read_number(cells[b1]);
    in.P2 = read_number(cells[P2]);
    in.t2 = read_number(cells[t2]);
    in.b2 = read_number(cells[b2]);
    in.fy = read_number(cells[fy]);
    in.qall = read_number(cells[qall]);
    in.fcu = read_number(cells[fcu]);
    in.spacing = read_number(cells[spacing]);
    in.tRC = read_number(cells[tRC]);
    in.pc_extension = read_number(cells[pc_extension]);
    in.ex = read_number(cells[ex]);
    in.cover = read_number(cells[cover]);
    return in;
}

// A bar picked in a box rewrites its two texts; the design's own 12 mm texts stand otherwise.
void apply_bar_pick(const CombinedFootingResult& r, int position, CombinedBarBox box, std::string& bars,
                    std::string& mark) {
    if (position <= 0) return;
    if (const std::optional<CombinedBarTexts> texts = combined_bar_texts(r, box, position)) {
        bars = texts->bars;
        mark = texts->bars_mark;
    }
}

std::vector<std::string> result_cells(const CombinedFootingResult& r, int position) {
    CombinedFootingTexts t = combined_footing_texts(r);
    apply_bar_pick(r, position, CombinedBarBox::Top, t.top_bars, t.top_bars_mark);
    apply_bar_pick(r, position, CombinedBarBox::Bottom, t.bottom_bars, t.bottom_bars_mark);
    apply_bar_pick(r, position, CombinedBarBox::Beam1, t.beam1_bars, t.beam1_bars_mark);
    apply_bar_pick(r, position, CombinedBarBox::Beam2, t.beam2_bars, t.beam2_bars_mark);
    return {t.pc_length,   t.pc_width,      t.pc_thickness,    t.rc_length,      t.rc_width,
            t.rc_thickness, t.top_steel,    t.top_bars,        t.bottom_steel,   t.bottom_bars,
            t.beam1_width, t.beam1_steel,   t.beam1_bars,      t.beam2_width,    t.beam2_steel,
            t.beam2_bars,  t.shear.text,    t.punch.text,      t.bearing.text,   t.a1,
            t.a2,          t.half_depth,    t.top_bars_mark,   t.bottom_bars_mark, t.beam1_bars_mark,
            t.beam2_bars_mark, t.transverse_bars_mark};
}

PressOutcome press(const std::vector<std::string>& cells, int bar_position) {
    const CombinedFootingOutcome outcome = design_combined_footing(read_input(cells));
    if (const auto* result = std::get_if<CombinedFootingResult>(&outcome))
        return {true, {}, {}, result_cells(*result, bar_position)};
    PressOutcome stop;
    if (const std::optional<StopMessage> message = combined_stop_message(outcome)) stop.message = message->prompt;
    if (const std::optional<CombinedCorrection> correction = combined_correction(outcome))
        stop.corrections.push_back({correction->box == CombinedInputBox::Thickness ? tRC : ex, correction->text});
    return stop;
}

Sheet row_sheet(const SheetRequest& row) {
    const CombinedFootingInput in = read_input(row.inputs);
    return sheet_for_row(combined_footing_sheet(in, design_combined_footing(in), row.bar_position), row);
}

}  // namespace

DesignAdapter combined_footing_adapter() {
    DesignAdapter adapter{"combined",
            {{"P1", "80"},
             {"t1", "50"},
             {"b1", "30"},
             {"P2", "160"},
             {"t2", "75"},
             {"b2", "30"},
             {"fy", "3600"},
             {"qall", "1.137"},
             {"fcu", "250"},
             {"spacing", "4"},
             {"tRC", "65"},
             {"pc_extension", "40"},
             {"ex", "50"},
             {"cover", "5"}},
            {"pc_L", "pc_B", "pc_thickness", "rc_L", "rc_B", "rc_thickness", "As_top", "top_bars", "As_bottom", "bottom_bars",
             "beam1_width", "beam1_As", "beam1_bars", "beam2_width", "beam2_As", "beam2_bars", "shear", "punch",
             "bearing", "a1", "a2", "half_d", "top_bars_mark", "bottom_bars_mark", "beam1_bars_mark",
             "beam2_bars_mark", "transverse_bars_mark"},
            press,
            {}};
    use_sheet(adapter, row_sheet);
    return adapter;
}

}  // namespace footing::cli
