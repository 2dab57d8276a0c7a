#include "core/combined_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace footing {
namespace {

CombinedFootingInput defaults() {
    CombinedFootingInput in;
    in.P1 = 80;
    in.t1 = 50;
    in.b1 = 30;
    in.P2 = 160;
    in.t2 = 75;
    in.b2 = 30;
    in.fy = 3600;
    in.q_all = 1.137;
    in.fcu = 250;
    in.spacing = 4;
    in.thickness = 65;
    in.pc_extension = 40;
    in.ex = 50;
    in.cover = 5;
    return in;
}

CombinedFootingInput with(const std::function<void(CombinedFootingInput&)>& change) {
    CombinedFootingInput in = defaults();
    change(in);
    return in;
}

// A value agrees with a worked example when it rounds to the printed digits.
struct Printed {
    const char* name;
    double actual;
    double printed;
    int decimals;
};

void expect_printed(const std::vector<Printed>& values) {
    for (const Printed& v : values)
        EXPECT_NEAR(v.actual, v.printed, 0.5 * std::pow(10.0, -v.decimals) + 1e-12) << v.name;
}

TEST(CombinedInputCheck, EveryInputPositiveExceptExAndCover) {
    EXPECT_TRUE(check_combined_inputs(defaults()));
    EXPECT_TRUE(check_combined_inputs(with([](auto& in) { in.ex = 0; })));
    EXPECT_TRUE(check_combined_inputs(with([](auto& in) { in.cover = 0; })));
    EXPECT_FALSE(check_combined_inputs(with([](auto& in) { in.ex = -1; })));
    EXPECT_FALSE(check_combined_inputs(with([](auto& in) { in.cover = -1; })));

    const std::vector<double CombinedFootingInput::*> positive{
        &CombinedFootingInput::P1,      &CombinedFootingInput::t1,      &CombinedFootingInput::b1,
        &CombinedFootingInput::P2,      &CombinedFootingInput::t2,      &CombinedFootingInput::b2,
        &CombinedFootingInput::fy,      &CombinedFootingInput::q_all,   &CombinedFootingInput::fcu,
        &CombinedFootingInput::spacing, &CombinedFootingInput::thickness, &CombinedFootingInput::pc_extension};
    for (std::size_t i = 0; i < positive.size(); ++i) {
        CombinedFootingInput in = defaults();
        in.*positive[i] = 0;
        EXPECT_FALSE(check_combined_inputs(in)) << "field " << i;
    }
}

TEST(CombinedInputCheck, PcExtensionMayEqualButNotPassANonZeroEx) {
    struct Case {
        double ex, pc_extension;
        bool accepted;
    };
    for (const Case& c : {Case{0, 40, true}, Case{40, 40, true}, Case{50, 40, true}, Case{30, 40, false},
                          Case{39.99, 40, false}})
        EXPECT_EQ(check_pc_extension(c.ex, c.pc_extension), c.accepted) << c.ex << " " << c.pc_extension;
}

TEST(CombinedSizing, DefaultFootingIsCentredOnTheResultant) {
    const CombinedFootingSizes s = size_combined_footing(defaults());
    expect_printed({{"R", s.R, 240, 9},
                    {"x_bar", s.x_bar, 2.67, 9},
                    {"pc_L", s.pc_L, 6.85, 9},
                    {"pc_B", s.pc_B, 3.10, 9},
                    {"rc_L", s.rc_L, 6.05, 9},
                    {"rc_B", s.rc_B, 2.30, 9},
                    {"qu", s.qu, 25.87, 2},
                    {"wu", s.wu, 59.50, 2},
                    {"x0", s.x0, 2.017, 3},
                    {"a1", s.a1, 0.10, 9},
                    {"a2_inner", s.a2_inner, 2.075, 9},
                    {"a2", s.a2, 1.325, 9},
                    {"d", s.d, 60, 9}});
    EXPECT_TRUE(combined_sizes_in_domain(s));
}

TEST(CombinedSizing, EndOfTheFootingAtColumnOneAndWidthMinima) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        double pc_L, pc_B, rc_L, rc_B, a1;
    };
    const std::vector<Case> cases{
        // Flush with column 1: the PC projects at the far end only.
        {"ex 0", with([](auto& in) { in.ex = 0; }), 5.85, 3.60, 5.85, 2.80, 0},
        // PC as long as ex: the RC still ends at column 1's face.
        {"ex = extension", with([](auto& in) { in.ex = 40; }), 6.65, 3.20, 5.85, 2.40, 0},
        // A stiff soil would give a strip narrower than b + thickness + 10 cm.
        {"narrow", with([](auto& in) { in.q_all = 10; }), 6.85, 1.85, 6.05, 1.05, 0.10},
        // Only column 2 is broad enough to govern the raised width.
        {"column 2 governs", with([](auto& in) { in.q_all = 10; in.b2 = 60; }), 6.85, 2.15, 6.05, 1.35, 0.10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingSizes s = size_combined_footing(c.in);
        expect_printed({{"pc_L", s.pc_L, c.pc_L, 9},
                        {"pc_B", s.pc_B, c.pc_B, 9},
                        {"rc_L", s.rc_L, c.rc_L, 9},
                        {"rc_B", s.rc_B, c.rc_B, 9}});
        EXPECT_EQ(s.a1, c.a1);  // tested for exactly 0 by the run
        EXPECT_TRUE(combined_sizes_in_domain(s));
    }
}

TEST(CombinedSizing, FootingShortOfColumnTwoIsOutOfDomain) {
    // A heavy column 1 pulls the footing so far left that it stops before column 2.
    const CombinedFootingSizes s = size_combined_footing(with([](auto& in) { in.P1 = 200; in.P2 = 10; }));
    expect_printed({{"rc_L", s.rc_L, 1.10, 9}, {"a2", s.a2, -3.625, 9}});
    EXPECT_FALSE(combined_sizes_in_domain(s));

    // An RC length eaten away by the PC projections.
    CombinedFootingSizes zero_length = size_combined_footing(defaults());
    zero_length.rc_L = 0;
    EXPECT_FALSE(combined_sizes_in_domain(zero_length));
    CombinedFootingSizes infinite = size_combined_footing(defaults());
    infinite.qu = INFINITY;
    EXPECT_FALSE(combined_sizes_in_domain(infinite));
}

TEST(CombinedLongitudinal, WorkedExamples) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        double M_top, coefficient, ratio, As_top, As_bottom, shear_stress;
        bool shear_safe;
        double As_transverse;
    };
    const std::vector<Case> cases{
        {"defaults", defaults(), 79.0, 5.12, 0.125, 19.25, 9.28, 0.715, true, 9.0},
        {"thickness 40", with([](auto& in) { in.thickness = 40; }), 79.0, 2.99, 0.368, 36.77, 17.73, 1.318, false,
         5.25},
        // No cover: every floor is taken on the whole thickness.
        {"cover 0", with([](auto& in) { in.cover = 0; }), 79.0, 5.55, 0.125, 17.77, 9.75, 0.650, true, 9.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingSizes s = size_combined_footing(c.in);
        const LongitudinalDesign lon = design_longitudinal(c.in, s);
        ASSERT_TRUE(lon.top.adequate);
        expect_printed({{"M_top", lon.M_top, c.M_top, 1},
                        {"coefficient", lon.top.depth_coefficient, c.coefficient, 2},
                        {"ratio", lon.top.neutral_axis_ratio, c.ratio, 3},
                        {"As_top", lon.As_top, c.As_top, 2},
                        {"As_bottom", lon.As_bottom, c.As_bottom, 2},
                        {"shear_stress", lon.shear_stress, c.shear_stress, 3},
                        {"qcu", lon.qcu, 0.980, 3},
                        {"As_transverse", lon.As_transverse, c.As_transverse, 9}});
        EXPECT_EQ(lon.shear_safe, c.shear_safe);
    }
}

TEST(CombinedLongitudinal, DefaultIntermediateValues) {
    const CombinedFootingInput in = defaults();
    const LongitudinalDesign lon = design_longitudinal(in, size_combined_footing(in));
    expect_printed({{"top As", lon.top.As, 44.27, 2},
                    {"M_bottom", lon.M_bottom, 38.10, 2},
                    {"Qu", lon.Qu, 98.68, 2}});
}

TEST(CombinedLongitudinal, NegativeBottomMomentFallsToTheFloor) {
    // Nearly equal loads put column 2 close to the right end: the stub beyond it hogs.
    const CombinedFootingInput in = with([](auto& in) { in.P1 = 160; in.P2 = 150; in.ex = 0; });
    const LongitudinalDesign lon = design_longitudinal(in, size_combined_footing(in));
    ASSERT_TRUE(lon.top.adequate);
    EXPECT_LT(lon.M_bottom, 0);
    EXPECT_DOUBLE_EQ(lon.As_bottom, 0.15 * 60);
}

TEST(CombinedLongitudinal, DepthFailuresLeaveTheTopInadequate) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        double M_top_sign;  // +1 a real depth failure, -1 no hogging moment at all
    };
    const std::vector<Case> cases{
        {"thickness 20", with([](auto& in) { in.thickness = 20; }), 1},
        {"thickness equal to cover", with([](auto& in) { in.thickness = 5; }), 1},
        {"zero shear near column 1", with([](auto& in) { in.P1 = 10; in.P2 = 200; }), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LongitudinalDesign lon = design_longitudinal(c.in, size_combined_footing(c.in));
        EXPECT_FALSE(lon.top.adequate);
        EXPECT_GT(lon.M_top * c.M_top_sign, 0);
    }
    const CombinedFootingInput thin = with([](auto& in) { in.thickness = 20; });
    EXPECT_NEAR(design_longitudinal(thin, size_combined_footing(thin)).top.depth_coefficient, 1.28, 0.005);
}

TEST(CombinedColumns, PunchingAndBearingWorkedExamples) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        double qp1, qpcu1, qp2, qpcu2;
        bool punch_safe;
        double fb1, fb2, fbu2;
        bool bearing_safe;
        double dowel_area;
    };
    const std::vector<Case> cases{
        // Column 1: three-sided perimeter (its overhang is short); column 2: four-sided.
        // qpcu1: column 1's shape factor (0.5 + 50/40, or 1.5 for 20 x 20) is limited to 1.
        {"defaults", defaults(), 0.611, 1.286, 0.772, 1.157, true, 8.0, 10.67, 22.33, true, 0},
        {"thickness 40", with([](auto& in) { in.thickness = 40; }), 1.389, 1.286, 1.808, 1.157, false, 8.0, 10.67,
         22.33, true, 0},
        // Bearing fails at column 1 only; the larger demand beats both minima.
        {"column 1 of 20 x 20", with([](auto& in) { in.t1 = 20; in.b1 = 20; }), 0.898, 1.286, 0.774, 1.157, true,
         30.0, 10.67, 22.33, false, 20.93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnChecks k = check_columns(c.in, size_combined_footing(c.in));
        expect_printed({{"qp1", k.qp1, c.qp1, 3},
                        {"qpcu1", k.qpcu1, c.qpcu1, 3},
                        {"qp2", k.qp2, c.qp2, 3},
                        {"qpcu2", k.qpcu2, c.qpcu2, 3},
                        {"fb1", k.fb1, c.fb1, 2},
                        {"fbu1", k.fbu1, 11.17, 2},
                        {"fb2", k.fb2, c.fb2, 2},
                        {"fbu2", k.fbu2, c.fbu2, 2},
                        {"dowel_area", k.dowel_area, c.dowel_area, 9}});
        EXPECT_EQ(k.punch_safe, c.punch_safe);
        EXPECT_EQ(k.bearing_safe, c.bearing_safe);
    }
}

TEST(CombinedColumns, DowelsTakeTheLargerMinimumWhenDemandIsSmall) {
    // Column 2 just fails bearing: its demand (under 1 cm2) is below 0.5 % of the larger column.
    const CombinedFootingInput in = with([](auto& in) { in.P2 = 430; in.t2 = 100; in.q_all = 10; });
    const CombinedFootingSizes s = size_combined_footing(in);
    const ColumnChecks k = check_columns(in, s);
    ASSERT_FALSE(k.bearing_safe);
    EXPECT_DOUBLE_EQ(k.dowel_area, 0.005 * 30 * 100);
}

TEST(CombinedColumns, BearingStrengthOfColumnTwoUsesTheFootingWidthWhenSmaller) {
    // rc_B = 1.35 m: A2 = 1.35² m2 instead of (60 + 240)·(100 + 240) cm2, a factor below 2.
    const CombinedFootingInput in = with([](auto& in) { in.q_all = 10; in.b2 = 60; in.t2 = 100; });
    const ColumnChecks k = check_columns(in, size_combined_footing(in));
    EXPECT_NEAR(k.fbu2, 0.67 * 250 / 15 * std::sqrt(1.35 * 1.35 / 0.6), 1e-9);
    EXPECT_LT(k.fbu2, 0.67 * 250 / 15 * 2);
}

TEST(CombinedBeams, WorkedExamples) {
    struct Case {
        const char* name;
        CombinedFootingInput in;
        double width1, M1, coefficient1, As1, width2, M2, coefficient2, As2;
    };
    const std::vector<Case> cases{
        // Beam 1 takes in the short overhang (10 cm < d/2); beam 2 is t + d wide.
        {"defaults", defaults(), 0.90, 28.99, 5.57, 16.24, 1.35, 38.65, 4.83, 21.67},
        {"thickness 40", with([](auto& in) { in.thickness = 40; }), 0.775, 33.66, 3.02, 35.88, 1.10, 47.43, 2.54,
         55.74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedFootingSizes s = size_combined_footing(c.in);
        const TransverseBeam b1 =
            design_transverse_beam(c.in.P1, c.in.t1, c.in.b1, s.a1, s.rc_B, s.d, c.in.fcu, c.in.fy);
        const TransverseBeam b2 =
            design_transverse_beam(c.in.P2, c.in.t2, c.in.b2, s.a2, s.rc_B, s.d, c.in.fcu, c.in.fy);
        ASSERT_TRUE(b1.section.adequate);
        ASSERT_TRUE(b2.section.adequate);
        expect_printed({{"width1", b1.width, c.width1, 9},
                        {"M1", b1.M, c.M1, 2},
                        {"coefficient1", b1.section.depth_coefficient, c.coefficient1, 2},
                        {"As1", b1.As, c.As1, 2},
                        {"width2", b2.width, c.width2, 9},
                        {"M2", b2.M, c.M2, 2},
                        {"coefficient2", b2.section.depth_coefficient, c.coefficient2, 2},
                        {"As2", b2.As, c.As2, 2}});
    }
    const CombinedFootingSizes s = size_combined_footing(defaults());
    const TransverseBeam b1 = design_transverse_beam(80, 50, 30, s.a1, s.rc_B, s.d, 250, 3600);
    expect_printed({{"pressure", b1.pressure, 57.97, 2}, {"cantilever", b1.cantilever, 1.00, 9}});
}

TEST(CombinedBeams, MinimumSteelIsForTheWholeBeamWidth) {
    // A light column: the moment steel is below 0.15 % of width x d.
    const TransverseBeam beam = design_transverse_beam(10, 50, 30, 0.10, 2.30, 60, 250, 3600);
    ASSERT_TRUE(beam.section.adequate);
    EXPECT_DOUBLE_EQ(beam.As, 0.15 * beam.width * 60);
}

TEST(CombinedBeams, InadequateSectionHasNoSteel) {
    const TransverseBeam beam = design_transverse_beam(160, 75, 30, 1.325, 2.30, 10, 250, 3600);
    EXPECT_FALSE(beam.section.adequate);
    EXPECT_EQ(beam.As, 0);
}

}  // namespace
}  // namespace footing
