// The drawings of the worked examples against their results: outline sizes,
// dimension texts, bar marks, the frame, and stopped runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "core/bar_fit.h"
#include "core/numbers.h"
#include "display/number_texts.h"
#include "drawing/sketch.h"
#include "drawing_rows.h"

namespace footing {
namespace {

using test::example_drawings;

// The pitch the sheet's bar rows state for `per_metre` bars of `diameter` mm:
// a bar mark on the drawing must read the same.
double set_out_pitch(double per_metre, double diameter) { return slab_bar_spacing(per_metre, 1, diameter).pitch; }

// A multiset keeps repeated texts, so a size stated on several dimensions is still found with
// count.
std::multiset<std::string> dimension_texts(const Drawing& d) {
    std::multiset<std::string> texts;
    for (const Dimension& dim : d.dimensions) texts.insert(dim.text.text);
    return texts;
}

// Bars without mark text are left out, so only marks shown on the sheet are compared.
std::vector<std::string> marks(const Drawing& d) {
    std::vector<std::string> out;
    for (const BarLine& bar : d.bars)
        if (!bar.mark.text.empty()) out.push_back(bar.mark.text);
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Sizes (w, h) of the closed outlines on a layer.
std::vector<std::pair<double, double>> outlines(const Drawing& d, Layer layer) {
    std::vector<std::pair<double, double>> out;
    for (const Polyline& p : d.polylines) {
        // Only closed four-point polylines count as rectangles; min and max over the corners give
        // width and height whatever order the corners come in.
        if (p.layer != layer || !p.closed || p.points.size() != 4) continue;
        const auto [x0, x1] = std::minmax({p.points[0].x, p.points[1].x, p.points[2].x, p.points[3].x});
        const auto [y0, y1] = std::minmax({p.points[0].y, p.points[1].y, p.points[2].y, p.points[3].y});
        out.emplace_back(x1 - x0, y1 - y0);
    }
    return out;
}

// Sizes must match within 1e-9, so an outline drawn from a rounded value does not count as the
// result's exact size.
bool has_outline(const Drawing& d, Layer layer, double w, double h) {
    for (const auto& [ow, oh] : outlines(d, layer))
        if (std::fabs(ow - w) < 1e-9 && std::fabs(oh - h) < 1e-9) return true;
    return false;
}

// Expected texts go through the same number form as the drawing's labels, so a match checks the
// value and not the formatting.
std::string txt(double x) { return PlainNumber(x); }

TEST(FootingDrawings, EveryDimensionTextStatesTheDistanceItMeasures) {
    for (const auto& [name, d] : example_drawings()) {
        ASSERT_FALSE(d.empty()) << name;
        for (const Dimension& dim : d.dimensions) {
            // The span between the two points is the straight distance, and the stated length is
            // its projection on the dimension line, which cannot exceed it.
            const double measured = std::hypot(dim.to.x - dim.from.x, dim.to.y - dim.from.y);
            const bool horizontal = dim.line_from.y == dim.line_to.y;
            const double along = horizontal ? std::fabs(dim.to.x - dim.from.x) : std::fabs(dim.to.y - dim.from.y);
            EXPECT_LE(along, measured + 1e-12) << name;
            // The text is the projected length rounded to three places, e.g. 2.7004 becomes 2.7,
            // while the dimension's value keeps the unrounded length.
            EXPECT_EQ(dim.text.text, PlainNumber(RoundEven(along, 3))) << name;
            EXPECT_NEAR(dim.value, along, 1e-12) << name;
        }
    }
}

TEST(FootingDrawings, NothingLiesOutsideTheFrame) {
    // Every bar position is checked, since each places different marks that could reach past the
    // frame.
    for (int position = 0; position < 6; ++position)
        for (const auto& [name, d] : example_drawings(position)) {
            const Box e = drawing_extent(d), f = d.frame;
            EXPECT_TRUE(e.x0 >= f.x0 && e.y0 >= f.y0 && e.x1 <= f.x1 && e.y1 <= f.y1) << name << " " << position;
            EXPECT_GT(d.scale, 0) << name;
            // The frame fits the A4 drawing area at the stated scale.
            EXPECT_LE(f.width() * 1000 / d.scale, 170) << name;
            EXPECT_LE(f.height() * 1000 / d.scale, 235) << name;
        }
}

// Every label of a drawing: its texts, dimension texts and bar marks.
std::vector<Text> labels(const Drawing& d) {
    std::vector<Text> texts = d.texts;
    for (const Dimension& dim : d.dimensions) texts.push_back(dim.text);
    for (const BarLine& bar : d.bars)
        if (!bar.mark.text.empty()) texts.push_back(bar.mark);
    return texts;
}

// Two labels on top of each other, or end to end on one line, read as one
// ("-1.051.9"): every label stands clear of every other, at the worked
// examples and across the rows of every design under both rule sets.
TEST(FootingDrawings, NoTwoLabelsOverlap) {
    std::vector<test::DrawingRow> drawings;
    for (auto& [name, d] : example_drawings()) drawings.push_back({name, std::move(d)});
    for (auto& [name, d] : test::variant_drawings()) drawings.push_back({name, std::move(d)});
    for (test::DrawingRow& row : test::drawing_rows()) drawings.push_back(std::move(row));
    for (const auto& [name, d] : drawings) {
        EXPECT_FALSE(d.empty()) << name << " stopped";
        const std::vector<Text> texts = labels(d);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                // Apart across the lines, or a space apart along them.
                const Box a = text_box(texts[i]), b = text_box(texts[j]);
                // The clearance along a line is a fifth of the smaller text height, e.g. 0.5 for
                // heights 2.5 and 3.5.
                const double gap = 0.2 * std::min(texts[i].height, texts[j].height);
                // If either label is turned, the pair is judged as text reading along y: apart in
                // x is clear, and along y they need the gap.
                const bool level = texts[i].angle == 0 && texts[j].angle == 0;
                const bool across = level ? a.y1 <= b.y0 || b.y1 <= a.y0 : a.x1 <= b.x0 || b.x1 <= a.x0;
                const bool along = level ? a.x1 + gap <= b.x0 || b.x1 + gap <= a.x0 : a.y1 + gap <= b.y0 || b.y1 + gap <= a.y0;
                EXPECT_TRUE(across || along) << name << ": '" << texts[i].text << "' and '" << texts[j].text << "'";
            }
    }
}

// A label moved clear of another is led back to where it stood: its leader
// starts at its old place and ends on its box.
TEST(FootingDrawings, AMovedLabelIsLedBackToItsPlace) {
    Sketch s(50);
    s.text(Layer::Text, {0, 0}, "first");
    // The two texts start 0.1 apart on one line, so their boxes overlap and one must be moved.
    s.text(Layer::Text, {0.1, 0}, "second");
    s.dim_h(-0.25, 0.75, 0, 0, -s.mm(2.4));  // its text lands on both
    const Drawing d = s.finish();
    ASSERT_EQ(d.texts.size(), 2u);
    const Box first = text_box(d.texts[0]), second = text_box(d.texts[1]);
    EXPECT_EQ(d.texts[0].at.y, 0);  // the first placed keeps its place
    // The later text is moved across its reading line, so only its y changes and the two boxes
    // part vertically.
    EXPECT_NE(d.texts[1].at.y, 0);
    EXPECT_TRUE(first.y1 <= second.y0 || second.y1 <= first.y0);
    std::size_t leaders = 0;
    for (const Polyline& p : d.polylines) {
        // Leaders are the two-point polylines in this sketch, and exactly two are expected.
        if (p.points.size() != 2) continue;
        ++leaders;
        EXPECT_EQ(p.points[0].x, p.points[1].x);  // across the reading direction
    }
    EXPECT_EQ(leaders, 2u);  // the second text's and the dimension text's
}

TEST(FootingDrawings, IsolatedFootingsShowTheirPlanSectionAndMesh) {
    struct Case {
        const char* name;
        std::function<Drawing(int)> draw;
        std::function<const void*()> unused;
    };
    const AxialFootingResult axial = std::get<AxialFootingResult>(design_axial_footing(test::axial_example()));
    const MomentFootingResult uniform =
        std::get<MomentFootingResult>(design_uniform_stress_footing(test::moment_example()));
    const MomentFootingResult nonuniform =
        std::get<MomentFootingResult>(design_nonuniform_stress_footing(test::moment_example()));
    struct Row {
        const char* name;
        Drawing drawing;
        double L1, B1, L, B, t1, tRC;
        std::optional<MeshBars> mesh;
    };
    const int pos = 1;  // 16 mm
    const std::vector<Row> rows{
        {"axial", draw_axial_footing(test::axial_example(), axial, pos), axial.L1, axial.B1, axial.L, axial.B,
         axial.t1, axial.tRC, axial_bar_choice(axial, pos)},
        {"uniform", draw_uniform_stress_footing(test::moment_example(), uniform, pos), uniform.L1, uniform.B1,
         uniform.L, uniform.B, uniform.t1, uniform.tRC, moment_bar_choice(uniform, pos)},
        {"non-uniform", draw_nonuniform_stress_footing(test::moment_example(), nonuniform, pos), nonuniform.L1,
         nonuniform.B1, nonuniform.L, nonuniform.B, nonuniform.t1, nonuniform.tRC,
         moment_bar_choice(nonuniform, pos)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(has_outline(r.drawing, Layer::RC, r.L, r.B));                // plan
        EXPECT_TRUE(has_outline(r.drawing, Layer::PC, r.L1, r.B1));
        // Thicknesses t1 and tRC are compared after dividing by 100, as centimetres against plan
        // sizes in metres.
        EXPECT_TRUE(has_outline(r.drawing, Layer::RC, r.L, r.tRC / 100));       // section
        EXPECT_TRUE(has_outline(r.drawing, Layer::PC, r.L1, r.t1 / 100));
        const auto dims = dimension_texts(r.drawing);
        // Each plan and section size must appear among the dimension texts, formatted the same
        // way.
        for (double v : {r.L, r.B, r.L1, r.B1, r.t1 / 100, r.tRC / 100}) EXPECT_TRUE(dims.count(txt(v))) << v;
        ASSERT_TRUE(r.mesh);
        // The mesh has one per-metre count, so the same spacing suffix follows both the count over
        // B and the count over L.
        const std::string spacing = " Ø16 @ " + txt(set_out_pitch(r.mesh->counts.per_metre, 16));
        const auto m = marks(r.drawing);
        EXPECT_TRUE(has(m, txt(r.mesh->counts.over_B) + spacing));
        EXPECT_TRUE(has(m, txt(r.mesh->counts.over_L) + spacing));
    }
    // The uniform-stress footing states the column's two projections.
    const auto dims = dimension_texts(rows[1].drawing);
    // The projections are rounded to three places as dimension texts are, and must differ, or one
    // text would stand for both.
    EXPECT_TRUE(dims.count(txt(RoundEven(uniform.x_short, 3))));
    EXPECT_TRUE(dims.count(txt(RoundEven(uniform.x_long, 3))));
    EXPECT_NE(uniform.x_short, uniform.x_long);
}

TEST(FootingDrawings, StrapShowsBothFootingsTheStrapAndItsBars) {
    const StrapFootingInput in = test::strap_example();
    const StrapFootingResult r = std::get<StrapFootingResult>(design_strap_footing(in));
    // Positions 0, 1 and 2 choose 12, 16 and 18 mm bars for footing 1, footing 2 and the strap
    // beam, as the expected marks below show.
    const StrapDrawingBars pick{0, 1, 2, 0};
    const Drawing d = draw_strap_footing(in, r, pick);
    const auto& f1 = r.footings.sizes1;
    const auto& f2 = r.footings.sizes2;
    EXPECT_TRUE(has_outline(d, Layer::RC, f1.rc_L, f1.rc_B));
    EXPECT_TRUE(has_outline(d, Layer::RC, f2.rc_L, f2.rc_B));
    EXPECT_TRUE(has_outline(d, Layer::PC, f1.pc_L, f1.pc_B));
    EXPECT_TRUE(has_outline(d, Layer::PC, f2.pc_L, f2.pc_B));
    // The strap runs the spacing plus half of each column, with t1 and t2 in cm, so /200 gives
    // half a column in metres: 60 cm columns at 5 m give 0.3 + 5 + 0.3 = 5.6.
    const double strap_length = in.t1 / 200 + in.spacing + in.t2 / 200;
    // The strap has one outline in plan, of its width, and one in section, of its thickness.
    EXPECT_TRUE(has_outline(d, Layer::Strap, strap_length, in.strap_width / 100));
    EXPECT_TRUE(has_outline(d, Layer::Strap, strap_length, in.strap_thickness / 100));
    const auto dims = dimension_texts(d);
    for (double v : {f1.rc_L, f2.rc_L, f1.rc_B, f2.rc_B, f1.pc_B, f2.pc_B, in.spacing, strap_length,
                     in.strap_thickness / 100, f1.rc_t, f1.pc_t})
        EXPECT_TRUE(dims.count(txt(RoundEven(v, 3)))) << v;
    const auto m = marks(d);
    // The bar positions here match the pick above, so the drawn marks must carry these same
    // counts.
    const auto b1 = strap_footing1_bars(r, 0), b2 = strap_footing2_bars(r, 1);
    const auto beam = strap_beam_bars(r, 2);
    ASSERT_TRUE(b1 && b2 && beam);
    EXPECT_TRUE(has(m, txt(b1->over_B) + " Ø12 @ " + txt(set_out_pitch(b1->per_metre, 12))));
    EXPECT_TRUE(has(m, txt(b2->over_L) + " Ø16 @ " + txt(set_out_pitch(b2->per_metre, 16))));
    EXPECT_TRUE(has(m, txt(beam->top) + " Ø18 top"));
    EXPECT_TRUE(has(m, txt(beam->bottom) + " Ø18 bottom"));
}

TEST(FootingDrawings, StrapDrawsBentBarsOnlyWhereAdvised) {
    StrapFootingInput in = test::strap_example();
    // Widths whose design stops are skipped; for the rest a "bent" mark must be drawn exactly when
    // the web result is present and advises bent bars.
    for (double width : {30.0, 20.0, 15.0}) {
        in.strap_width = width;
        const StrapFootingOutcome outcome = design_strap_footing(in);
        const auto* r = std::get_if<StrapFootingResult>(&outcome);
        if (!r) continue;
        const auto m = marks(draw_strap_footing(in, outcome, 0));
        const bool drawn = std::any_of(m.begin(), m.end(), [](const std::string& s) { return s.find("bent") != s.npos; });
        EXPECT_EQ(drawn, r->web && r->web->bent_bars) << width;
    }
}

TEST(FootingDrawings, CombinedShowsItsLengthBeamsAndSteel) {
    const CombinedFootingInput in = test::combined_example();
    const CombinedFootingResult r = std::get<CombinedFootingResult>(design_combined_footing(in));
    const Drawing d = draw_combined_footing(in, r, 1);
    const auto& z = r.sizes;
    EXPECT_TRUE(has_outline(d, Layer::RC, z.rc_L, z.rc_B));
    EXPECT_TRUE(has_outline(d, Layer::PC, z.pc_L, z.pc_B));
    // rc_thickness is compared directly against sizes in metres, unlike the centimetre thicknesses
    // of the isolated inputs.
    EXPECT_TRUE(has_outline(d, Layer::RC, z.rc_L, z.rc_thickness));
    // Each beam shows as an outline of its own width across the full RC breadth.
    EXPECT_TRUE(has_outline(d, Layer::Strap, r.beam1.width, z.rc_B));
    EXPECT_TRUE(has_outline(d, Layer::Strap, r.beam2.width, z.rc_B));
    const auto dims = dimension_texts(d);
    for (double v : {z.rc_L, z.pc_L, z.rc_B, z.pc_B, in.spacing, z.rc_thickness, z.pc_thickness, r.beam1.width,
                     r.beam2.width})
        EXPECT_TRUE(dims.count(txt(RoundEven(v, 3)))) << v;
    const auto m = marks(d);
    const auto top = combined_bar_choice(r, CombinedBarBox::Top, 1);
    const auto beam2 = combined_bar_choice(r, CombinedBarBox::Beam2, 1);
    ASSERT_TRUE(top && beam2);
    // The top mesh mark states a pitch worked out from its per-metre count, while the beam mark
    // states a bar count.
    EXPECT_TRUE(has(m, "Ø16 @ " + txt(set_out_pitch(top->count, 16)) + " top"));
    EXPECT_TRUE(has(m, txt(beam2->count) + " Ø16 beam 2"));
}

TEST(FootingDrawings, AStoppedRunDrawsNothing) {
    AxialFootingInput axial = test::axial_example();
    // A 10 cm RC thickness fails the depth check, and the drawing of any stopped outcome is empty.
    axial.tRC = 10;  // depth not adequate
    EXPECT_TRUE(draw_axial_footing(axial, design_axial_footing(axial), 0).empty());
    // With Pw at 0 the run stops for bad input instead, a different stop that must also draw
    // nothing.
    axial.Pw = 0;  // input error
    EXPECT_TRUE(draw_axial_footing(axial, design_axial_footing(axial), 0).empty());
    MomentFootingInput moment = test::moment_example();
    moment.tRC = 10;
    EXPECT_TRUE(draw_uniform_stress_footing(moment, design_uniform_stress_footing(moment), 0).empty());
    EXPECT_TRUE(draw_nonuniform_stress_footing(moment, design_nonuniform_stress_footing(moment), 0).empty());
    StrapFootingInput strap = test::strap_example();
    strap.strap_thickness = 20;
    EXPECT_TRUE(draw_strap_footing(strap, design_strap_footing(strap), 0).empty());
    CombinedFootingInput combined = test::combined_example();
    combined.tRC = 20;
    EXPECT_TRUE(draw_combined_footing(combined, design_combined_footing(combined), 0).empty());
}

}  // namespace
}  // namespace footing
