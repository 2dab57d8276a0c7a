#include "cli/axial_footing_adapter.h"
#include "cli/row_sheet.h"

#include "cli/flag_text.h"
#include "cli/isolated_footing_cells.h"
#include "core/axial_footing.h"
#include "core/numbers.h"
#include "display/axial_footing_texts.h"
#include "sheet/axial_footing_sheet.h"
#include "sheet/sheet_html.h"

namespace footing::cli {
namespace {

constexpr std::size_t kRcThickness = 7;  // tRC, the box a failed depth check raises

// The cells as the screen reads its boxes Text1 to Text9 and Check1.
AxialFootingInput read_input(const std::vector<std::string>& cells) {
    AxialFootingInput in;
    in.Pw = read_number(cells[0]);
    in.t = read_number(cells[1]);
    in.b = read_number(cells[2]);
    in.fcu = read_number(cells[3]);
    in.fy = read_number(cells[4]);
    in.qall = read_number(cells[5]);
    in.t1 = read_number(cells[6]);
    in.tRC = read_number(cells[kRcThickness]);
    in.cover = read_number(cells[8]);
    in.circular = read_flag(cells[9]).value_or(false);
    return in;
}

PressOutcome press(const std::vector<std::string>& cells, int bar_position) {
    const AxialFootingOutcome outcome = design_axial_footing(read_input(cells));
    if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) return isolated::stopped(*stop, kRcThickness);
    if (const auto* r = std::get_if<AxialFootingResult>(&outcome))
        return isolated::completed(axial_footing_texts(*r), axial_bar_choice(*r, bar_position));
    return isolated::stopped(std::get<InputError>(outcome));
}

Sheet row_sheet(const SheetRequest& row) {
    const AxialFootingInput in = read_input(row.inputs);
    return sheet_for_row(axial_footing_sheet(in, design_axial_footing(in), row.bar_position), row);
}

}  // namespace

DesignAdapter axial_footing_adapter() {
    DesignAdapter adapter{"axial", isolated::input_columns(false), isolated::result_columns(), press, {}};
    use_sheet(adapter, row_sheet);
    return adapter;
}

}  // namespace footing::cli
