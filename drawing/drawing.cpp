/*
 * Supplies each layer's name, pen and colour, and the geometry a renderer or the extent needs from
 * entities. That covers dimension extension lines and ticks, hatch lines clipped to a rectangle or
 * circle, and text boxes from a fixed average glyph width. drawing_extent walks each kind of
 * entity, reusing dimension_lines and text_box, and grows one box from the first point it meets.
 * Nothing here keeps state; dimensions read the Drawing's tick and line_gap.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <cmath>

namespace footing {

const char* layer_name(Layer layer) {
    switch (layer) {
        case Layer::PC: return "PC";
        case Layer::RC: return "RC";
        case Layer::Column: return "COLUMN";
        case Layer::Strap: return "STRAP";
        case Layer::Reinforcement: return "REINFORCEMENT";
        case Layer::Dimensions: return "DIMENSIONS";
        case Layer::Text: return "TEXT";
    }
    // Reached only for a value outside the enum; the text layer's name is the fallback.
    return "TEXT";
}

double layer_pen_mm(Layer layer) {
    switch (layer) {
        case Layer::RC:
        case Layer::Column:
        case Layer::Strap: return 0.45;
        case Layer::Reinforcement: return 0.5;
        case Layer::PC: return 0.3;
        default: return 0.18;
    }
}

unsigned layer_rgb(Layer layer) {
    switch (layer) {
        case Layer::Reinforcement: return 0xB01010;
        case Layer::Dimensions: return 0x104090;
        default: return 0x000000;
    }
}

namespace {

Point along(Point p, double ux, double uy, double s) { return {p.x + ux * s, p.y + uy * s}; }

// While `any` is false the default zero box has not been started, so the first point replaces it;
// otherwise every extent would include the origin.
void include(Box& box, bool& any, double x, double y) {
    if (!any) {
        box = {x, y, x, y};
        any = true;
        return;
    }
    box.x0 = std::min(box.x0, x);
    box.y0 = std::min(box.y0, y);
    box.x1 = std::max(box.x1, x);
    box.y1 = std::max(box.y1, y);
}

void include(Box& box, bool& any, const Box& b) {
    include(box, any, b.x0, b.y0);
    include(box, any, b.x1, b.y1);
}

// Lines of slope `dir` (+1: rising, -1: falling) spaced `step` apart,
// clipped to the hatch's rectangle or circle.
void hatch_family(const Hatch& h, double dir, std::vector<Segment>& out) {
    // A perpendicular spacing between 45-degree lines becomes a horizontal step of spacing·√2, so
    // 0.05 gives about 0.0707. A zero, negative or NaN step draws nothing.
    const double step = h.spacing * std::sqrt(2.0);  // along x between lines of 45 degrees
    if (!(step > 0)) return;
    // Lines y = dir*x + c, with c on a grid so that neighbouring hatches line up.
    const double c_a = h.box.y0 - dir * (dir > 0 ? h.box.x1 : h.box.x0);
    const double c_b = h.box.y1 - dir * (dir > 0 ? h.box.x0 : h.box.x1);
    const double c_lo = std::min(c_a, c_b), c_hi = std::max(c_a, c_b);
    // Lines counted by an integer: far from the origin `c += step` may not
    // move c at all, and the loop would never end.
    const double first = std::ceil(c_lo / step), last = std::floor(c_hi / step);
    // This allows at most 100001 lines. The negated test also rejects NaN bounds.
    if (!(last - first <= 100000)) return;
    const long lines = last >= first ? static_cast<long>(last - first) + 1 : 0;
    for (long k = 0; k < lines; ++k) {
        const double c = (first + static_cast<double>(k)) * step;
        if (h.radius > 0) {
            const double cx = (h.box.x0 + h.box.x1) / 2, cy = (h.box.y0 + h.box.y1) / 2;
            // Distance of the centre from the line dir*x - y + c = 0.
            const double dist = (dir * cx - cy + c) / std::sqrt(2.0);
            const double half = h.radius * h.radius - dist * dist;
            if (half <= 0) continue;
            const double ux = 1 / std::sqrt(2.0), uy = dir / std::sqrt(2.0);
            const Point foot{cx - dist * dir / std::sqrt(2.0), cy + dist / std::sqrt(2.0)};
            const double s = std::sqrt(half);
            out.push_back({along(foot, ux, uy, -s), along(foot, ux, uy, s)});
        } else {
            // x where the line meets y0 and y1, limited to [x0, x1].
            double xa = (h.box.y0 - c) / dir, xb = (h.box.y1 - c) / dir;
            if (xa > xb) std::swap(xa, xb);
            xa = std::max(xa, h.box.x0);
            xb = std::min(xb, h.box.x1);
            // Skips lines that only touch a corner or that fall outside the box once clamped.
            if (xb - xa <= 1e-12) continue;
            out.push_back({{xa, dir * xa + c}, {xb, dir * xb + c}});
        }
    }
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "Ø12" counts 3 though it
// takes 4 bytes.
std::size_t code_points(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::vector<Segment> dimension_lines(const Drawing& drawing, const Dimension& d) {
    std::vector<Segment> out;
    for (const auto& [from, to] : {std::pair{d.from, d.line_from}, std::pair{d.to, d.line_to}}) {
        const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
        // Each extension line starts line_gap from the geometry and runs tick past the dimension
        // line. It is left out when the point lies within the gap.
        if (len <= drawing.line_gap) continue;
        const double ux = dx / len, uy = dy / len;
        out.push_back({along(from, ux, uy, drawing.line_gap), along(to, ux, uy, drawing.tick)});
    }
    out.push_back({d.line_from, d.line_to});
    const double dx = d.line_to.x - d.line_from.x, dy = d.line_to.y - d.line_from.y, len = std::hypot(dx, dy);
    if (len > 0) {
        // Oblique ticks at 45 degrees to the dimension line.
        const double ux = (dx - dy) / len / std::sqrt(2.0), uy = (dy + dx) / len / std::sqrt(2.0);
        for (const Point& p : {d.line_from, d.line_to})
            out.push_back({along(p, ux, uy, -drawing.tick), along(p, ux, uy, drawing.tick)});
    }
    return out;
}

std::vector<Segment> hatch_lines(const Hatch& hatch) {
    std::vector<Segment> out;
    // Solid yields no lines, Diagonal yields rising lines only, and Cross yields both families.
    if (hatch.pattern == HatchPattern::Solid) return out;
    hatch_family(hatch, 1, out);
    if (hatch.pattern == HatchPattern::Cross) hatch_family(hatch, -1, out);
    return out;
}

double text_width(const Text& text) { return 0.62 * text.height * static_cast<double>(code_points(text.text)); }

Box text_box(const Text& t) {
    // For example, "Ø12" at height 0.25 is 0.62 × 0.25 × 3 = 0.465 wide and 0.3 tall.
    const double w = text_width(t), half = 0.6 * t.height;
    const double start = t.align == HAlign::Left ? 0 : t.align == HAlign::Centre ? -w / 2 : -w;
    // At 90° the width runs along y, so the alignment shifts y instead of x.
    if (t.angle == 90) return {t.at.x - half, t.at.y + start, t.at.x + half, t.at.y + start + w};
    return {t.at.x + start, t.at.y - half, t.at.x + start + w, t.at.y + half};
}

// A drawing with no entities returns the default zero box.
Box drawing_extent(const Drawing& d) {
    Box box;
    bool any = false;
    for (const Polyline& p : d.polylines)
        for (const Point& q : p.points) include(box, any, q.x, q.y);
    for (const Circle& c : d.circles)
        include(box, any, {c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius, c.centre.y + c.radius});
    for (const Hatch& h : d.hatches) include(box, any, h.box);
    for (const Dimension& dim : d.dimensions) {
        for (const Segment& s : dimension_lines(d, dim)) {
            include(box, any, s.a.x, s.a.y);
            include(box, any, s.b.x, s.b.y);
        }
        include(box, any, text_box(dim.text));
    }
    for (const BarLine& bar : d.bars) {
        for (const Point& q : bar.points) include(box, any, q.x, q.y);
        for (const Point& q : bar.leader) include(box, any, q.x, q.y);
        for (const Circle& c : bar.dots)
            include(box, any,
                    {c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius, c.centre.y + c.radius});
        // A bar with empty mark text adds no text box.
        if (!bar.mark.text.empty()) include(box, any, text_box(bar.mark));
    }
    for (const Text& t : d.texts) include(box, any, text_box(t));
    return box;
}

}  // namespace footing
