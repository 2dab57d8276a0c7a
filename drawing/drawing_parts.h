#pragma once
// Parts the strap and combined drawings share with the isolated ones.
#include <string>
#include <utility>
#include <vector>

#include "core/dowel_bars.h"
#include "drawing/sketch.h"

namespace footing {

// Level marks at x, each level's text kept clear of the one below it.
void draw_levels(Sketch& s, double x, const std::vector<std::pair<double, std::string>>& marks);

// "+1.00 top of RC"; the foundation level reads "±0.00 ...".
std::string level_text(double metres, const char* what);

// A column stub rising from y_base to y_top with a break line at the top.
void column_stub(Sketch& s, double x0, double x1, double y_base, double y_top);

// A column's dowels as starter bars in a section: two bars just inside the
// column faces x0, x1 (m), from the mesh at y_mesh up their lap above the
// footing's top y_rc_top (cut where the column stub ends, y_stub), marked
// "8 Ø16 dowels, lap 64 cm". cover in m.
void starter_bars(Sketch& s, const DowelBars& dowels, double x0, double x1, double y_mesh, double y_rc_top,
                  double y_stub, double cover);

// A row of n cut bars evenly spread over x0..x1 at height y.
std::vector<Circle> cut_bars(double x0, double x1, double y, double n, double radius);

}  // namespace footing
