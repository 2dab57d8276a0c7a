#pragma once
// The drawing of a completed design: plan and section as lines, rectangles,
// circles, hatches, dimensions, bars with their marks and texts, each on a
// named layer. Coordinates are model metres with y pointing up; every text
// height and offset was chosen for the drawing's nominal scale, so a
// renderer only has to scale the whole frame uniformly.
#include <string>
#include <vector>

namespace footing {

enum class Layer { PC, RC, Column, Strap, Reinforcement, Dimensions, Text };

inline constexpr Layer kAllLayers[] = {Layer::PC,           Layer::RC,         Layer::Column, Layer::Strap,
                                       Layer::Reinforcement, Layer::Dimensions, Layer::Text};

// The layer's name as a CAD program lists it: "PC", "RC", "COLUMN", "STRAP",
// "REINFORCEMENT", "DIMENSIONS", "TEXT".
const char* layer_name(Layer layer);

// The width a renderer draws a layer's lines with, in paper mm: concrete cut
// or seen bold, annotation thin.
double layer_pen_mm(Layer layer);

// A layer's colour as 0xRRGGBB: the steel red, the dimensions blue, the rest black.
unsigned layer_rgb(Layer layer);

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

enum class LineStyle { Solid, Dashed };

struct Polyline {
    Layer layer = Layer::RC;
    std::vector<Point> points;
    bool closed = false;
    LineStyle style = LineStyle::Solid;
};

struct Circle {
    Layer layer = Layer::Column;
    Point centre;
    double radius = 0;
    bool filled = false;
};

enum class HAlign { Left, Centre, Right };

// A single line of text, centred vertically on `at`; `angle` is 0 or 90
// degrees (read from below or from the right).
struct Text {
    Layer layer = Layer::Text;
    Point at;
    std::string text;  // UTF-8
    double height = 0;  // m
    HAlign align = HAlign::Left;
    double angle = 0;
};

enum class HatchPattern {
    Solid,     // a cut column
    Diagonal,  // reinforced concrete cut in a section
    Cross,     // plain concrete cut in a section
};

// A hatch inside an axis-parallel rectangle, or inside a circle when
// `radius` is above 0 (then `box` is its bounding square).
struct Hatch {
    Layer layer = Layer::RC;
    Box box;
    double radius = 0;
    HatchPattern pattern = HatchPattern::Diagonal;
    double spacing = 0;  // m, between hatch lines
};

// A dimension measures the distance `from`-`to` (points on the geometry);
// its dimension line runs parallel at `line_from`-`line_to` with oblique
// ticks, and `text` states `value`.
struct Dimension {
    Point from, to;
    Point line_from, line_to;
    double value = 0;  // m
    Text text;
};

// One bar drawn along its length (legs included), or a row of cut bars
// drawn as dots, with the bar mark and the leader that points to it.
struct BarLine {
    std::vector<Point> points;  // the bar's centre line; empty for cut bars
    std::vector<Circle> dots;   // cut bars
    std::vector<Point> leader;  // from the bar to the mark
    Text mark;                  // e.g. "17 Ø12 @ 125"
};

struct Segment {
    Point a, b;
};

struct Drawing {
    // The frame every entity lies in; an empty drawing has no frame.
    Box frame;
    int scale = 0;              // the nominal scale 1:scale the texts were sized for
    double tick = 0;            // m, half length of a dimension tick
    double line_gap = 0;        // m, gap between the geometry and an extension line
    std::vector<Polyline> polylines;
    std::vector<Circle> circles;
    std::vector<Hatch> hatches;
    std::vector<Dimension> dimensions;
    std::vector<BarLine> bars;
    std::vector<Text> texts;

    bool empty() const { return polylines.empty() && texts.empty(); }
};

// The straight lines a renderer draws for a dimension: two extension lines,
// the dimension line and its two ticks (on the DIMENSIONS layer).
std::vector<Segment> dimension_lines(const Drawing& drawing, const Dimension& dimension);

// The lines of a Diagonal or Cross hatch clipped to its rectangle or circle.
std::vector<Segment> hatch_lines(const Hatch& hatch);

// The width in m a text takes, from an average glyph of 0.62 of its height
// (DejaVu Sans digits are 0.64, its spaces 0.32).
double text_width(const Text& text);

// The box a text takes, by its alignment and angle.
Box text_box(const Text& text);

// The box of every entity, texts by text_box.
Box drawing_extent(const Drawing& drawing);

}  // namespace footing
