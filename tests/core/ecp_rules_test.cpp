// The current code's rule set beside the classic one: its check numbers
// (worked by hand), and the same inputs under both sets differing only
// where the rule sets differ.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <variant>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/design_checks.h"
#include "core/moment_footing.h"
#include "core/rules.h"
#include "core/section.h"
#include "core/strap_footing.h"
#include "combined_defaults.h"
#include "strap_defaults.h"

namespace footing {
namespace {

const Rules& ecp() { return ecp2007_rules(); }

TEST(EcpRules, ShearAndPunchingCheckNumbers) {
    // fcu 25 N/mm2 (250 kg/cm2), column 30 x 30, d 50 cm, bo 320 cm.
    EXPECT_NEAR(slab_shear_strength(ecp(), 250), 0.653, 0.0005);
    EXPECT_NEAR(slab_shear_strength(ecp(), 300), 0.716, 0.0005);
    const PunchingStrength p = punching_strength_of(ecp(), 30, 30, 250, false, 50, 320, PunchingSides::Four);
    EXPECT_NEAR(p.shape_term, 1.935, 0.0005);
    EXPECT_NEAR(p.perimeter_term, 2.694, 0.0005);
    EXPECT_NEAR(p.plain_term, 1.290, 0.0005);
    EXPECT_NEAR(p.qpcu, 1.290, 0.0005);
    EXPECT_EQ(p.governing, PunchingTerm::Plain);
}

TEST(EcpRules, PunchingTermsBySideRatioPerimeterAndCap) {
    struct Case { const char* name; double t, b; bool circular; double d, bo; PunchingSides sides;
                  double shape, perimeter; PunchingTerm governing; };
    const double root = std::sqrt(25 / 1.5);
    const Case cases[] = {
        {"square, interior", 30, 30, false, 50, 320, PunchingSides::Four, 0.316 * 1.5 * root,
         0.8 * (0.2 + 4 * 50 / 320.0) * root, PunchingTerm::Plain},
        // b = 2t: a/b = 0.5 whichever way round the sides are typed.
        {"long, b = 2t", 30, 60, false, 50, 380, PunchingSides::Four, 0.316 * 1.0 * root,
         0.8 * (0.2 + 4 * 50 / 380.0) * root, PunchingTerm::Plain},
        {"long, t = 4b", 120, 30, false, 50, 500, PunchingSides::Four, 0.316 * 0.75 * root,
         0.8 * (0.2 + 4 * 50 / 500.0) * root, PunchingTerm::Shape},
        {"circular", 40, 40, true, 50, 282.857, PunchingSides::Four, 0.316 * 1.5 * root,
         0.8 * (0.2 + 4 * 50 / 282.857) * root, PunchingTerm::Plain},
        // A thin slab on a long three-sided perimeter: the perimeter term governs.
        {"three-sided", 50, 30, false, 20, 600, PunchingSides::Three, 0.316 * 1.1 * root,
         0.8 * (0.2 + 3 * 20 / 600.0) * root, PunchingTerm::Perimeter},
    };
    for (const Case& c : cases) {
        const PunchingStrength p = punching_strength_of(ecp(), c.t, c.b, 250, c.circular, c.d, c.bo, c.sides);
        EXPECT_NEAR(p.shape_term, c.shape, 1e-9) << c.name;
        EXPECT_NEAR(p.perimeter_term, c.perimeter, 1e-9) << c.name;
        EXPECT_NEAR(p.plain_term, 0.316 * root, 1e-9) << c.name;
        EXPECT_EQ(p.governing, c.governing) << c.name;
    }
    // A strong concrete reaches the 1.6 N/mm2 cap.
    const PunchingStrength strong = punching_strength_of(ecp(), 30, 30, 600, false, 50, 320, PunchingSides::Four);
    EXPECT_EQ(strong.qpcu, 1.6);
    EXPECT_EQ(strong.governing, PunchingTerm::Cap);
}

TEST(EcpRules, SlabMinimumSteelAndNeutralAxisLimit) {
    EXPECT_NEAR(slab_minimum_steel(ecp(), 1, 50, 3600), 8.33, 0.005);
    EXPECT_NEAR(slab_minimum_steel(ecp(), 1, 55, 3600), 9.17, 0.005);
    EXPECT_NEAR(slab_minimum_steel(ecp(), 1, 50, 4000), 7.5, 1e-9);  // 0.15 % at fy 400 and above
    EXPECT_EQ(slab_minimum_steel(classic_rules(), 1, 50, 3600), 0.15 * 50);

    struct Case { double fy; double xi_max; };
    for (const Case& c : {Case{2400, 0.495}, Case{3600, 0.438}, Case{4000, 0.422}})
        EXPECT_NEAR(neutral_axis_limit(ecp(), c.fy), c.xi_max, 0.0005) << c.fy;

    // C1 = 2.2 passes the classic depth check, but its xi is far above the limit.
    const SectionDesign classic = design_section(classic_rules(), 0.25, 100, 2.2, 250, 3600, 0);
    const SectionDesign current = design_section(ecp(), 0.25, 100, 2.2, 250, 3600, 0);
    EXPECT_TRUE(classic.adequate);
    EXPECT_FALSE(current.adequate);
    EXPECT_EQ(current.failed_limit, DepthLimit::NeutralAxis);
    EXPECT_GT(current.neutral_axis_ratio, current.xi_max);
}

TEST(EcpRules, WorkedDefaultsUnderTheCurrentCode) {
    // Axial defaults: As,min 9.17 cm2/m governs, 9 bars of 12 mm per metre.
    const AxialFootingInput axial{100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
    const AxialFootingResult a = std::get<AxialFootingResult>(design_axial_footing(axial, ecp()));
    EXPECT_NEAR(a.strip.section.As, 9.17, 0.005);
    EXPECT_EQ(a.bars.counts.per_metre, 9);
    const AxialFootingResult a0 = std::get<AxialFootingResult>(design_axial_footing(axial, classic_rules()));
    EXPECT_EQ(a0.L, a.L);  // plans do not change between the rule sets
    EXPECT_EQ(a0.B, a.B);

    // Combined defaults: the longitudinal shear 0.715 N/mm2 is unsafe against 0.653.
    CombinedFootingInput combined{80, 50, 30, 160, 75, 30, 3600, 1.137, 250, 4, 65, 40, 50, 5};
    const CombinedFootingResult c0 = std::get<CombinedFootingResult>(design_combined_footing(combined, classic_rules()));
    EXPECT_TRUE(c0.longitudinal.shear_safe);
    const CombinedFootingResult c = std::get<CombinedFootingResult>(design_combined_footing(combined, ecp()));
    EXPECT_NEAR(c.longitudinal.qcu, 0.653, 0.0005);
    EXPECT_FALSE(c.longitudinal.shear_safe);
}

TEST(EcpRules, DowelsCarryTheFailedBearingAtTheSteelsDesignStress) {
    // The footing whose bearing fails (fcu 150, Pw 200, qall 2, tRC 100):
    // the classic rules size the dowels on fy, the current code on fy/gamma_s.
    struct Case { const char* name; const Rules& rules; double As_dowel; };
    const Case cases[] = {{"classic", classic_rules(), 16.33}, {"ECP 203-2007", ecp(), 18.78}};
    for (const Case& c : cases) {
        MomentFootingInput in{10, 100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
        in.fcu = 150; in.Pw = 200; in.qall = 2; in.tRC = 100;
        const MomentFootingResult r = std::get<MomentFootingResult>(design_uniform_stress_footing(in, c.rules));
        EXPECT_FALSE(r.bearing.safe) << c.name;
        EXPECT_EQ(r.bearing.As_dowel_computed, c.As_dowel) << c.name;
        EXPECT_EQ(r.bearing.As_dowel, c.As_dowel) << c.name;
    }
}

TEST(EcpRules, StrapBeamRaisedUntilItsNeutralAxisIsWithinTheLimit) {
    StrapFootingInput in;  // the screen's defaults with a 40 cm strap
    in.P1 = 70; in.t1 = 70; in.b1 = 30; in.P2 = 90; in.t2 = 90; in.b2 = 30;
    in.fy = 3600; in.fy_stirrups = 2800; in.qall = 1.5; in.fcu = 250; in.spacing = 6;
    in.strap_thickness = 40; in.strap_width = 30; in.footing1_thickness = 60; in.footing2_thickness = 60;
    in.pc_extension = 30; in.eccentricity = 100; in.cover = 5;
    in.stirrups_per_metre = 6; in.stirrup_diameter = 8; in.stirrup_branches = 2;
    int raises = 0;
    for (; raises < 100; ++raises) {
        const StrapFootingOutcome outcome = design_strap_footing(in, ecp());
        const auto* stop = std::get_if<StrapFootingStop>(&outcome);
        const auto* depth = stop ? std::get_if<DepthNotAdequate>(&stop->reason) : nullptr;
        if (!depth) {
            const auto* r = std::get_if<StrapFootingResult>(&outcome);
            ASSERT_NE(r, nullptr);
            EXPECT_LE(r->flexure.steel.section.neutral_axis_ratio, 0.438);
            break;
        }
        ASSERT_EQ(depth->section, DepthSection::StrapBeam);
        in.strap_thickness = depth->raised;
    }
    const StrapFootingOutcome classic = design_strap_footing(in, classic_rules());
    EXPECT_TRUE(std::holds_alternative<StrapFootingResult>(classic));
    EXPECT_GT(raises, 0);
}

TEST(EcpRules, TrapezoidalPressureAsItIs) {
    // Defaults of the non-uniform footing: e = 0.1 m within L/6, linear pressure.
    MomentFootingInput in{10, 100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
    const MomentFootingResult r = std::get<MomentFootingResult>(design_nonuniform_stress_footing(in, ecp()));
    const double slope = (r.q1u - r.q2u) / r.L;
    EXPECT_NEAR(r.qf, r.q1u - slope * r.x_long, 1e-9);
    EXPECT_NEAR(r.qd, r.q1u - slope * (r.x_long - r.strip.d / 200), 1e-9);
    EXPECT_FALSE(r.partial_contact);

    // Mw 60 leaves the low edge in tension under the classic rules: partial contact here,
    // a triangle of length 3 (L/2 - e) rising to 2 (1.5 Pw)/(3 B (L/2 - e)).
    in.Mw = 60;
    const MomentFootingResult p = std::get<MomentFootingResult>(design_nonuniform_stress_footing(in, ecp()));
    ASSERT_TRUE(p.partial_contact);
    const double half = p.L / 2 - p.e;
    EXPECT_NEAR(p.contact_length, 3 * half, 1e-9);
    EXPECT_NEAR(p.q1u, 2 * (1.5 * 100) / (3 * p.B * half), 1e-9);
    EXPECT_EQ(p.q2u, 0);
    EXPECT_NEAR(p.qf, p.q1u * (1 - p.x_long / p.contact_length), 1e-9);

    // A contact shorter than 0.75 L is refused.
    in.Mw = 100;
    const MomentFootingOutcome lifted = design_nonuniform_stress_footing(in, ecp());
    ASSERT_TRUE(std::holds_alternative<InputError>(lifted));
    EXPECT_EQ(std::get<InputError>(lifted).reason, InputErrorReason::FootingLiftsOff);
}

TEST(EcpRules, CombinedFootingSteelAlongLTakesTheSlabMinimum) {
    // Defaults (B 2.30 m) with a 100 cm footing, d 95 cm: the hogging moment needs about
    // 28 cm2 over the width, so the minimum governs the top steel.
    struct Case { const char* name; RuleSet rules; double fy; double top_minimum; double As_top; };
    const Case cases[] = {
        {"classic, 0.15 % b d", RuleSet::Classic, 3600, 0.0015 * 230 * 95, 14.25},
        {"0.6/fy at fy 360", RuleSet::Ecp2007, 3600, 0.6 / 360 * 230 * 95, 15.83},
        {"0.6/fy at fy 240", RuleSet::Ecp2007, 2400, 0.0025 * 230 * 95, 23.75},
        {"0.15 % at fy 400", RuleSet::Ecp2007, 4000, 0.0015 * 230 * 95, 14.25},
    };
    for (const Case& c : cases) {
        const CombinedFootingInput in = test::combined::with([&](CombinedFootingInput& i) {
            i.fy = c.fy;
            i.tRC = 100;
        });
        const CombinedFootingOutcome outcome = design_combined_footing(in, rules_of(c.rules));
        const auto* r = std::get_if<CombinedFootingResult>(&outcome);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_NEAR(r->longitudinal.As_top_minimum, c.top_minimum, 1e-9) << c.name;
        EXPECT_TRUE(r->longitudinal.top_minimum_governs) << c.name;
        EXPECT_NEAR(r->longitudinal.As_top, c.As_top, 0.005) << c.name;
        // The bottom steel's floor is the same slab minimum, per metre.
        EXPECT_NEAR(r->longitudinal.As_bottom_minimum, c.top_minimum / 2.3, 1e-9) << c.name;
    }
}

TEST(EcpRules, StrapFootingsArePunchedAndBearAtTheirColumnsUnderTheCurrentCode) {
    // Columns 30 x 30 on the default strap: footing 1 2.30 x 1.85 m (qu 29.61 t/m2), footing 2
    // 1.70 x 1.70 m (qu 39.45 t/m2). With 40 cm footings, d 35 cm:
    //   column 1, three sides (alpha 3): bo = 2 (30 + 17.5) + 65 = 160 cm, Vp = 105 - 29.61 x 0.30875
    //     = 95.86 t, qpu = 1.712 N/mm2 against 1.290 (0.316 sqrt(25/1.5));
    //   column 2, four sides (alpha 4): bo = 4 x 65 = 260 cm, Vp = 135 - 39.45 x 0.4225 = 118.33 t,
    //     qpu = 1.300 N/mm2 against 1.290;
    //   bearing of column 1 on its own area: 1.5 x 70 t / 900 cm2 = 11.667 N/mm2 > 11.167: dowels,
    //     the least 0.005 x 900 = 4.5 cm2, given as 6 Ø12 in footing 1's bar (6.79 cm2) at 360/1.15
    //     N/mm2: Pu 1050 kN against 1005 + 212.51 kN.
    struct Check { CheckKind kind; CheckMember member; double demand, capacity; bool holds; };
    struct Case { const char* name; RuleSet rules; double thickness; std::vector<Check> seats; bool adequate; };
    const Case cases[] = {
        {"40 cm footings", RuleSet::Ecp2007, 40,
         {{CheckKind::Punching, CheckMember::Column1, 1.712, 1.290, false},
          {CheckKind::Punching, CheckMember::Column2, 1.300, 1.290, false},
          {CheckKind::Bearing, CheckMember::Column1, 1050, 1217.5118, true},
          {CheckKind::Bearing, CheckMember::Column2, 15.000, 22.333, true}},
         false},
        {"60 cm footings", RuleSet::Ecp2007, 60,
         {{CheckKind::Punching, CheckMember::Column1, 0.823, 1.290, true},
          {CheckKind::Punching, CheckMember::Column2, 0.570, 1.290, true},
          {CheckKind::Bearing, CheckMember::Column1, 1050, 1217.5118, true},
          {CheckKind::Bearing, CheckMember::Column2, 15.000, 22.333, true}},
         true},
        // The classic rules do not check the columns' seats.
        {"classic, 40 cm footings", RuleSet::Classic, 40, {}, true},
    };
    for (const Case& c : cases) {
        StrapFootingInput in = test::default_strap_input();
        in.t1 = in.b1 = in.t2 = in.b2 = 30;
        in.footing1_thickness = in.footing2_thickness = c.thickness;
        const StrapFootingOutcome outcome = design_strap_footing(in, rules_of(c.rules));
        const auto* r = std::get_if<StrapFootingResult>(&outcome);
        ASSERT_NE(r, nullptr) << c.name;
        const DesignChecks checks = strap_footing_checks(rules_of(c.rules), in, *r, 0, 0, -1);
        std::vector<const DesignCheck*> seats;
        for (const DesignCheck& check : checks)
            if (check.kind == CheckKind::Punching || check.kind == CheckKind::Bearing) seats.push_back(&check);
        ASSERT_EQ(seats.size(), c.seats.size()) << c.name;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            EXPECT_EQ(seats[i]->kind, c.seats[i].kind) << c.name << " " << i;
            EXPECT_EQ(seats[i]->member, c.seats[i].member) << c.name << " " << i;
            EXPECT_NEAR(seats[i]->demand, c.seats[i].demand, 0.0005) << c.name << " " << i;
            EXPECT_NEAR(seats[i]->capacity, c.seats[i].capacity, 0.0005) << c.name << " " << i;
            EXPECT_EQ(seats[i]->holds(), c.seats[i].holds) << c.name << " " << i;
        }
        EXPECT_EQ(check_verdict(checks).adequate, c.adequate) << c.name;
    }
}

// A column seat whose bearing takes dowels bears with them: the dowels given
// in the footing's bar carry what the concrete cannot, so the check never fails
// by the rounding of the dowel area (it once compared Pu with the area as
// shown, two decimals, and read "not adequate" at a ratio of 1.00).
TEST(EcpRules, StrapColumnSeatsBearWithTheDowelsTheyAreGiven) {
    int dowelled = 0;
    for (double P1 = 60; P1 <= 140; P1 += 0.7) {
        StrapFootingInput in = test::default_strap_input();
        in.t1 = in.b1 = in.t2 = in.b2 = 30;
        in.P1 = P1;
        in.P2 = P1 * 1.3;
        const StrapFootingOutcome outcome = design_strap_footing(in, ecp2007_rules());
        const auto* r = std::get_if<StrapFootingResult>(&outcome);
        if (!r || !r->columns) continue;
        for (const DesignCheck& check : strap_footing_checks(ecp2007_rules(), in, *r, 0, 0, 0)) {
            if (check.kind != CheckKind::Bearing || !check.remedied) continue;
            ++dowelled;
            EXPECT_TRUE(check.holds()) << "P1 " << P1 << ": " << check.demand << " kN against " << check.capacity;
        }
    }
    EXPECT_GT(dowelled, 20);
}

}  // namespace
}  // namespace footing
