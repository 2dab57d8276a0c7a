/*
 * Checks the combined-footing design. The design sizes one footing under two column loads, designs
 * the slab along its length, checks punching and bearing at each column, designs a transverse beam
 * under each column and counts bars. numbers_of flattens every number of a completed result into a
 * map keyed by field name. expect_printed compares chosen entries with worked values to the digits
 * they print: the default footing is checked in full, other inputs by the values they move.
 * Further tests pin the rule that settled each value, the order in which runs stop, the 5 cm
 * raises a depth stop offers, the input checks, and bar recounts from a result.
 */
#include "core/combined_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combined_defaults.h"

namespace footing {
namespace {

using test::combined::defaults;
using test::combined::with;

// Every number of a result record, by the name of its field.
std::map<std::string, double> numbers_of(const CombinedFootingResult& r) {
    const CombinedFootingSizes& s = r.sizes;
    const LongitudinalDesign& l = r.longitudinal;
    const ColumnChecks& c = r.columns;
    // The keys are field names. A key written twice here would be dropped by the map, and the size
    // check in the default test would then fail.
    std::map<std::string, double> n{
        {"R", s.R}, {"x_bar_exact", s.x_bar_exact}, {"x_bar", s.x_bar}, {"pc_L_exact", s.pc_L_exact},
        {"pc_L", s.pc_L}, {"pc_B_exact", s.pc_B_exact}, {"pc_B_pressure", s.pc_B_pressure},
        {"rc_B_pressure", s.rc_B_pressure}, {"width_minimum1", s.width_minimum1},
        {"width_minimum2", s.width_minimum2}, {"pc_B", s.pc_B}, {"rc_L", s.rc_L}, {"rc_B", s.rc_B}, {"qu", s.qu},
        {"wu", s.wu}, {"x0", s.x0}, {"a1", s.a1}, {"a2_inner", s.a2_inner}, {"a2", s.a2}, {"d", s.d},
        {"half_d", s.half_d}, {"rc_thickness", s.rc_thickness}, {"pc_thickness", s.pc_thickness},

        {"M_top", l.M_top}, {"b", l.b}, {"top.C1", l.top.depth_coefficient},
        {"top.ratio", l.top.neutral_axis_ratio}, {"top.lever", l.top.lever_factor}, {"top.As", l.top.As},
        {"As_top_moment", l.As_top_moment}, {"As_top_minimum", l.As_top_minimum}, {"As_top", l.As_top},
        {"M_bottom", l.M_bottom}, {"As_bottom_scaled", l.As_bottom_scaled},
        {"As_bottom_minimum", l.As_bottom_minimum}, {"As_bottom", l.As_bottom}, {"Qu", l.Qu},
        {"shear_stress", l.shear_stress}, {"qcu", l.qcu}, {"As_transverse", l.As_transverse},

        {"A1_1", c.A1_1}, {"A1_2", c.A1_2}, {"fb1", c.fb1}, {"fbu1", c.fbu1}, {"fb2", c.fb2},
        {"A2_spread", c.A2_spread}, {"A2", c.A2}, {"area_factor_exact", c.area_factor_exact},
        {"area_factor", c.area_factor}, {"fbu2", c.fbu2}, {"D1", c.D1}, {"D2", c.D2},
        {"dowel_minimum1", c.dowel_minimum1}, {"dowel_minimum2", c.dowel_minimum2},
        {"dowel_area1", c.dowel_area1}, {"dowel_area2", c.dowel_area2},

        {"n.top", r.bars.top}, {"n.bottom", r.bars.bottom}, {"n.beam1", r.bars.beam1}, {"n.beam2", r.bars.beam2},
        {"n.transverse", r.bars.transverse},
    };
    // Adds one column's punching numbers under a prefix, so both columns share their key names
    // after "punching1." or "punching2.". The shape factors are stored as doubles like every other
    // entry.
    const auto punching = [&n](const std::string& p, const ColumnPunching& k) {
        n[p + "s_interior"] = k.s_interior;
        n[p + "s_edge"] = k.s_edge;
        n[p + "side"] = k.side;
        n[p + "bo"] = k.bo;
        n[p + "Ap"] = k.Ap;
        n[p + "Qp"] = k.Qp;
        n[p + "qp"] = k.qp;
        n[p + "strength.shape.written"] = k.strength.shape.written;
        n[p + "strength.shape.taken"] = k.strength.shape.taken;
        n[p + "qpcu"] = k.qpcu;
    };
    punching("punching1.", c.punching1);
    punching("punching2.", c.punching2);
    // Does the same for a transverse beam, flattening the section's depth coefficient,
    // neutral-axis ratio and lever factor beside the beam's own fields.
    const auto beam = [&n](const std::string& p, const TransverseBeam& k) {
        n[p + "width"] = k.width;
        n[p + "pressure"] = k.pressure;
        n[p + "cantilever"] = k.cantilever;
        n[p + "M"] = k.M;
        n[p + "C1"] = k.section.depth_coefficient;
        n[p + "ratio"] = k.section.neutral_axis_ratio;
        n[p + "lever"] = k.section.lever_factor;
        n[p + "As_moment"] = k.As_moment;
        n[p + "As_minimum"] = k.As_minimum;
        n[p + "As"] = k.As;
    };
    beam("beam1.", r.beam1);
    beam("beam2.", r.beam2);
    return n;
}

// A field agrees with a worked example when it rounds to the printed digits.
struct Printed {
    const char* name;
    // The worked value as printed, for example 25.87 for qu.
    double printed;
    // Digits after the point in the printed value. The tables give 9 for values expected exactly,
    // which leaves a tolerance of about 5e-10.
    int decimals;
};

void expect_printed(const std::map<std::string, double>& numbers, const std::vector<Printed>& expected) {
    for (const Printed& e : expected) {
        const auto found = numbers.find(e.name);
        ASSERT_NE(found, numbers.end()) << e.name;
        // Half a unit in the last printed digit, plus 1e-12: qu 25.87 at 2 decimals accepts 25.865
        // to 25.875. The small term keeps a value that sits on the half-unit edge from failing on
        // a rounding error in the subtraction.
        EXPECT_NEAR(found->second, e.printed, 0.5 * std::pow(10.0, -e.decimals) + 1e-12) << e.name;
    }
}

CombinedFootingResult completed(const CombinedFootingInput& in) {
    const CombinedFootingOutcome outcome = design_combined_footing(in);
    // EXPECT rather than ASSERT, because this helper returns a value. A stop logs its variant
    // index and yields a default result, so the caller's checks fail instead of std::get throwing.
    EXPECT_TRUE(std::holds_alternative<CombinedFootingResult>(outcome)) << "stopped as kind " << outcome.index();
    return std::holds_alternative<CombinedFootingResult>(outcome) ? std::get<CombinedFootingResult>(outcome)
                                                                   : CombinedFootingResult{};
}

// The default footing with its whole working: every number of the record.
TEST(CombinedDesign, DefaultRecordHoldsTheWholeWorking) {
    // The values follow from the defaults. R = 80 + 160 = 240, and x_bar = 160 × 4 / 240 ≈ 2.6667
    // m from column 1. d = 65 − 5 = 60. The width minimum is 30 + 65 + 10 = 105 cm. pc_B and pc_L
    // exceed rc_B and rc_L by 2 × 40 cm. qpcu = 0.315 × taken × √(250/15): 1.286 for column 1 and
    // 0.9 × 1.286 ≈ 1.157 for column 2. As_top_minimum is 0.0015 × 230 × 60 = 20.7, and beam 2's
    // minimum is 0.0015 × 135 × 60 = 12.15.
    const std::vector<Printed> expected{
        // Plan under the resultant.
        {"R", 240, 9}, {"x_bar_exact", 2.6667, 4}, {"x_bar", 2.67, 9}, {"pc_L_exact", 6.84, 9}, {"pc_L", 6.85, 9},
        {"pc_B_exact", 3.0815, 4}, {"pc_B_pressure", 3.10, 9}, {"rc_B_pressure", 2.30, 9},
        {"width_minimum1", 105, 9}, {"width_minimum2", 105, 9}, {"pc_B", 3.10, 9}, {"rc_L", 6.05, 9},
        {"rc_B", 2.30, 9}, {"qu", 25.87, 2}, {"wu", 59.50, 2}, {"x0", 2.017, 3}, {"a1", 0.10, 9},
        {"a2_inner", 2.075, 9}, {"a2", 1.325, 9}, {"d", 60, 9}, {"half_d", 0.30, 9}, {"rc_thickness", 0.65, 9},
        {"pc_thickness", 0.40, 9},
        // Along the footing.
        {"M_top", 79.0, 1}, {"b", 230, 9}, {"top.C1", 5.12, 2}, {"top.ratio", 0.125, 9}, {"top.lever", 0.8261, 4},
        {"top.As", 44.27, 2}, {"As_top_moment", 44.27, 2}, {"As_top_minimum", 20.7, 9}, {"As_top", 19.25, 2},
        {"M_bottom", 38.10, 2}, {"As_bottom_scaled", 9.28, 2}, {"As_bottom_minimum", 9.0, 9},
        {"As_bottom", 9.28, 2}, {"Qu", 98.68, 2}, {"shear_stress", 0.715, 3}, {"qcu", 0.980, 3},
        {"As_transverse", 9.0, 9},
        // Column 1: a three-sided perimeter (its overhang is short); 0.5 + 30/50 limited to 1.
        {"punching1.s_interior", 1.10, 9}, {"punching1.s_edge", 0.90, 9}, {"punching1.side", 0.90, 9},
        {"punching1.bo", 2.70, 9}, {"punching1.Ap", 0.81, 9}, {"punching1.Qp", 99.04, 2},
        {"punching1.qp", 0.611, 3}, {"punching1.strength.shape.written", 1.1, 9}, {"punching1.strength.shape.taken", 1, 9},
        {"punching1.qpcu", 1.286, 3},
        // Column 2: four-sided; 0.5 + 30/75 stays below the limit.
        {"punching2.s_interior", 1.35, 9}, {"punching2.s_edge", 2.375, 9}, {"punching2.side", 1.35, 9},
        {"punching2.bo", 4.50, 9}, {"punching2.Ap", 1.215, 9}, {"punching2.Qp", 208.57, 2},
        {"punching2.qp", 0.772, 3}, {"punching2.strength.shape.written", 0.9, 9}, {"punching2.strength.shape.taken", 0.9, 9},
        {"punching2.qpcu", 1.157, 3},
        // Bearing: A2 limited to rc_B squared, the factor 4.85 to 2; no dowels.
        {"A1_1", 1500, 9}, {"A1_2", 2250, 9}, {"fb1", 8.0, 9}, {"fbu1", 11.17, 2}, {"fb2", 10.67, 2},
        {"A2_spread", 8.505, 9}, {"A2", 5.29, 9}, {"area_factor_exact", 4.85, 2}, {"area_factor", 2, 9},
        {"fbu2", 22.33, 2}, {"D1", 0, 9}, {"D2", 0, 9}, {"dowel_minimum1", 0, 9},
        {"dowel_minimum2", 0, 9}, {"dowel_area1", 0, 9}, {"dowel_area2", 0, 9},
        // Beam 1 takes in the short overhang (10 cm < d/2); beam 2 is t + d wide.
        {"beam1.width", 0.90, 9}, {"beam1.pressure", 57.97, 2}, {"beam1.cantilever", 1.00, 9},
        {"beam1.M", 28.99, 2}, {"beam1.C1", 5.57, 2}, {"beam1.ratio", 0.125, 9}, {"beam1.lever", 0.8261, 4},
        {"beam1.As_moment", 16.24, 2}, {"beam1.As_minimum", 8.1, 9}, {"beam1.As", 16.24, 2},
        {"beam2.width", 1.35, 9}, {"beam2.pressure", 77.29, 2}, {"beam2.cantilever", 1.00, 9},
        {"beam2.M", 38.65, 2}, {"beam2.C1", 4.83, 2}, {"beam2.ratio", 0.1267, 4}, {"beam2.lever", 0.8255, 4},
        {"beam2.As_moment", 21.67, 2}, {"beam2.As_minimum", 12.15, 9}, {"beam2.As", 21.67, 2},
        // 12 mm bars.
        {"n.top", 18, 9}, {"n.bottom", 9, 9}, {"n.beam1", 15, 9}, {"n.beam2", 20, 9}, {"n.transverse", 8, 9},
    };
    const std::map<std::string, double> numbers = numbers_of(completed(defaults()));
    // Together with the key lookup, this proves that the expected list and numbers_of cover the
    // same fields: a new field in the record fails here until it is given a value.
    EXPECT_EQ(numbers.size(), expected.size()) << "every number of the record has its expected value";
    expect_printed(numbers, expected);
}

// Each case lists only the values its change moves. With tRC 40, d = 35. The punching stresses
// pass their strengths at both columns (1.389 > 1.286 and 1.808 > 1.157), yet the run still
// completes; the failures show in the flags RulesAndVerdicts checks.
TEST(CombinedDesign, WorkedExampleRecords) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        std::vector<Printed> expected;
    };
    // with() rebuilds the defaults for each case, so no case sees another's change.
    const std::vector<Case> cases{
        {"thickness 40",
         with([](auto& in) { in.tRC = 40; }),
         {{"d", 35, 9}, {"top.C1", 2.99, 2}, {"top.ratio", 0.368, 3}, {"As_top", 36.77, 2}, {"As_bottom", 17.73, 2},
          {"shear_stress", 1.318, 3}, {"punching1.qp", 1.389, 3}, {"punching1.qpcu", 1.286, 3},
          {"punching2.qp", 1.808, 3}, {"punching2.qpcu", 1.157, 3}, {"beam1.width", 0.775, 9},
          {"beam1.M", 33.66, 2}, {"beam1.C1", 3.02, 2}, {"beam1.As", 35.88, 2}, {"beam2.width", 1.10, 9},
          {"beam2.M", 47.43, 2}, {"beam2.C1", 2.54, 2}, {"beam2.As", 55.74, 2}}},
        // Bearing fails at column 1 only: its demand beats its minimum; column 2 bears, no dowels.
        {"column 1 of 20 x 20",
         with([](auto& in) { in.t1 = 20; in.b1 = 20; }),
         {{"fb1", 30, 9}, {"fbu1", 11.17, 2}, {"D1", 20.93, 9}, {"D2", -72.92, 9},
          {"dowel_minimum1", 2.0, 9}, {"dowel_minimum2", 11.25, 9},
          {"dowel_area1", 20.93, 9}, {"dowel_area2", 0, 9}, {"punching1.strength.shape.written", 1.5, 9}, {"punching1.strength.shape.taken", 1, 9}}},
        // Flush with column 1: the PC projects at the far end only.
        {"ex 0",
         with([](auto& in) { in.ex = 0; }),
         {{"pc_L", 5.85, 9}, {"rc_L", 5.85, 9}, {"pc_B", 3.60, 9}, {"rc_B", 2.80, 9}, {"a1", 0, 9}}},
        // PC as long as ex: the RC still ends at column 1's face.
        {"ex equal to the extension",
         with([](auto& in) { in.ex = 40; }),
         {{"pc_L", 6.65, 9}, {"pc_B", 3.20, 9}, {"rc_L", 5.85, 9}, {"rc_B", 2.40, 9}, {"a1", 0, 9}}},
        // A stiff soil would give a strip narrower than b + thickness + 10 cm.
        {"width raised for column 1",
         with([](auto& in) { in.qall = 10; }),
         {{"pc_B_pressure", 0.35, 9}, {"rc_B_pressure", -0.45, 9}, {"rc_B", 1.05, 9}, {"pc_B", 1.85, 9},
          {"beam1.As_moment", 5.00, 2}, {"beam1.As", 8.1, 9}, {"beam2.As", 12.15, 9}}},
        // Only column 2 is broad enough to govern the raised width; the bearing factor stays below 2.
        {"width raised for column 2",
         with([](auto& in) { in.qall = 10; in.b2 = 60; in.t2 = 100; }),
         {{"width_minimum2", 135, 9}, {"rc_B", 1.35, 9}, {"pc_B", 2.15, 9}, {"A2", 1.8225, 9},
          {"area_factor_exact", 1.7428, 4}, {"area_factor", 1.7428, 4}, {"fbu2", 19.46, 2},
          {"punching2.strength.shape.written", 1.1, 9}}},
        // Column 2 just fails bearing: its demand (under 1 cm2) is below 0.5 % of its area; column 1 bears.
        {"dowel minimum governs",
         with([](auto& in) { in.P2 = 430; in.t2 = 100; in.qall = 10; }),
         {{"D1", -13.19, 9}, {"D2", 0.78, 9}, {"dowel_minimum2", 15, 9}, {"dowel_area1", 0, 9},
          {"dowel_area2", 15, 9}}},
        // No cover: every floor is taken on the whole thickness.
        {"cover 0",
         with([](auto& in) { in.cover = 0; }),
         {{"top.C1", 5.55, 2}, {"As_top", 17.77, 2}, {"As_bottom", 9.75, 2}, {"shear_stress", 0.650, 3},
          {"As_transverse", 9.75, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_printed(numbers_of(completed(c.in)), c.expected);
    }
}

// Which rule settled a value, and the verdicts.
TEST(CombinedDesign, RulesAndVerdicts) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        CombinedWidthRule width_rule;
        bool flush;
        PunchingPerimeter perimeter1, perimeter2;
        BeamWidthRule beam1_width;
        // Whether the minimum steel governed the top, bottom, beam 1 and beam 2 steel, and whether
        // the dowel minimum governed at column 2.
        bool top_minimum, bottom_minimum, beam1_minimum, beam2_minimum, dowel_minimum;
        bool shear_safe, punch_safe, bearing_safe;
    };
    using enum CombinedWidthRule;
    using enum PunchingPerimeter;
    using enum BeamWidthRule;
    // The flags are positional and follow the field order of Case above: width rule, flush, the
    // two perimeters and beam 1's width rule, then five minimum flags and three safety flags.
    const std::vector<Case> cases{
        {"defaults", defaults(), SoilPressure, false, ThreeSided, FourSided, ThroughOverhang,
         false, false, false, false, false, true, true, true},
        {"thickness 40", with([](auto& in) { in.tRC = 40; }), SoilPressure, false, ThreeSided, FourSided,
         ThroughOverhang, false, false, false, false, false, false, false, true},
        {"ex 0", with([](auto& in) { in.ex = 0; }), SoilPressure, true, ThreeSided, FourSided, ThroughOverhang,
         false, true, false, false, false, true, true, true},
        {"column 1 of 20 x 20", with([](auto& in) { in.t1 = 20; in.b1 = 20; }), SoilPressure, false, ThreeSided,
         FourSided, ThroughOverhang, false, true, false, false, false, true, true, false},
        {"width raised for column 1", with([](auto& in) { in.qall = 10; }), Column1Minimum, false, ThreeSided,
         FourSided, ThroughOverhang, false, false, true, true, false, false, true, true},
        {"width raised for column 2", with([](auto& in) { in.qall = 10; in.b2 = 60; }), Column2Minimum, false,
         ThreeSided, FourSided, ThroughOverhang, false, false, true, true, false, false, true, true},
        {"dowel minimum governs", with([](auto& in) { in.P2 = 430; in.t2 = 100; in.qall = 10; }), Column1Minimum,
         false, ThreeSided, FourSided, ThroughOverhang, false, false, true, false, true, false, false, false},
        // An overhang of d/2 or more puts column 1's whole perimeter and beam on the footing.
        {"long overhang at column 1", with([](auto& in) { in.ex = 100; }), SoilPressure, false, FourSided,
         FourSided, ColumnPlusDepth, false, false, false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingResult r = completed(c.in);
        // The width rule tells whether soil pressure or one column's minimum b + tRC + 10 cm set
        // the width. Beam 2 is always expected to be column plus depth wide.
        EXPECT_EQ(r.sizes.width_rule, c.width_rule);
        EXPECT_EQ(r.sizes.flush_with_column1, c.flush);
        EXPECT_EQ(r.columns.punching1.perimeter, c.perimeter1);
        EXPECT_EQ(r.columns.punching2.perimeter, c.perimeter2);
        EXPECT_EQ(r.beam1.width_rule, c.beam1_width);
        EXPECT_EQ(r.beam2.width_rule, ColumnPlusDepth);
        EXPECT_EQ(r.longitudinal.top_minimum_governs, c.top_minimum);
        EXPECT_EQ(r.longitudinal.bottom_minimum_governs, c.bottom_minimum);
        EXPECT_EQ(r.beam1.minimum_governs, c.beam1_minimum);
        EXPECT_EQ(r.beam2.minimum_governs, c.beam2_minimum);
        EXPECT_EQ(r.columns.dowel_minimum_governs2, c.dowel_minimum);
        EXPECT_EQ(r.longitudinal.shear_safe, c.shear_safe);
        EXPECT_EQ(r.columns.punch_safe, c.punch_safe);
        EXPECT_EQ(r.columns.bearing_safe, c.bearing_safe);
        // The punching strength takes the limited shape factor the record shows.
        for (const ColumnPunching* p : {&r.columns.punching1, &r.columns.punching2})
            EXPECT_EQ(p->qpcu, 0.315 * p->strength.shape.taken * std::sqrt(c.in.fcu / 15));
    }
}

// rc_L of 3.5 must come back exactly, since EXPECT_EQ compares the doubles without tolerance.
TEST(CombinedDesign, FootingFlushWithColumnTwoDesigns) {
    // rc_L = 3.5 m ends exactly at column 2's outer face (a2 = 0), which the
    // doubles give as a few 1e-17 m below 0: that is no footing short of column 2.
    const CombinedFootingResult r = completed(with([](auto& in) { in.P1 = 40; in.P2 = 35; in.t2 = 30; in.spacing = 3; }));
    EXPECT_EQ(r.sizes.rc_L, 3.5);
    EXPECT_NEAR(r.sizes.a2, 0, 1e-12);
}

struct StopCase {
    const char* name;
    CombinedFootingInput in;
    std::size_t kind;  // index in CombinedFootingOutcome
};

// These must match the order of CombinedFootingOutcome's alternatives, or every index check
// compares against the wrong kind of stop.
constexpr std::size_t kInputError = 0;
constexpr std::size_t kDepth = 1;
constexpr std::size_t kPcExtension = 2;

// The index is the first refusal the run meets. ex 30 passes the input check, which accepts any ex
// that is not negative, but fails the PC check because it is below the 40 cm extension.
TEST(CombinedDesign, StopsInTheOrderTheRunMeetsThem) {
    const std::vector<StopCase> cases{
        {"load 0", with([](auto& in) { in.P1 = 0; }), kInputError},
        {"negative cover", with([](auto& in) { in.cover = -1; }), kInputError},
        {"negative ex", with([](auto& in) { in.ex = -1; }), kInputError},
        {"PC extension past ex", with([](auto& in) { in.ex = 30; }), kPcExtension},
        // The footing, centred on the resultant, stops short of column 2.
        {"column 1 far heavier", with([](auto& in) { in.P1 = 200; in.P2 = 10; }), kInputError},
        // Zero shear so close to column 1 that there is no hogging moment.
        {"column 2 far heavier", with([](auto& in) { in.P1 = 10; in.P2 = 200; }), kInputError},
        {"top steel too shallow", with([](auto& in) { in.tRC = 20; }), kDepth},
        {"beam 1 too shallow", with([](auto& in) { in.P1 = 120; in.t1 = 30; in.tRC = 45; }), kDepth},
        {"beam 2 too shallow", with([](auto& in) { in.tRC = 35; }), kDepth},
        {"thickness within the cover", with([](auto& in) { in.tRC = 5; }), kDepth},
        // Steel areas whose bar counts no whole-number label can hold.
        {"absurd yield stress", with([](auto& in) { in.fy = 1e-12; }), kInputError},
        // A soil pressure so small that the beam moments overflow.
        {"absurd soil pressure", with([](auto& in) { in.qall = 1e-300; }), kInputError},
        {"load beyond a double", with([](auto& in) { in.P2 = INFINITY; }), kInputError},
    };
    for (const StopCase& c : cases) EXPECT_EQ(design_combined_footing(c.in).index(), c.kind) << c.name;
}

// The stop returns the ex given, the extension, and the ex to try next. Running again with
// corrected_ex 0 gives a footing flush with column 1, whose pc_L of 5.85 matches the "ex 0" worked
// record.
TEST(CombinedDesign, PcRefusalTakesTheFootingFlushForTheNextRun) {
    const CombinedFootingOutcome outcome = design_combined_footing(with([](auto& in) { in.ex = 30; }));
    ASSERT_TRUE(std::holds_alternative<PcExtensionPastEx>(outcome));
    const PcExtensionPastEx& stop = std::get<PcExtensionPastEx>(outcome);
    EXPECT_EQ(stop.ex, 30);
    EXPECT_EQ(stop.pc_extension, 40);
    EXPECT_EQ(stop.corrected_ex, 0);
    const CombinedFootingResult next = completed(with([&](auto& in) { in.ex = stop.corrected_ex; }));
    EXPECT_TRUE(next.sizes.flush_with_column1);
    EXPECT_EQ(next.sizes.pc_L, 5.85);
}

// Every depth stop raises the one RC thickness by 5 cm, unless the raise
// would be lost in rounding: then the run is an input error and never spins.
TEST(CombinedDesign, DepthStopsRaiseTheThickness) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        std::size_t kind;
        DepthSection section;
        double C1;  // printed to 2 decimals
        double raised;
    };
    // C1 is 0 when tRC equals the cover, as d is then zero. raised is always tRC + 5. Cases whose
    // raise the run cannot make are expected as input errors.
    const std::vector<Case> cases{
        {"top steel", with([](auto& in) { in.tRC = 20; }), kDepth, DepthSection::Footing, 1.28, 25},
        {"beam 1", with([](auto& in) { in.P1 = 120; in.t1 = 30; in.tRC = 45; }), kDepth,
         DepthSection::TransverseBeam1, 1.94, 50},
        {"beam 2", with([](auto& in) { in.tRC = 35; }), kDepth, DepthSection::TransverseBeam2, 2.13, 40},
        {"thickness within the cover", with([](auto& in) { in.tRC = 5; }), kDepth, DepthSection::Footing, 0, 10},
        {"raise lost at 1E+17", with([](auto& in) { in.tRC = 1e17; in.cover = 2e17; }), kInputError,
         DepthSection::Footing, 0, 0},
        {"raise lost at 1E+15", with([](auto& in) { in.tRC = 1e15; in.cover = 2e15; }), kInputError,
         DepthSection::Footing, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingOutcome outcome = design_combined_footing(c.in);
        ASSERT_EQ(outcome.index(), c.kind);
        // Only a depth stop holds a DepthNotAdequate; std::get on any other alternative would
        // throw.
        if (c.kind != kDepth) continue;
        const DepthNotAdequate& stop = std::get<DepthNotAdequate>(outcome);
        EXPECT_EQ(stop.section, c.section);
        EXPECT_NEAR(stop.C1, c.C1, 0.005);
        // The stop echoes the thickness the run was given, so a caller can say what failed next to
        // what it offers.
        EXPECT_EQ(stop.thickness, c.in.tRC);
        EXPECT_EQ(stop.raised, c.raised);
    }
}

// Each depth stop's raised thickness is fed back as a user accepting it would. The cap of 10 makes
// a run that keeps stopping fail the comparison instead of looping forever.
TEST(CombinedDesign, EachRaiseBringsTheDesignCloser) {
    // 20 needs four raises to pass the top steel and both beams.
    CombinedFootingInput in = with([](auto& in) { in.tRC = 20; });
    std::vector<double> raised;
    for (int press = 0; press < 10; ++press) {
        const CombinedFootingOutcome outcome = design_combined_footing(in);
        if (!std::holds_alternative<DepthNotAdequate>(outcome)) break;
        in.tRC = std::get<DepthNotAdequate>(outcome).raised;
        raised.push_back(in.tRC);
    }
    // The fourth raise, 40, is the thickness that completes in the worked record above.
    EXPECT_EQ(raised, (std::vector<double>{25, 30, 35, 40}));
    EXPECT_TRUE(std::holds_alternative<CombinedFootingResult>(design_combined_footing(in)));
}

// The width minima b + tRC + 10 cm keep the footing wider than each column
// however the 5 cm rounding falls, even where a centimetre is below the last
// digit of the double: the transverse beams never get a negative cantilever.
TEST(CombinedSizing, FootingNeverNarrowerThanAColumn) {
    // The cases mix huge column widths with thicknesses far below a centimetre. At such sizes the
    // 10 cm and tRC terms can vanish in the double sum.
    struct Case {
        double b1, b2, tRC, qall;
    };
    for (const Case& c : {Case{30, 30, 0.4, 10}, Case{100.3, 30, 0.4, 10}, Case{30, 100.95, 0.05, 10},
                          Case{8.7025e18, 1.62661e12, 9.95789e-06, 10}, Case{1662.19, 6.13346e19, 0.406511, 10},
                          Case{1.14464e21, 6.44367e10, 0.0230107, 1e6}, Case{189477, 4.75856e17, 18.3862, 1}}) {
        CombinedFootingInput in = with([&](auto& in) { in.b1 = c.b1; in.b2 = c.b2; in.tRC = c.tRC; in.qall = c.qall; });
        const CombinedFootingSizes s = size_combined_footing(classic_rules(), in);
        // rc_B is in metres and b in centimetres, hence b / 100. A negative difference would give
        // a transverse beam a negative cantilever.
        EXPECT_GE(s.rc_B - c.b1 / 100, 0) << c.b1;
        EXPECT_GE(s.rc_B - c.b2 / 100, 0) << c.b2;
    }
}

// ex and cover accept zero and refuse negatives. Each of the other twelve inputs is refused at
// zero.
TEST(CombinedInputCheck, EveryInputPositiveExceptExAndCover) {
    EXPECT_TRUE(check_combined_inputs(defaults()));
    EXPECT_TRUE(check_combined_inputs(with([](auto& in) { in.ex = 0; })));
    EXPECT_TRUE(check_combined_inputs(with([](auto& in) { in.cover = 0; })));
    EXPECT_FALSE(check_combined_inputs(with([](auto& in) { in.ex = -1; })));
    EXPECT_FALSE(check_combined_inputs(with([](auto& in) { in.cover = -1; })));

    // Member pointers let one loop zero each field in turn; the index in the failure message is
    // the position in this list.
    const std::vector<double CombinedFootingInput::*> positive{
        &CombinedFootingInput::P1,      &CombinedFootingInput::t1,  &CombinedFootingInput::b1,
        &CombinedFootingInput::P2,      &CombinedFootingInput::t2,  &CombinedFootingInput::b2,
        &CombinedFootingInput::fy,      &CombinedFootingInput::qall, &CombinedFootingInput::fcu,
        &CombinedFootingInput::spacing, &CombinedFootingInput::tRC, &CombinedFootingInput::pc_extension};
    for (std::size_t i = 0; i < positive.size(); ++i) {
        CombinedFootingInput in = defaults();
        in.*positive[i] = 0;
        EXPECT_FALSE(check_combined_inputs(in)) << "field " << i;
    }
}

// An ex of zero (flush) is accepted, and so is any ex at least as long as the extension. An ex
// between them is refused, down to 39.99 against 40.
TEST(CombinedInputCheck, PcExtensionMayEqualButNotPassANonZeroEx) {
    struct Case {
        double ex, pc_extension;
        bool accepted;
    };
    for (const Case& c : {Case{0, 40, true}, Case{40, 40, true}, Case{50, 40, true}, Case{30, 40, false},
                          Case{39.99, 40, false}})
        EXPECT_EQ(check_pc_extension(c.ex, c.pc_extension), c.accepted) << c.ex << " " << c.pc_extension;
}

// Calls the sizing and the longitudinal design directly with classic_rules, so no check or stop of
// the full run comes in between.
TEST(CombinedLongitudinal, NegativeBottomMomentFallsToTheFloor) {
    // Nearly equal loads put column 2 close to the right end: the stub beyond it hogs.
    const CombinedFootingInput in = with([](auto& in) { in.P1 = 160; in.P2 = 150; in.ex = 0; });
    const LongitudinalDesign lon = design_longitudinal(classic_rules(), in, size_combined_footing(classic_rules(), in));
    ASSERT_TRUE(lon.top.adequate);
    EXPECT_LT(lon.M_bottom, 0);
    EXPECT_LT(lon.As_bottom_scaled, 0);
    EXPECT_TRUE(lon.bottom_minimum_governs);
    // The negative scaled steel gives way to the floor 0.15 × 60 = 9, the same bottom minimum as
    // in the default record.
    EXPECT_DOUBLE_EQ(lon.As_bottom, 0.15 * 60);
}

TEST(CombinedBeams, MinimumSteelIsForTheWholeBeamWidth) {
    // A light column: the moment steel is below 0.15 % of width x d.
    const TransverseBeam beam = design_transverse_beam(classic_rules(), form_actions(classic_rules(), 10), 50, 30, 0.10, 2.30, 60, 250, 3600);
    ASSERT_TRUE(beam.section.adequate);
    EXPECT_TRUE(beam.minimum_governs);
    EXPECT_LT(beam.As_moment, beam.As_minimum);
    // The floor is 0.15 × width × d with d = 60, so it grows with whatever width the beam's width
    // rule chose.
    EXPECT_DOUBLE_EQ(beam.As, 0.15 * beam.width * 60);
}

// Each pick recounts the bars of one box from the completed record's steel area. Top at position 0
// gives 18, the same count as the record's n.top.
TEST(CombinedBarChoice, RecountsFromTheResult) {
    const CombinedFootingResult r = completed(defaults());
    struct Case {
        CombinedBarBox box;
        int position;
        double diameter, count;
    };
    const std::vector<Case> cases{
        {CombinedBarBox::Top, 0, 12, 18},   {CombinedBarBox::Top, 1, 16, 10},
        {CombinedBarBox::Bottom, 2, 18, 5},  // 9.28 / 2.55 gives 4, raised to the minimum of 5
        {CombinedBarBox::Beam1, 5, 28, 5},   {CombinedBarBox::Beam2, 3, 22, 6},
        {CombinedBarBox::Beam2, 4, 25, 5},
    };
    for (const Case& c : cases) {
        const std::optional<CombinedBarChoice> choice = combined_bar_choice(r, c.box, c.position);
        ASSERT_TRUE(choice) << c.position;
        EXPECT_EQ(choice->diameter, c.diameter);
        EXPECT_EQ(choice->count, c.count) << c.position;
    }
    // Outside positions 0 to 5 no choice comes back, for any box.
    EXPECT_FALSE(combined_bar_choice(r, CombinedBarBox::Top, 6));
    EXPECT_FALSE(combined_bar_choice(r, CombinedBarBox::Beam1, -1));
}

}  // namespace
}  // namespace footing
