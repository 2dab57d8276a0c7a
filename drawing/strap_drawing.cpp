// Plan of both footings and the strap beam, and the section along the strap.
// x runs along the strap from the outer face of column 1 (the boundary).
#include <algorithm>
#include <cmath>
#include <variant>

#include "display/number_texts.h"
#include "drawing/drawing_parts.h"
#include "drawing/footing_drawings.h"

namespace footing {

namespace {

// Without bar data the mark names only the bar; with it, the count leads and the spacing follows,
// as in "8 Ø12 @ 125" for a count of 8.
std::string footing_mark(const std::optional<FootingBars>& bars, int position, double count) {
    if (!bars) return bar_text(position);
    return PlainNumber(count) + " " + spaced_bar_text(position, bars->per_metre);
}

}  // namespace

namespace {

// Lays out the plan and the section below it at `scale`, or at a scale chosen from the plan's
// extent when `scale` is 0. fitted_drawing may call this several times, so it reads only its
// arguments. Input lengths are in cm: dividing by 100 gives metres, and dividing by 200 gives half
// a column size in metres. With x = 0 at column 1's outer face, xc1 is column 1's centre and xc2
// is column 2's centre.
Drawing draw_strap_at(const StrapFootingInput& in, const StrapFootingResult& r, const StrapDrawingBars& pick, int scale) {
    const ExteriorFootingSizes& f1 = r.footings.sizes1;
    const InteriorFootingSizes& f2 = r.footings.sizes2;
    const double c = in.cover / 100, w = in.strap_width / 100, h = in.strap_thickness / 100;
    const double xc1 = in.t1 / 200, xc2 = xc1 + in.spacing;
    const double strap_end = xc2 + in.t2 / 200;
    // Footing 1 starts at x = 0, so its lengths are its right edge, while footing 2 is centred on
    // xc2. Both footings are centred on y = 0, so half_B bounds the plan above and below, and the
    // mark rows and dimension chains are set from it.
    const double x_right = std::max({xc2 + f2.pc_L / 2, xc2 + f2.rc_L / 2, f1.pc_L, f1.rc_L, strap_end});
    const double half_B = std::max({f1.pc_B, f1.rc_B, f2.pc_B, f2.rc_B}) / 2;
    // The height passed to choose_scale adds the PC and strap depths, which the section needs, to
    // the plan's width.
    Sketch s(scale > 0 ? scale : choose_scale(x_right, 2 * half_B + f1.pc_t + h, 75, 135));

    // Any of these can be empty. Footing marks then show the bar name only, the cut-bar counts
    // become 0, and the strap and bent marks lose their counts.
    const std::optional<FootingBars> bars1 = strap_footing1_bars(r, pick.footing1);
    const std::optional<FootingBars> bars2 = strap_footing2_bars(r, pick.footing2);
    const std::optional<StrapBars> strap_bars = strap_beam_bars(r, pick.strap);
    const std::optional<double> bent = strap_bent_bars(r, pick.bent);

    // ---- plan
    const Box rc1{0, -f1.rc_B / 2, f1.rc_L, f1.rc_B / 2};
    // Footing 2 is centred on its column, while footing 1 is held at the boundary from x = 0. That
    // offset is the eccentricity dimensioned below.
    const Box rc2{xc2 - f2.rc_L / 2, -f2.rc_B / 2, xc2 + f2.rc_L / 2, f2.rc_B / 2};
    s.rect(Layer::PC, {0, -f1.pc_B / 2, f1.pc_L, f1.pc_B / 2});
    s.rect(Layer::PC, {xc2 - f2.pc_L / 2, -f2.pc_B / 2, xc2 + f2.pc_L / 2, f2.pc_B / 2});
    s.rect(Layer::RC, rc1);
    s.rect(Layer::RC, rc2);
    s.rect(Layer::Strap, {0, -w / 2, strap_end, w / 2});
    const Box col1{0, -in.b1 / 200, in.t1 / 100, in.b1 / 200};
    const Box col2{xc2 - in.t2 / 200, -in.b2 / 200, xc2 + in.t2 / 200, in.b2 / 200};
    for (const Box& col : {col1, col2}) {
        s.hatch(Layer::Column, col, HatchPattern::Solid);
        s.rect(Layer::Column, col);
    }
    // Footing bars: one each way through the right-hand projections, their
    // marks in two rows above the plan (a footing can be small on paper).
    auto footing_bars = [&](const Box& rc, const std::optional<FootingBars>& bars, int position, double col_x1) {
        // This is halfway between the strap's lower edge (-w/2) and the footing's lower edge, so
        // the bar running along L lies in the projection clear of the strap.
        const double yb = -(rc.y1 + w / 2) / 2;
        // xb is the middle of the footing part right of the column; the max covers a column face
        // that lies left of the footing. xa is held cover plus 1.5 mm of paper inside the
        // footing's right end.
        const double xb = (std::max(col_x1, rc.x0) + rc.x1) / 2, xa = rc.x1 - c - s.mm(1.5);
        // Both footings use the same rows, so their marks line up; place_labels moves any mark
        // that overlaps another.
        const double row1 = half_B + s.mm(4), row2 = half_B + s.mm(8.5);
        BarLine across;
        across.points = {{xb, rc.y0 + c}, {xb, rc.y1 - c}};
        across.leader = {{xb, rc.y1 - c}, {xb, row1}};
        // The across bar is counted over L and the along bar over B. Each mark is right-aligned 1
        // mm left of its leader, so the text ends at the leader.
        across.mark = s.mark({xb - s.mm(1), row1}, footing_mark(bars, position, bars ? bars->over_L : 0), HAlign::Right);
        s.bar(across);
        BarLine along;
        along.points = {{rc.x0 + c, yb}, {rc.x1 - c, yb}};
        along.leader = {{xa, yb}, {xa, row2}};
        along.mark = s.mark({xa - s.mm(1), row2}, footing_mark(bars, position, bars ? bars->over_B : 0), HAlign::Right);
        s.bar(along);
    };
    footing_bars(rc1, bars1, pick.footing1, col1.x1);
    footing_bars(rc2, bars2, pick.footing2, col2.x1);

    // The chain runs left to right. dim_h puts a text that is too short for its dimension beyond
    // the left end, or beyond the right end when the previous text already stands there.
    const double y_dim = -half_B - s.mm(7);
    s.dim_h(rc1.x0, rc1.x1, rc1.y0, rc1.y0, y_dim);
    s.dim_h(rc1.x1, rc2.x0, -w / 2, -w / 2, y_dim);
    s.dim_h(rc2.x0, rc2.x1, rc2.y0, rc2.y0, y_dim);
    // Column centres measured from the chain above, whose texts their
    // extension lines would cross if they rose from the columns.
    s.dim_h(xc1, xc2, y_dim, y_dim, y_dim - s.mm(7));
    // The eccentricity: column 1's centre to footing 1's centre.
    s.dim_h(xc1, f1.rc_L / 2, y_dim - s.mm(7), y_dim - s.mm(7), y_dim - s.mm(14));
    // Footing 1's RC and PC widths stand left of x = 0 at 7 and 14 mm of paper; footing 2's stand
    // right of x_right.
    s.dim_v(rc1.y0, rc1.y1, 0, 0, -s.mm(7));
    s.dim_v(-f1.pc_B / 2, f1.pc_B / 2, 0, 0, -s.mm(14));
    s.dim_v(rc2.y0, rc2.y1, rc2.x1, rc2.x1, x_right + s.mm(7), true);
    s.dim_v(-f2.pc_B / 2, f2.pc_B / 2, xc2 + f2.pc_L / 2, xc2 + f2.pc_L / 2, x_right + s.mm(14), true);
    s.text(Layer::Text, {-s.mm(20), half_B + s.mm(14.5)}, "PLAN", HAlign::Left, 3.5);

    // ---- section along the strap
    const double y_title = y_dim - s.mm(28);
    // The title sits 28 mm below the first chain, which clears the two lower chains at 7 and 14
    // mm.
    s.text(Layer::Text, {-s.mm(20), y_title}, "SECTION ALONG THE STRAP", HAlign::Left, 3.5);
    const double y_strap_top = y_title - s.mm(20);
    // y0 is the strap's underside, the top of the PC and the base of both RC footings. y_f is the
    // foundation level, taken from footing 1's PC thickness for both footings.
    const double y0 = y_strap_top - h, y_f = y0 - f1.pc_t;
    const double y_column = y_strap_top + s.mm(12);
    // The strap rises from y0, so its underside is level with the footing bases.
    const Box s_rc1{0, y0, f1.rc_L, y0 + f1.rc_t}, s_rc2{rc2.x0, y0, rc2.x1, y0 + f2.rc_t};
    const Box s_pc1{0, y_f, f1.pc_L, y0}, s_pc2{xc2 - f2.pc_L / 2, y_f, xc2 + f2.pc_L / 2, y0};
    const Box s_strap{0, y0, strap_end, y_strap_top};
    for (const Box& pc : {s_pc1, s_pc2}) {
        s.hatch(Layer::PC, pc, HatchPattern::Cross);
        s.rect(Layer::PC, pc);
    }
    for (const Box& rc : {s_rc1, s_rc2}) {
        s.hatch(Layer::RC, rc, HatchPattern::Diagonal);
        s.rect(Layer::RC, rc);
    }
    s.hatch(Layer::Strap, s_strap, HatchPattern::Diagonal);
    s.rect(Layer::Strap, s_strap);
    column_stub(s, col1.x0, col1.x1, y_strap_top, y_column);
    column_stub(s, col2.x0, col2.x1, y_strap_top, y_column);

    // Catalogue diameters are in cm, so dividing by 100 gives metres.
    const double dia = strap_bars ? BarCatalogue[static_cast<std::size_t>(pick.strap)].diameter_cm / 100 : 0.012;
    // Dots are kept at least 0.5 mm of paper in radius, so they stay visible at coarse scales.
    const double dot = std::max(dia / 2, s.mm(0.5));
    // Footing bars across the strap, cut.
    BarLine cut1, cut2;
    // The dots are spread between the cover lines, with each centre one radius above the bottom
    // cover. Their count is the across bars counted over L.
    cut1.dots = cut_bars(c, f1.rc_L - c, y0 + c + dot, bars1 ? bars1->over_L : 0, dot);
    cut2.dots = cut_bars(rc2.x0 + c, rc2.x1 - c, y0 + c + dot, bars2 ? bars2->over_L : 0, dot);
    s.bar(cut1);
    s.bar(cut2);
    // Strap: top bars over its length with legs down, bottom bars above the footing bars.
    const double y_top_bar = y_strap_top - c - dia / 2, y_bottom_bar = y0 + c + 2 * dot + s.mm(0.6);
    // The clear span runs between the inner column faces; the stirrups, the top mark and the bent
    // bars are set out from it.
    const double span0 = col1.x1, span1 = col2.x0, span = span1 - span0;
    const std::string bar = bar_text(pick.strap);
    BarLine top;
    top.points = {{c, y_top_bar - h / 2}, {c, y_top_bar}, {strap_end - c, y_top_bar}, {strap_end - c, y_top_bar - h / 2}};
    const double x_top = span0 + 0.62 * span;
    top.leader = {{x_top, y_top_bar}, {x_top, y_strap_top + s.mm(3.5)}};
    top.mark = s.mark({x_top + s.mm(1), y_strap_top + s.mm(4.5)},
                      (strap_bars ? PlainNumber(strap_bars->top) + " " : std::string()) + bar + " top");
    s.bar(top);
    BarLine bottom;
    bottom.points = {{c, y_bottom_bar + h / 4}, {c, y_bottom_bar}, {strap_end - c, y_bottom_bar},
                     {strap_end - c, y_bottom_bar + h / 4}};
    // The bottom mark sits in the gap between the footings, below the strap, where no PC lies.
    const double x_bottom = (f1.rc_L + rc2.x0) / 2;
    bottom.leader = {{x_bottom, y_bottom_bar}, {x_bottom, y0 - s.mm(3)}};
    bottom.mark = s.mark({x_bottom, y0 - s.mm(4.5)},
                         (strap_bars ? PlainNumber(strap_bars->bottom) + " " : std::string()) + bar + " bottom", HAlign::Centre);
    s.bar(bottom);
    // Stirrups between the column faces.
    if (in.stirrups_per_metre > 0 && span > 0) {
        // For example, 8 per metre gives a step of 0.125 m, and a 3.0 m span gives a count of 24.
        // A count below 1 or above 400 sets n to 0, so no stirrup lines are drawn.
        const double step = 1 / in.stirrups_per_metre;
        // Counted in double first: a huge stirrup count would not fit an int.
        const double count = std::floor(span / step);
        const int n = count >= 1 && count <= 400 ? static_cast<int>(count) : 0;
        if (n >= 1) {
            // Stirrups closer than 1.2 mm on paper would fill the strap:
            // then three at each end stand for the row the mark states.
            const bool dense = step < s.mm(1.2);
            // The leftover length is split equally at both ends. With a 3.0 m span, n = 24 and a
            // step of 0.125: (3.0 − 2.875) / 2 = 0.0625 m.
            const double first = span0 + (span - (n - 1) * step) / 2;
            for (int i = 0; i < n; ++i)
                if (!dense || i < 3 || i >= n - 3)
                    s.line(Layer::Reinforcement, {{first + i * step, y0 + c}, {first + i * step, y_strap_top - c}});
        }
        // The stirrup data is used as typed: a value a detailer could not
        // write (not finite, or so large it takes an exponent) gets no mark.
        const auto plain = [](double v) { return std::isfinite(v) && PlainNumber(v).find_first_of("Ee") == std::string::npos; };
        // Only the mark depends on this; the stirrup lines above are drawn either way.
        const bool showable = plain(in.stirrup_branches) && plain(in.stirrup_diameter) && plain(in.stirrups_per_metre) &&
                              plain(std::floor(1000 / in.stirrups_per_metre));
        const double x_st = span0 + 0.25 * span;
        BarLine stirrups;
        stirrups.leader = {{x_st, y_strap_top - c}, {x_st, y_strap_top + s.mm(8)}};
        stirrups.mark = s.mark({x_st + s.mm(1), y_strap_top + s.mm(9)},
                               PlainNumber(in.stirrup_branches) + "-leg stirrups Ø" +
                                   PlainNumber(in.stirrup_diameter) + " @ " +
                                   PlainNumber(std::floor(1000 / in.stirrups_per_metre)));
        if (showable) s.bar(stirrups);
    }
    // Bent bars at the face where the shear governs.
    if (r.web && r.web->bent_bars) {
        // Degrees are converted to radians. The run is the horizontal length the slope needs
        // between the two bar levels, so at 45° it equals the rise.
        const double angle = r.web->bent_angle * 3.14159265358979 / 180;
        const double rise = y_top_bar - y_bottom_bar, run = rise / std::tan(angle);
        const bool at1 = r.shear.footing1_governs;
        // The bar starts 2 mm of paper off the inner face of the column whose footing governs. dir
        // points into the span, and the bar ends with a 0.6 m level tail.
        const double face = at1 ? span0 : span1, dir = at1 ? 1 : -1;
        BarLine b;
        b.points = {{face + dir * s.mm(2), y_top_bar - s.mm(1)},
                    {face + dir * (s.mm(2) + run), y_bottom_bar + s.mm(1)},
                    {face + dir * (s.mm(2) + run + 0.6), y_bottom_bar + s.mm(1)}};
        // The mark above the stirrups' mark, its leader from the bar's slope.
        const Point mid{face + dir * (s.mm(2) + run / 2), (y_top_bar + y_bottom_bar) / 2};
        b.leader = {mid, {mid.x, y_strap_top + s.mm(13.5)}};
        // The mark is aligned away from the face, so it extends into the span.
        b.mark = s.mark({mid.x + dir * s.mm(1), y_strap_top + s.mm(14.5)},
                        (bent ? PlainNumber(*bent) + " " : std::string()) + bar_text(pick.bent) + " bent at " +
                            PlainNumber(r.web->bent_angle) + "°",
                        at1 ? HAlign::Left : HAlign::Right);
        s.bar(b);
    }

    // Left of x = 0, the PC and footing 1's RC share the 7 mm line, and the strap depth stands at
    // 14 mm.
    s.dim_v(y_f, y0, 0, 0, -s.mm(7));
    s.dim_v(y0, y0 + f1.rc_t, 0, 0, -s.mm(7));
    s.dim_v(y0, y_strap_top, 0, 0, -s.mm(14));
    // The strap's full length is dimensioned below the foundation level.
    s.dim_h(0, strap_end, y_f, y_f, y_f - s.mm(11));
    s.dim_v(y0 - 0, y0 + f2.rc_t, rc2.x1, rc2.x1, x_right + s.mm(4), true);
    s.dim_v(y_f, y0, s_pc2.x1, s_pc2.x1, x_right + s.mm(4), true);
    // Levels count up from the foundation at 0, using footing 1's PC thickness for both footings.
    std::vector<std::pair<double, std::string>> marks{{y_f, level_text(0, "foundation level")},
                                                      {y0, level_text(f1.pc_t, "top of PC")}};
    // Equal RC thicknesses share one level. Otherwise each footing gets its own, lower first; for
    // example, 0.5 and 0.6 give footing 1 at pc_t + 0.5 and footing 2 at pc_t + 0.6.
    if (f1.rc_t == f2.rc_t)
        marks.push_back({y0 + f1.rc_t, level_text(f1.pc_t + f1.rc_t, "top of footings")});
    else {
        const bool first_lower = f1.rc_t < f2.rc_t;
        const double lo = std::min(f1.rc_t, f2.rc_t), hi = std::max(f1.rc_t, f2.rc_t);
        marks.push_back({y0 + lo, level_text(f1.pc_t + lo, first_lower ? "top of footing 1" : "top of footing 2")});
        marks.push_back({y0 + hi, level_text(f1.pc_t + hi, first_lower ? "top of footing 2" : "top of footing 1")});
    }
    marks.push_back({y_strap_top, level_text(f1.pc_t + h, "top of strap")});
    draw_levels(s, x_right + s.mm(12), marks);
    s.text(Layer::Text, {-s.mm(20), y_f - s.mm(18)},
           "dimensions and levels in m; cover " + PlainNumber(in.cover) + " cm", HAlign::Left);
    // finish separates overlapping labels and frames the drawing; fitted_drawing tests that frame
    // against the page.
    return s.finish();
}

}  // namespace

// Built first with scale 0, so draw_strap_at chooses a scale; then rebuilt at each next usual
// scale while the frame overflows.
Drawing draw_strap_footing(const StrapFootingInput& in, const StrapFootingResult& r, const StrapDrawingBars& pick) {
    return fitted_drawing([&](int scale) { return draw_strap_at(in, r, pick, scale); });
}

// Any outcome other than a result gives an empty Drawing. One catalogue position serves all four
// bar sets.
Drawing draw_strap_footing(const StrapFootingInput& in, const StrapFootingOutcome& outcome, int bar_position) {
    const auto* r = std::get_if<StrapFootingResult>(&outcome);
    return r ? draw_strap_footing(in, *r, StrapDrawingBars{bar_position, bar_position, bar_position, bar_position})
             : Drawing{};
}

}  // namespace footing
