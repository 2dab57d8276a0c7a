// Drawings of runs far from the worked examples: circular columns, no cover,
// huge and tiny footings, every bar. Whatever completes draws finite
// geometry and number texts inside its frame, at a scale that fits A4.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "worked_examples.h"

namespace footing {
namespace {

// Any failed assertion here ends only this helper, so the caller's loop still checks its remaining
// drawings.
void expect_sound(const Drawing& d, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(d.empty());
    // A point is sound only if both coordinates are finite; an overflow or a division by zero in
    // the layout would fail here.
    auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // A label must be non-empty and contain neither nan, inf nor a positive exponent, so very
    // large values must still print as plain digits; negative exponents are not rejected.
    auto sound_text = [](const std::string& t) {
        return !t.empty() && t.find("nan") == t.npos && t.find("inf") == t.npos && t.find("e+") == t.npos &&
               t.find("E+") == t.npos;
    };
    for (const Polyline& p : d.polylines)
        for (const Point& q : p.points) ASSERT_TRUE(finite(q));
    for (const Dimension& dim : d.dimensions) {
        ASSERT_TRUE(finite(dim.from) && finite(dim.to) && finite(dim.line_from) && finite(dim.line_to));
        EXPECT_TRUE(sound_text(dim.text.text)) << dim.text.text;
    }
    // A bar may carry no mark at all, as for stirrup data past showing; only a mark that is
    // present must be sound.
    for (const BarLine& bar : d.bars) EXPECT_TRUE(bar.mark.text.empty() || sound_text(bar.mark.text)) << bar.mark.text;
    for (const Text& t : d.texts) EXPECT_TRUE(sound_text(t.text)) << t.text;
    const Box e = drawing_extent(d), f = d.frame;
    EXPECT_TRUE(e.x0 >= f.x0 && e.y0 >= f.y0 && e.x1 <= f.x1 && e.y1 <= f.y1);
    // Frame size times 1000 over the scale gives its paper size in mm, with frame coordinates in
    // metres: an 8.5 m wide frame at scale 50 takes 170 mm, the most allowed.
    EXPECT_LE(f.width() * 1000 / d.scale, 170);
    EXPECT_LE(f.height() * 1000 / d.scale, 235);
}

TEST(DrawingRanges, IsolatedFootings) {
    const std::vector<std::pair<const char*, std::function<void(MomentFootingInput&)>>> changes{
        {"circular", [](auto& in) { in.circular = true; }},
        {"no cover", [](auto& in) { in.cover = 0; }},
        {"huge load", [](auto& in) { in.Pw = 5000; in.Mw = 100; in.tRC = 250; }},
        {"tiny load", [](auto& in) { in.Pw = 1; in.Mw = 0.1; in.qall = 50; }},
        {"large moment", [](auto& in) { in.Mw = 60; }},
        {"thin blinding", [](auto& in) { in.t1 = 5; }},
    };
    for (const auto& [name, change] : changes) {
        MomentFootingInput m = test::moment_example();
        change(m);
        AxialFootingInput a = test::axial_example();
        // The axial input takes the changed column, load, soil, thickness and cover values, so
        // each change reaches all three isolated designs.
        a.Pw = m.Pw, a.t = m.t, a.b = m.b, a.qall = m.qall, a.t1 = m.t1, a.tRC = m.tRC, a.cover = m.cover;
        a.circular = m.circular;
        // All six bar positions are drawn, since each position changes the bar marks placed on the
        // sheet.
        for (int position = 0; position < 6; ++position) {
            const std::string what = std::string(name) + " bar " + std::to_string(position);
            const auto axial = design_axial_footing(a);
            // An isolated design that stops is skipped, not failed, since extreme loads may stop;
            // only completed runs must draw soundly.
            if (std::holds_alternative<AxialFootingResult>(axial))
                expect_sound(draw_axial_footing(a, axial, position), "axial " + what);
            const auto uniform = design_uniform_stress_footing(m);
            if (std::holds_alternative<MomentFootingResult>(uniform))
                expect_sound(draw_uniform_stress_footing(m, uniform, position), "uniform " + what);
            const auto nonuniform = design_nonuniform_stress_footing(m);
            if (std::holds_alternative<MomentFootingResult>(nonuniform))
                expect_sound(draw_nonuniform_stress_footing(m, nonuniform, position), "non-uniform " + what);
        }
    }
}

TEST(DrawingRanges, StrapFootings) {
    const std::vector<std::pair<const char*, std::function<void(StrapFootingInput&)>>> changes{
        {"defaults", [](auto&) {}},
        {"footing 2 thicker", [](auto& in) { in.footing2_thickness = 80; }},
        {"footing 1 thicker", [](auto& in) { in.footing1_thickness = 80; }},
        {"long strap", [](auto& in) { in.spacing = 14; in.strap_thickness = 200; }},
        // A short strap (at 2.5 m the footings overlap: no strap to draw).
        {"short strap", [](auto& in) { in.spacing = 4.5; }},
        {"heavy columns", [](auto& in) { in.P1 = 400; in.P2 = 600; in.footing1_thickness = 140;
                                         in.footing2_thickness = 140; in.strap_thickness = 250; in.strap_width = 60; }},
        {"no cover", [](auto& in) { in.cover = 0; }},
        // The stirrup data is used as typed; what cannot be shown gets no mark.
        {"stirrup legs past showing", [](auto& in) { in.stirrup_branches = 1e300; }},
    };
    for (const auto& [name, change] : changes) {
        StrapFootingInput in = test::strap_example();
        change(in);
        const auto outcome = design_strap_footing(in);
        // Unlike the isolated changes, every strap change must complete, so a stop is reported as
        // a failure and the drawing checks are skipped for it.
        if (!std::holds_alternative<StrapFootingResult>(outcome)) {
            ADD_FAILURE() << name << " stopped";
            continue;
        }
        for (int position = 0; position < 6; ++position)
            expect_sound(draw_strap_footing(in, outcome, position), std::string(name) + " " + std::to_string(position));
    }
}

TEST(DrawingRanges, CombinedFootings) {
    const std::vector<std::pair<const char*, std::function<void(CombinedFootingInput&)>>> changes{
        {"defaults", [](auto&) {}},
        {"flush with column 1", [](auto& in) { in.ex = 0; }},
        {"long", [](auto& in) { in.spacing = 9; in.tRC = 120; }},
        {"heavy", [](auto& in) { in.P1 = 400; in.P2 = 800; in.tRC = 160; }},
        {"no cover", [](auto& in) { in.cover = 0; }},
    };
    for (const auto& [name, change] : changes) {
        CombinedFootingInput in = test::combined_example();
        change(in);
        const auto outcome = design_combined_footing(in);
        // As for straps, every combined change must complete; a stop fails and moves on to the
        // next change.
        if (!std::holds_alternative<CombinedFootingResult>(outcome)) {
            ADD_FAILURE() << name << " stopped";
            continue;
        }
        for (int position = 0; position < 6; ++position)
            expect_sound(draw_combined_footing(in, outcome, position), std::string(name) + " " + std::to_string(position));
    }
}

// A hatch far from the origin (a huge footing's section) must end: there a
// step added to the line offset may not change it.
TEST(DrawingRanges, AHatchFarFromTheOriginEndsWithItsLinesCounted) {
    Hatch far;
    // At 1e17 adjacent doubles are 16 apart, far more than the 0.01 spacing, so adding a step may
    // leave the offset unchanged; the loop must still end with a bounded count.
    far.box = {1e17, 1e17, 1e17 + 64, 1e17 + 64};
    far.spacing = 0.01;
    EXPECT_LE(hatch_lines(far).size(), 100001u);
    // A near, ordinary box shows that whatever ends the far hatch does not also cut a normal hatch
    // short.
    Hatch near;
    near.box = {0, 0, 1, 1};
    near.spacing = 0.1;
    near.pattern = HatchPattern::Cross;
    const std::size_t lines = hatch_lines(near).size();
    EXPECT_GE(lines, 26u);  // about 14 a way over a unit square at 0.1 m
    EXPECT_LE(lines, 30u);
}

}  // namespace
}  // namespace footing
