/*
 * Shared helpers that draw into a Sketch for the footing drawings: level marks whose texts stack
 * when levels crowd, level labels, a column stub, a column's starter bars with a labelled leader,
 * and a row of cut-bar dots. Positions are model metres, and offsets go through s.mm. draw_levels
 * relies on its marks coming in rising order.
 */
#include "drawing/drawing_parts.h"

#include <algorithm>
#include <cstdio>

#include "core/numbers.h"
#include "display/dowel_texts.h"
#include "display/number_texts.h"

namespace footing {

void draw_levels(Sketch& s, double x, const std::vector<std::pair<double, std::string>>& marks) {
    // Each text level with its line when there is room; levels closer than
    // a text's height get their texts stacked upwards with a leader.
    double last = -1e300;
    for (const auto& [y, text] : marks) {
        const double h = s.mm(1.8);
        s.drawing().polylines.push_back(
            {Layer::Text, {{x, y}, {x - h * 0.6, y + h}, {x + h * 0.6, y + h}}, true, LineStyle::Solid});
        s.line(Layer::Text, {{x - s.mm(1.5), y}, {x + s.mm(8), y}});
        // A text is lifted to at least s.mm(3.5) above the previous one and gets a slanted leader
        // from the line's end. A mark lower than the one before is also pushed up, so the marks
        // must rise.
        const double ty = std::max(y, last + s.mm(3.5));
        if (ty != y) s.line(Layer::Text, {{x + s.mm(8), y}, {x + s.mm(9.5), ty}});
        s.text(Layer::Text, {x + s.mm(10), ty}, text);
        last = ty;
    }
}

std::string level_text(double metres, const char* what) {
    // Levels to the centimetre, as a level is written on a drawing.
    char level[64];
    std::snprintf(level, sizeof level, "+%.2f", metres);
    // 1.2 gives "+1.20 top of RC". A level of zero or below reads "±0.00", so the foundation level
    // prints without a sign.
    return (metres > 0 ? std::string(level) : std::string("±0.00")) + " " + what;
}

void starter_bars(Sketch& s, const DowelBars& dowels, double x0, double x1, double y_mesh, double y_rc_top,
                  double y_stub, double cover) {
    // diameter is in mm, so /2000 gives half the bar in m: a 16 mm bar sits 0.008 m inside the
    // cover line.
    const double inset = cover + dowels.diameter / 2000;
    // above_footing is in cm. The bar stops at the lap or just past the stub's top, whichever is
    // lower.
    const double y_top = std::min(y_rc_top + dowels.above_footing / 100, y_stub + s.mm(2));
    for (double x : {x0 + inset, x1 - inset}) {
        BarLine dowel;
        dowel.points = {{x, y_mesh}, {x, y_top}};
        s.bar(dowel);
    }
    BarLine label;
    const double y_label = y_rc_top + s.mm(4);
    label.leader = {{x0 + inset, y_label}, {x0 - s.mm(4), y_label + s.mm(6)}};
    label.mark = s.mark({x0 - s.mm(4), y_label + s.mm(6.5)},
                        dowel_bars_text(dowels) + " dowels, lap " + PlainNumber(RoundEven(dowels.above_footing, 0)) + " cm",
                        HAlign::Right);
    s.clear_of_texts(label.mark);
    s.bar(label);
}

void column_stub(Sketch& s, double x0, double x1, double y_base, double y_top) {
    s.line(Layer::Column, {{x0, y_top}, {x0, y_base}});
    s.line(Layer::Column, {{x1, y_base}, {x1, y_top}});
    s.break_line(Layer::Column, x0, x1, y_top);
}

std::vector<Circle> cut_bars(double x0, double x1, double y, double n, double radius) {
    std::vector<Circle> dots;
    // NaN fails !(n >= 1), and a fractional n is truncated: 5.7 draws 5 dots. Centres sit
    // mid-cell, so x0 = 0, x1 = 1, n = 4 gives 0.125, 0.375, 0.625 and 0.875.
    if (!(n >= 1) || n > 400 || !(x1 > x0)) return dots;  // past 400 a row reads as a line
    const int count = static_cast<int>(n);
    for (int i = 0; i < count; ++i)
        dots.push_back({Layer::Reinforcement, {x0 + (i + 0.5) * (x1 - x0) / count, y}, radius, true});
    return dots;
}

}  // namespace footing
