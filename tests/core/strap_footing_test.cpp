#include "core/strap_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/inputs.h"
#include "strap_defaults.h"

namespace footing {
namespace {

using test::default_stirrups;
using test::default_strap_input;

using InputChange = std::function<void(StrapFootingInput&)>;
const InputChange kDefaults = [](StrapFootingInput&) {};

StrapDesignOutcome run(const InputChange& change, StirrupData stirrups = default_stirrups(),
                       StrapDesignState state = {}) {
    StrapFootingInput in = default_strap_input();
    change(in);
    return run_strap_design(in, stirrups, state);
}

TEST(StrapRun, DefaultsFillEveryOutput) {
    const StrapDesignOutcome out = run(kDefaults);
    EXPECT_FALSE(out.message.has_value());
    EXPECT_FALSE(out.thickness_to_raise.has_value());
    EXPECT_TRUE(out.completed);

    ASSERT_TRUE(out.footings.has_value());
    const StrapFootingResults& f = *out.footings;
    EXPECT_EQ(f.sizes.R1, 84);
    EXPECT_EQ(f.sizes.R2, 76);
    const std::vector<std::string> plan1 = {f.plan1.pc_L, f.plan1.pc_B, f.plan1.pc_t,
                                            f.plan1.rc_L, f.plan1.rc_B, f.plan1.rc_t};
    const std::vector<std::string> plan2 = {f.plan2.pc_L, f.plan2.pc_B, f.plan2.pc_t,
                                            f.plan2.rc_L, f.plan2.rc_B, f.plan2.rc_t};
    EXPECT_EQ(plan1, (std::vector<std::string>{"2.7", "2.1", "0.3", "2.7", "1.5", "0.6"}));
    EXPECT_EQ(plan2, (std::vector<std::string>{"2.6", "2", "0.3", "2", "1.4", "0.6"}));

    struct FootingExpect {
        const FootingOutput& out;
        std::string over_L, over_B;
    };
    for (const FootingExpect& e : {FootingExpect{f.footing1, " 21 /L", " 12 /B"},
                                   FootingExpect{f.footing2, " 16 /L", " 11 /B"}}) {
        EXPECT_EQ(e.out.shear_text, "shear stress is safe ");
        EXPECT_EQ(e.out.As_text, "8.25");
        EXPECT_EQ(e.out.diameter_text, " 12 mm");
        EXPECT_EQ(e.out.bar_texts.per_metre, "8 /m'");
        EXPECT_EQ(e.out.bar_texts.over_L, e.over_L);
        EXPECT_EQ(e.out.bar_texts.over_B, e.over_B);
    }

    ASSERT_TRUE(out.strap.has_value());
    EXPECT_EQ(out.strap->thickness_text, "120");
    EXPECT_EQ(out.strap->width_text, "30");
    EXPECT_EQ(out.strap->As_text, "25.18");
    EXPECT_EQ(out.strap->diameter_text, " 12 mm");
    EXPECT_EQ(out.strap->top_text, "use  23  bars at top");
    EXPECT_EQ(out.strap->bottom_text, "use  5  bars at bottom");

    ASSERT_TRUE(out.shear.has_value());
    EXPECT_EQ(out.shear->verdict_text, "qumax >qu > qcu  ok");
    EXPECT_EQ(out.shear->advice_text, "use bent bars  A=4.39 cm2");
    EXPECT_EQ(out.shear->bent_text, "use  4  bars at angle = 60");
    EXPECT_EQ(out.shear->bent_diameter_text, std::optional<std::string>(" 12 mm"));

    const StrapDesignState& s = out.state;
    EXPECT_TRUE(s.DesignValid);
    EXPECT_FALSE(s.no_bent_bar_choice);
    EXPECT_EQ(s.footing1_As, 8.25);
    EXPECT_EQ(s.footing2_As, 8.25);
    EXPECT_EQ(s.footing1_bars_per_metre, 8);
    EXPECT_EQ(s.footing2_bars_per_metre, 8);
    EXPECT_EQ(s.cover, 5);
    EXPECT_EQ(s.rc1_L, 2.7);
    EXPECT_EQ(s.rc1_B, 1.5);
    EXPECT_NEAR(s.rc2_L, 2.0, 1e-9);
    EXPECT_NEAR(s.rc2_B, 1.4, 1e-9);
    EXPECT_NEAR(s.pc2_L, 2.6, 1e-9);
    EXPECT_NEAR(s.strap_As, 25.1819, 0.0001);  // kept unrounded
    EXPECT_NE(s.strap_As, 25.18);
    EXPECT_EQ(s.strap_width, 30);
    EXPECT_EQ(s.strap_thickness, 120);
    EXPECT_EQ(s.top_bars, 23);
    EXPECT_EQ(s.bottom_bars, 5);
    EXPECT_EQ(s.bent_As, 4.39);
    EXPECT_EQ(s.bent_angle, 60);
}

// The strap's shear outcome for strap changes that complete the run.
struct ShearCase {
    std::string name;
    InputChange change;
    StirrupData stirrups;
    std::string verdict, advice, bent;
    bool no_bent_bar_choice;
    std::string strap_As = "", top = "", bottom = "";  // checked when given
};

TEST(StrapRun, StrapShearVerdictsAndWebSteel) {
    const StirrupData none{0, 8, 2};
    const std::string ok = "qumax >qu > qcu  ok";
    const std::vector<ShearCase> cases = {
        // 900/115 = 7.8 depths: 45 degree bars.
        {"spacing 9 m", [](StrapFootingInput& in) { in.spacing = 9; }, default_stirrups(),
         ok, "use bent bars  A=7.06 cm2", "use  7  bars at angle = 45", false},
        {"strap width 60", [](StrapFootingInput& in) { in.strap_width = 60; }, default_stirrups(),
         "qu < qcu   safe", "no need for bent bars", "", true},
        // q_b beyond qcu: bars counted over sin + cos.
        {"strap width 15", [](StrapFootingInput& in) { in.strap_width = 15; }, default_stirrups(),
         ok, "use bent bars  A=4.74 cm2", "use  5  bars at angle = 60", false,
         "29.85", "use  27  bars at top", "use  6  bars at bottom"},
        {"strap width 12", [](StrapFootingInput& in) { in.strap_width = 12; }, default_stirrups(),
         "qu > qumax   un safe", "dimension should be increased", "", true},
        {"20 stirrups of 10 mm", kDefaults, {20, 10, 2}, ok, "no need for bent bars", "", true},
        // The stirrup boxes are not looked at outside the middle verdict.
        {"no stirrups, safe", [](StrapFootingInput& in) { in.strap_width = 60; }, none,
         "qu < qcu   safe", "no need for bent bars", "", true},
        {"no stirrups, unsafe", [](StrapFootingInput& in) { in.strap_width = 12; }, none,
         "qu > qumax   un safe", "dimension should be increased", "", true},
    };
    for (const ShearCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from the opposite flag to see the verdict set it.
        StrapDesignState before;
        before.no_bent_bar_choice = !c.no_bent_bar_choice;
        const StrapDesignOutcome out = run(c.change, c.stirrups, before);
        EXPECT_FALSE(out.message.has_value());
        EXPECT_TRUE(out.completed);
        EXPECT_TRUE(out.state.DesignValid);
        ASSERT_TRUE(out.footings && out.strap && out.shear);
        EXPECT_EQ(out.shear->verdict_text, c.verdict);
        EXPECT_EQ(out.shear->advice_text, c.advice);
        EXPECT_EQ(out.shear->bent_text, c.bent);
        EXPECT_EQ(out.shear->bent_diameter_text.has_value(), !c.bent.empty());
        EXPECT_EQ(out.state.no_bent_bar_choice, c.no_bent_bar_choice);
        if (!c.strap_As.empty()) {
            EXPECT_EQ(out.strap->As_text, c.strap_As);
            EXPECT_EQ(out.strap->top_text, c.top);
            EXPECT_EQ(out.strap->bottom_text, c.bottom);
        }
    }
}

// Runs that stop: the message, the thickness raised, and the results the
// screen has written when the message appears.
struct StopCase {
    std::string name;
    InputChange change;
    StirrupData stirrups;
    std::string message;
    std::optional<StrapThickness> raised;
    std::string box, text;
    bool footings, strap, shear;
};

TEST(StrapRun, StopsWithTheirMessagesAndCorrections) {
    const StirrupData none{0, 8, 2};
    const std::vector<StopCase> cases = {
        {"input error", [](StrapFootingInput& in) { in.P1 = 0; }, default_stirrups(),
         kInputDataError, std::nullopt, "", "", false, false, false},
        {"footing 1 thin", [](StrapFootingInput& in) { in.footing1_thickness = 15; },
         default_stirrups(), kFooting1DepthUnsafe, StrapThickness::Footing1, "Text14", "20",
         false, false, false},
        {"footing 1 thin, decimal", [](StrapFootingInput& in) { in.footing1_thickness = 14.5; },
         default_stirrups(), kFooting1DepthUnsafe, StrapThickness::Footing1, "Text14", "19.5",
         false, false, false},
        {"footing 2 thin", [](StrapFootingInput& in) { in.footing2_thickness = 15; },
         default_stirrups(), kFooting2DepthUnsafe, StrapThickness::Footing2, "Text15", "20",
         false, false, false},
        // No effective depth is a depth failure too.
        {"footing 1 thickness equal to the cover", [](StrapFootingInput& in) { in.footing1_thickness = 5; },
         default_stirrups(), kFooting1DepthUnsafe, StrapThickness::Footing1, "Text14", "10",
         false, false, false},
        {"footing 2 thinner than the cover", [](StrapFootingInput& in) { in.footing2_thickness = 4; },
         default_stirrups(), kFooting2DepthUnsafe, StrapThickness::Footing2, "Text15", "9",
         false, false, false},
        // The footing results were shown before the strap failed.
        {"strap thickness 40", [](StrapFootingInput& in) { in.strap_thickness = 40; },
         default_stirrups(), kStrapDepthUnsafe, StrapThickness::Strap, "Text12", "45",
         true, false, false},
        {"strap thickness equal to the cover", [](StrapFootingInput& in) { in.strap_thickness = 5; },
         default_stirrups(), kStrapDepthUnsafe, StrapThickness::Strap, "Text12", "10",
         true, false, false},
        // The middle verdict is written before the stirrup message.
        {"no stirrups per metre", kDefaults, none, kEnterStirrupData, std::nullopt, "", "",
         true, true, true},
        {"no stirrup branches", kDefaults, {6, 8, 0}, kEnterStirrupData, std::nullopt, "", "",
         true, true, true},
        {"infinite stirrup data", kDefaults, {6, std::numeric_limits<double>::infinity(), 2},
         kInputDataError, std::nullopt, "", "", true, true, true},
        {"eccentricity at the spacing", [](StrapFootingInput& in) { in.eccentricity = 600; },
         default_stirrups(), kInputDataError, std::nullopt, "", "", false, false, false},
        {"R2 negative", [](StrapFootingInput& in) { in.eccentricity = 500; },
         default_stirrups(), kInputDataError, std::nullopt, "", "", false, false, false},
        // A column 1 wider than its footing leaves no cantilever to bend.
        {"no footing 1 cantilever",
         [](StrapFootingInput& in) { in.b1 = 195.3; in.footing1_thickness = 0.01; in.cover = 0; },
         default_stirrups(), kInputDataError, std::nullopt, "", "", false, false, false},
        // A cover wider than half of footing 2 leaves its bars no length.
        {"cover beyond the footing",
         [](StrapFootingInput& in) {
             in.cover = 150; in.footing1_thickness = 300; in.footing2_thickness = 300;
             in.strap_thickness = 400;
         },
         default_stirrups(), kInputDataError, std::nullopt, "", "", false, false, false},
        // Footing 1 carries the whole column load before the strap bends:
        // a long, heavily loaded footing leaves no positive strap moment.
        {"no strap moment", [](StrapFootingInput& in) { in.t1 = 1000; in.P2 = 500; },
         default_stirrups(), kInputDataError, std::nullopt, "", "", true, false, false},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        StrapDesignState before;
        before.DesignValid = true;
        const StrapDesignOutcome out = run(c.change, c.stirrups, before);
        EXPECT_EQ(out.message, std::optional<std::string>(c.message));
        EXPECT_FALSE(out.completed);
        EXPECT_FALSE(out.state.DesignValid);
        EXPECT_EQ(out.thickness_to_raise.has_value(), c.raised.has_value());
        if (out.thickness_to_raise && c.raised) {
            EXPECT_EQ(out.thickness_to_raise->thickness, *c.raised);
            EXPECT_EQ(std::string(out.thickness_to_raise->box), c.box);
            EXPECT_EQ(out.thickness_to_raise->text, c.text);
        }
        EXPECT_EQ(out.footings.has_value(), c.footings);
        EXPECT_EQ(out.strap.has_value(), c.strap);
        ASSERT_EQ(out.shear.has_value(), c.shear);
        if (out.shear) {
            EXPECT_EQ(out.shear->verdict_text, "qumax >qu > qcu  ok");
            EXPECT_EQ(out.shear->advice_text, "");
            EXPECT_EQ(out.shear->bent_text, "");
            EXPECT_TRUE(out.state.no_bent_bar_choice);
        }
    }
}

TEST(StrapRun, FootingThicknesses200) {
    const StrapDesignOutcome out = run([](StrapFootingInput& in) {
        in.footing1_thickness = 200;
        in.footing2_thickness = 200;
    });
    ASSERT_TRUE(out.completed);
    const FootingPlanTexts& p1 = out.footings->plan1;
    const FootingPlanTexts& p2 = out.footings->plan2;
    EXPECT_EQ((std::vector<std::string>{p1.pc_L, p1.pc_B, p1.rc_L, p1.rc_B, p1.rc_t}),
              (std::vector<std::string>{"2.7", "2.9", "2.7", "2.3", "2"}));
    EXPECT_EQ((std::vector<std::string>{p2.pc_L, p2.pc_B, p2.rc_L, p2.rc_B, p2.rc_t}),
              (std::vector<std::string>{"3.5", "2.9", "2.9", "2.3", "2"}));
}

TEST(StrapRunState, EarlyStopsKeepWhatTheyDidNotReach) {
    const StrapDesignState after_default = run(kDefaults).state;
    ASSERT_FALSE(after_default.no_bent_bar_choice);

    // Stopping at footing 1 neither reaches the shear verdict nor the kept areas.
    const auto thin_footing1 = [](StrapFootingInput& in) {
        in.footing1_thickness = 14;  // d = 10 cm
        in.strap_width = 60;
        in.cover = 4;
    };
    for (bool flag : {false, true}) {
        StrapDesignState before = after_default;
        before.no_bent_bar_choice = flag;
        const StrapDesignState s = run(thin_footing1, default_stirrups(), before).state;
        EXPECT_EQ(s.no_bent_bar_choice, flag);
        EXPECT_FALSE(s.DesignValid);
        EXPECT_EQ(s.strap_As, after_default.strap_As);
        EXPECT_EQ(s.bent_As, after_default.bent_As);
        EXPECT_EQ(s.footing1_As, after_default.footing1_As);
        // Written before footing 1 is designed.
        EXPECT_EQ(s.strap_width, 60);
        EXPECT_EQ(s.cover, 4);
    }

    // An input error writes nothing but the flag.
    const StrapDesignState s = run([](StrapFootingInput& in) { in.spacing = 0; in.strap_width = 60; },
                                   default_stirrups(), after_default).state;
    EXPECT_FALSE(s.DesignValid);
    EXPECT_EQ(s.strap_width, 30);
    EXPECT_FALSE(s.no_bent_bar_choice);
}

TEST(StrapBarChoice, RecomputeFromTheKeptValues) {
    const StrapDesignState state = run(kDefaults).state;

    const FootingBarChoice f1 = choose_footing1_bars(state, 1);  // 16 mm
    EXPECT_EQ(f1.effect, BarChoiceEffect::Recomputed);
    EXPECT_EQ(f1.texts.per_metre, "5 /m'");
    EXPECT_EQ(f1.texts.over_L, " 13 /L");
    EXPECT_EQ(f1.texts.over_B, " 7 /B");
    EXPECT_EQ(f1.state.footing1_bars_per_metre, 5);
    EXPECT_EQ(f1.state.footing2_bars_per_metre, 8);

    const FootingBarChoice f2 = choose_footing2_bars(state, 1);
    EXPECT_EQ(f2.effect, BarChoiceEffect::Recomputed);
    EXPECT_EQ(f2.texts.per_metre, "5 /m'");
    EXPECT_EQ(f2.texts.over_L, " 10 /L");  // 5 x 1.9 = 9.5
    EXPECT_EQ(f2.texts.over_B, " 7 /B");   // 5 x 1.3 = 6.5
    EXPECT_EQ(f2.state.footing2_bars_per_metre, 5);
    EXPECT_EQ(f2.state.footing1_bars_per_metre, 8);

    const StrapBarChoice strap = choose_strap_bars(state, 5);  // 28 mm: 25.18/6.16 = 4.09
    EXPECT_EQ(strap.effect, BarChoiceEffect::Recomputed);
    EXPECT_EQ(strap.top_text, "use  5  bars at top");
    EXPECT_EQ(strap.bottom_text, "use  2  bars at bottom");
    EXPECT_EQ(strap.state.top_bars, 5);
    EXPECT_EQ(strap.state.bottom_bars, 2);

    const BentBarChoice bent = choose_bent_bars(state, 1);  // 4.39/2.011 = 2.18
    EXPECT_EQ(bent.effect, BarChoiceEffect::Recomputed);
    EXPECT_EQ(bent.text, "use  3  bars at angle = 60");
}

TEST(StrapBarChoice, WithoutAValidDesign) {
    StrapDesignState fresh;
    EXPECT_EQ(choose_footing1_bars(fresh, 0).effect, BarChoiceEffect::RestoreCaptions);
    EXPECT_EQ(choose_footing2_bars(fresh, 0).effect, BarChoiceEffect::RestoreCaptions);
    EXPECT_EQ(choose_strap_bars(fresh, 0).effect, BarChoiceEffect::RestoreCaptions);
    EXPECT_EQ(choose_bent_bars(fresh, 0).effect, BarChoiceEffect::RestoreCaptions);

    // After a strap stop the footing results are gone and nothing recomputes.
    const StrapDesignState stopped =
        run([](StrapFootingInput& in) { in.strap_thickness = 40; }, default_stirrups(),
            run(kDefaults).state).state;
    EXPECT_EQ(choose_footing1_bars(stopped, 1).effect, BarChoiceEffect::RestoreCaptions);
    EXPECT_EQ(choose_strap_bars(stopped, 1).effect, BarChoiceEffect::RestoreCaptions);

    // No bent-bar advice: the bent-bar box does nothing, valid or not.
    for (bool valid : {true, false}) {
        StrapDesignState no_bent = run([](StrapFootingInput& in) { in.strap_width = 60; }).state;
        no_bent.DesignValid = valid;
        EXPECT_EQ(choose_bent_bars(no_bent, 1).effect, BarChoiceEffect::Nothing);
    }

    // A position outside the catalogue is no pick.
    const StrapDesignState state = run(kDefaults).state;
    for (int position : {-1, 6}) {
        EXPECT_EQ(choose_footing1_bars(state, position).effect, BarChoiceEffect::Nothing);
        EXPECT_EQ(choose_strap_bars(state, position).effect, BarChoiceEffect::Nothing);
        EXPECT_EQ(choose_bent_bars(state, position).effect, BarChoiceEffect::Nothing);
    }
}

// A whole number shown in a label: finite, at least 1, within 32 bits.
bool sound_count(double n) { return std::isfinite(n) && n >= 1 && n <= INT32_MAX; }

bool sound_text(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos &&
           text.find("-") == std::string::npos;
}

TEST(StrapRun, AnyInputsEndInAnOrderlyWay) {
    // Every field drawn from extremes and ordinary values: the run must
    // stop or complete with finite, positive sizes and sound texts.
    const double values[] = {1e-300, 1e-3, 0.5, 1, 7, 60, 150, 3600, 1e6, 1e300,
                             std::numeric_limits<double>::infinity()};
    constexpr int kValues = sizeof values / sizeof values[0];
    std::uint64_t seed = 12345;
    const auto pick = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return values[(seed >> 33) % kValues];
    };
    int completed = 0;
    for (int run_number = 0; run_number < 20000; ++run_number) {
        StrapFootingInput in = default_strap_input();
        // Change a few fields at a time, so that runs get past the early checks.
        double* fields[] = {&in.P1, &in.t1, &in.b1, &in.P2, &in.t2, &in.b2, &in.fy,
                            &in.fy_stirrups, &in.q_all, &in.fcu, &in.spacing,
                            &in.strap_thickness, &in.strap_width, &in.footing1_thickness,
                            &in.footing2_thickness, &in.pc_extension, &in.eccentricity, &in.cover};
        for (int k = 0; k < 3; ++k) *fields[(seed >> 40) % 18] = pick();
        const StirrupData stirrups{pick(), pick(), pick()};
        const StrapDesignOutcome out = run_strap_design(in, stirrups, {});
        SCOPED_TRACE("run " + std::to_string(run_number));
        ASSERT_EQ(out.completed, !out.message.has_value());
        ASSERT_EQ(out.completed, out.state.DesignValid);
        if (out.footings) {
            const StrapFootingSizes& s = out.footings->sizes;
            for (double v : {s.R1, s.R2, s.pc1_L, s.pc1_B, s.rc1_L, s.rc1_B, s.pc2_L, s.pc2_B,
                             s.rc2_L, s.rc2_B, s.area2, s.qu1, s.qu2, s.cant1, s.cant2})
                ASSERT_TRUE(std::isfinite(v) && v > 0);
            for (const FootingOutput* f : {&out.footings->footing1, &out.footings->footing2}) {
                ASSERT_TRUE(std::isfinite(f->steel.section.As) && f->steel.section.As > 0);
                ASSERT_TRUE(std::isfinite(f->steel.shear_stress));
                ASSERT_TRUE(sound_count(f->bars.per_metre) && sound_count(f->bars.over_L) &&
                            sound_count(f->bars.over_B));
                ASSERT_TRUE(sound_text(f->As_text) && sound_text(f->bar_texts.over_L));
            }
        }
        if (out.strap) {
            ASSERT_TRUE(std::isfinite(out.strap->flexure.section.As));
            ASSERT_TRUE(sound_count(out.strap->bars.top) && sound_count(out.strap->bars.bottom));
            ASSERT_TRUE(sound_text(out.strap->As_text));
        }
        if (out.shear) {
            ASSERT_TRUE(sound_text(out.shear->advice_text) && sound_text(out.shear->bent_text));
        }
        if (out.completed) {
            ++completed;
            for (int position = 0; position < 6; ++position) {
                ASSERT_TRUE(sound_text(choose_footing1_bars(out.state, position).texts.over_B));
                ASSERT_TRUE(sound_text(choose_footing2_bars(out.state, position).texts.over_L));
                ASSERT_TRUE(sound_text(choose_strap_bars(out.state, position).top_text));
                ASSERT_TRUE(sound_text(choose_bent_bars(out.state, position).text));
            }
        }
    }
    EXPECT_GT(completed, 100);  // the draw reaches the end of the run often
}

}  // namespace
}  // namespace footing
