#include "core/design_stop.h"

#include <gtest/gtest.h>

namespace footing {
namespace {

TEST(RaisedThickness, GrowsByFiveUnlessTheRaiseIsLost) {
    struct Case { double thickness; std::optional<double> raised; };
    const Case cases[] = {
        {60, 65}, {19, 24}, {0.4, 5.4},
        {1e17, std::nullopt},                // 1e17 + 5 == 1e17
        {1e16, std::nullopt},                // a different double, but both show "1E+16"
        {1e15, std::nullopt},                // 15 digits shown: "1E+15" both
        {1e14, 1e14 + 5},                    // still a visible step
    };
    for (const Case& c : cases) EXPECT_EQ(raised_thickness(classic_rules(), c.thickness), c.raised) << c.thickness;
}

}  // namespace
}  // namespace footing
