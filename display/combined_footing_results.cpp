/*
 * Declares the combined-footing results table: one row per shown or exported quantity. Each row
 * pairs a value read from a CombinedFootingRun with its schedule column and, where it is shown on
 * the form, its label and the CombinedFootingTexts field it displays. Rows without a label or text
 * field only fill a schedule column; rows whose value is no_number carry a verdict or text cell in
 * place of a number. Bar-count rows are recounted when the user picked a bar, and the volume and
 * weight rows have values only when the run has quantities. combined_footing_results hands this
 * fixed table to its caller.
 */
#include "display/combined_footing_results.h"

#include <array>

namespace footing {
namespace {

using F = ResultField<CombinedFootingRun>;
using V = std::optional<double>;
using T = CombinedFootingTexts;
// Shorthand for rows whose cell holds a check's verdict word.
constexpr ResultCell kVerdict = ResultCell::Verdict;

// The value of rows with no number to export: the three checks, the five section marks and the
// dowels text.
constexpr V no_number(const CombinedFootingRun&) { return std::nullopt; }

// A picked bar recounts its box; the design's own 12 mm count stands otherwise.
template <CombinedBarBox Box>
V picked_count(const CombinedFootingRun& run, double own) {
    // A bar_position of 0 or less means no bar was picked, so the design's own count stands.
    if (run.bar_position <= 0) return own;
    const std::optional<CombinedBarChoice> choice = combined_bar_choice(run.r, Box, run.bar_position);
    // When combined_bar_choice gives nothing for this box and position, the own count stands as
    // well, so the cell is never left empty by a pick.
    return choice ? choice->count : own;
}

// Wraps the three quantity rows: the lambda passed in picks one field of the run's quantities.
template <class Quantity>
V quantity(const CombinedFootingRun& run, Quantity of) {
    // A run without quantities gives an empty cell in place of a zero volume or weight.
    if (!run.quantities) return std::nullopt;
    return of(*run.quantities);
}

// The array's 33 matches the rows below. Adding a row means raising it: one initializer too many
// does not compile, and one too few leaves a default-constructed row at the end.
constexpr std::array<F, 33> kRows{{
    F{.name = "pc_L", .symbol = "L1", .meaning = "PC length", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.pc_L; }, .column = "pc_L",
      .label = "Label20", .accessible_name = "PC length L1 (m)",
      .text = [](const T& t) { return &t.pc_length; }},
    F{.name = "pc_B", .symbol = "B1", .meaning = "PC width", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.pc_B; }, .column = "pc_B",
      .label = "Label23", .accessible_name = "PC width B1 (m)",
      .text = [](const T& t) { return &t.pc_width; }},
    F{.name = "pc_thickness", .symbol = "t1", .meaning = "PC thickness", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.pc_thickness; }, .column = "pc_thickness",
      .label = "Label24", .accessible_name = "PC thickness t1 (m)",
      .text = [](const T& t) { return &t.pc_thickness; }},
    F{.name = "rc_L", .symbol = "L", .meaning = "RC length", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.rc_L; }, .column = "rc_L",
      .label = "Label25", .accessible_name = "RC length L (m)",
      .text = [](const T& t) { return &t.rc_length; }},
    F{.name = "rc_B", .symbol = "B", .meaning = "RC width", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.rc_B; }, .column = "rc_B",
      .label = "Label26", .accessible_name = "RC width B (m)",
      .text = [](const T& t) { return &t.rc_width; }},
    F{.name = "rc_thickness", .symbol = "t", .meaning = "RC thickness", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.rc_thickness; }, .column = "rc_thickness",
      .label = "Label27", .accessible_name = "RC thickness t (m)",
      .text = [](const T& t) { return &t.rc_thickness; }},
    F{.name = "As_top", .symbol = "As top", .meaning = "top steel per metre width", .unit = "cm2/m", .precision = 2,
      .value = [](const CombinedFootingRun& run) -> V { return run.r.longitudinal.As_top; }, .column = "As_top",
      .label = "Label47", .accessible_name = "top steel As (cm2)",
      .text = [](const T& t) { return &t.top_steel; }},
    F{.name = "top_bars", .symbol = "n top", .meaning = "top bars per metre width",
      .value = [](const CombinedFootingRun& run) { return picked_count<CombinedBarBox::Top>(run, run.r.bars.top); },
      .column = "top_bars_per_m", .label = "Label48", .accessible_name = "top bars per metre",
      .text = [](const T& t) { return &t.top_bars; }},
    F{.name = "As_bottom", .symbol = "As bottom", .meaning = "bottom steel per metre width", .unit = "cm2/m",
      .precision = 2, .value = [](const CombinedFootingRun& run) -> V { return run.r.longitudinal.As_bottom; },
      .column = "As_bottom", .label = "Label50", .accessible_name = "bottom steel As (cm2)",
      .text = [](const T& t) { return &t.bottom_steel; }},
    F{.name = "bottom_bars", .symbol = "n bottom", .meaning = "bottom bars per metre width",
      .value = [](const CombinedFootingRun& run) {
          // The Box argument chooses which of the four boxes is recounted; `own` is the design's
          // count for that same box.
          return picked_count<CombinedBarBox::Bottom>(run, run.r.bars.bottom);
      },
      .column = "bottom_bars_per_m", .label = "Label51", .accessible_name = "bottom bars per metre",
      .text = [](const T& t) { return &t.bottom_bars; }},
    // Shown only in the section's mark (transverse_bars_mark below), always in 12 mm bars.
    F{.symbol = "n transverse", .meaning = "transverse bars per metre between the beams",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.bars.transverse; },
      .column = "transverse_bars_per_m"},
    F{.name = "beam1_width", .symbol = "b1", .meaning = "width of the beam under column 1", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.beam1.width; }, .column = "beam1_width",
      .label = "Label43", .accessible_name = "beam 1 width (m)",
      .text = [](const T& t) { return &t.beam1_width; }},
    F{.name = "beam1_As", .symbol = "As1", .meaning = "steel of the beam under column 1", .unit = "cm2",
      .precision = 2, .value = [](const CombinedFootingRun& run) -> V { return run.r.beam1.As; },
      .column = "beam1_As", .label = "Label44", .accessible_name = "beam 1 steel As (cm2)",
      .text = [](const T& t) { return &t.beam1_steel; }},
    F{.name = "beam1_bars", .symbol = "n1", .meaning = "bars over the width of beam 1",
      .value = [](const CombinedFootingRun& run) {
          // As for the bottom bars, with the beam 1 box and beam 1's own count.
          return picked_count<CombinedBarBox::Beam1>(run, run.r.bars.beam1);
      },
      .column = "beam1_bars", .label = "Label42", .accessible_name = "beam 1 bars",
      .text = [](const T& t) { return &t.beam1_bars; }},
    F{.name = "beam2_width", .symbol = "b2", .meaning = "width of the beam under column 2", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.beam2.width; }, .column = "beam2_width",
      .label = "Label17", .accessible_name = "beam 2 width (m)",
      .text = [](const T& t) { return &t.beam2_width; }},
    F{.name = "beam2_As", .symbol = "As2", .meaning = "steel of the beam under column 2", .unit = "cm2",
      .precision = 2, .value = [](const CombinedFootingRun& run) -> V { return run.r.beam2.As; },
      .column = "beam2_As", .label = "Label16", .accessible_name = "beam 2 steel As (cm2)",
      .text = [](const T& t) { return &t.beam2_steel; }},
    F{.name = "beam2_bars", .symbol = "n2", .meaning = "bars over the width of beam 2",
      .value = [](const CombinedFootingRun& run) {
          // The same for beam 2.
          return picked_count<CombinedBarBox::Beam2>(run, run.r.bars.beam2);
      },
      .column = "beam2_bars", .label = "Label12", .accessible_name = "beam 2 bars",
      .text = [](const T& t) { return &t.beam2_bars; }},
    F{.name = "shear", .meaning = "one-way shear check", .value = no_number, .column = "shear", .cell = kVerdict,
      .label = "Label53", .accessible_name = "check of shear",
      .text = [](const T& t) { return &t.shear.text; }},
    F{.name = "punch", .meaning = "punching checks at both columns", .value = no_number, .column = "punching",
      .cell = kVerdict, .label = "Label21", .accessible_name = "check of punch",
      .text = [](const T& t) { return &t.punch.text; }},
    F{.name = "bearing", .meaning = "bearing checks under both columns", .value = no_number, .column = "bearing",
      .cell = kVerdict, .label = "Label28", .accessible_name = "check of bearing",
      .text = [](const T& t) { return &t.bearing.text; }},
    F{.symbol = "As dowel", .meaning = "the larger column's dowel area a failed bearing check asks for",
      .unit = "cm2", .precision = 2,
      .value = [](const CombinedFootingRun& run) -> V {
          // A safe bearing check leaves the dowel cell empty; a failed one shows the larger of the
          // two columns' dowel areas.
          if (run.r.columns.bearing_safe) return std::nullopt;
          return run.r.columns.larger_dowel_area();
      },
      .column = "As_dowel"},
    F{.name = "a1", .symbol = "a1", .meaning = "overhang beyond column 1", .unit = "m", .precision = 3,
      .value = [](const CombinedFootingRun& run) -> V {
          // A footing flush with column 1 has no overhang there, so the cell is empty rather than
          // showing a0.
          return run.r.sizes.flush_with_column1 ? std::nullopt : V(run.r.sizes.a1);
      },
      .column = "a1", .label = "Label67", .accessible_name = "overhang a1 beyond column 1 (m)",
      .text = [](const T& t) { return &t.a1; }},
    F{.name = "a2", .symbol = "a2", .meaning = "overhang beyond column 2", .unit = "m", .precision = 3,
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.a2; }, .column = "a2",
      .label = "Label68", .accessible_name = "overhang a2 beyond column 2 (m)",
      .text = [](const T& t) { return &t.a2; }},
    F{.name = "half_d", .symbol = "d/2", .meaning = "where the shear is checked, from the column face", .unit = "m",
      .value = [](const CombinedFootingRun& run) -> V { return run.r.sizes.half_d; }, .column = "half_d",
      .label = "Label30", .accessible_name = "distance d/2 from column 1 (m)",
      .text = [](const T& t) { return &t.half_depth; }},
    F{.name = "top_bars_mark", .meaning = "top bars in the section", .value = no_number, .label = "Label56",
      .accessible_name = "top bars in the section",
      .text = [](const T& t) { return &t.top_bars_mark; }},
    F{.name = "bottom_bars_mark", .meaning = "bottom bars in the section", .value = no_number, .label = "Label63",
      .accessible_name = "bottom bars in the section",
      .text = [](const T& t) { return &t.bottom_bars_mark; }},
    F{.name = "beam1_bars_mark", .meaning = "beam 1 bars in the section", .value = no_number, .label = "Label31",
      .accessible_name = "beam 1 bars in the section",
      .text = [](const T& t) { return &t.beam1_bars_mark; }},
    F{.name = "beam2_bars_mark", .meaning = "beam 2 bars in the section", .value = no_number, .label = "Label29",
      .accessible_name = "beam 2 bars in the section",
      .text = [](const T& t) { return &t.beam2_bars_mark; }},
    F{.name = "transverse_bars_mark", .meaning = "transverse bars in the section", .value = no_number,
      .label = "Label37", .accessible_name = "transverse bars in the section",
      .text = [](const T& t) { return &t.transverse_bars_mark; }},
    F{.name = "pc_volume", .symbol = "V pc", .meaning = "volume of plain concrete", .unit = "m3", .precision = 3,
      .value = [](const CombinedFootingRun& run) {
          // The plain-concrete volume, empty without quantities.
          return quantity(run, [](const CombinedQuantities& q) { return q.pc; });
      },
      .column = "pc_volume"},
    F{.name = "rc_volume", .symbol = "V rc", .meaning = "volume of reinforced concrete", .unit = "m3",
      .precision = 3,
      .value = [](const CombinedFootingRun& run) {
          // The reinforced-concrete volume, empty without quantities.
          return quantity(run, [](const CombinedQuantities& q) { return q.rc; });
      },
      .column = "rc_volume"},
    F{.name = "steel_weight", .symbol = "W", .meaning = "weight of the footing's and the beams' steel", .unit = "kg",
      .precision = 2,
      .value = [](const CombinedFootingRun& run) {
          // The steel weight, empty without quantities.
          return quantity(run, [](const CombinedQuantities& q) { return q.steel; });
      },
      .column = "steel_weight"},
    F{.name = "dowels", .meaning = "each column's dowels as bars", .value = no_number, .column = "dowels",
      .cell = ResultCell::Text},
}};

}  // namespace

// Every call returns the same fixed rows of kRows.
ResultTable<CombinedFootingRun> combined_footing_results() { return kRows; }

}  // namespace footing
