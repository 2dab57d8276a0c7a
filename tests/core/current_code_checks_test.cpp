// A classic design seen by the current code: the same geometry and steel,
// the current code's strengths and limits, nothing re-sized.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/current_code_checks.h"
#include "core/rules.h"
#include "combined_defaults.h"
#include "strap_defaults.h"

namespace footing {
namespace {

struct Failure {
    CheckKind kind;
    CheckMember member;
    double demand, capacity;
};

DesignChecks axial(double column_side) {
    const AxialFootingInput in{100, column_side, column_side, 250, 3600, 1.25, 40, 60, 5, false};
    return current_code_checks(in, std::get<AxialFootingResult>(design_axial_footing(in, classic_rules())), 0);
}

DesignChecks nonuniform(double Mw) {
    const MomentFootingInput in{Mw, 100, 60, 30, 250, 3600, 1.25, 40, 60, 5, false};
    return current_code_checks(in, std::get<MomentFootingResult>(design_nonuniform_stress_footing(in, classic_rules())),
                               0);
}

DesignChecks strap(double strap_thickness) {
    StrapFootingInput in = test::default_strap_input();
    in.strap_thickness = strap_thickness;
    return current_code_checks(in, std::get<StrapFootingResult>(design_strap_footing(in, classic_rules())), 0, 0);
}

DesignChecks combined_defaults() {
    const CombinedFootingInput in = test::combined::defaults();
    return current_code_checks(in, std::get<CombinedFootingResult>(design_combined_footing(in, classic_rules())), 0);
}

TEST(CurrentCodeChecks, ClassicDesignsFailWhereTheCurrentCodeIsStricter) {
    struct Case { const char* name; std::function<DesignChecks()> checks; std::vector<Failure> failures; };
    const std::vector<Case> cases = {
        // 8 bars of 12 mm per metre (9.05 cm2/m) against 0.6/360 x 100 x 55 = 9.17 cm2/m.
        {"axial defaults", [] { return axial(60); }, {{CheckKind::MinimumSteel, CheckMember::Footing, 9.167, 9.051}}},
        // Column 20 x 20: 1.5 x 100 t on 400 cm2 = 37.5 N/mm2; fbu 22.333 plus the classic
        // dowels 16.85 cm2 at 3600/1.15 over 400 cm2 = 35.520 N/mm2.
        {"axial, bearing on the classic dowels", [] { return axial(20); },
         {{CheckKind::Bearing, CheckMember::Footing, 37.5, 35.520}}},
        {"moment, non-uniform defaults", [] { return nonuniform(10); }, {}},
        // e = 1 m on L = 3.70 m: the low edge lifts, and the contact 3 (1.85 - 1) = 2.55 m is
        // under 0.75 L = 2.775 m.
        {"moment, non-uniform, Mw 100", [] { return nonuniform(100); },
         {{CheckKind::OneWayShear, CheckMember::Footing, 0.852, 0.653},
          {CheckKind::Contact, CheckMember::Footing, 2.775, 2.55}}},
        // C1 passes at an 80 cm strap, but c/d = 0.789 is far beyond (2/3) 600/(600 + 360/1.15).
        {"strap, 80 cm strap beam", [] { return strap(80); },
         {{CheckKind::MinimumSteel, CheckMember::Footing1, 9.167, 9.051},
          {CheckKind::MinimumSteel, CheckMember::Footing2, 9.167, 9.051},
          {CheckKind::Ductility, CheckMember::StrapBeam, 0.789, 0.438}}},
        // The slab's shear strength 0.16 sqrt(25/1.5) = 0.653 N/mm2, not 0.24 sqrt.
        {"combined defaults", combined_defaults, {{CheckKind::OneWayShear, CheckMember::Longitudinal, 0.715, 0.653}}},
    };
    for (const Case& c : cases) {
        const DesignChecks checks = c.checks();
        const CheckVerdict verdict = check_verdict(checks);
        EXPECT_EQ(verdict.adequate, c.failures.empty()) << c.name;
        ASSERT_EQ(verdict.failed.size(), c.failures.size()) << c.name;
        for (std::size_t i = 0; i < c.failures.size(); ++i) {
            const DesignCheck& failed = checks[verdict.failed[i]];
            EXPECT_EQ(failed.kind, c.failures[i].kind) << c.name << " " << i;
            EXPECT_EQ(failed.member, c.failures[i].member) << c.name << " " << i;
            EXPECT_NEAR(failed.demand, c.failures[i].demand, 0.0005) << c.name << " " << i;
            EXPECT_NEAR(failed.capacity, c.failures[i].capacity, 0.0005) << c.name << " " << i;
        }
    }
}

TEST(CurrentCodeChecks, TheStrapsColumnSeatsAreListedWithTheirPerimeters) {
    // Footing 1 takes column 1 at its end (three sides), footing 2 column 2 inside (four).
    const DesignChecks checks = strap(120);
    std::vector<std::string> seats;
    for (const DesignCheck& c : checks)
        if (c.kind == CheckKind::Punching || c.kind == CheckKind::Bearing)
            seats.push_back(std::string(c.kind == CheckKind::Punching ? "punching " : "bearing ") +
                            (c.member == CheckMember::Column1 ? "1" : "2"));
    EXPECT_EQ(seats, (std::vector<std::string>{"punching 1", "bearing 1", "punching 2", "bearing 2"}));
}

}  // namespace
}  // namespace footing
