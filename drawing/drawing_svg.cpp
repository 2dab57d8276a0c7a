/*
 * Turns a Drawing into one SVG string in paper millimetres. SvgWriter maps model metres through
 * the drawing's frame and scale, flipping y so model up stays up on paper, and appends elements to
 * its buffer. Elements go in a fixed order, hatches first, then polylines, circles, bars,
 * dimensions and texts, so later ones paint over earlier ones. drawing_svg rejects an empty
 * drawing or a non-positive scale before the writer divides by it.
 */
#include <cstdio>

#include "drawing/drawing_files.h"

namespace footing {

namespace {

// "#b01010": the layer's colour as SVG writes it.
std::string layer_colour(Layer layer) {
    char text[8];
    // %06x pads the 24-bit value to six hex digits, so "#" plus six digits plus the terminator
    // fills all 8 chars.
    std::snprintf(text, sizeof text, "#%06x", layer_rgb(layer));
    return text;
}

// The switch works byte by byte, so an output "&amp;" is never escaped twice. The result is used
// in both text content and attribute values.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

class SvgWriter {
public:
    // k_ = 1000 / scale: at 1:50 one model metre is 20 paper mm.
    explicit SvgWriter(const Drawing& d) : d_(d), k_(1000.0 / d.scale) {}

    std::string num(double v) const {
        char b[32];
        // Three decimals give a resolution of 0.001 paper mm.
        std::snprintf(b, sizeof b, "%.3f", v);
        return b;
    }
    std::string x(double v) const { return num((v - d_.frame.x0) * k_); }
    // frame.y1 maps to 0 because SVG's y points down: at 1:50, a point 0.5 m below the frame top
    // lands at 10.000.
    std::string y(double v) const { return num((d_.frame.y1 - v) * k_); }
    std::string pt(Point p) const { return x(p.x) + "," + y(p.y); }

    void line(const Segment& s, const std::string& colour, double width) {
        out_ += "<line x1=\"" + x(s.a.x) + "\" y1=\"" + y(s.a.y) + "\" x2=\"" + x(s.b.x) + "\" y2=\"" + y(s.b.y) +
                "\" stroke=\"" + colour + "\" stroke-width=\"" + num(width) + "\"/>\n";
    }
    void poly(const std::vector<Point>& points, bool closed, Layer layer, double width, LineStyle style) {
        out_ += closed ? "<polygon points=\"" : "<polyline points=\"";
        for (const Point& p : points) out_ += pt(p) + " ";
        out_ += "\" fill=\"none\" stroke=\"" + layer_colour(layer) + "\" stroke-width=\"" + num(width) +
                "\"" + (style == LineStyle::Dashed ? " stroke-dasharray=\"3,1.5\"" : "") + "/>\n";
    }
    void circle(const Circle& c, const std::string& fill) {
        out_ += "<circle cx=\"" + x(c.centre.x) + "\" cy=\"" + y(c.centre.y) + "\" r=\"" + num(c.radius * k_) +
                "\" fill=\"" + fill + "\" stroke=\"" + layer_colour(c.layer) + "\" stroke-width=\"" +
                num(layer_pen_mm(c.layer)) + "\"/>\n";
    }
    void text(const Text& t) {
        const char* anchor = t.align == HAlign::Left ? "start" : t.align == HAlign::Centre ? "middle" : "end";
        out_ += "<text x=\"" + x(t.at.x) + "\" y=\"" + y(t.at.y) + "\" font-size=\"" + num(t.height * k_) +
                "\" text-anchor=\"" + anchor + "\" dominant-baseline=\"central\" fill=\"" + layer_colour(t.layer) +
                "\"";
        // Only an angle of exactly 90 is rotated. rotate(-90) turns the text to read upwards in
        // SVG's downward-y frame.
        if (t.angle == 90) out_ += " transform=\"rotate(-90 " + x(t.at.x) + " " + y(t.at.y) + ")\"";
        out_ += ">" + escaped(t.text) + "</text>\n";
    }

    std::string write() {
        const std::string w = num(d_.frame.width() * k_), h = num(d_.frame.height() * k_);
        out_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " +
               w + " " + h + "\" font-family=\"DejaVu Sans, sans-serif\">\n";
        out_ += "<title>footing drawing, scale 1:" + std::to_string(d_.scale) + "</title>\n";
        for (const Hatch& hatch : d_.hatches) {
            if (hatch.pattern == HatchPattern::Solid) {
                // A round solid hatch becomes a grey disc at its box's centre.
                if (hatch.radius > 0)
                    circle({hatch.layer, {(hatch.box.x0 + hatch.box.x1) / 2, (hatch.box.y0 + hatch.box.y1) / 2},
                            hatch.radius, true},
                           "#606060");
                else
                    out_ += "<rect x=\"" + x(hatch.box.x0) + "\" y=\"" + y(hatch.box.y1) + "\" width=\"" +
                            num(hatch.box.width() * k_) + "\" height=\"" + num(hatch.box.height() * k_) +
                            "\" fill=\"#606060\"/>\n";
                continue;
            }
            // Other patterns are thin 0.13 mm grey lines from hatch_lines.
            for (const Segment& s : hatch_lines(hatch)) line(s, "#909090", 0.13);
        }
        for (const Polyline& p : d_.polylines) poly(p.points, p.closed, p.layer, layer_pen_mm(p.layer), p.style);
        for (const Circle& c : d_.circles) circle(c, c.filled ? layer_colour(c.layer) : "none");
        for (const BarLine& bar : d_.bars) {
            // Bar lines are drawn at 0.5 mm, heavier than the 0.18 mm leaders. Fewer than two
            // points draw nothing.
            if (bar.points.size() >= 2) poly(bar.points, false, Layer::Reinforcement, 0.5, LineStyle::Solid);
            for (const Circle& c : bar.dots) circle(c, layer_colour(Layer::Reinforcement));
            if (bar.leader.size() >= 2) poly(bar.leader, false, Layer::Reinforcement, 0.18, LineStyle::Solid);
            if (!bar.mark.text.empty()) text(bar.mark);
        }
        for (const Dimension& dim : d_.dimensions) {
            for (const Segment& s : dimension_lines(d_, dim)) line(s, layer_colour(Layer::Dimensions), 0.18);
            text(dim.text);
        }
        for (const Text& t : d_.texts) text(t);
        out_ += "</svg>\n";
        return out_;
    }

private:
    const Drawing& d_;
    double k_;  // paper mm per model metre
    std::string out_;
};

}  // namespace

std::string drawing_svg(const Drawing& drawing) {
    // Returns an empty string, so a caller can test for no drawing.
    if (drawing.empty() || drawing.scale <= 0) return {};
    return SvgWriter(drawing).write();
}

}  // namespace footing
