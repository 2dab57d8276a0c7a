/*
 * Turns the screen's input texts into numbers and runs the combined-footing steps in order: input
 * checks, plan sizes, the longitudinal design, the column checks, then the beam under column 1 and
 * the beam under column 2. The first failing step ends the run with a message, cleared result
 * texts and hidden dimension labels. A depth failure also proposes a thicker footing. A completed
 * run writes the result texts, colours and sketch layout, and stores its steel areas and beam
 * widths in the caller's state. bar_choice_texts later recounts bars from that stored state, so it
 * depends on a run having completed first.
 */
#include "core/combined_run.h"

#include <cmath>

#include "core/bars.h"
#include "core/inputs.h"
#include "core/numbers.h"

namespace footing {
namespace {

// These pad the sketch labels between the bar count and the diameter. The per-metre bar choice
// texts use ten blanks; every other sketch text uses nine.
constexpr const char* kNineBlanks = "         ";
constexpr const char* kTenBlanks = "          ";

// The braces fill CombinedFootingInput by position, so this order must match its field order: the
// thickness text goes to tRC and q_all to qall.
CombinedFootingInput read_combined_input(const CombinedInputTexts& t) {
    return {read_number(t.P1),      read_number(t.t1),        read_number(t.b1),
            read_number(t.P2),      read_number(t.t2),        read_number(t.b2),
            read_number(t.fy),      read_number(t.q_all),     read_number(t.fcu),
            read_number(t.spacing), read_number(t.thickness), read_number(t.pc_extension),
            read_number(t.ex),      read_number(t.cover)};
}

// Puts back the captions of the steel and check labels and blanks every listed result label. Every
// stop uses it, and so does a bar choice made without a valid design.
std::vector<TextWrite> reset_texts() {
    std::vector<TextWrite> texts{
        {"Label47", "As"},
        {"Label48", "bars/m'"},
        {"Label50", "As"},
        {"Label51", "bars/m'"},
        {"Label53", "check of shear"},
        {"Label21", "check of punch"},
        {"Label28", "check of bearing"},
    };
    for (const char* label : {"Label20", "Label23", "Label25", "Label26", "Label27", "Label24", "Label30",
                              "Label32", "Label17", "Label43", "Label12", "Label16", "Label44", "Label42",
                              "Label29", "Label63", "Label31", "Label37", "Label56", "Label68", "Label67"})
        texts.push_back({label, ""});
    return texts;
}

// The dimension labels that only a completed run shows.
std::vector<VisibilityWrite> dimension_visibilities(bool visible) {
    std::vector<VisibilityWrite> writes;
    for (const char* label : {"Label60", "Label61", "Label92", "Label93", "Label59", "Label62"})
        writes.push_back({label, visible});
    return writes;
}

// Any stop kind other than PcExtension or DepthUnsafe, including InputError, gets the input-data
// error message.
CombinedDesignOutcome stopped(CombinedStop stop) {
    CombinedDesignOutcome outcome;
    outcome.stop = stop;
    outcome.texts = reset_texts();
    outcome.visibilities = dimension_visibilities(false);
    switch (stop) {
        case CombinedStop::PcExtension:
            outcome.message = ScreenMessage{kPcExtensionPrompt, kPcExtensionTitle, MessageIcon::Information};
            break;
        case CombinedStop::DepthUnsafe:
            outcome.message = ScreenMessage{kDepthUnsafePrompt, "error", MessageIcon::Critical};
            break;
        default:
            outcome.message = ScreenMessage{kInputDataError, "error", MessageIcon::Critical};
            break;
    }
    return outcome;
}

// Proposes a new thickness in Text14: the thickness text read again plus 5 cm, so 50 becomes 55.
CombinedDesignOutcome depth_unsafe(const CombinedInputTexts& texts) {
    CombinedDesignOutcome outcome = stopped(CombinedStop::DepthUnsafe);
    outcome.correction = InputCorrection{"Text14", PlainNumber(read_number(texts.thickness) + 5)};
    return outcome;
}

// `position` indexes BarCatalogue; the bar area comes from that entry's diameter in cm.
double bars_of(double As, int position) {
    return bars_per_metre(As, bar_area(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm));
}

// A count the screen can show as a whole number. The 12 mm bar gives the
// largest count, so a run that passes with it passes every bar choice.
bool count_fits(double As) {
    return bar_count_in_range(bars_of(As, 0));
}

// A beam whose strip or moment is not positive has no depth coefficient.
bool beam_in_domain(const TransverseBeam& beam) {
    // A NaN width or moment also fails here, because a NaN never compares greater than 0.
    return all_finite({beam.width, beam.pressure, beam.cantilever, beam.M}) && beam.width > 0 && beam.M > 0;
}

// Converts cm to mm and rounds, so 1.2 cm becomes the text 12.
std::string diameter_text(int position) {
    return PlainNumber(std::round(BarCatalogue.at(static_cast<std::size_t>(position)).diameter_cm * 10));
}

// For example, verdict(false, "punch") gives "punch stress is unsafe".
std::string verdict(bool safe, const char* what) {
    return std::string(what) + (safe ? " stress is safe" : " stress is unsafe");
}

Rgb verdict_colour(bool safe) { return safe ? kVerdictSafe : kVerdictUnsafe; }

// Holds references only, so it must not outlive the locals of run_combined_design it is built
// from.
struct CompletedDesign {
    const CombinedFootingInput& in;
    const CombinedFootingSizes& sizes;
    const LongitudinalDesign& lon;
    const ColumnChecks& columns;
    const TransverseBeam& beam1;
    const TransverseBeam& beam2;
};

// The counts use catalogue position 0, and the combos are reset to match. Bearing shows the dowel
// area, rounded to 2 places, only when it fails. half_depth is d/200 in m, so d = 45 cm gives
// 0.225. Label67 stays empty when the RC is flush with column 1.
std::vector<TextWrite> result_texts(const CompletedDesign& r) {
    const std::string n_top = PlainNumber(bars_of(r.lon.As_top, 0));
    const std::string n_bottom = PlainNumber(bars_of(r.lon.As_bottom, 0));
    const std::string n_beam1 = PlainNumber(bars_of(r.beam1.As, 0));
    const std::string n_beam2 = PlainNumber(bars_of(r.beam2.As, 0));
    const std::string n_transverse = PlainNumber(bars_of(r.lon.As_transverse, 0));
    const std::string width1 = PlainNumber(r.beam1.width);
    const std::string width2 = PlainNumber(r.beam2.width);
    const std::string half_depth = PlainNumber(r.sizes.d / 200);
    const std::string bearing = r.columns.bearing_safe
                                    ? "bearing stress is safe"
                                    : "As dowel= " + PlainNumber(RoundEven(r.columns.dowel_area, 2));
    return {
        {"Label53", verdict(r.lon.shear_safe, "shear")},
        {"Label21", verdict(r.columns.punch_safe, "punch")},
        {"Label28", bearing},
        {"Label47", PlainNumber(RoundEven(r.lon.As_top, 2))},
        {"Combo1", BarCatalogue[0].text},
        {"Label48", n_top + " /m'"},
        {"Label56", n_top + kNineBlanks + "12/ m"},
        {"Label50", PlainNumber(RoundEven(r.lon.As_bottom, 2))},
        {"Combo2", BarCatalogue[0].text},
        {"Label51", n_bottom + " /m'"},
        {"Label63", n_bottom + kNineBlanks + "12/ m"},
        {"Label44", PlainNumber(RoundEven(r.beam1.As, 2))},
        {"Combo3", "12"},
        {"Label42", n_beam1 + " / " + width1 + " m"},
        {"Label31", n_beam1 + kNineBlanks + "12/ " + width1 + " m"},
        {"Label16", PlainNumber(RoundEven(r.beam2.As, 2))},
        {"Combo4", "12"},
        {"Label12", n_beam2 + " / " + width2 + " m"},
        {"Label29", n_beam2 + kNineBlanks + "12/ " + width2 + " m"},
        {"Label37", n_transverse + kNineBlanks + "12/ m"},
        {"Label68", PlainNumber(RoundEven(r.sizes.a2, 3))},
        {"Label67", r.sizes.a1 == 0 ? "" : PlainNumber(RoundEven(r.sizes.a1, 3))},
        {"Label20", PlainNumber(r.sizes.pc_L)},
        {"Label23", PlainNumber(r.sizes.pc_B)},
        {"Label25", PlainNumber(r.sizes.rc_L)},
        {"Label26", PlainNumber(r.sizes.rc_B)},
        {"Label27", PlainNumber(r.in.thickness / 100)},
        {"Label24", PlainNumber(r.in.pc_extension / 100)},
        {"Label61", PlainNumber(r.sizes.pc_L)},
        {"Label60", PlainNumber(r.sizes.rc_L)},
        {"Label93", PlainNumber(r.sizes.pc_B)},
        {"Label92", PlainNumber(r.sizes.rc_B)},
        {"Label43", width1},
        {"Label30", half_depth},
        {"Label32", half_depth},
        {"Label59", width1},
        {"Label62", width2},
        {"Label17", width2},
    };
}

std::vector<ColourWrite> result_colours(const LongitudinalDesign& lon, const ColumnChecks& columns) {
    std::vector<ColourWrite> colours{
        {"Label53", verdict_colour(lon.shear_safe)},
        {"Label21", verdict_colour(columns.punch_safe)},
    };
    // A failed bearing shows the dowel area and keeps whatever colour the label had.
    if (columns.bearing_safe) colours.push_back({"Label28", kVerdictSafe});
    return colours;
}

}  // namespace

CombinedDesignOutcome run_combined_design(const CombinedInputTexts& texts, CombinedDesignState& state) {
    const CombinedFootingInput in = read_combined_input(texts);
    // The flag is cleared before any check, so a stopped run makes later bar choices reset instead
    // of reusing the previous run's areas.
    state.DesignValid = false;
    if (!check_combined_inputs(in)) return stopped(CombinedStop::InputError);
    if (!check_pc_extension(in.ex, in.pc_extension)) {
        CombinedDesignOutcome outcome = stopped(CombinedStop::PcExtension);
        // An ex of 0 lets the PC project anywhere, so writing 0 into Text17 lets the next run pass
        // this check.
        outcome.correction = InputCorrection{"Text17", "0"};
        return outcome;
    }

    const CombinedFootingSizes sizes = size_combined_footing(in);
    // A plan whose sizes cannot be designed from is reported as an input error, not as a depth
    // problem.
    if (!combined_sizes_in_domain(sizes)) return stopped(CombinedStop::InputError);

    const LongitudinalDesign lon = design_longitudinal(in, sizes);
    // Zero shear too near column 1 leaves no hogging moment to design for.
    if (!(lon.M_top > 0) || !std::isfinite(lon.M_top)) return stopped(CombinedStop::InputError);
    // Inadequate top steel means the section is too shallow. The run stops before the remaining
    // steel values are checked, since they are not meaningful in that case.
    if (!lon.top.adequate) return depth_unsafe(texts);
    if (!all_finite({lon.As_top, lon.As_bottom, lon.shear_stress, lon.As_transverse}))
        return stopped(CombinedStop::InputError);

    // Only non-finite values stop the run here. Unsafe punching or bearing carry on as results
    // shown in the verdict labels.
    const ColumnChecks columns = check_columns(in, sizes);
    if (!all_finite({columns.qp1, columns.qp2, columns.qpcu1, columns.qpcu2, columns.fb1, columns.fb2,
                     columns.fbu1, columns.fbu2, columns.dowel_area}))
        return stopped(CombinedStop::InputError);

    // Column 1's beam uses overhang a1, and column 2's beam uses a2.
    const TransverseBeam beam1 =
        design_transverse_beam(in.P1, in.t1, in.b1, sizes.a1, sizes.rc_B, sizes.d, in.fcu, in.fy);
    if (!beam_in_domain(beam1)) return stopped(CombinedStop::InputError);
    if (!beam1.section.adequate) return depth_unsafe(texts);

    const TransverseBeam beam2 =
        design_transverse_beam(in.P2, in.t2, in.b2, sizes.a2, sizes.rc_B, sizes.d, in.fcu, in.fy);
    if (!beam_in_domain(beam2)) return stopped(CombinedStop::InputError);
    if (!beam2.section.adequate) return depth_unsafe(texts);

    // The 12 mm bar gives the largest count, so checking each area with it covers every later bar
    // choice.
    for (double As : {lon.As_top, lon.As_bottom, beam1.As, beam2.As, lon.As_transverse})
        if (!count_fits(As)) return stopped(CombinedStop::InputError);

    // The state is written only after every check has passed. It holds exactly what
    // bar_choice_texts needs to recount the top, bottom and beam bars.
    state.DesignValid = true;
    state.As_top = lon.As_top;
    state.As_bottom = lon.As_bottom;
    state.beam1_As = beam1.As;
    state.beam1_width = beam1.width;
    state.beam2_As = beam2.As;
    state.beam2_width = beam2.width;

    CombinedDesignOutcome outcome;
    outcome.completed = true;
    outcome.texts = result_texts({in, sizes, lon, columns, beam1, beam2});
    outcome.colours = result_colours(lon, columns);
    outcome.visibilities = dimension_visibilities(true);
    // When a1 is 0 the RC ends at column 1's outer face, and the sketch switches to the Edge
    // layout.
    outcome.sketch = sizes.a1 == 0 ? SketchLayout::Edge : SketchLayout::Overhang;
    return outcome;
}

// Without a valid design this returns the reset texts. A position outside the catalogue returns no
// writes at all, so the screen keeps what it shows. Transverse steel has no box and is never
// recounted here.
std::vector<TextWrite> bar_choice_texts(CombinedBarBox box, int position, const CombinedDesignState& state) {
    if (!state.DesignValid) return reset_texts();
    // The range check comes before diameter_text and bars_of index the catalogue with this
    // position.
    if (position < 0 || position >= static_cast<int>(BarCatalogue.size())) return {};
    const std::string D = diameter_text(position);
    const auto per_metre = [&](double As, const char* count_label, const char* sketch_label) {
        const std::string n = PlainNumber(bars_of(As, position));
        return std::vector<TextWrite>{{count_label, n + " /m'"}, {sketch_label, n + kTenBlanks + D + "/ m"}};
    };
    const auto over_beam = [&](double As, double width, const char* count_label, const char* sketch_label) {
        const std::string n = PlainNumber(bars_of(As, position));
        const std::string w = PlainNumber(width);
        return std::vector<TextWrite>{{count_label, n + " / " + w + " m"},
                                      {sketch_label, n + kNineBlanks + D + "/ " + w + " m"}};
    };
    switch (box) {
        case CombinedBarBox::Top: return per_metre(state.As_top, "Label48", "Label56");
        case CombinedBarBox::Bottom: return per_metre(state.As_bottom, "Label51", "Label63");
        case CombinedBarBox::Beam1: return over_beam(state.beam1_As, state.beam1_width, "Label42", "Label31");
        case CombinedBarBox::Beam2: return over_beam(state.beam2_As, state.beam2_width, "Label12", "Label29");
    }
    // Reached only for a box value outside the four enumerators; nothing is written.
    return {};
}

}  // namespace footing
