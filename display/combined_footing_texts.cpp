/*
 * Turns a combined footing's result into the strings its screen labels, sheet and schedule show.
 * combined_footing_texts formats the whole run once, counting every bar as the first catalogue
 * bar. combined_bar_texts later rewrites just the bars text and mark of one box after the user
 * picks another bar, through combined_bar_choice. The small helpers fix the formats: steel to two
 * decimals, overhangs to three, counts per metre or over a beam's width, and plan sizes left
 * unrounded.
 */
#include "display/combined_footing_texts.h"
#include "display/number_texts.h"

#include <cmath>

#include "core/bars.h"
#include "core/numbers.h"

namespace footing {
namespace {

// The room left after a count for the bar-diameter mark drawn beside it.
constexpr const char* kMarkRoom = "         ";
// A bar pick of the top or bottom bars leaves one blank more.
constexpr const char* kPickedMarkRoom = "          ";

// The label names the check and states its outcome: 'punch' with false gives 'punch stress is
// unsafe' on the Unsafe colour.
CombinedVerdict verdict(bool safe, const char* what) {
    return {std::string(what) + (safe ? " stress is safe" : " stress is unsafe"),
            safe ? CombinedVerdictColour::Safe : CombinedVerdictColour::Unsafe};
}

// A failed bearing names the dowel area the columns need.
CombinedVerdict bearing_verdict(const ColumnChecks& columns) {
    // A failed bearing shows the area larger_dowel_area returns, rounded to two decimals, and
    // Unchanged leaves the label's colour as it was.
    if (columns.bearing_safe) return {"bearing stress is safe", CombinedVerdictColour::Safe};
    return {"As dowel= " + PlainNumber(RoundEven(columns.larger_dowel_area(), 2)), CombinedVerdictColour::Unchanged};
}

std::string steel(double As) { return PlainNumber(RoundEven(As, 2)); }

std::string overhang(double a) { return PlainNumber(RoundEven(a, 3)); }

std::string per_metre(double n) { return PlainNumber(n) + " /m'"; }

std::string over_width(double n, const std::string& width) { return PlainNumber(n) + " / " + width + " m"; }

// Count, blank room, diameter and beam width make one mark: 15 bars of 12 over 0.9 m with
// kMarkRoom give '15         12/ 0.9 m'.
std::string width_mark(double n, const std::string& room, const std::string& diameter, const std::string& width) {
    return PlainNumber(n) + room + diameter + "/ " + width + " m";
}

std::string metre_mark(double n, const std::string& room, const std::string& diameter) {
    return PlainNumber(n) + room + diameter + "/ m";
}

}  // namespace

CombinedFootingTexts combined_footing_texts(const CombinedFootingResult& r) {
    const CombinedFootingSizes& s = r.sizes;
    const CombinedBarCounts& n = r.bars;
    // The default counts are all for catalogue bar 0; its diameter in cm times ten, rounded, is
    // the mm text, so 1.2 cm gives '12'.
    const std::string bar = PlainNumber(std::round(BarCatalogue[0].diameter_cm * 10));
    const std::string width1 = PlainNumber(r.beam1.width);
    const std::string width2 = PlainNumber(r.beam2.width);

    CombinedFootingTexts t;
    t.shear = verdict(r.longitudinal.shear_safe, "shear");
    t.punch = verdict(r.columns.punch_safe, "punch");
    t.bearing = bearing_verdict(r.columns);
    t.top_steel = steel(r.longitudinal.As_top);
    t.top_bar = BarCaption(0);
    t.top_bars = per_metre(n.top);
    t.top_bars_mark = metre_mark(n.top, kMarkRoom, bar);
    t.bottom_steel = steel(r.longitudinal.As_bottom);
    t.bottom_bar = BarCaption(0);
    t.bottom_bars = per_metre(n.bottom);
    t.bottom_bars_mark = metre_mark(n.bottom, kMarkRoom, bar);
    t.beam1_steel = steel(r.beam1.As);
    t.beam1_bar = bar;
    t.beam1_bars = over_width(n.beam1, width1);
    t.beam1_bars_mark = width_mark(n.beam1, kMarkRoom, bar, width1);
    t.beam2_steel = steel(r.beam2.As);
    t.beam2_bar = bar;
    t.beam2_bars = over_width(n.beam2, width2);
    t.beam2_bars_mark = width_mark(n.beam2, kMarkRoom, bar, width2);
    t.transverse_bars_mark = metre_mark(n.transverse, kMarkRoom, bar);
    t.a2 = overhang(s.a2);
    // When the footing ends flush with column 1 there is no overhang to show, so a1 stays empty.
    t.a1 = s.flush_with_column1 ? "" : overhang(s.a1);
    // Plan sizes and widths unrounded: 0.9000000000000001 shows as 0.9.
    t.pc_length = PlainNumber(s.pc_L);
    t.pc_width = PlainNumber(s.pc_B);
    t.pc_thickness = PlainNumber(s.pc_thickness);
    t.rc_length = PlainNumber(s.rc_L);
    t.rc_width = PlainNumber(s.rc_B);
    t.rc_thickness = PlainNumber(s.rc_thickness);
    t.beam1_width = width1;
    t.beam2_width = width2;
    t.half_depth = PlainNumber(s.half_d);
    return t;
}

std::optional<CombinedBarTexts> combined_bar_texts(const CombinedFootingResult& r, CombinedBarBox box, int position) {
    // No choice means the position lies outside the catalogue, and the caller gets nothing to
    // rewrite.
    const std::optional<CombinedBarChoice> choice = combined_bar_choice(r, box, position);
    if (!choice) return std::nullopt;
    const std::string diameter = PlainNumber(choice->diameter);
    switch (box) {
        case CombinedBarBox::Top:
        case CombinedBarBox::Bottom:
            // Top and bottom marks use kPickedMarkRoom, one blank wider than the room the beams'
            // marks use.
            return CombinedBarTexts{per_metre(choice->count), metre_mark(choice->count, kPickedMarkRoom, diameter)};
        case CombinedBarBox::Beam1:
        case CombinedBarBox::Beam2: {
            const std::string width = PlainNumber(box == CombinedBarBox::Beam1 ? r.beam1.width : r.beam2.width);
            return CombinedBarTexts{over_width(choice->count, width),
                                    width_mark(choice->count, kMarkRoom, diameter, width)};
        }
    }
    // Reached only when box holds a value outside the four enumerators.
    return std::nullopt;
}

}  // namespace footing
