#include "drawing/sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/bar_fit.h"
#include "core/bars.h"
#include "core/numbers.h"
#include "display/number_texts.h"

namespace footing {

namespace {

// The A4 page's drawing area (mm) the scales are chosen for: 210 x 297
// less margins, and the band of the scale bar under the drawing.
constexpr double kPaperWidth = 170;
constexpr double kPaperHeight = 235;

// The usual scales 1:10 .. 1:7500000.
int next_scale(int n) {
    static constexpr int kSteps[] = {10, 20, 25, 50, 75};
    for (int decade = 1; decade <= 100000; decade *= 10)
        for (int step : kSteps)
            if (step * decade > n) return step * decade;
    return 0;
}

}  // namespace

int choose_scale(double width, double height, double annotation_width_mm, double annotation_height_mm) {
    for (int n = 10; n > 0; n = next_scale(n))
        if (width * 1000 / n + annotation_width_mm <= kPaperWidth &&
            height * 1000 / n + annotation_height_mm <= kPaperHeight)
            return n;
    return 7500000;
}

Drawing fitted_drawing(const std::function<Drawing(int scale)>& build) {
    Drawing d = build(0);
    for (int n = next_scale(d.scale); n > 0; n = next_scale(n)) {
        if (d.empty() || (d.frame.width() * 1000 / d.scale <= kPaperWidth &&
                          d.frame.height() * 1000 / d.scale <= kPaperHeight))
            break;
        d = build(n);
    }
    return d;
}

std::string metres_text(double metres) { return PlainNumber(RoundEven(metres, 3)); }

std::string bar_text(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= BarCatalogue.size()) return "Ø";
    return "Ø" + PlainNumber(BarCatalogue[static_cast<std::size_t>(position)].diameter_cm * 10);
}

std::string spaced_bar_text(int position, double per_metre) {
    if (!(per_metre >= 1) || !std::isfinite(per_metre)) return bar_text(position);
    // The pitch a detailer sets out, as the sheet's bar rows state it.
    const std::size_t bar = static_cast<std::size_t>(std::clamp<int>(position, 0, int(BarCatalogue.size()) - 1));
    const double diameter = BarCatalogue[bar].diameter_cm * 10;
    return bar_text(position) + " @ " + PlainNumber(std::nearbyint(slab_bar_spacing(per_metre, 1, diameter).pitch));
}

Sketch::Sketch(int scale) : scale_(scale) {
    d_.scale = scale;
    d_.tick = mm(1.2);
    d_.line_gap = mm(1);
}

void Sketch::rect(Layer layer, Box b, LineStyle style) {
    d_.polylines.push_back({layer, {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}}, true, style});
}

void Sketch::line(Layer layer, std::vector<Point> points, LineStyle style) {
    d_.polylines.push_back({layer, std::move(points), false, style});
}

void Sketch::hatch(Layer layer, Box box, HatchPattern pattern) {
    d_.hatches.push_back({layer, box, 0, pattern, mm(pattern == HatchPattern::Cross ? 3 : 2)});
}

void Sketch::hatch_circle(Layer layer, Point c, double radius, HatchPattern pattern) {
    d_.hatches.push_back(
        {layer, {c.x - radius, c.y - radius, c.x + radius, c.y + radius}, radius, pattern, mm(1)});
}

void Sketch::circle(Layer layer, Point centre, double radius, bool filled) {
    d_.circles.push_back({layer, centre, radius, filled});
}

Text& Sketch::text(Layer layer, Point at, const std::string& s, HAlign align, double size_mm, double angle) {
    d_.texts.push_back({layer, at, s, mm(size_mm), align, angle});
    return d_.texts.back();
}

Text Sketch::mark(Point at, const std::string& s, HAlign align, double angle) const {
    return {Layer::Reinforcement, at, s, mm(2.5), align, angle};
}

void Sketch::dim_h(double x0, double x1, double y_from0, double y_from1, double y_line, bool below) {
    Dimension d;
    d.from = {x0, y_from0};
    d.to = {x1, y_from1};
    d.line_from = {x0, y_line};
    d.line_to = {x1, y_line};
    d.value = x1 - x0;
    d.text = {Layer::Dimensions, {(x0 + x1) / 2, y_line + (below ? -mm(2.4) : mm(2.4))}, metres_text(d.value),
              mm(2.5), HAlign::Centre, 0};
    // Too short for its text: the text stands beyond the left end, or the
    // right one when a text is already there (the chain's previous one).
    if (text_width(d.text) + mm(1.5) > x1 - x0) {
        const double y = y_line + (below ? -mm(2.4) : mm(2.4));
        d.text.at = {x0 - mm(1.5), y};
        d.text.align = HAlign::Right;
        if (!clear(d.text)) {
            d.text.at = {x1 + mm(1.5), y};
            d.text.align = HAlign::Left;
        }
        clear_of_texts(d.text);
    }
    d_.dimensions.push_back(d);
}

void Sketch::dim_v(double y0, double y1, double x_from0, double x_from1, double x_line, bool right) {
    Dimension d;
    d.from = {x_from0, y0};
    d.to = {x_from1, y1};
    d.line_from = {x_line, y0};
    d.line_to = {x_line, y1};
    d.value = y1 - y0;
    d.text = {Layer::Dimensions, {x_line + (right ? mm(2.4) : -mm(2.4)), (y0 + y1) / 2}, metres_text(d.value),
              mm(2.5), HAlign::Centre, 90};
    // Too short for its text: the text stands level, beside the line.
    if (text_width(d.text) + mm(1.5) > y1 - y0) {
        d.text.angle = 0;
        d.text.at = {x_line + (right ? mm(1.5) : -mm(1.5)), (y0 + y1) / 2};
        d.text.align = right ? HAlign::Left : HAlign::Right;
        clear_of_texts(d.text);
    }
    d_.dimensions.push_back(d);
}

namespace {

bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

}  // namespace

std::vector<Box> Sketch::text_boxes() const {
    std::vector<Box> taken;
    for (const Text& other : d_.texts) taken.push_back(text_box(other));
    for (const Dimension& dim : d_.dimensions) taken.push_back(text_box(dim.text));
    for (const BarLine& bar : d_.bars)
        if (!bar.mark.text.empty()) taken.push_back(text_box(bar.mark));
    return taken;
}

bool Sketch::clear(const Text& t) const {
    const std::vector<Box> taken = text_boxes();
    const Box box = text_box(t);
    return std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return overlap(box, b); });
}

void Sketch::clear_of_texts(Text& t) const {
    const std::vector<Box> taken = text_boxes();
    const Point at = t.at;
    for (int step : {0, 1, -1, 2, -2, 3, -3}) {
        t.at = t.angle == 90 ? Point{at.x + step * mm(3), at.y} : Point{at.x, at.y + step * mm(3)};
        const Box box = text_box(t);
        if (std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return overlap(box, b); })) return;
    }
    t.at = at;
}

void Sketch::break_line(Layer layer, double x0, double x1, double y) {
    const double mid = (x0 + x1) / 2, z = mm(1.2);
    line(layer, {{x0 - mm(1.5), y}, {mid - z, y}, {mid - z / 2, y + 2 * z}, {mid + z / 2, y - 2 * z},
                 {mid + z, y}, {x1 + mm(1.5), y}});
}

namespace {

// Where a label is first tried again when it would cover one placed before
// it: a line pitch across its reading direction, alternately either side,
// nearest first; far enough out every label finds a free place.
constexpr int kLabelTries = 400;

// A label's box with the room of a space at both ends of its line: two
// labels on one line closer than that read as one ("-1.051.9").
Box footprint(const Text& t) {
    const Box b = text_box(t);
    const double room = 0.2 * t.height;
    return t.angle == 90 ? Box{b.x0, b.y0 - room, b.x1, b.y1 + room} : Box{b.x0 - room, b.y0, b.x1 + room, b.y1};
}

Point shifted(const Text& t, int step) {
    const double pitch = 1.2 * t.height * step;
    return t.angle == 90 ? Point{t.at.x + pitch, t.at.y} : Point{t.at.x, t.at.y + pitch};
}

// The leader from the place a label left to the side of its new box that
// faces it, both through the box's middle.
std::vector<Point> leader_between(const Box& from, const Box& to, bool across_x) {
    if (across_x) {
        const double y = (from.y0 + from.y1) / 2;
        return to.x0 > from.x1 ? std::vector<Point>{{from.x1, y}, {to.x0, y}}
                               : std::vector<Point>{{from.x0, y}, {to.x1, y}};
    }
    const double x = (from.x0 + from.x1) / 2;
    return to.y0 > from.y1 ? std::vector<Point>{{x, from.y1}, {x, to.y0}} : std::vector<Point>{{x, from.y0}, {x, to.y1}};
}

}  // namespace

void Sketch::place_labels() {
    std::vector<Box> placed;
    const auto free = [&](const Box& box) {
        return std::none_of(placed.begin(), placed.end(), [&](const Box& b) { return overlap(box, b); });
    };
    // Moves `t` clear of the labels placed so far; returns the leader to its
    // old place, empty when it stayed.
    const auto place = [&](Text& t) {
        const Box home = text_box(t);
        std::vector<Point> leader;
        for (int i = 1; !free(footprint(t)) && i <= 2 * kLabelTries; ++i) {
            const int step = i % 2 ? (i + 1) / 2 : -(i / 2);
            const Point at = t.at;
            t.at = shifted(t, step);
            if (free(footprint(t))) {
                leader = leader_between(home, text_box(t), t.angle == 90);
                break;
            }
            t.at = at;
        }
        placed.push_back(footprint(t));
        return leader;
    };
    for (Text& t : d_.texts) {
        std::vector<Point> leader = place(t);
        if (!leader.empty()) line(t.layer, std::move(leader));
    }
    for (Dimension& dim : d_.dimensions) {
        std::vector<Point> leader = place(dim.text);
        if (!leader.empty()) line(Layer::Dimensions, std::move(leader));
    }
    for (BarLine& bar : d_.bars) {
        if (bar.mark.text.empty()) continue;
        const Point home = bar.mark.at;
        std::vector<Point> leader = place(bar.mark);
        if (leader.empty()) continue;
        if (bar.leader.size() < 2) {
            bar.leader = std::move(leader);
            continue;
        }
        // The bar's own leader runs from the bar to the mark: all but its
        // start on the bar follow the mark.
        const double dx = bar.mark.at.x - home.x, dy = bar.mark.at.y - home.y;
        for (std::size_t i = 1; i < bar.leader.size(); ++i) bar.leader[i] = {bar.leader[i].x + dx, bar.leader[i].y + dy};
    }
}

Drawing Sketch::finish() {
    place_labels();
    const Box e = drawing_extent(d_);
    const double m = mm(4);
    d_.frame = {e.x0 - m, e.y0 - m, e.x1 + m, e.y1 + m};
    return std::move(d_);
}

}  // namespace footing
