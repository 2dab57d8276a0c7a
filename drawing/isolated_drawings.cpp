// Plan and section along L of the three isolated footings.
#include <algorithm>
#include <optional>
#include <variant>

#include "core/design_checks.h"
#include "display/number_texts.h"
#include "drawing/footing_drawings.h"
#include "drawing/drawing_parts.h"

namespace footing {

namespace {

// What the three isolated footings draw alike, in m unless named.
struct IsolatedPlan {
    // L1 x B1 is the PC outline and L x B the RC outline, both centred on the origin of the plan.
    double L1 = 0, B1 = 0, L = 0, B = 0;
    double t1 = 0, tRC = 0, cover = 0;  // cm
    double t = 0, b = 0;                // cm, column
    bool circular = false;
    // Zero centres the column on the RC.
    double column_x = 0;            // column centre from the RC centre, along L
    bool dimension_projections = false;  // the plan states both projections beyond the column
    std::optional<MeshBars> mesh;
    int position = 0;
    std::optional<DowelBars> dowels;  // starter bars, when the column's bearing needs them
};

// Without a mesh the mark is the bar alone. With one it is the count plus the bar and its spacing.
std::string mesh_mark(const IsolatedPlan& f, double count) {
    if (!f.mesh) return bar_text(f.position);
    return PlainNumber(count) + " " + spaced_bar_text(f.position, f.mesh->counts.per_metre);
}

// Draws the plan at the origin and the section stacked below it. A scale of zero or less makes the
// sketch choose its own scale from the widest concrete and from B1 plus both thicknesses.
Drawing draw_isolated_at(const IsolatedPlan& f, int scale) {
    // A circular column uses t for both sizes, so colL is its diameter.
    const double colL = f.t / 100, colB = (f.circular ? f.t : f.b) / 100;
    const double c = f.cover / 100, t1 = f.t1 / 100, tRC = f.tRC / 100;
    Sketch s(scale > 0 ? scale : choose_scale(std::max(f.L1, f.L), f.B1 + t1 + tRC, 75, 110));
    const double L1 = f.L1, B1 = f.B1, L = f.L, B = f.B, cx = f.column_x;
    const double col_x0 = cx - colL / 2, col_x1 = cx + colL / 2;
    // The outer x of whichever is wider, PC or RC, so titles, levels and dimension rows clear
    // both.
    const double xl = std::min(-L1, -L) / 2, xr = std::max(L1, L) / 2;  // outermost concrete

    // ---- plan
    s.rect(Layer::PC, {-L1 / 2, -B1 / 2, L1 / 2, B1 / 2});
    s.rect(Layer::RC, {-L / 2, -B / 2, L / 2, B / 2});
    if (f.circular) {
        s.hatch_circle(Layer::Column, {cx, 0}, colL / 2, HatchPattern::Solid);
        s.circle(Layer::Column, {cx, 0}, colL / 2);
    } else {
        s.hatch(Layer::Column, {col_x0, -colB / 2, col_x1, colB / 2}, HatchPattern::Solid);
        s.rect(Layer::Column, {col_x0, -colB / 2, col_x1, colB / 2});
    }
    const double pc_bottom = std::min(-B1, -B) / 2, pc_top = std::max(B1, B) / 2;
    // RC rows sit 7 and PC rows 14 beyond the outline, keeping the two dimension rows apart below
    // and to the right.
    s.dim_h(-L / 2, L / 2, -B / 2, -B / 2, pc_bottom - s.mm(7));
    s.dim_h(-L1 / 2, L1 / 2, -B1 / 2, -B1 / 2, pc_bottom - s.mm(14));
    s.dim_v(-B / 2, B / 2, L / 2, L / 2, xr + s.mm(7));
    s.dim_v(-B1 / 2, B1 / 2, L1 / 2, L1 / 2, xr + s.mm(14));
    double plan_top = pc_top;
    // Three chained dimensions cover the RC's left edge to the column, the column, and the column
    // to the right edge. plan_top rises so the PLAN title clears them.
    if (f.dimension_projections) {
        const double y = pc_top + s.mm(7);
        s.dim_h(-L / 2, col_x0, B / 2, colB / 2, y);
        s.dim_h(col_x0, col_x1, colB / 2, colB / 2, y);
        s.dim_h(col_x1, L / 2, colB / 2, B / 2, y);
        plan_top = y + s.mm(4);
    }
    s.text(Layer::Text, {xl, plan_top + s.mm(6)}, "PLAN", HAlign::Left, 3.5);

    // The mesh: one bar each way, each through the middle of a projection.
    {
        // yb lies midway between the RC's lower edge and the column's lower face: B = 2 and colB =
        // 0.4 give -0.6.
        const double yb = -(B / 2 + colB / 2) / 2;
        BarLine along_L;
        along_L.points = {{-L / 2 + c, yb}, {L / 2 - c, yb}};
        // Bars along L are counted over B, and bars along B over L.
        along_L.mark = s.mark({-L / 2 + c + s.mm(2), yb + s.mm(2.4)}, mesh_mark(f, f.mesh ? f.mesh->counts.over_B : 0));
        s.bar(along_L);
        // xb lies midway between the column's right face and the RC's right edge: col_x1 = 0.2 and
        // L = 2 give 0.6.
        const double xb = (std::max(col_x1, -L / 2) + L / 2) / 2;
        BarLine along_B;
        along_B.points = {{xb, -B / 2 + c}, {xb, B / 2 - c}};
        along_B.mark = s.mark({xb + s.mm(2.4), yb + s.mm(3)}, mesh_mark(f, f.mesh ? f.mesh->counts.over_L : 0),
                              HAlign::Left, 90);
        s.bar(along_B);
    }

    // ---- section along L, below the plan
    const double y_title = pc_bottom - s.mm(26);
    s.text(Layer::Text, {xl, y_title}, "SECTION ALONG L", HAlign::Left, 3.5);
    const double y_ground = y_title - s.mm(6);
    const double y_rc_top = y_ground - s.mm(12);
    const double y_pc_top = y_rc_top - tRC, y_f = y_pc_top - t1;
    s.hatch(Layer::PC, {-L1 / 2, y_f, L1 / 2, y_pc_top}, HatchPattern::Cross);
    s.rect(Layer::PC, {-L1 / 2, y_f, L1 / 2, y_pc_top});
    s.hatch(Layer::RC, {-L / 2, y_pc_top, L / 2, y_rc_top}, HatchPattern::Diagonal);
    s.rect(Layer::RC, {-L / 2, y_pc_top, L / 2, y_rc_top});
    // The stub rises from the RC top to the ground line, which is dashed and broken 3 either side
    // of the column.
    column_stub(s, col_x0, col_x1, y_rc_top, y_ground);
    s.line(Layer::Text, {{xl, y_ground}, {col_x0 - s.mm(3), y_ground}}, LineStyle::Dashed);
    s.line(Layer::Text, {{col_x1 + s.mm(3), y_ground}, {xr, y_ground}}, LineStyle::Dashed);

    // Bottom mesh: bars along L with legs bent up, bars along B cut.
    const double dia = f.mesh ? BarCatalogue[static_cast<std::size_t>(f.position)].diameter_cm / 100 : 0.012;
    const double y_bar = y_pc_top + c + dia / 2;
    const double y_leg = y_rc_top - c;
    BarLine main;
    // The main bar is a U: it runs along the bottom at cover plus half a diameter, with legs bent
    // up to cover below the RC top.
    main.points = {{-L / 2 + c, y_leg}, {-L / 2 + c, y_bar}, {L / 2 - c, y_bar}, {L / 2 - c, y_leg}};
    const double y_marks = y_rc_top + s.mm(4);
    // The leader starts 35% of the way from the bar's left end to the column's left face.
    const double x_lead = -L / 2 + c + (col_x0 + L / 2 - c) * 0.35;
    main.leader = {{x_lead, y_bar}, {x_lead + s.mm(2), y_marks}, {col_x0 - s.mm(2), y_marks}};
    main.mark = s.mark({col_x0 - s.mm(2), y_marks + s.mm(2)}, mesh_mark(f, f.mesh ? f.mesh->counts.over_B : 0),
                       HAlign::Right);
    s.bar(main);
    BarLine cut;
    const double n = f.mesh ? f.mesh->counts.over_L : 0;
    // The cut bars sit one diameter above the main bar, at least s.mm(1.2). Their radius is at
    // least s.mm(0.5), so thin bars still show.
    const double y_dots = y_bar + std::max(dia, s.mm(1.2));
    cut.dots = cut_bars(-L / 2 + c, L / 2 - c, y_dots, n, std::max(dia / 2, s.mm(0.5)));
    const double y_mark2 = y_rc_top + s.mm(8);
    const double x_lead2 = col_x1 + (L / 2 - c - col_x1) * 0.6;
    cut.leader = {{x_lead2, y_dots}, {x_lead2 - s.mm(2), y_mark2}, {col_x1 + s.mm(2), y_mark2}};
    cut.mark = s.mark({col_x1 + s.mm(2), y_mark2 + s.mm(2)}, mesh_mark(f, n));
    s.bar(cut);

    // The starter bars start on top of the cut layer and are cut at the ground line, where the
    // stub ends.
    if (f.dowels) starter_bars(s, *f.dowels, col_x0, col_x1, y_dots + dia, y_rc_top, y_ground, c);

    s.dim_v(y_f, y_pc_top, -L1 / 2, -L1 / 2, xl - s.mm(7));
    s.dim_v(y_pc_top, y_rc_top, -L / 2, -L / 2, xl - s.mm(7));
    s.dim_h(-L / 2, L / 2, y_pc_top, y_pc_top, y_f - s.mm(7), false);
    s.dim_h(-L1 / 2, L1 / 2, y_f, y_f, y_f - s.mm(14), false);
    // Levels count up from the foundation level as zero: t1 = 0.1 and tRC = 0.5 read +0.10 and
    // +0.60. They are listed rising, as draw_levels needs.
    draw_levels(s, xr + s.mm(4),
           {{y_f, level_text(0, "foundation level")},
            {y_pc_top, level_text(t1, "top of PC")},
            {y_rc_top, level_text(t1 + tRC, "top of RC")},
            {y_ground, "ground level"}});
    s.text(Layer::Text, {xl, y_f - s.mm(21)},
           "dimensions and levels in m; cover " + PlainNumber(f.cover) + " cm", HAlign::Left);
    return s.finish();
}

Drawing draw_isolated(const IsolatedPlan& f) {
    return fitted_drawing([&](int scale) { return draw_isolated_at(f, scale); });
}

// The plan of a completed axial or moment run with its mesh in the bar at
// `position`; the column stands at the centre.
template <class Input, class Result>
IsolatedPlan plan_of(const Input& in, const Result& r, std::optional<MeshBars> mesh, int position) {
    // The drawing carries no rules: the dowels' count and lap are the same under both.
    IsolatedPlan f;
    f.L1 = r.L1, f.B1 = r.B1, f.L = r.L, f.B = r.B;
    f.t1 = r.t1, f.tRC = r.tRC, f.cover = r.cover;
    f.t = in.t, f.b = in.b, f.circular = in.circular;
    f.mesh = mesh;
    f.position = position;
    // Without dowels the optional stays empty and no starter bars are drawn.
    f.dowels = isolated_dowel_bars(classic_rules(), r.bearing, r.strip.d, position);
    return f;
}

}  // namespace

Drawing draw_axial_footing(const AxialFootingInput& in, const AxialFootingResult& r, int bar_position) {
    return draw_isolated(plan_of(in, r, axial_bar_choice(r, bar_position), bar_position));
}

Drawing draw_axial_footing(const AxialFootingInput& in, const AxialFootingOutcome& outcome, int bar_position) {
    // Any other alternative of the outcome gives an empty Drawing, which both drawing_svg and
    // write_dxf reject.
    const auto* r = std::get_if<AxialFootingResult>(&outcome);
    return r ? draw_axial_footing(in, *r, bar_position) : Drawing{};
}

Drawing draw_uniform_stress_footing(const MomentFootingInput& in, const MomentFootingResult& r, int bar_position) {
    IsolatedPlan f = plan_of(in, r, moment_bar_choice(r, bar_position), bar_position);
    // The footing stands off the column by e on the side of the moment: the
    // short projection on one side, the long one on the other.
    f.column_x = -r.L / 2 + r.x_short + in.t / 200;
    f.dimension_projections = true;
    return draw_isolated(f);
}

Drawing draw_uniform_stress_footing(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                    int bar_position) {
    const auto* r = std::get_if<MomentFootingResult>(&outcome);
    return r ? draw_uniform_stress_footing(in, *r, bar_position) : Drawing{};
}

Drawing draw_nonuniform_stress_footing(const MomentFootingInput& in, const MomentFootingResult& r,
                                       int bar_position) {
    // column_x stays 0, so the column is centred, and the projection row is not drawn.
    return draw_isolated(plan_of(in, r, moment_bar_choice(r, bar_position), bar_position));
}

Drawing draw_nonuniform_stress_footing(const MomentFootingInput& in, const MomentFootingOutcome& outcome,
                                       int bar_position) {
    const auto* r = std::get_if<MomentFootingResult>(&outcome);
    return r ? draw_nonuniform_stress_footing(in, *r, bar_position) : Drawing{};
}

}  // namespace footing
