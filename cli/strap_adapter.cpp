#include "cli/strap_adapter.h"
#include "cli/row_sheet.h"

#include <optional>
#include <variant>

#include "core/numbers.h"
#include "core/strap_footing.h"
#include "display/strap_footing_texts.h"
#include "sheet/sheet_html.h"
#include "sheet/strap_footing_sheet.h"

namespace footing::cli {
namespace {

// The columns in the input record's order; the texts are Form14's boxes as it opens.
enum Column : std::size_t {
    kP1, kT1, kB1, kP2, kT2, kB2, kFy, kFyStirrups, kQall, kFcu, kSpacing, kStrapThickness, kStrapWidth,
    kFooting1Thickness, kFooting2Thickness, kPcExtension, kEccentricity, kCover, kStirrupsPerMetre,
    kStirrupDiameter, kStirrupBranches,
};

std::vector<InputColumn> input_columns() {
    return {{"P1", "70"}, {"t1", "70"}, {"b1", "30"}, {"P2", "90"}, {"t2", "90"}, {"b2", "30"},
            {"fy", "3600"}, {"fy_stirrups", "2800"}, {"qall", "1.5"}, {"fcu", "250"}, {"spacing", "6"},
            {"strap_thickness", "120"}, {"strap_width", "30"}, {"footing1_thickness", "60"},
            {"footing2_thickness", "60"}, {"pc_extension", "30"}, {"eccentricity", "100"}, {"cover", "5"},
            {"stirrups_per_metre", "6"}, {"stirrup_diameter", "8"}, {"stirrup_branches", "2"}};
}

std::vector<std::string> result_columns() {
    std::vector<std::string> names;
    for (const char* footing : {"footing1_", "footing2_"})
        for (const char* value : {"pc_L", "pc_B", "pc_t", "rc_L", "rc_B", "rc_t", "As", "bars_per_m", "bars_L",
                                  "bars_B", "shear"})
            names.push_back(std::string(footing) + value);
    for (const char* value : {"strap_t", "strap_b", "strap_As", "strap_top_bars", "strap_bottom_bars",
                              "strap_shear", "strap_advice", "bent_bars"})
        names.emplace_back(value);
    return names;
}

StrapFootingInput read_input(const std::vector<std::string>& cells) {
    const auto at = [&](Column c) { return read_number(cells.at(c)); };
    StrapFootingInput in;
    in.P1 = at(kP1);
    in.t1 = at(kT1);
    in.b1 = at(kB1);
    in.P2 = at(kP2);
    in.t2 = at(kT2);
    in.b2 = at(kB2);
    in.fy = at(kFy);
    in.fy_stirrups = at(kFyStirrups);
    in.qall = at(kQall);
    in.fcu = at(kFcu);
    in.spacing = at(kSpacing);
    in.strap_thickness = at(kStrapThickness);
    in.strap_width = at(kStrapWidth);
    in.footing1_thickness = at(kFooting1Thickness);
    in.footing2_thickness = at(kFooting2Thickness);
    in.pc_extension = at(kPcExtension);
    in.eccentricity = at(kEccentricity);
    in.cover = at(kCover);
    in.stirrups_per_metre = at(kStirrupsPerMetre);
    in.stirrup_diameter = at(kStirrupDiameter);
    in.stirrup_branches = at(kStirrupBranches);
    return in;
}

Column thickness_column(DepthSection section) {
    if (section == DepthSection::Footing1) return kFooting1Thickness;
    if (section == DepthSection::Footing2) return kFooting2Thickness;
    return kStrapThickness;
}

// A pick the design cannot count leaves the run's 12 mm texts, as on the screen.
StrapFootingBarTexts footing_bars(const std::optional<FootingBars>& picked, const StrapFootingBarTexts& shown) {
    return picked ? strap_footing_bar_texts(*picked) : shown;
}

void add_footing(std::vector<std::string>& cells, const StrapFootingFrameTexts& texts,
                 const StrapFootingBarTexts& bars) {
    const StrapFootingPlanTexts& p = texts.plan;
    for (const std::string* text : {&p.pc_L, &p.pc_B, &p.pc_t, &p.rc_L, &p.rc_B, &p.rc_t, &texts.As,
                                    &bars.per_metre, &bars.over_L, &bars.over_B, &texts.shear_verdict})
        cells.push_back(*text);
}

std::vector<std::string> result_cells(const StrapFootingResult& r, int bar_position) {
    const StrapFootingsTexts footings = strap_footings_texts(r.footings);
    std::vector<std::string> cells;
    add_footing(cells, footings.footing1, footing_bars(strap_footing1_bars(r, bar_position), footings.footing1.bars));
    add_footing(cells, footings.footing2, footing_bars(strap_footing2_bars(r, bar_position), footings.footing2.bars));

    const StrapBeamTexts beam = strap_beam_texts(r.flexure);
    const std::optional<StrapBars> strap_bars = strap_beam_bars(r, bar_position);
    const StrapBeamBarTexts bars = strap_bars ? strap_beam_bar_texts(*strap_bars) : beam.bars;
    const StrapShearTexts shear = strap_shear_texts(r.shear, r.web);
    const std::string bent = [&] {
        const std::optional<double> count = strap_bent_bars(r, bar_position);
        return count ? strap_bent_bar_text(*count, r.web->bent_angle) : shear.bent_bars;
    }();
    for (const std::string* text :
         {&beam.thickness, &beam.width, &beam.As, &bars.top, &bars.bottom, &shear.verdict, &shear.advice, &bent})
        cells.push_back(*text);
    return cells;
}

PressOutcome press_strap(const std::vector<std::string>& inputs, int bar_position) {
    const StrapFootingOutcome outcome = design_strap_footing(read_input(inputs));
    if (const auto* result = std::get_if<StrapFootingResult>(&outcome))
        return {true, {}, {}, result_cells(*result, bar_position)};
    // A stopped run shows its message, writes back a raised thickness and
    // leaves the outputs at their captions.
    const StrapFootingStop& stop = std::get<StrapFootingStop>(outcome);
    PressOutcome pressed{false, strap_stop_message(stop.reason).prompt, {}, {}};
    if (const auto* depth = std::get_if<DepthNotAdequate>(&stop.reason))
        pressed.corrections.push_back({thickness_column(depth->section), strap_raised_thickness_text(*depth)});
    return pressed;
}

Sheet row_sheet(const SheetRequest& row) {
    const StrapFootingInput in = read_input(row.inputs);
    return sheet_for_row(strap_footing_sheet(in, design_strap_footing(in), row.bar_position), row);
}

}  // namespace

DesignAdapter strap_footing_adapter() {
    DesignAdapter adapter{"strap", input_columns(), result_columns(), press_strap, {}};
    use_sheet(adapter, row_sheet);
    return adapter;
}

}  // namespace footing::cli
