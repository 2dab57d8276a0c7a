#include "cli/moment_footing_adapter.h"
#include "cli/row_sheet.h"

#include "cli/flag_text.h"
#include "cli/isolated_footing_cells.h"
#include "core/moment_footing.h"
#include "core/numbers.h"
#include "display/moment_footing_texts.h"
#include "sheet/moment_footing_sheet.h"
#include "sheet/sheet_html.h"

namespace footing::cli {
namespace {

constexpr std::size_t kRcThickness = 8;  // tRC, the box a failed depth check raises

// The cells as the screen reads its boxes Text1, Text10, Text2 to Text9 and Check1.
MomentFootingInput read_input(const std::vector<std::string>& cells) {
    MomentFootingInput in;
    in.Pw = read_number(cells[0]);
    in.Mw = read_number(cells[1]);
    in.t = read_number(cells[2]);
    in.b = read_number(cells[3]);
    in.fcu = read_number(cells[4]);
    in.fy = read_number(cells[5]);
    in.qall = read_number(cells[6]);
    in.t1 = read_number(cells[7]);
    in.tRC = read_number(cells[kRcThickness]);
    in.cover = read_number(cells[9]);
    in.circular = read_flag(cells[10]).value_or(false);
    return in;
}

using Design = MomentFootingOutcome (*)(const MomentFootingInput&, const Rules&);
using SheetBuilder = Sheet (*)(const MomentFootingInput&, const MomentFootingOutcome&, int);

PressOutcome press(Design design, const std::vector<std::string>& cells, int bar_position) {
    const MomentFootingInput in = read_input(cells);
    const MomentFootingOutcome outcome = design(in, classic_rules());
    if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) return isolated::stopped(*stop, kRcThickness);
    if (const auto* r = std::get_if<MomentFootingResult>(&outcome))
        return isolated::completed(moment_footing_texts(in, *r), moment_bar_choice(*r, bar_position));
    return isolated::stopped(std::get<InputError>(outcome));
}

Sheet row_sheet(Design design, SheetBuilder build, const SheetRequest& row) {
    const MomentFootingInput in = read_input(row.inputs);
    return sheet_for_row(build(in, design(in, classic_rules()), row.bar_position), row);
}

DesignAdapter moment_adapter(std::string name, Design design, SheetBuilder build) {
    DesignAdapter adapter{std::move(name), isolated::input_columns(true), isolated::result_columns(),
                          [design](const std::vector<std::string>& cells, int bar) { return press(design, cells, bar); },
                          {}};
    use_sheet(adapter, [design, build](const SheetRequest& row) { return row_sheet(design, build, row); });
    return adapter;
}

}  // namespace

DesignAdapter uniform_stress_footing_adapter() {
    return moment_adapter("moment-uniform", design_uniform_stress_footing, uniform_stress_footing_sheet);
}

DesignAdapter nonuniform_stress_footing_adapter() {
    return moment_adapter("moment-nonuniform", design_nonuniform_stress_footing, nonuniform_stress_footing_sheet);
}

}  // namespace footing::cli
