/*
 * Checks the axial-footing design against worked footings. Each case starts from one set of
 * default inputs, lets a lambda change a few fields, runs design_axial_footing and compares the
 * completed result, field by field, with the digits its working prints. Further tests cover the
 * depth stop for a slab too thin to pass, inputs that must end as an input error, and a sweep of
 * typed texts that must each end in an orderly outcome. The last test recomputes the bar mesh from
 * a completed run for other catalogue positions. The outcome is a variant, so each test first
 * checks which alternative came back before it reads one.
 */
#include "core/axial_footing.h"
#include "display/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "result_fields.h"

namespace footing {
namespace {

using R = AxialFootingResult;
using Change = std::function<void(AxialFootingInput&)>;

// The default screen values as numbers. circular is left as the input type initialises it, so the
// circular cases set it to true themselves.
AxialFootingInput defaults() {
    AxialFootingInput in;
    in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

// Copies the defaults and applies one case's change. Every case therefore differs from the
// defaults only in the fields its lambda writes.
AxialFootingInput with(const Change& change) {
    AxialFootingInput in = defaults();
    change(in);
    return in;
}

// Shorthands for the mesh counts and weight. Each builds a Field from a name, a lambda reading
// r.bars, and the text the working prints, so the table can write per_metre("8").
Field<R> per_metre(const char* printed) { return {"per_metre", [](const R& r) { return r.bars.counts.per_metre; }, printed}; }
Field<R> over_L(const char* printed) { return {"over_L", [](const R& r) { return r.bars.counts.over_L; }, printed}; }
Field<R> over_B(const char* printed) { return {"over_B", [](const R& r) { return r.bars.counts.over_B; }, printed}; }
Field<R> weight(const char* printed) { return {"W", [](const R& r) { return r.bars.W; }, printed}; }

// The worked footings, every value the run finds, to the digits they print.
struct Case {
    // Shown by SCOPED_TRACE, so a failing field names the footing it belongs to.
    const char* name;
    Change change;
    // The fields this case checks. The first case lists the whole working; the later ones list
    // only what their change moves or settles.
    std::vector<Field<R>> expected;
};

// A function-local static, built on first use, so the lambdas and vectors live for the whole run.
// The expected numbers keep L = L1 − 2·t1/100 and x = (L − t/100)/2. For the defaults that is 3 −
// 0.8 = 2.2 and (2.2 − 0.6)/2 = 0.8; for Pw 300 it is 5.1 − 0.8 = 4.3 and (4.3 − 0.6)/2 = 1.85.
// The minimum steel 8.25 is 0.15 % of 100 × d with d = tRC − cover = 55. The shape factor is
// written as 0.5 + b/t (0.5 + 60/30 = 2.5 for the wide column) and taken at no more than 1.
const std::vector<Case>& worked_footings() {
    static const std::vector<Case> cases = {
        {"defaults: a 60 x 30 column, the minimum steel governs", [](auto&) {},
         {{"A", &R::plan, &PcPlan::A, "8"}, {"L1_first", &R::plan, &PcPlan::L1_first, "~2.978"},
          {"B1_first", &R::plan, &PcPlan::B1_first, "~2.678"},
          {"L1_rounded", &R::plan, &PcPlan::L1_rounded, "3"}, {"B1_rounded", &R::plan, &PcPlan::B1_rounded, "2.7"},
          {"plan_growth_steps", &R::plan, &PcPlan::growth_steps, "0"}, {"L1_grown", &R::plan, &PcPlan::L1, "3"},
          {"B1_grown", &R::plan, &PcPlan::B1, "2.7"}, {"L_inside_pc", &R::L_inside_pc, "2.2"},
          {"B_inside_pc", &R::B_inside_pc, "1.9"}, {"minimum_size_applied", &R::minimum_size_applied, "false"},
          {"L1", &R::L1, "3"}, {"B1", &R::B1, "2.7"}, {"L", &R::L, "2.2"}, {"B", &R::B, "1.9"},
          {"t1", &R::t1, "40"}, {"tRC", &R::tRC, "60"}, {"cover", &R::cover, "5"},
          {"qu", &R::qu, "~35.885"}, {"x", &R::x, "0.8"}, {"Mu", &R::strip, &SlabStrip::Mu, "~11.483"},
          {"d", &R::strip, &SlabStrip::d, "55"},
          {"C1", &R::strip, &SlabStrip::section, &SectionDesign::depth_coefficient, "~8.115"},
          {"xi", &R::strip, &SlabStrip::section, &SectionDesign::neutral_axis_ratio, "0.125"},
          {"jf", &R::strip, &SlabStrip::section, &SectionDesign::lever_factor, "~0.8261"},
          {"As_flexure", &R::strip, &SlabStrip::section, &SectionDesign::As_flexure, "~7.02"},
          {"As_min", &R::strip, &SlabStrip::As_min, "8.25"},
          {"minimum_steel_governs", &R::strip, &SlabStrip::minimum_steel_governs, "true"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "8.25"},
          {"shear_section_beyond_edge", &R::shear, &OneWayShear::section_beyond_edge, "false"},
          {"Qu", &R::shear, &OneWayShear::Qu, "~18.84"},
          {"qsu", &R::shear, &OneWayShear::qsu, "~0.343"}, {"qcu", &R::shear, &OneWayShear::qcu, "~0.980"},
          {"shear_safe", &R::shear, &OneWayShear::safe, "true"},
          {"punching_section_beyond_edge", &R::punching, &Punching::section_beyond_edge, "false"},
          {"Ap", &R::punching, &Punching::Ap, "9775"},
          {"p", &R::punching, &Punching::p, "400"}, {"Vp", &R::punching, &Punching::Vp, "~114.92"},
          {"qpu", &R::punching, &Punching::qpu, "~0.522"},
          {"shape_factor", [](const R& r) { return double(r.punching.strength.shape.written); }, "1"},
          {"shape_factor_taken", [](const R& r) { return double(r.punching.strength.shape.taken); }, "1"},
          {"shape_factor_limited", [](const R& r) { return double(r.punching.strength.shape.limited); }, "false"},
          {"qpcu", &R::punching, &Punching::qpcu, "~1.286"},
          {"punching_safe", &R::punching, &Punching::safe, "true"}, {"A1", &R::bearing, &ColumnBearing::A1, "1800"},
          {"A2", &R::bearing, &ColumnBearing::A2, "~4.18"},
          {"fb", &R::bearing, &ColumnBearing::fb, "~8.33"},
          {"bearing_ratio_root", &R::bearing, &ColumnBearing::ratio_root, "~4.82"},
          {"bearing_ratio", &R::bearing, &ColumnBearing::ratio, "2"},
          {"fbu", &R::bearing, &ColumnBearing::fbu, "~22.33"},
          {"bearing_safe", &R::bearing, &ColumnBearing::safe, "true"},
          {"As_dowel", &R::bearing, &ColumnBearing::As_dowel, "0"},
          {"V_pc", &R::volumes, &FootingVolumes::V_pc, "3.24"},
          {"V_rc", &R::volumes, &FootingVolumes::V_rc, "2.508"}, per_metre("8"), over_L("17"), over_B("15"),
          weight("~86.42"), {"a", [](const R& r) { return r.bars.a; }, "~1.1314"}}},
        {"circular column of 60: shape factor 1.5 limited to 1", [](auto& in) { in.circular = true; },
         {{"L1_first", &R::plan, &PcPlan::L1_first, "~2.828"}, {"L1", &R::L1, "2.85"}, {"B1", &R::B1, "2.85"},
          {"L", &R::L, "2.05"}, {"B", &R::B, "2.05"}, {"x", &R::x, "0.725"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "8.25"},
          {"minimum_steel_governs", &R::strip, &SlabStrip::minimum_steel_governs, "true"},
          {"A1", &R::bearing, &ColumnBearing::A1, "3600"},
          {"shape_factor", [](const R& r) { return double(r.punching.strength.shape.written); }, "1.5"},
          {"shape_factor_taken", [](const R& r) { return double(r.punching.strength.shape.taken); }, "1"},
          {"shape_factor_limited", [](const R& r) { return double(r.punching.strength.shape.limited); }, "true"},
          {"qpcu", &R::punching, &Punching::qpcu, "~1.286"},
          per_metre("8"), over_L("16"), over_B("16"), weight("~86.69")}},
        {"Pw 20: the minimum size takes over", [](auto& in) { in.Pw = 20; },
         {{"A", &R::plan, &PcPlan::A, "1.6"}, {"L1_rounded", &R::plan, &PcPlan::L1_rounded, "1.45"},
          {"B1_rounded", &R::plan, &PcPlan::B1_rounded, "1.15"},
          {"L_inside_pc", &R::L_inside_pc, "0.65"}, {"minimum_size_applied", &R::minimum_size_applied, "true"},
          {"L", &R::L, "1.2"}, {"B", &R::B, "0.9"}, {"L1", &R::L1, "2"}, {"B1", &R::B1, "1.7"},
          {"x", &R::x, "0.3"}, per_metre("8"), over_L("9"), over_B("7")}},
        {"Pw 300: the plan grows once, punching and bearing fail", [](auto& in) { in.Pw = 300; },
         {{"A", &R::plan, &PcPlan::A, "24"}, {"L1_rounded", &R::plan, &PcPlan::L1_rounded, "5.05"},
          {"B1_rounded", &R::plan, &PcPlan::B1_rounded, "4.75"},
          {"plan_growth_steps", &R::plan, &PcPlan::growth_steps, "1"}, {"L1", &R::L1, "5.1"}, {"B1", &R::B1, "4.8"},
          {"L", &R::L, "4.3"}, {"B", &R::B, "4"}, {"x", &R::x, "1.85"},
          {"qpu", &R::punching, &Punching::qpu, "~1.929"},
          {"punching_safe", &R::punching, &Punching::safe, "false"},
          {"shear_safe", &R::shear, &OneWayShear::safe, "true"},
          {"fb", &R::bearing, &ColumnBearing::fb, "25"}, {"fbu", &R::bearing, &ColumnBearing::fbu, "~22.33"},
          {"bearing_safe", &R::bearing, &ColumnBearing::safe, "false"},
          {"As_dowel_computed", &R::bearing, &ColumnBearing::As_dowel_computed, "13.33"},
          {"As_dowel_min", &R::bearing, &ColumnBearing::As_dowel_min, "9"},
          {"dowel_minimum_governs", &R::bearing, &ColumnBearing::dowel_minimum_governs, "false"},
          {"As_dowel", &R::bearing, &ColumnBearing::As_dowel, "13.33"}}},
        {"Pw 20, cover 0: the critical sections reach the edge", [](auto& in) { in.Pw = 20; in.cover = 0; },
         {{"L", &R::L, "1.2"}, {"x", &R::x, "0.3"}, {"d", &R::strip, &SlabStrip::d, "60"},
          {"shear_section_beyond_edge", &R::shear, &OneWayShear::section_beyond_edge, "true"},
          {"qsu", &R::shear, &OneWayShear::qsu, "0"},
          {"punching_section_beyond_edge", &R::punching, &Punching::section_beyond_edge, "true"},
          {"qpu", &R::punching, &Punching::qpu, "0"},
          {"Ap", &R::punching, &Punching::Ap, "0"}, {"shear_safe", &R::shear, &OneWayShear::safe, "true"},
          {"punching_safe", &R::punching, &Punching::safe, "true"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "9"},
          {"minimum_steel_governs", &R::strip, &SlabStrip::minimum_steel_governs, "true"}}},
        {"Pw 300 on a circular column of 40, the hidden side 30 plays no part",
         [](auto& in) { in.Pw = 300; in.circular = true; in.t = 40; },
         {{"L", &R::L, "4.1"}, {"B", &R::B, "4.1"}, {"x", &R::x, "1.85"},
          {"A1", &R::bearing, &ColumnBearing::A1, "1600"},
          {"fb", &R::bearing, &ColumnBearing::fb, "28.125"},
          {"As_dowel_computed", &R::bearing, &ColumnBearing::As_dowel_computed, "25.74"},
          {"As_dowel_min", &R::bearing, &ColumnBearing::As_dowel_min, "8"},
          {"As_dowel", &R::bearing, &ColumnBearing::As_dowel, "25.74"},
          {"punching_safe", &R::punching, &Punching::safe, "false"}}},
        {"a column wider than long: factor 2.5 limited to 1", [](auto& in) { in.t = 30; in.b = 60; },
         {{"shape_factor", [](const R& r) { return double(r.punching.strength.shape.written); }, "2.5"},
          {"shape_factor_taken", [](const R& r) { return double(r.punching.strength.shape.taken); }, "1"},
          {"shape_factor_limited", [](const R& r) { return double(r.punching.strength.shape.limited); }, "true"},
          {"qpcu", &R::punching, &Punching::qpcu, "~1.286"},
          {"qpu", &R::punching, &Punching::qpu, "~0.522"}, {"punching_safe", &R::punching, &Punching::safe, "true"}}},
        {"tRC 20: a depth coefficient of 2.213 passes", [](auto& in) { in.tRC = 20; },
         {{"C1", &R::strip, &SlabStrip::section, &SectionDesign::depth_coefficient, "~2.213"}}},
    };
    return cases;
}

// ASSERT ends this test at the first case that does not complete, because std::get on another
// alternative would throw instead of reporting.
TEST(AxialFooting, WorkedFootings) {
    for (const Case& c : worked_footings()) {
        SCOPED_TRACE(c.name);
        const AxialFootingOutcome outcome = design_axial_footing(with(c.change));
        ASSERT_TRUE(std::holds_alternative<R>(outcome));
        expect_fields(std::get<R>(outcome), c.expected);
    }
}

// tRC 20 passes in the table above with C1 about 2.213, and 19 is one below it. The stop names the
// footing section and gives its C1. It keeps the thickness as given and offers it raised by 5 cm,
// to 24.
TEST(AxialFooting, ThinSlabStopsWithTheThicknessRaisedByFive) {
    const AxialFootingOutcome outcome = design_axial_footing(with([](auto& in) { in.tRC = 19; }));
    ASSERT_TRUE(std::holds_alternative<DepthNotAdequate>(outcome));
    const DepthNotAdequate& stop = std::get<DepthNotAdequate>(outcome);
    EXPECT_EQ(stop.section, DepthSection::Footing);
    EXPECT_NEAR(stop.C1, 2.066, 0.0005);
    EXPECT_EQ(stop.thickness, 19);
    EXPECT_EQ(stop.raised, 24);
}

// Refused inputs, inputs that leave no footing to design, a footing that
// would be shorter than its column, and a raise lost in rounding.
TEST(AxialFooting, EndsAsInputError) {
    // Each change must end as InputError rather than a result or a depth stop. At 1e17, adding 5
    // to tRC leaves the double unchanged, since neighbouring doubles there are 16 apart. A depth
    // stop offering that raise would repeat forever, so the run has to refuse the input instead.
    const std::pair<const char*, Change> cases[] = {
        {"no load", [](auto& in) { in.Pw = 0; }},
        {"the hidden side still checked", [](auto& in) { in.b = read_number(""); in.circular = true; }},
        {"negative cover", [](auto& in) { in.cover = -1; }},
        {"a load beyond the double range", [](auto& in) { in.Pw = read_number("1e400"); }},
        {"plan growth that would never end", [](auto& in) { in.t = 1e9; in.b = 1; }},
        {"more bars than a whole number holds", [](auto& in) { in.Pw = 1e20; in.tRC = 1e12; }},
        {"a slab under 1 cm rounds the length below a 60.5 cm column",
         [](auto& in) { in.Pw = 10; in.t = 60.5; in.tRC = 0.4; in.cover = 0; }},
        {"the same on a circular column", [](auto& in) { in.Pw = 10; in.t = 60.5; in.tRC = 0.4; in.cover = 0; in.circular = true; }},
        {"a +5 cm raise lost at 1E+17", [](auto& in) { in.tRC = 1e17; in.cover = 2e17; }},
    };
    // The case name goes into the failure message, because no SCOPED_TRACE is set in this loop.
    for (const auto& [name, change] : cases)
        EXPECT_TRUE(std::holds_alternative<InputError>(design_axial_footing(with(change)))) << name;
}

// Whatever is typed, a completed run carries its column with finite numbers,
// and a stop raises the thickness to a value that shows differently.
TEST(AxialFooting, AnyTypedTextEndsInAnOrderlyOutcome) {
    // Empty, non-numeric, overflowing, negative-zero, huge, tiny and subnormal texts sit beside
    // ordinary values. Each ordered pair lands in two neighbouring fields of the nine.
    const std::vector<std::string> texts = {"", "abc", "&HFFFF", "1e400", "-0", "1e300", "1e-300", "0.0001",
                                            "0.4", "5", "60.5", "100", "99999999", "1e15", "1e17", "4.9e-324"};
    // 16 × 16 pairs over 9 field positions make 2304 runs. Only the alternative that comes back is
    // checked, never which one.
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            for (int field = 0; field < 9; ++field) {
                AxialFootingInput in = defaults();
                // Listed in declaration order, so index 8 is cover and (field + 1) % 9 wraps its
                // partner back to Pw.
                double* fields[] = {&in.Pw, &in.t, &in.b, &in.fcu, &in.fy, &in.qall, &in.t1, &in.tRC, &in.cover};
                *fields[field] = read_number(a);
                *fields[(field + 1) % 9] = read_number(b);
                // Even field indices run on a circular column and odd ones on a rectangular
                // column, so each field pair is tried with one shape.
                in.circular = field % 2 == 0;
                const AxialFootingOutcome outcome = design_axial_footing(in);
                // A completed run must have positive plan sizes and a non-negative overhang x. Its
                // mesh weight and dowel area must be finite for the sheet to print them.
                if (const auto* r = std::get_if<R>(&outcome)) {
                    EXPECT_TRUE(r->L > 0 && r->B > 0 && r->L1 > 0 && r->B1 > 0) << a << ' ' << b << ' ' << field;
                    EXPECT_GE(r->x, 0) << a << ' ' << b << ' ' << field;
                    EXPECT_TRUE(std::isfinite(r->bars.W) && std::isfinite(r->bearing.As_dowel)) << a << ' ' << b;
                }
                // A raise that printed the same as the thickness would offer the user the value
                // that just failed, so the two PlainNumber texts must differ.
                if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) {
                    EXPECT_NE(PlainNumber(stop->raised), PlainNumber(stop->thickness)) << a << ' ' << b;
                }
            }
}

// A bar pick recomputes the mesh from the run's As, L, B, cover and tRC.
TEST(AxialFooting, BarChoiceOfACompletedRun) {
    // position 0 reproduces the run's own mesh: 8, 17 and 15 bars and 86.42 kg, as in the worked
    // table.
    const R r = std::get<R>(design_axial_footing(defaults()));
    struct Case { int position; double per_metre, over_L, over_B, W; };
    // Positions 1 and 3 give the same counts, held at five per metre, so only the weight tells
    // them apart.
    const Case cases[] = {{0, 8, 17, 15, 86.42}, {1, 5, 11, 9, 95.84}, {3, 5, 11, 9, 181.2}};
    for (const Case& c : cases) {
        const std::optional<MeshBars> bars = axial_bar_choice(r, c.position);
        ASSERT_TRUE(bars) << c.position;
        EXPECT_EQ(bars->position, c.position);
        EXPECT_EQ(bars->counts.per_metre, c.per_metre) << c.position;
        EXPECT_EQ(bars->counts.over_L, c.over_L) << c.position;
        EXPECT_EQ(bars->counts.over_B, c.over_B) << c.position;
        // Rounded to two decimals so it can be compared exactly with the printed weight.
        EXPECT_EQ(RoundEven(bars->W, 2), c.W) << c.position;
    }
    // The catalogue has positions 0 to 5. Either side of that range gives no mesh instead of
    // reading outside it.
    EXPECT_FALSE(axial_bar_choice(r, 6));
    EXPECT_FALSE(axial_bar_choice(r, -1));
}

}  // namespace
}  // namespace footing
