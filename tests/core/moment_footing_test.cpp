#include "core/moment_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "core/isolated_footing.h"
#include "core/numbers.h"
#include "core/section.h"

namespace footing {
namespace {

using Design = MomentFootingResult (*)(const MomentFootingInput&, MomentFootingState&);
using Change = std::function<void(MomentFootingInput&)>;

MomentFootingInput defaults() {
    MomentFootingInput in;
    in.Mw = 10; in.Pw = 100; in.t = 60; in.b = 30; in.Fcu = 250; in.Fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

MomentFootingInput with(const Change& change) {
    MomentFootingInput in = defaults();
    change(in);
    return in;
}

std::string round2(double x) { return PlainNumber(RoundEven(x, 2)); }

// Every number of a completed run is finite and every side positive; the
// footing's own geometry holds together.
void expect_sound(const MomentFootingResult& r, const MomentFootingInput& in) {
    ASSERT_EQ(r.outcome, MomentFootingOutcome::Completed);
    for (double v : {r.A, r.L1, r.B1, r.L, r.B, r.x_long, r.x_short, r.qu, r.Mu, r.C1, r.xi, r.As, r.qsu,
                     r.qcu, r.qpu, r.qpcu, r.fb, r.fbu, r.As_dowel, r.W, r.V_pc, r.V_rc})
        EXPECT_TRUE(std::isfinite(v));
    for (double side : {r.L1, r.B1, r.L, r.B, r.x_long}) EXPECT_GT(side, 0);
    EXPECT_NEAR(r.L1, r.L + in.t1 / 50, 1e-9);
    EXPECT_NEAR(r.B1, r.B + in.t1 / 50, 1e-9);
    EXPECT_NEAR(r.x_long + r.x_short, r.L - in.t / 100, 1e-9);
}

// The worked examples: plan, steel, projections as the sketch shows them,
// bars and weight, to the digits they print.
struct Case {
    const char* name;
    Design design;
    Change change;
    const char* L1; const char* B1; const char* L; const char* B;
    const char* shown_long; const char* shown_short;
    const char* As;  // RoundEven to 2
    const char* per_metre; const char* over_L; const char* over_B; const char* weight;
};

const Case kCases[] = {
    {"uniform, defaults", design_uniform_stress_footing, [](auto&) {},
     "3", "2.7", "2.2", "1.9", "0.9", "0.7", "8.89", "use 8 bars/m", " 17  bar/L", " 15  bar/B", " 86.95  Kg steel"},
    {"uniform, circular column", design_uniform_stress_footing, [](auto& in) { in.circular = true; },
     "2.85", "2.85", "2.05", "2.05", "0.82", "0.63", "8.25", "use 8 bars/m", " 16  bar/L", " 16  bar/B", " 86.69  Kg steel"},
    {"uniform, Mw 60 lengthens the footing", design_uniform_stress_footing, [](auto& in) { in.Mw = 60; },
     "3.25", "2.5", "2.45", "1.7", "1.52", "0.33", "26.05", "use 24 bars/m", " 57  bar/L", " 39  bar/B", nullptr},
    {"uniform, qall 50: minimum length, then lengthened and widened", design_uniform_stress_footing,
     [](auto& in) { in.qall = 50; }, "2.25", "1.75", "1.45", "0.95", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"non-uniform, defaults", design_nonuniform_stress_footing, [](auto&) {},
     "3.3", "2.9", "2.5", "2.1", "0.95", "0.95", "9.77", "use 9 bars/m", " 22  bar/L", " 18  bar/B", " 117.95  Kg steel"},
    {"non-uniform, circular column keeps plan and steel", design_nonuniform_stress_footing,
     [](auto& in) { in.circular = true; },
     "3.3", "2.9", "2.5", "2.1", "0.95", "0.95", "9.77", "use 9 bars/m", " 22  bar/L", " 18  bar/B", " 117.95  Kg steel"},
    {"non-uniform, Mw 60 with tension at the low edge", design_nonuniform_stress_footing, [](auto& in) { in.Mw = 60; },
     "4.1", "3.7", "3.3", "2.9", nullptr, nullptr, "18.26", "use 17 bars/m", " 55  bar/L", " 48  bar/B", nullptr},
    {"non-uniform, qall 50: minimum length", design_nonuniform_stress_footing, [](auto& in) { in.qall = 50; },
     "2", "1.7", "1.2", "0.9", nullptr, nullptr, "8.25", nullptr, nullptr, nullptr, nullptr},
};

TEST(MomentFooting, WorkedExamples) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const MomentFootingInput in = with(c.change);
        MomentFootingState state;
        const MomentFootingResult r = c.design(in, state);
        expect_sound(r, in);
        EXPECT_EQ(PlainNumber(r.L1), c.L1);
        EXPECT_EQ(PlainNumber(r.B1), c.B1);
        EXPECT_EQ(PlainNumber(r.L), c.L);
        EXPECT_EQ(PlainNumber(r.B), c.B);
        const IsolatedBarTexts bars = isolated_bar_texts(r.As, 0, r.L, r.B, r.cover, r.tRC);
        const std::pair<std::string, const char*> printed[] = {
            {PlainNumber(r.shown_x_long), c.shown_long}, {PlainNumber(r.shown_x_short), c.shown_short},
            {round2(r.As), c.As}, {bars.per_metre, c.per_metre}, {bars.over_L, c.over_L},
            {bars.over_B, c.over_B}, {bars.weight, c.weight},
        };
        for (const auto& [actual, expected] : printed) {
            if (expected) {
                EXPECT_EQ(actual, expected);
            }
        }
        EXPECT_EQ(bars.weight, PaddedNumber(RoundEven(r.W, 2)) + "  Kg steel");
        EXPECT_EQ(r.bars.per_metre, footing_bar_counts(r.As, 0, r.L, r.B, r.cover).per_metre);
    }
}

TEST(MomentFooting, UniformDefaultsThroughEveryStep) {
    MomentFootingState state;
    const MomentFootingResult r = design_uniform_stress_footing(defaults(), state);
    EXPECT_EQ(r.A, 8.0);
    EXPECT_EQ(r.e, 0.1);
    EXPECT_EQ(round2(r.x_short), "0.7");
    EXPECT_EQ(round2(r.x_long), "0.9");
    EXPECT_NEAR(r.qu, 35.885, 0.0005);
    EXPECT_NEAR(r.Mu, 14.533, 0.0005);
    EXPECT_NEAR(r.C1, 7.21, 0.005);
    EXPECT_EQ(r.xi, 0.125);
    EXPECT_NEAR(r.As, 8.885, 0.0005);
    EXPECT_NEAR(r.qsu, 0.408, 0.0005);
    EXPECT_NEAR(r.qcu, 0.98, 0.005);
    EXPECT_NEAR(r.qpu, 0.522, 0.0005);
    EXPECT_NEAR(r.qpcu, 1.286, 0.0005);
    EXPECT_NEAR(r.fb, 8.33, 0.005);
    EXPECT_NEAR(r.fbu, 22.33, 0.005);
    EXPECT_EQ(PlainNumber(r.V_pc) + "  m3 of pc", "3.24  m3 of pc");
    EXPECT_EQ(PlainNumber(r.V_rc) + "  m3 of Rc", "2.508  m3 of Rc");
    EXPECT_STREQ(shear_verdict(r), "shear stress is safe ");
    EXPECT_STREQ(punching_verdict(r), "punch stress is safe");
    EXPECT_EQ(bearing_verdict(r), "bearing stress is safe");
    // Only the non-uniform design fills the edge pressures.
    EXPECT_EQ(r.q1u, 0);
    EXPECT_EQ(r.qd, 0);
}

TEST(MomentFooting, NonUniformDefaultsThroughEveryStep) {
    MomentFootingState state;
    const MomentFootingResult r = design_nonuniform_stress_footing(defaults(), state);
    EXPECT_NEAR(r.q1u, 35.43, 0.005);
    EXPECT_NEAR(r.q2u, 21.71, 0.005);
    EXPECT_NEAR(r.qu, 28.57, 0.005);
    EXPECT_EQ(PlainNumber(r.x_long), "0.95");
    EXPECT_EQ(r.x_short, r.x_long);
    EXPECT_NEAR(r.qf, 35.43, 0.005);
    EXPECT_NEAR(r.qd, 40.29, 0.005);
    EXPECT_NEAR(r.Mu, 15.99, 0.005);
    EXPECT_NEAR(r.C1, 6.88, 0.005);
    EXPECT_NEAR(r.qpu, 0.555, 0.0005);
    EXPECT_LT(r.qsu, r.qcu);
    EXPECT_EQ(PlainNumber(r.V_pc), "3.828");
    EXPECT_EQ(PlainNumber(r.V_rc), "3.15");
    EXPECT_STREQ(shear_verdict(r), "shear stress is safe ");
    EXPECT_STREQ(punching_verdict(r), "punch stress is safe");
    EXPECT_EQ(bearing_verdict(r), "bearing stress is safe");
}

TEST(MomentFooting, NonUniformCircularColumnChangesOnlyBearingAndPunching) {
    MomentFootingState state;
    const MomentFootingResult r = design_nonuniform_stress_footing(with([](auto& in) { in.circular = true; }), state);
    EXPECT_NEAR(r.fb, 4.17, 0.005);
    EXPECT_NEAR(r.qpu, 0.605, 0.0005);
    EXPECT_NEAR(r.qpcu, 1.286, 0.0005);  // circular shape factor limited to 1
}

TEST(MomentFooting, NegativeLowEdgePressureStillCompletes) {
    MomentFootingState state;
    const MomentFootingResult r = design_nonuniform_stress_footing(with([](auto& in) { in.Mw = 60; }), state);
    ASSERT_EQ(r.outcome, MomentFootingOutcome::Completed);
    EXPECT_NEAR(r.q2u, -1.42, 0.005);
    EXPECT_NEAR(r.Mu, 29.86, 0.005);
}

TEST(MomentFooting, FailedBearingGivesDowels) {
    const MomentFootingInput in = with([](auto& in) { in.Fcu = 150; in.Pw = 200; in.qall = 2; in.tRC = 100; });
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        MomentFootingState state;
        const MomentFootingResult r = design(in, state);
        ASSERT_EQ(r.outcome, MomentFootingOutcome::Completed);
        EXPECT_NEAR(r.fb, 16.67, 0.005);
        EXPECT_NEAR(r.fbu, 13.4, 0.005);
        EXPECT_FALSE(r.bearing_safe);
        EXPECT_EQ(bearing_verdict(r), "As dowel  16.33cm2");
        EXPECT_EQ(round2(r.As), "14.25");
    }
}

TEST(MomentFooting, ThinSlabIsADepthFailureWithTheThicknessRaised) {
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        MomentFootingState state;
        design(defaults(), state);
        ASSERT_TRUE(state.DesignValid);
        const MomentFootingResult r = design(with([](auto& in) { in.tRC = 20; in.cover = 4; }), state);
        EXPECT_EQ(r.outcome, MomentFootingOutcome::DepthFailure);
        EXPECT_EQ(r.raised_tRC, 25);
        EXPECT_LT(r.C1, 2.2);
        EXPECT_FALSE(state.DesignValid);
        EXPECT_EQ(state.tRC, 20);  // kept once the inputs passed the check
        EXPECT_EQ(state.cover, 4);
    }
    MomentFootingState state;
    EXPECT_NEAR(design_uniform_stress_footing(with([](auto& in) { in.tRC = 20; }), state).C1, 1.97, 0.005);
}

// C1 of exactly 2.2 is adequate; one step below it is not.
TEST(MomentFooting, DepthCoefficientOfExactly2Point2Passes) {
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        MomentFootingState state;
        MomentFootingInput in = defaults();
        const MomentFootingResult first = design(in, state);
        // Fcu does not move the moment, only the coefficient: walk it to the edge.
        double fcu = 1000 * first.Mu * (2.2 / first.d) * (2.2 / first.d);
        in.Fcu = fcu;
        for (int step = 0; step < 40 && design(in, state).C1 < 2.2; ++step) in.Fcu = fcu = std::nextafter(fcu, 1e9);
        for (int step = 0; step < 40 && design(in, state).C1 > 2.2; ++step) in.Fcu = fcu = std::nextafter(fcu, 0.0);
        const MomentFootingResult edge = design(in, state);
        ASSERT_EQ(edge.C1, 2.2);
        EXPECT_EQ(edge.outcome, MomentFootingOutcome::Completed);
        in.Fcu = std::nextafter(fcu, 0.0);
        const MomentFootingResult below = design(in, state);
        ASSERT_LT(below.C1, 2.2);
        EXPECT_EQ(below.outcome, MomentFootingOutcome::DepthFailure);
    }
}

TEST(MomentFooting, StressEqualToItsStrengthIsUnsafe) {
    MomentFootingResult r;
    r.qsu = r.qcu = 0.98;
    r.qpu = r.qpcu = 1.286;
    EXPECT_STREQ(shear_verdict(r), "shear stress is unsafe ");
    EXPECT_STREQ(punching_verdict(r), "punch stress is unsafe");
    r.qsu = std::nextafter(0.98, 0.0);
    r.qpu = std::nextafter(1.286, 0.0);
    EXPECT_STREQ(shear_verdict(r), "shear stress is safe ");
    EXPECT_STREQ(punching_verdict(r), "punch stress is safe");

    // Bearing: a load whose stress on a 60 x 30 column equals the capped strength.
    const double fbu = bearing_strength(150, 2);
    double Pw = fbu * 1800 / 150;
    for (int step = 0; step < 40 && bearing_stress(Pw, 1800) != fbu; ++step)
        Pw = std::nextafter(Pw, bearing_stress(Pw, 1800) < fbu ? 1e9 : 0.0);
    ASSERT_EQ(bearing_stress(Pw, 1800), fbu);
    const ColumnBearing bearing = column_bearing(Pw, 60, 30, false, 3, 3, 150, 3600);
    EXPECT_FALSE(bearing.safe);
    EXPECT_GT(bearing.As_dowel, 0);
}

// Punching multiplied out left to right, q*(t + d)*(b + d), as these footings
// write it: at a strength that falls between the last digits of the two
// orders, only the written order gives the verdict.
TEST(MomentFooting, PunchingVerdictAtTheLastDigit) {
    struct Edge { const char* name; Design design; Change change; const char* verdict; };
    const Edge cases[] = {
        {"uniform, safe only as written", design_uniform_stress_footing,
         [](auto& in) { in.Pw = 85; in.b = 25; in.Fcu = 33.062758439287514; }, "punch stress is safe"},
        {"uniform, unsafe as written", design_uniform_stress_footing,
         [](auto& in) { in.Pw = 92.5; in.b = 35; in.Fcu = 29.629161497095936; }, "punch stress is unsafe"},
        {"non-uniform, safe only as written", design_nonuniform_stress_footing,
         [](auto& in) { in.Pw = 92.5; in.Fcu = 38.28453942044456; }, "punch stress is safe"},
    };
    for (const Edge& c : cases) {
        SCOPED_TRACE(c.name);
        MomentFootingState state;
        const MomentFootingResult r = c.design(with(c.change), state);
        ASSERT_EQ(r.outcome, MomentFootingOutcome::Completed);
        EXPECT_NEAR(r.qpu, r.qpcu, 1e-15);  // on the edge
        EXPECT_STREQ(punching_verdict(r), c.verdict);
    }
}

// A circular column: Ap = 22*R^2/7 with the square taken first, for odd sizes
// whose products are not exact in binary.
TEST(MomentFooting, CircularPunchingAsWritten) {
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        for (const auto& [column, slab] : {std::pair{47.300000000000026, 50.05}, std::pair{57.1, 50.05},
                                           std::pair{60.6, 50.05}}) {
            const double t = column, tRC = slab;  // lambdas may not capture structured bindings (clang 14)
            MomentFootingState state;
            const MomentFootingInput in = with([&](auto& in) { in.circular = true; in.t = t; in.tRC = tRC; });
            const MomentFootingResult r = design(in, state);
            ASSERT_EQ(r.outcome, MomentFootingOutcome::Completed);
            const double R = (t + r.d) / 2;
            const double Ap = 22 * (R * R) / 7;
            const double p = 44 * R / 7;
            EXPECT_EQ(r.qpu, 10 * (1.5 * in.Pw - r.qu * Ap / 10000) / (p * r.d / 10000) / 1000);
            // The axial footing's helper takes the square first as well.
            EXPECT_EQ(punching_stress(in.Pw, r.qu, r.x_long, t, in.b, r.d, true, PunchingLoadOrder::AreaFirst), r.qpu);
        }
    }
}

TEST(MomentFooting, StateFollowsTheRun) {
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        MomentFootingState state;
        const MomentFootingResult r = design(defaults(), state);
        EXPECT_TRUE(state.DesignValid);
        EXPECT_EQ(state.As, r.As);  // unrounded
        EXPECT_EQ(state.L, r.L);
        EXPECT_EQ(state.B, r.B);
        EXPECT_EQ(state.cover, 5);
        EXPECT_EQ(state.tRC, 60);

        // A failed check neither keeps the typed cover nor leaves the flag up.
        design(with([](auto& in) { in.Mw = 0; in.cover = 7; }), state);
        EXPECT_FALSE(state.DesignValid);
        EXPECT_EQ(state.cover, 5);
    }
}

// The moment is checked first, and every rule of the check applies, also to
// the side of a circular column that the screen hides.
TEST(MomentFooting, InputErrors) {
    const Change errors[] = {
        [](auto& in) { in.Mw = 0; },
        [](auto& in) { in.Mw = -10; },
        [](auto& in) { in.Pw = 0; },
        [](auto& in) { in.circular = true; in.b = 0; },
        [](auto& in) { in.Fcu = 0; },
        [](auto& in) { in.qall = 0; },
        [](auto& in) { in.tRC = 0; },
        [](auto& in) { in.cover = -1; },
        [](auto& in) { in.Pw = std::numeric_limits<double>::infinity(); },
        [](auto& in) { in.Mw = std::numeric_limits<double>::quiet_NaN(); },
    };
    for (Design design : {design_uniform_stress_footing, design_nonuniform_stress_footing}) {
        for (const Change& change : errors) {
            MomentFootingState state;
            EXPECT_EQ(design(with(change), state).outcome, MomentFootingOutcome::InputError);
            EXPECT_FALSE(state.DesignValid);
        }
        MomentFootingState state;
        EXPECT_EQ(design(with([](auto& in) { in.cover = 0; }), state).outcome, MomentFootingOutcome::Completed);
    }
}

// Inputs that pass the check but leave no footing to design end as input
// errors, never as a completed run with a zero, negative or infinite size.
TEST(MomentFooting, DegenerateInputsEndAsInputErrors) {
    struct Degenerate { const char* name; Design design; Change change; };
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
         [](auto& in) { in.Fy = 1e-6; }},
        {"non-uniform: a steel so weak no label can show its bar count", design_nonuniform_stress_footing,
         [](auto& in) { in.Fy = 1e-6; }},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        MomentFootingState state;
        EXPECT_EQ(c.design(with(c.change), state).outcome, MomentFootingOutcome::InputError);
        EXPECT_FALSE(state.DesignValid);
    }
}

TEST(MomentFooting, ShortProjectionRuleLengthensOnlyWhenNeeded) {
    MomentFootingState state;
    // Default plan: the short side 0.7 m is above d/2 + 5 cm; the plan of
    // the axial footing stands.
    EXPECT_EQ(PlainNumber(design_uniform_stress_footing(defaults(), state).L), "2.2");
    // Mw 60: 0.2 m < 0.325 m, so L = RoundUpTo5cm((60 + 120 + 55 + 10)/100).
    const MomentFootingResult r = design_uniform_stress_footing(with([](auto& in) { in.Mw = 60; }), state);
    EXPECT_EQ(r.e, 0.6);
    EXPECT_GE(100 * r.x_short, r.d / 2 + 5);
    EXPECT_NEAR(r.x_long - r.x_short, 2 * r.e, 1e-9);
}

}  // namespace
}  // namespace footing
