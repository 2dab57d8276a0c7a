// Plan of the combined footing with its transverse beams' strips, and the
// longitudinal section. x runs along the footing from the RC end next to
// column 1.
#include <algorithm>
#include <variant>

#include "core/design_checks.h"
#include "display/number_texts.h"
#include "drawing/drawing_parts.h"
#include "drawing/footing_drawings.h"

namespace footing {

namespace {

// The strip of footing under a column that acts as its transverse beam.
Box beam_strip(const TransverseBeam& beam, double column_x, double rc_L, double half_B, bool first) {
    // Under ThroughOverhang the strip runs from the footing's end on its column's side: beam 1
    // from x = 0, beam 2 ending at rc_L, each beam.width long.
    if (beam.width_rule == BeamWidthRule::ThroughOverhang)
        return first ? Box{0, -half_B, beam.width, half_B} : Box{rc_L - beam.width, -half_B, rc_L, half_B};
    // Otherwise the strip is centred on the column: width 1.2 at column_x 0.8 spans 0.2 to 1.4.
    return {column_x - beam.width / 2, -half_B, column_x + beam.width / 2, half_B};
}

// Without a bar choice only bar_text is shown; with one, spaced_bar_text also gets the chosen
// count.
std::string per_metre_mark(const std::optional<CombinedBarChoice>& choice, int position, const char* where) {
    if (!choice) return bar_text(position) + " " + where;
    return spaced_bar_text(position, choice->count) + " " + where;
}

// With a choice the count comes first, as in "17 " followed by bar_text and "beam 1".
std::string beam_mark(const std::optional<CombinedBarChoice>& choice, int position, const char* which) {
    return (choice ? PlainNumber(choice->count) + " " : std::string()) + bar_text(position) + " " + which;
}

}  // namespace

namespace {

Drawing draw_combined_at(const CombinedFootingInput& in, const CombinedFootingResult& r, int position, int scale) {
    const CombinedFootingSizes& z = r.sizes;
    // Cover and column sizes come in cm. Dividing by 100 gives m, and dividing by 200 gives half a
    // side in m, so t1 = 40 gives 0.2.
    const double c = in.cover / 100, L = z.rc_L, B = z.rc_B;
    // With ex at zero the PC starts at x = 0 and spans pc_L. Otherwise it reaches pc_extension cm
    // past both RC ends.
    const double pc_x0 = in.ex == 0 ? 0 : -in.pc_extension / 100;
    const double pc_x1 = in.ex == 0 ? z.pc_L : L + in.pc_extension / 100;
    // Column 1's centre lies a1 plus half its side from the RC end; column 2's centre lies spacing
    // further along x.
    const double xc1 = z.a1 + in.t1 / 200, xc2 = xc1 + in.spacing;
    // xl and xr bound the plan in x and half_B bounds it in y, so the scale chosen fits everything
    // drawn. A positive scale passed in skips choose_scale.
    const double xl = std::min(0.0, pc_x0), xr = std::max(L, pc_x1), half_B = std::max(B, z.pc_B) / 2;
    Sketch s(scale > 0 ? scale : choose_scale(xr - xl, 2 * half_B + z.pc_thickness + z.rc_thickness, 75, 125));

    // Each box's choice is for the picked bar position. Any of them may be empty, and the marks
    // and dot counts below fall back when one is.
    const auto top = combined_bar_choice(r, CombinedBarBox::Top, position);
    const auto bottom = combined_bar_choice(r, CombinedBarBox::Bottom, position);
    const auto beam1 = combined_bar_choice(r, CombinedBarBox::Beam1, position);
    const auto beam2 = combined_bar_choice(r, CombinedBarBox::Beam2, position);

    // ---- plan
    s.rect(Layer::PC, {pc_x0, -z.pc_B / 2, pc_x1, z.pc_B / 2});
    s.rect(Layer::RC, {0, -B / 2, L, B / 2});
    const Box strip1 = beam_strip(r.beam1, xc1, L, B / 2, true), strip2 = beam_strip(r.beam2, xc2, L, B / 2, false);
    s.rect(Layer::Strap, strip1, LineStyle::Dashed);
    s.rect(Layer::Strap, strip2, LineStyle::Dashed);
    const Box col1{xc1 - in.t1 / 200, -in.b1 / 200, xc1 + in.t1 / 200, in.b1 / 200};
    const Box col2{xc2 - in.t2 / 200, -in.b2 / 200, xc2 + in.t2 / 200, in.b2 / 200};
    for (const Box& col : {col1, col2}) {
        s.hatch(Layer::Column, col, HatchPattern::Solid);
        s.rect(Layer::Column, col);
    }
    // b1/400 is a quarter of column 1's side in m: B = 2 and b1 = 40 put the bars at y = ±(0.5 +
    // 0.1) = ±0.6.
    const double y_top_plan = B / 4 + in.b1 / 400, y_bottom_plan = -B / 4 - in.b1 / 400;
    BarLine top_plan;
    top_plan.points = {{c, y_top_plan}, {L - c, y_top_plan}};
    // The mark starts 2 mm past whichever ends later, column 1 or beam 1's strip, so it clears
    // both.
    top_plan.mark = s.mark({std::max(col1.x1, strip1.x1) + s.mm(2), y_top_plan + s.mm(2.4)}, per_metre_mark(top, position, "top"));
    s.bar(top_plan);
    BarLine bottom_plan;
    bottom_plan.points = {{c, y_bottom_plan}, {L - c, y_bottom_plan}};
    bottom_plan.mark =
        s.mark({std::max(col1.x1, strip1.x1) + s.mm(2), y_bottom_plan + s.mm(2.4)}, per_metre_mark(bottom, position, "bottom"));
    s.bar(bottom_plan);
    // Past the marks of the bars along L, which start at beam 1's strip.
    const double left = std::max(col1.x1, strip1.x1), right = std::min(col2.x0, strip2.x0);
    const double marks_end = std::max(text_box(top_plan.mark).x1, text_box(bottom_plan.mark).x1);
    // The line aims at 70% of the clear span, moves to 3 mm past the longer mark if that is
    // further, and is capped 1 mm short of the right side. Example: left 1 and right 4 give 3.1.
    const double x_across =
        std::min(std::max(left + 0.7 * (right - left), marks_end + s.mm(3)), std::max(left, right - s.mm(1)));
    BarLine across;
    across.points = {{x_across, -B / 2 + c}, {x_across, B / 2 - c}};
    // The transverse bars' text gets position 0 and r.bars.transverse, not the picked position.
    across.mark = s.mark({x_across - s.mm(1.5), 0}, spaced_bar_text(0, r.bars.transverse), HAlign::Right);
    s.bar(across);

    const double y_dim = -half_B - s.mm(7);
    s.dim_h(xc1, xc2, 0, 0, y_dim);
    s.dim_h(0, L, -B / 2, -B / 2, y_dim - s.mm(7));
    // The PC length gets its own dimension row, 14 mm down, only when it differs from the RC
    // length.
    if (pc_x1 - pc_x0 != L) s.dim_h(pc_x0, pc_x1, -z.pc_B / 2, -z.pc_B / 2, y_dim - s.mm(14));
    const double y_top_dim = half_B + s.mm(7);
    s.dim_h(strip1.x0, strip1.x1, B / 2, B / 2, y_top_dim);
    s.dim_h(strip2.x0, strip2.x1, B / 2, B / 2, y_top_dim);
    // The overhang up to column 1 is dimensioned only when a1 is positive.
    if (z.a1 > 0) s.dim_h(0, col1.x0, B / 2, in.b1 / 200, y_top_dim + s.mm(7));
    s.dim_v(-B / 2, B / 2, L, L, xr + s.mm(7), true);
    s.dim_v(-z.pc_B / 2, z.pc_B / 2, pc_x1, pc_x1, xr + s.mm(14), true);
    // The title clear of the overhang's dimension text, which a short a1 puts beyond the footing's end.
    s.text(Layer::Text, {xl, y_top_dim + s.mm(14)}, "PLAN", HAlign::Left, 3.5);
    s.text(Layer::Text, {xl + s.mm(20), y_top_dim + s.mm(14)}, "dashed: transverse beams", HAlign::Left);

    // ---- longitudinal section
    const double y_title = y_dim - s.mm(26);
    s.text(Layer::Text, {xl, y_title}, "LONGITUDINAL SECTION", HAlign::Left, 3.5);
    // The section hangs below the plan. The ground line is 8 mm under the title and the RC top is
    // 18 mm lower; the RC and PC thicknesses then step down to the foundation level y_f.
    const double y_ground = y_title - s.mm(8);
    const double y_rc_top = y_ground - s.mm(18);
    const double y_pc_top = y_rc_top - z.rc_thickness, y_f = y_pc_top - z.pc_thickness;
    const Box pc{pc_x0, y_f, pc_x1, y_pc_top}, rc{0, y_pc_top, L, y_rc_top};
    s.hatch(Layer::PC, pc, HatchPattern::Cross);
    s.rect(Layer::PC, pc);
    s.hatch(Layer::RC, rc, HatchPattern::Diagonal);
    s.rect(Layer::RC, rc);
    column_stub(s, col1.x0, col1.x1, y_rc_top, y_ground);
    column_stub(s, col2.x0, col2.x1, y_rc_top, y_ground);
    s.line(Layer::Text, {{xl, y_ground}, {col1.x0 - s.mm(3), y_ground}}, LineStyle::Dashed);
    s.line(Layer::Text, {{col1.x1 + s.mm(3), y_ground}, {col2.x0 - s.mm(3), y_ground}}, LineStyle::Dashed);
    s.line(Layer::Text, {{col2.x1 + s.mm(3), y_ground}, {xr, y_ground}}, LineStyle::Dashed);

    // The diameter comes from the top choice in m, or 0.012 without one. Dots are never smaller
    // than 0.5 mm drawn, so thin bars stay visible.
    const double dia = top ? top->diameter / 1000 : 0.012, dot = std::max(dia / 2, s.mm(0.5));
    const double y_top_bar = y_rc_top - c - dia / 2, y_bottom_bar = y_pc_top + c + dia / 2;
    // Each bar's end legs are half the gap between the two layers, so the top and bottom legs meet
    // midway.
    const double leg = (y_top_bar - y_bottom_bar) / 2;
    BarLine top_bar;
    top_bar.points = {{c, y_top_bar - leg}, {c, y_top_bar}, {L - c, y_top_bar}, {L - c, y_top_bar - leg}};
    // Leaders at 30% and 55% of the span between the columns keep the two marks apart; the bottom
    // mark also sits 6 mm higher.
    const double x_t = col1.x1 + (col2.x0 - col1.x1) * 0.3;
    top_bar.leader = {{x_t, y_top_bar}, {x_t, y_rc_top + s.mm(4)}};
    top_bar.mark = s.mark({x_t + s.mm(1), y_rc_top + s.mm(5)}, per_metre_mark(top, position, "top"));
    s.bar(top_bar);
    BarLine bottom_bar;
    bottom_bar.points = {{c, y_bottom_bar + leg}, {c, y_bottom_bar}, {L - c, y_bottom_bar}, {L - c, y_bottom_bar + leg}};
    const double x_b = col1.x1 + (col2.x0 - col1.x1) * 0.55;
    bottom_bar.leader = {{x_b, y_bottom_bar}, {x_b, y_rc_top + s.mm(10)}};
    bottom_bar.mark = s.mark({x_b + s.mm(1), y_rc_top + s.mm(11)}, per_metre_mark(bottom, position, "bottom"));
    s.bar(bottom_bar);
    // Each failing column's own dowels, standing on the bottom bars.
    if (const auto dowels = combined_dowel_bars(classic_rules(), r, 1, position))
        starter_bars(s, *dowels, col1.x0, col1.x1, y_bottom_bar + dia, y_rc_top, y_ground, c);
    if (const auto dowels = combined_dowel_bars(classic_rules(), r, 2, position))
        starter_bars(s, *dowels, col2.x0, col2.x1, y_bottom_bar + dia, y_rc_top, y_ground, c);
    // The transverse beams' bars, cut, over each strip.
    const double y_beam = y_bottom_bar + std::max(dia, s.mm(1.2));
    BarLine beam1_bars, beam2_bars;
    // Dots are kept inside both the strip and the cover. A missing choice gives a count of 0.
    beam1_bars.dots = cut_bars(std::max(strip1.x0, c), std::min(strip1.x1, L - c), y_beam, beam1 ? beam1->count : 0, dot);
    beam2_bars.dots = cut_bars(std::max(strip2.x0, c), std::min(strip2.x1, L - c), y_beam, beam2 ? beam2->count : 0, dot);
    const double y_beam_marks = y_f - s.mm(5);
    const double x_b1 = (strip1.x0 + strip1.x1) / 2, x_b2 = (strip2.x0 + strip2.x1) / 2;
    beam1_bars.leader = {{x_b1, y_beam}, {x_b1, y_beam_marks}};
    beam1_bars.mark = s.mark({x_b1 + s.mm(1), y_beam_marks - s.mm(1)}, beam_mark(beam1, position, "beam 1"));
    beam2_bars.leader = {{x_b2, y_beam}, {x_b2, y_beam_marks}};
    // Beam 2's mark is right-aligned to the left of its leader, so the two beam marks spread
    // apart.
    beam2_bars.mark = s.mark({x_b2 - s.mm(1), y_beam_marks - s.mm(1)}, beam_mark(beam2, position, "beam 2"),
                             HAlign::Right);
    s.bar(beam1_bars);
    s.bar(beam2_bars);

    s.dim_v(y_f, y_pc_top, pc_x0, pc_x0, xl - s.mm(7));
    s.dim_v(y_pc_top, y_rc_top, 0, 0, xl - s.mm(7));
    s.dim_h(0, L, y_pc_top, y_pc_top, y_f - s.mm(12), true);
    // Levels are measured up from the foundation level: 0, then the PC thickness, then PC plus RC.
    draw_levels(s, xr + s.mm(4),
                {{y_f, level_text(0, "foundation level")},
                 {y_pc_top, level_text(z.pc_thickness, "top of PC")},
                 {y_rc_top, level_text(z.pc_thickness + z.rc_thickness, "top of RC")},
                 {y_ground, "ground level"}});
    s.text(Layer::Text, {xl, y_f - s.mm(21)}, "dimensions and levels in m; cover " + PlainNumber(in.cover) + " cm",
           HAlign::Left);
    return s.finish();
}

}  // namespace

Drawing draw_combined_footing(const CombinedFootingInput& in, const CombinedFootingResult& r, int position) {
    // The scale comes from fitted_drawing; draw_combined_at picks its own only when it receives 0
    // or less.
    return fitted_drawing([&](int scale) { return draw_combined_at(in, r, position, scale); });
}

Drawing draw_combined_footing(const CombinedFootingInput& in, const CombinedFootingOutcome& outcome, int position) {
    const auto* r = std::get_if<CombinedFootingResult>(&outcome);
    // An outcome that holds no CombinedFootingResult yields an empty Drawing.
    return r ? draw_combined_footing(in, *r, position) : Drawing{};
}

}  // namespace footing
