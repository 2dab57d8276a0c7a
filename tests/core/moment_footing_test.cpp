/*
 * Runs the uniform- and non-uniform-stress moment footing designs under the classic rules and
 * checks what they give back. Every run starts from defaults(), altered by a Change lambda through
 * with(). It goes through a Design function pointer, so each check covers both designs, and yields
 * a MomentFootingOutcome variant read as a completed result, a DepthNotAdequate stop or an
 * InputError. The worked cases compare result fields with their printed text through
 * expect_fields. The other tests walk an input one double at a time to the edge of a verdict, or
 * check exact arithmetic, rejected inputs and bar picks.
 */
#include "core/moment_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"
#include "result_fields.h"

namespace footing {
namespace {

using R = MomentFootingResult;
using Design = MomentFootingOutcome (*)(const MomentFootingInput&, const Rules&);
using Change = std::function<void(MomentFootingInput&)>;

// Fields not assigned here, circular among them, keep what MomentFootingInput itself gives them;
// the circular cases set it explicitly. With these values the bearing stress is 1.5 x 100 t on 60
// x 30 = 1800 cm2, the 8.33 N/mm2 printed as fb.
MomentFootingInput defaults() {
    MomentFootingInput in;
    in.Mw = 10; in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

// Works on a copy of the defaults, so a Change touches only the fields it names and nothing
// carries over from one case to the next.
MomentFootingInput with(const Change& change) {
    MomentFootingInput in = defaults();
    change(in);
    return in;
}

// The depth coefficient a run reached, completed or stopped at the depth check.
double C1_of(const MomentFootingOutcome& outcome) {
    if (const auto* r = std::get_if<R>(&outcome)) return r->strip.section.depth_coefficient;
    if (const auto* stop = std::get_if<DepthNotAdequate>(&outcome)) return stop->C1;
    // Any other outcome, an InputError for one, gives NaN. Every comparison with NaN is false, so
    // the walks in DepthCoefficientOfExactly2Point2Passes stop at once and its ASSERT_EQ fails
    // instead of looping.
    return std::nan("");
}

// Shorthands for the mesh values most worked cases list. Each pairs a field name with a reader of
// the result and the text it must print as; the counts sit under r.bars.counts and are read by
// lambda.
Field<R> per_metre(const char* printed) { return {"per_metre", [](const R& r) { return r.bars.counts.per_metre; }, printed}; }
Field<R> over_L(const char* printed) { return {"over_L", [](const R& r) { return r.bars.counts.over_L; }, printed}; }
Field<R> over_B(const char* printed) { return {"over_B", [](const R& r) { return r.bars.counts.over_B; }, printed}; }
Field<R> weight(const char* printed) { return {"W", [](const R& r) { return r.bars.W; }, printed}; }

// The worked footings, every value the run finds, to the digits they print.
struct Case {
    const char* name;
    Design design;
    // Applied to defaults() through with(); an empty lambda runs the defaults unchanged.
    Change change;
    std::vector<Field<R>> expected;
};

// Built once, on the first call, and returned by reference, so the vector outlives each loop over
// it.
const std::vector<Case>& worked_footings() {
    // In the defaults qu is 1.5 x 100 t over 2.2 x 1.9 m = 35.885 t/m2. The last two cases take
    // fcu 150 and Pw 200, so the bearing stress is 1.5 x 200 t on 1800 cm2 = 16.67 N/mm2, above
    // fbu 13.4, and dowels are sized.
    static const std::vector<Case> cases = {
        {"uniform, defaults: the plan of the axial footing stands", design_uniform_stress_footing, [](auto&) {},
         {{"e", &R::e, "0.1"}, {"d", &R::strip, &SlabStrip::d, "55"}, {"A", &R::plan, &PcPlan::A, "8"},
          {"L1_first", &R::plan, &PcPlan::L1_first, "~2.978"},
          {"B1_first", &R::plan, &PcPlan::B1_first, "~2.678"}, {"L1_rounded", &R::plan, &PcPlan::L1_rounded, "3"},
          {"B1_rounded", &R::plan, &PcPlan::B1_rounded, "2.7"},
          {"plan_growth_steps", &R::plan, &PcPlan::growth_steps, "0"},
          {"L1_grown", &R::plan, &PcPlan::L1, "3"}, {"B1_grown", &R::plan, &PcPlan::B1, "2.7"},
          {"L_inside_pc", &R::L_inside_pc, "2.2"}, {"B_inside_pc", &R::B_inside_pc, "1.9"},
          {"minimum_length_applied", &R::minimum_length_applied, "false"},
          {"x_short_first", &R::x_short_first, "0.7"}, {"lengthened", &R::lengthened, "false"},
          {"widened", &R::widened, "false"}, {"L1", &R::L1, "3"}, {"B1", &R::B1, "2.7"}, {"L", &R::L, "2.2"},
          {"B", &R::B, "1.9"}, {"x_long", &R::x_long, "0.9"}, {"x_short", &R::x_short, "0.7"},
          {"qu", &R::qu, "~35.885"}, {"q1u", &R::q1u, "0"}, {"qd", &R::qd, "0"},
          {"Mu", &R::strip, &SlabStrip::Mu, "~14.533"},
          {"C1", &R::strip, &SlabStrip::section, &SectionDesign::depth_coefficient, "~7.21"},
          {"xi", &R::strip, &SlabStrip::section, &SectionDesign::neutral_axis_ratio, "0.125"},
          {"jf", &R::strip, &SlabStrip::section, &SectionDesign::lever_factor, "~0.8261"},
          {"As_flexure", &R::strip, &SlabStrip::section, &SectionDesign::As_flexure, "~8.885"},
          {"As_min", &R::strip, &SlabStrip::As_min, "8.25"},
          {"minimum_steel_governs", &R::strip, &SlabStrip::minimum_steel_governs, "false"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "~8.885"},
          {"q_shear", &R::shear, &OneWayShear::q, "~35.885"}, {"Qu", &R::shear, &OneWayShear::Qu, "~22.43"},
          {"qsu", &R::shear, &OneWayShear::qsu, "~0.408"},
          {"qcu", &R::shear, &OneWayShear::qcu, "~0.980"}, {"shear_safe", &R::shear, &OneWayShear::safe, "true"},
          {"Ap", &R::punching, &Punching::Ap, "9775"},
          {"p", &R::punching, &Punching::p, "400"}, {"Vp", &R::punching, &Punching::Vp, "~114.92"},
          {"qpu", &R::punching, &Punching::qpu, "~0.522"},
          {"shape_factor", [](const R& r) { return double(r.punching.strength.shape.written); }, "1"},
          {"qpcu", &R::punching, &Punching::qpcu, "~1.286"},
          {"punching_safe", &R::punching, &Punching::safe, "true"}, {"A1", &R::bearing, &ColumnBearing::A1, "1800"},
          {"fb", &R::bearing, &ColumnBearing::fb, "~8.33"},
          {"bearing_ratio", &R::bearing, &ColumnBearing::ratio, "2"},
          {"fbu", &R::bearing, &ColumnBearing::fbu, "~22.33"},
          {"bearing_safe", &R::bearing, &ColumnBearing::safe, "true"},
          {"V_pc", &R::volumes, &FootingVolumes::V_pc, "3.24"}, {"V_rc", &R::volumes, &FootingVolumes::V_rc, "2.508"},
          per_metre("8"), over_L("17"), over_B("15"), weight("~86.42")}},
        {"uniform, circular column: shape factor 1.5 limited to 1", design_uniform_stress_footing,
         [](auto& in) { in.circular = true; },
         {{"L1", &R::L1, "2.85"}, {"B1", &R::B1, "2.85"}, {"L", &R::L, "2.05"}, {"B", &R::B, "2.05"},
          {"x_long", &R::x_long, "0.825"}, {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "8.25"},
          {"minimum_steel_governs", &R::strip, &SlabStrip::minimum_steel_governs, "true"},
          {"shape_factor", [](const R& r) { return double(r.punching.strength.shape.written); }, "1.5"},
          {"shape_factor_taken", [](const R& r) { return double(r.punching.strength.shape.taken); }, "1"},
          {"shape_factor_limited", [](const R& r) { return double(r.punching.strength.shape.limited); }, "true"},
          per_metre("8"), over_L("16"), over_B("16"), weight("~86.69")}},
        {"uniform, Mw 60: lengthened for the short projection", design_uniform_stress_footing,
         [](auto& in) { in.Mw = 60; },
         {{"e", &R::e, "0.6"}, {"x_short_first", &R::x_short_first, "~0.2"}, {"lengthened", &R::lengthened, "true"},
          {"L", &R::L, "2.45"}, {"L1", &R::L1, "3.25"}, {"B1_from_area", &R::B1_from_area, "2.5"},
          {"width_growth_steps", &R::width_growth_steps, "0"}, {"B1", &R::B1, "2.5"}, {"B", &R::B, "1.7"},
          {"B_least", &R::B_least, "0.95"}, {"widened", &R::widened, "false"}, {"x_long", &R::x_long, "1.525"},
          {"x_short", &R::x_short, "~0.325"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "~26.05"}, per_metre("24"), over_L("57"),
          over_B("39")}},
        {"uniform, qall 50: minimum length, then lengthened and widened", design_uniform_stress_footing,
         [](auto& in) { in.qall = 50; },
         {{"A", &R::plan, &PcPlan::A, "0.2"}, {"plan_growth_steps", &R::plan, &PcPlan::growth_steps, "1"},
          {"L1_grown", &R::plan, &PcPlan::L1, "0.65"},
          {"B1_grown", &R::plan, &PcPlan::B1, "0.35"}, {"minimum_length_applied", &R::minimum_length_applied, "true"},
          {"x_short_first", &R::x_short_first, "~0.2"}, {"lengthened", &R::lengthened, "true"},
          {"B1_from_area", &R::B1_from_area, "0.1"}, {"widened", &R::widened, "true"}, {"L", &R::L, "1.45"},
          {"B", &R::B, "0.95"}, {"L1", &R::L1, "2.25"}, {"B1", &R::B1, "1.75"}}},
        {"non-uniform, defaults", design_nonuniform_stress_footing, [](auto&) {},
         {{"A", &R::plan, &PcPlan::A, "0"}, {"L1_start", &R::L1_start, "1.4"}, {"B1_start", &R::B1_start, "~8.163"},
          {"lengthening_steps", &R::lengthening_steps, "5"}, {"squaring_steps", &R::squaring_steps, "1"},
          {"L1_first", &R::plan, &PcPlan::L1_first, "~3.3"}, {"B1_first", &R::plan, &PcPlan::B1_first, "~2.865"},
          {"L1_rounded", &R::plan, &PcPlan::L1_rounded, "3.3"}, {"B1_rounded", &R::plan, &PcPlan::B1_rounded, "2.9"},
          {"plan_growth_steps", &R::plan, &PcPlan::growth_steps, "0"}, {"L1", &R::L1, "3.3"}, {"B1", &R::B1, "2.9"},
          {"L", &R::L, "2.5"}, {"B", &R::B, "2.1"}, {"lengthened", &R::lengthened, "false"},
          {"q1u", &R::q1u, "~35.43"}, {"q2u", &R::q2u, "~21.71"}, {"qu", &R::qu, "~28.57"},
          {"x_long", &R::x_long, "0.95"}, {"x_short", &R::x_short, "0.95"}, {"qf", &R::qf, "~35.43"},
          {"qd", &R::qd, "~40.29"}, {"Mu", &R::strip, &SlabStrip::Mu, "~15.99"},
          {"C1", &R::strip, &SlabStrip::section, &SectionDesign::depth_coefficient, "~6.88"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "~9.77"},
          {"q_shear", &R::shear, &OneWayShear::q, "~37.86"}, {"shear_safe", &R::shear, &OneWayShear::safe, "true"},
          {"qpu", &R::punching, &Punching::qpu, "~0.555"},
          {"punching_safe", &R::punching, &Punching::safe, "true"},
          {"bearing_safe", &R::bearing, &ColumnBearing::safe, "true"},
          {"V_pc", &R::volumes, &FootingVolumes::V_pc, "3.828"},
          {"V_rc", &R::volumes, &FootingVolumes::V_rc, "3.15"}, per_metre("9"), over_L("22"), over_B("18"),
          weight("~116.53")}},
        {"non-uniform, circular column keeps plan and steel", design_nonuniform_stress_footing,
         [](auto& in) { in.circular = true; },
         {{"L", &R::L, "2.5"}, {"B", &R::B, "2.1"}, {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "~9.77"},
          {"fb", &R::bearing, &ColumnBearing::fb, "~4.17"},
          {"qpu", &R::punching, &Punching::qpu, "~0.605"},
          {"qpcu", &R::punching, &Punching::qpcu, "~1.286"}, per_metre("9"), over_L("22"), over_B("18")}},
        {"non-uniform, Mw 60 with tension at the low edge", design_nonuniform_stress_footing,
         [](auto& in) { in.Mw = 60; },
         {{"L1_start", &R::L1_start, "4.4"}, {"B1_start", &R::B1_start, "~3.31"},
          {"lengthening_steps", &R::lengthening_steps, "0"}, {"squaring_steps", &R::squaring_steps, "3"},
          {"B1_first", &R::plan, &PcPlan::B1_first, "~3.66"}, {"L1", &R::L1, "4.1"}, {"B1", &R::B1, "3.7"},
          {"L", &R::L, "3.3"},
          {"B", &R::B, "2.9"}, {"q2u", &R::q2u, "~-1.42"}, {"Mu", &R::strip, &SlabStrip::Mu, "~29.86"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "~18.26"},
          per_metre("17"), over_L("55"), over_B("48")}},
        {"non-uniform, qall 50: minimum length", design_nonuniform_stress_footing, [](auto& in) { in.qall = 50; },
         {{"L1_grown", &R::plan, &PcPlan::L1, "0.8"}, {"B1_grown", &R::plan, &PcPlan::B1, "0.45"},
          {"L_inside_pc", &R::L_inside_pc, "~0.000"}, {"minimum_length_applied", &R::minimum_length_applied, "true"},
          {"L", &R::L, "1.2"}, {"B", &R::B, "0.9"}, {"L1", &R::L1, "2"}, {"B1", &R::B1, "1.7"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "8.25"},
          {"minimum_steel_governs", &R::strip, &SlabStrip::minimum_steel_governs, "true"}}},
        {"uniform, failed bearing gives dowels", design_uniform_stress_footing,
         [](auto& in) { in.fcu = 150; in.Pw = 200; in.qall = 2; in.tRC = 100; },
         {{"fb", &R::bearing, &ColumnBearing::fb, "~16.67"}, {"fbu", &R::bearing, &ColumnBearing::fbu, "~13.4"},
          {"bearing_safe", &R::bearing, &ColumnBearing::safe, "false"},
          {"As_dowel_computed", &R::bearing, &ColumnBearing::As_dowel_computed, "16.33"},
          {"As_dowel", &R::bearing, &ColumnBearing::As_dowel, "16.33"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "14.25"}}},
        {"non-uniform, failed bearing gives dowels", design_nonuniform_stress_footing,
         [](auto& in) { in.fcu = 150; in.Pw = 200; in.qall = 2; in.tRC = 100; },
         {{"fb", &R::bearing, &ColumnBearing::fb, "~16.67"}, {"fbu", &R::bearing, &ColumnBearing::fbu, "~13.4"},
          {"bearing_safe", &R::bearing, &ColumnBearing::safe, "false"},
          {"As_dowel", &R::bearing, &ColumnBearing::As_dowel, "16.33"},
          {"As", &R::strip, &SlabStrip::section, &SectionDesign::As, "14.25"}}},
    };
    return cases;
}

TEST(MomentFooting, WorkedFootings) {
    for (const Case& c : worked_footings()) {
        SCOPED_TRACE(c.name);
        const MomentFootingInput in = with(c.change);
        const MomentFootingOutcome outcome = c.design(in, classic_rules());
        // An ASSERT returns from the whole test, so a case that does not complete also skips every
        // case after it.
        ASSERT_TRUE(std::holds_alternative<R>(outcome));
        const R& r = std::get<R>(outcome);
        // Only the fields a case lists are compared with text; the three relations below hold for
        // every case.
        expect_fields(r, c.expected);
        // The plan holds together: the blinding projects t1 beyond the footing,
        // the projections fill the length beside the column.
        EXPECT_NEAR(r.L1, r.L + in.t1 / 50, 1e-9);
        // For the defaults, 2.2 + 40/50 = 3 = L1 and 1.9 + 0.8 = 2.7 = B1: the blinding projects
        // t1 cm on each side, t1/50 m in all.
        EXPECT_NEAR(r.B1, r.B + in.t1 / 50, 1e-9);
        // For the defaults, 0.9 + 0.7 = 2.2 - 0.6: the column's t in cm comes out of L in m.
        EXPECT_NEAR(r.x_long + r.x_short, r.L - in.t / 100, 1e-9);
    }
}

TEST(MomentFooting, ThinSlabStopsWithTheThicknessRaisedByFive) {
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        // tRC 20 with a 4 cm cover leaves C1 under 2.2 in both designs. The stop reports the
        // thickness tried and the next one to try, 5 cm more.
        const MomentFootingOutcome outcome = design(with([](auto& in) { in.tRC = 20; in.cover = 4; }), classic_rules());
        ASSERT_TRUE(std::holds_alternative<DepthNotAdequate>(outcome));
        const DepthNotAdequate& stop = std::get<DepthNotAdequate>(outcome);
        EXPECT_EQ(stop.section, DepthSection::Footing);
        EXPECT_LT(stop.C1, 2.2);
        EXPECT_EQ(stop.thickness, 20);
        EXPECT_EQ(stop.raised, 25);
    }
    // With the default 5 cm cover the same slab also ends below 2.2; C1_of reads the coefficient
    // from the stop, here 1.97.
    EXPECT_NEAR(C1_of(design_uniform_stress_footing(with([](auto& in) { in.tRC = 20; }))), 1.97, 0.005);
}

// C1 of exactly 2.2 is adequate; one step below it is not.
TEST(MomentFooting, DepthCoefficientOfExactly2Point2Passes) {
    // C1 exactly 2.2 must complete and the next double below must stop, in both designs. Equality
    // therefore passes, and no tolerance moves the limit.
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        MomentFootingInput in = defaults();
        const R first = std::get<R>(design(in, classic_rules()));
        // fcu does not move the moment, only the coefficient: walk it to the edge.
        double fcu = 1000 * first.strip.Mu * (2.2 / first.strip.d) * (2.2 / first.strip.d);
        // The start solves 2.2 = d sqrt(fcu / (1000 Mu)) for fcu. That relation gives the printed
        // C1 7.21 from d 55, Mu 14.533 and fcu 250, so this fcu puts C1 at 2.2 up to rounding.
        in.fcu = fcu;
        // Moves fcu one double at a time, up while C1 is short of 2.2 and then down while it is
        // over. C1 grows with fcu, so the walk settles where C1 is exactly 2.2 if any double gives
        // it, and 40 steps bound each walk. in.fcu and fcu move together so the next step starts
        // from the value just tried.
        for (int step = 0; step < 40 && C1_of(design(in, classic_rules())) < 2.2; ++step) in.fcu = fcu = std::nextafter(fcu, 1e9);
        for (int step = 0; step < 40 && C1_of(design(in, classic_rules())) > 2.2; ++step) in.fcu = fcu = std::nextafter(fcu, 0.0);
        const MomentFootingOutcome edge = design(in, classic_rules());
        ASSERT_EQ(C1_of(edge), 2.2);
        EXPECT_TRUE(std::holds_alternative<R>(edge));
        // One double below the edge: its C1 must fall under 2.2 and end the run at the depth
        // check.
        in.fcu = std::nextafter(fcu, 0.0);
        const MomentFootingOutcome below = design(in, classic_rules());
        ASSERT_LT(C1_of(below), 2.2);
        EXPECT_TRUE(std::holds_alternative<DepthNotAdequate>(below));
    }
}

// Bearing: a load whose stress on a 60 x 30 column equals the capped strength is unsafe.
TEST(MomentFooting, BearingStressEqualToItsStrengthIsUnsafe) {
    const double fbu = bearing_strength(classic_rules(), 150, 2);
    // The stress is 1.5 Pw x 10 kN over 1800 cm2, which comes to Pw x 150/1800 N/mm2; Pw 100 gives
    // the 8.33 printed as fb. This Pw therefore sets the stress at fbu up to rounding.
    double Pw = fbu * 1800 / 150;
    // Steps Pw one double toward fbu, up when the stress is short and down when it is over, for at
    // most 40 steps. The ASSERT after it fails if no double gives exact equality.
    for (int step = 0; step < 40 && bearing_stress(form_actions(classic_rules(), Pw), 1800) != fbu; ++step)
        Pw = std::nextafter(Pw, bearing_stress(form_actions(classic_rules(), Pw), 1800) < fbu ? 1e9 : 0.0);
    ASSERT_EQ(bearing_stress(form_actions(classic_rules(), Pw), 1800), fbu);
    const ColumnBearing bearing = column_bearing(classic_rules(), form_actions(classic_rules(), Pw), 60, 30, false, 3, 3, 150, 3600);
    // A stress equal to its strength is unsafe and sizes dowels, so a safe bearing needs the
    // stress strictly below fbu.
    EXPECT_FALSE(bearing.safe);
    EXPECT_GT(bearing.As_dowel, 0);
}

// Punching multiplied out left to right, q*(t + d)*(b + d), as these footings
// write it: at a strength that falls between the last digits of the two
// orders, only the written order gives the verdict.
TEST(MomentFooting, PunchingVerdictAtTheLastDigit) {
    struct Edge { const char* name; Design design; Change change; bool safe; };
    // Each case sets fcu so that qpu and qpcu agree to about 1e-15. The expected verdict is the
    // one the written multiplication order gives.
    const Edge cases[] = {
        {"uniform, safe only as written", design_uniform_stress_footing,
         [](auto& in) { in.Pw = 85; in.b = 25; in.fcu = 33.062758439287514; }, true},
        {"uniform, unsafe as written", design_uniform_stress_footing,
         [](auto& in) { in.Pw = 92.5; in.b = 35; in.fcu = 29.629161497095936; }, false},
        {"non-uniform, safe only as written", design_nonuniform_stress_footing,
         [](auto& in) { in.Pw = 92.5; in.fcu = 38.28453942044456; }, true},
    };
    for (const Edge& c : cases) {
        SCOPED_TRACE(c.name);
        const MomentFootingOutcome outcome = c.design(with(c.change), classic_rules());
        ASSERT_TRUE(std::holds_alternative<R>(outcome));
        const R& r = std::get<R>(outcome);
        // A case that drifts off the edge fails here first. A verdict that no longer rests on the
        // last digit is then not taken for a pass.
        EXPECT_NEAR(r.punching.qpu, r.punching.qpcu, 1e-15);  // on the edge
        EXPECT_EQ(r.punching.safe, c.safe);
    }
}

// A circular column: Ap = 22*R^2/7 with the square taken first, for odd sizes
// whose products are not exact in binary.
TEST(MomentFooting, CircularPunchingAsWritten) {
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        // Three column sizes on a 50.05 cm slab, through both designs. Every comparison below is
        // exact, so any change in the order of the products shows.
        for (const auto& [column, slab] : {std::pair{47.300000000000026, 50.05}, std::pair{57.1, 50.05},
                                           std::pair{60.6, 50.05}}) {
            const double t = column, tRC = slab;  // lambdas may not capture structured bindings (clang 14)
            const MomentFootingInput in = with([&](auto& in) { in.circular = true; in.t = t; in.tRC = tRC; });
            const MomentFootingOutcome outcome = design(in, classic_rules());
            ASSERT_TRUE(std::holds_alternative<R>(outcome));
            const R& r = std::get<R>(outcome);
            // The critical circle stands d/2 outside the column face, so its radius in cm is (t +
            // d)/2.
            const double radius = (t + r.strip.d) / 2;
            // 22/7 is taken for pi, with radius * radius formed before the 22. EXPECT_EQ compares
            // exactly, so only the same order passes.
            const double Ap = 22 * (radius * radius) / 7;
            // The circle's perimeter at the same radius, 2 x 22/7 x radius.
            const double p = 44 * radius / 7;
            EXPECT_EQ(r.punching.Ap, Ap);
            EXPECT_EQ(r.punching.p, p);
            // Ap/10000 and p d/10000 turn cm2 into m2, so qu Ap/10000 is a load in t over a shear
            // area in m2. The 10 turns t into kN and the 1000 turns kN/m2 into N/mm2.
            EXPECT_EQ(r.punching.qpu, 10 * (1.5 * in.Pw - r.qu * Ap / 10000) / (p * r.strip.d / 10000) / 1000);
            // The axial footing's order gives the same for a circle.
            EXPECT_EQ(punching_check(classic_rules(), form_actions(classic_rules(), in.Pw), r.qu, r.x_long, t, in.b, r.strip.d, in.fcu, true, PunchingLoadOrder::AreaFirst).qpu,
                      r.punching.qpu);
        }
    }
}

// The moment is checked first, and every rule of the check applies, also to
// the side of a circular column that the screen hides.
TEST(MomentFooting, InputErrors) {
    // Each change breaks a single value of the defaults. A zero Mw fails as well as a negative
    // one, b = 0 fails even with circular set, and an infinite Pw or a NaN Mw fails too.
    const Change errors[] = {
        [](auto& in) { in.Mw = 0; },
        [](auto& in) { in.Mw = -10; },
        [](auto& in) { in.Pw = 0; },
        [](auto& in) { in.circular = true; in.b = 0; },
        [](auto& in) { in.fcu = 0; },
        [](auto& in) { in.qall = 0; },
        [](auto& in) { in.tRC = 0; },
        [](auto& in) { in.cover = -1; },
        [](auto& in) { in.Pw = std::numeric_limits<double>::infinity(); },
        [](auto& in) { in.Mw = std::numeric_limits<double>::quiet_NaN(); },
    };
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        for (const Change& change : errors) EXPECT_TRUE(std::holds_alternative<InputError>(design(with(change), classic_rules())));
        // A zero cover is accepted, so the error cases above fail for their own change and not for
        // anything they share with the defaults.
        EXPECT_TRUE(std::holds_alternative<R>(design(with([](auto& in) { in.cover = 0; }), classic_rules())));
    }
}

// Inputs that pass the check but leave no footing to design end as input
// errors, never as a completed run with a zero, negative or infinite size, a
// footing shorter than its column, or a raise that changes nothing.
TEST(MomentFooting, DegenerateInputsEndAsInputErrors) {
    struct Degenerate { const char* name; Design design; Change change; };
    // In the last two cases 1e17 + 5 rounds back to 1e17 in double, so a stop asking for tRC + 5
    // would ask for the same thickness. Both designs must report an input error instead.
    const Degenerate cases[] = {
        {"uniform: cover far above the slab with a large moment leaves B negative", design_uniform_stress_footing,
         [](auto& in) { in.Mw = 1000; in.t1 = 500; in.cover = 1000; }},
        {"non-uniform: slender column and thin slab leave L zero", design_nonuniform_stress_footing,
         [](auto& in) { in.qall = 50; in.t = 0.5; in.b = 0.5; in.tRC = 0.3; }},
        {"non-uniform: the column fills the length, no cantilever", design_nonuniform_stress_footing,
         [](auto& in) { in.t = 250; }},
        {"uniform: an allowable pressure next to nothing", design_uniform_stress_footing,
         [](auto& in) { in.qall = 1e-300; }},
        {"non-uniform: an allowable pressure next to nothing", design_nonuniform_stress_footing,
         [](auto& in) { in.qall = 1e-300; }},
        {"non-uniform: a plan that would need endless growth", design_nonuniform_stress_footing,
         [](auto& in) { in.Pw = 1e9; in.qall = 1e-6; }},
        {"non-uniform: an eccentricity of a million km", design_nonuniform_stress_footing,
         [](auto& in) { in.Mw = 1e12; in.Pw = 1; }},
        {"uniform: a steel so weak no label can show its bar count", design_uniform_stress_footing,
         [](auto& in) { in.fy = 1e-6; }},
        {"non-uniform: a steel so weak no label can show its bar count", design_nonuniform_stress_footing,
         [](auto& in) { in.fy = 1e-6; }},
        {"non-uniform: a slab under 1 cm rounds the length below a 60.5 cm column", design_nonuniform_stress_footing,
         [](auto& in) { in.Mw = 0.001; in.Pw = 10; in.t = 60.5; in.tRC = 0.4; in.cover = 0; }},
        {"uniform: a cover far above the slab leaves the column off the footing", design_uniform_stress_footing,
         [](auto& in) { in.qall = 5.9686559553774661; in.cover = 183.84593022164427; }},
        {"non-uniform: a small load on weak soil sizes B (0.25 m) under a 30 cm column", design_nonuniform_stress_footing,
         [](auto& in) { in.Pw = 5; in.Mw = 0.5; in.qall = 0.5; in.t = 25; in.b = 30; }},
        {"uniform: a +5 cm raise lost at 1E+17", design_uniform_stress_footing,
         [](auto& in) { in.tRC = 1e17; in.cover = 2e17; }},
        {"non-uniform: a +5 cm raise lost at 1E+17", design_nonuniform_stress_footing,
         [](auto& in) { in.tRC = 1e17; in.cover = 2e17; }},
    };
    // A completed result or a DepthNotAdequate stop fails this expectation; only an InputError
    // holds.
    for (const Degenerate& c : cases)
        EXPECT_TRUE(std::holds_alternative<InputError>(c.design(with(c.change), classic_rules()))) << c.name;
}

// A bar pick recomputes the mesh from the run's As, L, B, cover and tRC.
TEST(MomentFooting, BarChoiceOfACompletedRun) {
    // The defaults' own run, whose mesh in the worked cases is 8 per metre, 17 over L, 15 over B
    // and W 86.42.
    const R r = std::get<R>(design_uniform_stress_footing(defaults()));
    struct Case { int position; double per_metre, over_L, over_B, W; };
    // Position 0 gives back the run's own mesh. Positions 1 and 5 give the same counts but
    // different weights, so W follows the bar picked, not only the count.
    const Case cases[] = {{0, 8, 17, 15, 86.42}, {1, 5, 11, 9, 95.84}, {5, 5, 11, 9, 293.52}};
    for (const Case& c : cases) {
        const std::optional<MeshBars> bars = moment_bar_choice(r, c.position);
        ASSERT_TRUE(bars) << c.position;
        EXPECT_EQ(bars->counts.per_metre, c.per_metre) << c.position;
        EXPECT_EQ(bars->counts.over_L, c.over_L) << c.position;
        EXPECT_EQ(bars->counts.over_B, c.over_B) << c.position;
        // W goes through RoundEven at two places before the exact compare with the two-decimal
        // weights above.
        EXPECT_EQ(RoundEven(bars->W, 2), c.W) << c.position;
    }
    // Position 6, one past the highest pick used here, gives no mesh.
    EXPECT_FALSE(moment_bar_choice(r, 6));
}

}  // namespace
}  // namespace footing
