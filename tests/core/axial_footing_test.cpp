#include "core/axial_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace footing {
namespace {

AxialFootingInput defaults() {
    AxialFootingInput in;
    in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

AxialFootingResult completed(const AxialFootingInput& in) {
    const AxialFootingOutcome outcome = design_axial_footing(in);
    EXPECT_TRUE(std::holds_alternative<AxialFootingResult>(outcome));
    return std::holds_alternative<AxialFootingResult>(outcome) ? std::get<AxialFootingResult>(outcome)
                                                               : AxialFootingResult{};
}

TEST(AxialFooting, DefaultInputsThroughEveryStep) {
    const AxialFootingResult r = completed(defaults());
    EXPECT_EQ(r.A, 8.0);
    EXPECT_EQ(PlainNumber(r.L1), "3");
    EXPECT_EQ(PlainNumber(r.B1), "2.7");
    EXPECT_EQ(PlainNumber(r.L), "2.2");
    EXPECT_EQ(PlainNumber(r.B), "1.9");
    EXPECT_EQ(PlainNumber(r.x), "0.8");
    EXPECT_NEAR(r.qu, 35.885, 0.0005);
    EXPECT_NEAR(r.Mu, 11.483, 0.0005);
    EXPECT_EQ(r.d, 55);
    EXPECT_NEAR(r.C1, 8.115, 0.0005);
    EXPECT_EQ(r.w, 0.125);
    EXPECT_EQ(PlainNumber(RoundEven(r.As_req, 2)), "8.25");
    EXPECT_NEAR(r.qsu, 0.343, 0.0005);
    EXPECT_NEAR(r.qcu, 0.980, 0.0005);
    EXPECT_NEAR(r.qpu, 0.522, 0.0005);
    EXPECT_NEAR(r.qpcu, 1.286, 0.0005);
    EXPECT_NEAR(r.fb, 8.33, 0.005);
    EXPECT_NEAR(r.fbu, 22.33, 0.005);
    EXPECT_EQ(PlainNumber(r.V_pc), "3.24");
    EXPECT_EQ(PlainNumber(r.V_rc), "2.508");
    EXPECT_STREQ(shear_verdict(r), "shear stress is safe ");
    EXPECT_STREQ(punching_verdict(r), "punch stress is safe");
    EXPECT_EQ(bearing_verdict(r), "bearing stress is safe");
    const IsolatedBarTexts bars = isolated_bar_texts(r.As_req, 0, r.L, r.B, r.cover, r.tRC);
    EXPECT_EQ(bars.per_metre, "use 8 bars/m");
    EXPECT_EQ(bars.over_L, " 17  bar/L");
    EXPECT_EQ(bars.over_B, " 15  bar/B");
    EXPECT_EQ(bars.weight, " 86.95  Kg steel");
    EXPECT_EQ(PaddedNumber(RoundEven(r.weight, 2)), " 86.95");
}

// The plan texts and the check verdicts of the worked footings.
TEST(AxialFooting, WorkedFootings) {
    struct Case {
        const char* name;
        AxialFootingInput in;
        const char *L1, *B1, *L, *B, *x, *As;
        const char *shear, *punch, *bearing;
        double per_metre, over_L, over_B;
    };
    auto with = [](auto change) { AxialFootingInput in = defaults(); change(in); return in; };
    const Case cases[] = {
        {"circular 60", with([](auto& in) { in.circular = true; }),
         "2.85", "2.85", "2.05", "2.05", "0.725", "8.25",
         "shear stress is safe ", "punch stress is safe", "bearing stress is safe", 8, 16, 16},
        {"Pw 20 minimum size", with([](auto& in) { in.Pw = 20; }),
         "2", "1.7", "1.2", "0.9", "0.3", "8.25",
         "shear stress is safe ", "punch stress is safe", "bearing stress is safe", 8, 9, 7},
        {"Pw 300 growth, punching and dowels", with([](auto& in) { in.Pw = 300; }),
         "5.1", "4.8", "4.3", "4", "1.85", nullptr,
         "shear stress is safe ", "punch stress is unsafe", "As dowel  13.33cm2", 0, 0, 0},
        {"Pw 20 cover 0: shear and punching at the face", with([](auto& in) { in.Pw = 20; in.cover = 0; }),
         "2", "1.7", "1.2", "0.9", "0.3", "9",
         "shear stress is safe ", "punch stress is safe", "bearing stress is safe", 0, 0, 0},
        {"Pw 300 circular 40, hidden side 30", with([](auto& in) { in.Pw = 300; in.circular = true; in.t = 40; }),
         nullptr, nullptr, "4.1", "4.1", "1.85", nullptr,
         nullptr, "punch stress is unsafe", "As dowel  25.74cm2", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxialFootingResult r = completed(c.in);
        if (c.L1) { EXPECT_EQ(PlainNumber(r.L1), c.L1); }
        if (c.B1) { EXPECT_EQ(PlainNumber(r.B1), c.B1); }
        EXPECT_EQ(PlainNumber(r.L), c.L);
        EXPECT_EQ(PlainNumber(r.B), c.B);
        EXPECT_EQ(PlainNumber(r.x), c.x);
        if (c.As) { EXPECT_EQ(PlainNumber(RoundEven(r.As_req, 2)), c.As); }
        if (c.shear) { EXPECT_STREQ(shear_verdict(r), c.shear); }
        EXPECT_STREQ(punching_verdict(r), c.punch);
        EXPECT_EQ(bearing_verdict(r), c.bearing);
        if (c.per_metre > 0) {
            EXPECT_EQ(r.bars.per_metre, c.per_metre);
            EXPECT_EQ(r.bars.over_L, c.over_L);
            EXPECT_EQ(r.bars.over_B, c.over_B);
        }
    }
}

TEST(AxialFooting, CircularColumnWeightAndPunchingValues) {
    AxialFootingInput in = defaults();
    in.circular = true;
    EXPECT_EQ(RoundEven(completed(in).weight, 2), 86.69);

    in = defaults();
    in.Pw = 300;
    const AxialFootingResult r = completed(in);
    EXPECT_NEAR(r.qpu, 1.929, 0.0005);
    EXPECT_NEAR(r.fb, 25.0, 1e-9);

    in = defaults();
    in.Pw = 20;
    in.cover = 0;
    const AxialFootingResult at_face = completed(in);
    EXPECT_EQ(at_face.qsu, 0);
    EXPECT_EQ(at_face.qpu, 0);
}

TEST(AxialFooting, ColumnWiderAcrossTakesTheLimitedPunchingStrength) {
    AxialFootingInput in = defaults();
    in.t = 30;
    in.b = 60;
    const AxialFootingResult r = completed(in);
    EXPECT_NEAR(r.qpcu, 1.286, 0.0005);  // shape factor 2.5 limited to 1
    EXPECT_NEAR(r.qpu, 0.522, 0.0005);
    EXPECT_STREQ(punching_verdict(r), "punch stress is safe");
}

TEST(AxialFooting, DepthEdgeRaisesTheThicknessByFive) {
    AxialFootingInput in = defaults();
    in.tRC = 20;
    const AxialFootingResult passes = completed(in);
    EXPECT_NEAR(passes.C1, 2.213, 0.0005);

    in.tRC = 19;
    const AxialFootingOutcome outcome = design_axial_footing(in);
    ASSERT_TRUE(std::holds_alternative<AxialDepthUnsafe>(outcome));
    EXPECT_EQ(PlainNumber(std::get<AxialDepthUnsafe>(outcome).raised_tRC), "24");
}

// A stress equal to its strength is unsafe: drive the shear stress onto its limit.
TEST(AxialFooting, StressEqualToItsStrengthIsUnsafe) {
    AxialFootingResult r;
    r.qsu = r.qcu = 0.98;
    r.qpu = r.qpcu = 1.286;
    EXPECT_STREQ(shear_verdict(r), "shear stress is unsafe ");
    EXPECT_STREQ(punching_verdict(r), "punch stress is unsafe");
}

TEST(AxialFooting, RefusedOrDegenerateInputsEndAsInputError) {
    auto with = [](auto change) { AxialFootingInput in = defaults(); change(in); return in; };
    const AxialFootingInput cases[] = {
        with([](auto& in) { in.Pw = 0; }),
        with([](auto& in) { in.b = read_number(""); in.circular = true; }),  // the hidden side still checked
        with([](auto& in) { in.cover = -1; }),
        with([](auto& in) { in.Pw = read_number("1e400"); }),
        with([](auto& in) { in.t = 1e9; in.b = 1; }),             // plan growth would never end
        with([](auto& in) { in.Pw = 1e20; in.tRC = 1e12; }),     // more bars than a whole number holds
    };
    for (const AxialFootingInput& in : cases)
        EXPECT_TRUE(std::holds_alternative<AxialInputError>(design_axial_footing(in)));
}

// Whatever is typed, a completed run never holds a non-finite or non-positive size.
TEST(AxialFooting, AnyTypedTextEndsInAnOrderlyOutcome) {
    const std::vector<std::string> texts = {"", "abc", "&HFFFF", "1e400", "-0", "1e300", "1e-300",
                                            "0.0001", "5", "100", "99999999", "1e15", "4.9e-324"};
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            for (int field = 0; field < 9; ++field) {
                AxialFootingInput in = defaults();
                double* fields[] = {&in.Pw, &in.t, &in.b, &in.fcu, &in.fy, &in.qall, &in.t1, &in.tRC, &in.cover};
                *fields[field] = read_number(a);
                *fields[(field + 1) % 9] = read_number(b);
                in.circular = field % 2 == 0;
                const AxialFootingOutcome outcome = design_axial_footing(in);
                if (const auto* r = std::get_if<AxialFootingResult>(&outcome)) {
                    EXPECT_TRUE(r->L > 0 && r->B > 0 && r->L1 > 0 && r->B1 > 0) << a << ' ' << b << ' ' << field;
                    EXPECT_TRUE(std::isfinite(r->weight) && std::isfinite(r->As_dowel)) << a << ' ' << b;
                }
                if (const auto* raised = std::get_if<AxialDepthUnsafe>(&outcome)) {
                    EXPECT_TRUE(std::isfinite(raised->raised_tRC));
                }
            }
        }
}

}  // namespace
}  // namespace footing
