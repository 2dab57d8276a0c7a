#pragma once
// What the design drawings are made with: entities sized in paper
// millimetres at the drawing's nominal scale, dimensions whose text states
// the number they measure, and the frame round everything.
#include <functional>
#include <string>
#include <vector>

#include "drawing/drawing.h"

namespace footing {

// The smallest usual scale 1:n at which `width` x `height` m of footing,
// plus room for the annotation round it (paper mm), fits an A4 page's
// drawing area.
int choose_scale(double width, double height, double annotation_width_mm, double annotation_height_mm);

// The drawing `build` makes at its own first scale (given 0), or at the
// next usual scales until its frame fits the A4 drawing area.
Drawing fitted_drawing(const std::function<Drawing(int scale)>& build);

// Number texts of dimensions and levels, to the millimetre.
std::string metres_text(double metres);

// "Ø12": the bar of catalogue position 0..5.
std::string bar_text(int position);
// "Ø12 @ 125": bars per metre as a whole-millimetre spacing (never wider than the count allows).
std::string spaced_bar_text(int position, double per_metre);

class Sketch {
public:
    explicit Sketch(int scale);

    // Metres on the model for `paper_mm` on paper.
    double mm(double paper_mm) const { return paper_mm * scale_ / 1000.0; }

    void rect(Layer layer, Box box, LineStyle style = LineStyle::Solid);
    void line(Layer layer, std::vector<Point> points, LineStyle style = LineStyle::Solid);
    void hatch(Layer layer, Box box, HatchPattern pattern);
    void hatch_circle(Layer layer, Point centre, double radius, HatchPattern pattern);
    void circle(Layer layer, Point centre, double radius, bool filled = false);
    Text& text(Layer layer, Point at, const std::string& text, HAlign align = HAlign::Left, double size_mm = 2.5,
               double angle = 0);

    // A horizontal dimension between x0 and x1, measured at the heights
    // y_from0 and y_from1 on the geometry, its line at y_line; the text sits
    // above the line, or below it when `below`.
    void dim_h(double x0, double x1, double y_from0, double y_from1, double y_line, bool below = false);
    // A vertical dimension between y0 and y1, its line at x_line; the text
    // reads from the right, on the left of the line, or on its right when `right`.
    void dim_v(double y0, double y1, double x_from0, double x_from1, double x_line, bool right = false);

    // A break line across a column stub cut at the top y, between x0 and x1.
    void break_line(Layer layer, double x0, double x1, double y);

    void bar(BarLine bar) { d_.bars.push_back(std::move(bar)); }
    Text mark(Point at, const std::string& text, HAlign align = HAlign::Left, double angle = 0) const;

    // Moves `text` up or down (sideways when it reads from the right) in
    // 3 mm steps until it clears every text placed so far, if it can.
    void clear_of_texts(Text& text) const;
    // True when `text` overlaps no text placed so far.
    bool clear(const Text& text) const;

    // The finished drawing, its labels placed apart (see place_labels) and
    // framed with a margin.
    Drawing finish();

    Drawing& drawing() { return d_; }

private:
    std::vector<Box> text_boxes() const;
    // Labels in the order texts, dimension texts, bar marks: one that would
    // cover a label placed before it moves out across its reading direction
    // and gets a leader back to where it stood.
    void place_labels();

    int scale_;
    Drawing d_;
};

}  // namespace footing
