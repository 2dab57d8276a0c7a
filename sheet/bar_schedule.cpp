/*
 * Turns a run's bar list into the bar bending schedule section, and supplies the naming, shape,
 * cut-length and weight helpers that give each bar its text. add_bar_schedule starts a new page
 * and writes one step row per bar list row. It then adds a weight line per diameter for the
 * weighed rows, the list's own steel weight, and a separate dowel total when there is one. Rows
 * not weighed are flagged on their line and summed apart, so the total stays the list's
 * steel_weight().
 */
#include "sheet/bar_schedule.h"

#include <cmath>

#include "core/bars.h"
#include "sheet/sheet_text.h"

namespace footing {
namespace {

// Every enum value has its name; a value outside the enum falls through to an empty string.
std::string member_name(BarMember member) {
    switch (member) {
        case BarMember::Footing: return "footing";
        case BarMember::Footing1: return "footing 1";
        case BarMember::Footing2: return "footing 2";
        case BarMember::StrapBeam: return "strap beam";
        case BarMember::Beam1: return "beam under column 1";
        case BarMember::Beam2: return "beam under column 2";
        case BarMember::Column1: return "column 1";
        case BarMember::Column2: return "column 2";
    }
    return {};
}

// Bar layers as a detailer says them; dowels are the Vertical layer. A value outside the enum
// gives an empty string.
std::string layer_name(BarLayer layer) {
    switch (layer) {
        case BarLayer::AlongL: return "along L";
        case BarLayer::AlongB: return "along B";
        case BarLayer::Top: return "top";
        case BarLayer::Bottom: return "bottom";
        case BarLayer::Transverse: return "transverse";
        case BarLayer::Vertical: return "dowels";
    }
    return {};
}

std::string diameter_text(double diameter) { return "Ø" + ShortNumber(diameter); }

}  // namespace

std::string bar_mark_letter(int mark) {
    std::string letters;
    // Letters with no zero digit, built from the right: 1 is "a", 26 is "z", 27 is "aa" and 28 is
    // "ab". A mark of 0 or less gives an empty string.
    for (int n = mark; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
    return letters;
}

std::string bar_member_text(const BarRow& row) { return member_name(row.member) + ", " + layer_name(row.layer); }

std::string bar_shape_text(const BarRow& row) {
    switch (row.shape) {
        case BarShape::Straight: return "straight";
        case BarShape::LegsUp: return "straight, end legs " + FixedNumber(row.leg, 3) + " m";
        case BarShape::Dowel:
            // The leg is the length below; the rest of the cut length is above. For example, cut
            // 1.000 and leg 0.400 give 0.600 m up.
            return "dowel, " + FixedNumber(row.leg, 3) + " m down, " + FixedNumber(row.cut_length - row.leg, 3) + " m up";
    }
    return {};
}

// Rounds to the nearest 1/200 m, not up: 1.2374 m becomes 247 × 0.005 = 1.235 m.
double bar_cut_length(const BarRow& row) { return std::round(row.cut_length * 200) / 200; }

// The diameter goes from mm to cm for bar_area; one bar over one metre gives the weight per metre.
double bar_unit_weight(const BarRow& row) { return bars_weight(1, bar_area(row.diameter / 10), 1); }

// Only weighed rows count. The map keeps diameters in ascending order, so the per-diameter lines
// print smallest first.
std::map<double, double> steel_weight_by_diameter(const BarList& list) {
    std::map<double, double> weights;
    for (const BarRow& row : list.rows)
        if (row.weighed) weights[row.diameter] += row.weight;
    return weights;
}

void add_bar_schedule(Sheet& sheet, const BarList& list) {
    SheetSection& s = sheet.section("Bar bending schedule",
                                    "cut lengths in m to 5 mm; weights at 7850 kg/m³; dowels listed, not in the "
                                    "steel weight");
    s.starts_page();
    // Sums the weights of rows kept out of the steel weight, printed after the total only when
    // above zero.
    double dowels = 0;
    for (const BarRow& row : list.rows) {
        const double cut = bar_cut_length(row);
        // The total length uses the rounded cut length, but the weight shown is row.weight as the
        // list holds it, not recomputed here.
        SheetRow& line = s.step(bar_mark_letter(row.mark) + ": " + bar_member_text(row),
                                diameter_text(row.diameter) + ", " + bar_shape_text(row),
                                fill("{} × {} m = {} m; {} kg/m",
                                     {ShortNumber(row.count), FixedNumber(cut, 3), FixedNumber(row.count * cut, 2),
                                      FixedNumber(bar_unit_weight(row), 3)}),
                                row.weight, "kg", 2);
        if (!row.weighed) {
            line.noted("not in the steel weight");
            dowels += row.weight;
        }
    }
    for (const auto& [diameter, weight] : steel_weight_by_diameter(list))
        s.item("weight of the " + diameter_text(diameter) + " bars", weight, "kg", 2);
    // The total is the list's own steel weight, so it matches what the run reports elsewhere.
    s.item("steel weight", list.steel_weight(), "kg", 2);
    if (dowels > 0) s.item("dowels, besides the steel weight", dowels, "kg", 2);
}

}  // namespace footing
