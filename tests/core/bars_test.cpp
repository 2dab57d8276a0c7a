#include "core/bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/numbers.h"

namespace footing {
namespace {

TEST(BarCatalogue, AreasUseTwentyTwoSevenths) {
    const double expected[] = {1.1314, 2.0114, 2.5457, 3.8029, 4.9107, 6.1600};
    for (std::size_t i = 0; i < BarCatalogue.size(); ++i)
        EXPECT_NEAR(bar_area(BarCatalogue[i].diameter_cm), expected[i], 0.00005) << i;
}

TEST(BarsPerMetre, AddsOneEvenToAWholeRatioAndKeepsFive) {
    EXPECT_EQ(bars_per_metre(8.25, bar_area(1.2)), 8);
    EXPECT_EQ(bars_per_metre(20, 2), 11);
    EXPECT_EQ(bars_per_metre(2, bar_area(2.8)), 5);
}

TEST(FootingBars, CountsLengthsAndWeight) {
    const FootingBars bars = footing_bar_counts(8.25, 0, 2.2, 1.9, 5);
    EXPECT_EQ(bars.per_metre, 8);
    EXPECT_EQ(bars.over_L, 17);
    EXPECT_EQ(bars.over_B, 15);
    EXPECT_DOUBLE_EQ(bar_length(2.2, 5, 60), 2.1 + 1.1);
    // The 17 bars spread over L run along B (2.9 m each), the 15 over B along L (3.2 m).
    EXPECT_EQ(RoundEven(steel_weight(bar_area(1.2), bars, 2.2, 1.9, 5, 60), 2), 86.42);
}

// The mesh of a footing in every catalogue bar, as a bar pick recomputes it;
// every bar weighed along the side it runs (L 2.2 m differs from B 1.9 m).
TEST(MeshBars, CountsAndWeightByCataloguePosition) {
    struct Case { int position; double per_metre, over_L, over_B, W; };
    const Case cases[] = {
        {0, 8, 17, 15, 86.42}, {1, 5, 11, 9, 95.84}, {3, 5, 11, 9, 181.2}, {5, 5, 11, 9, 293.52},
    };
    for (const Case& c : cases) {
        const std::optional<MeshBars> mesh = mesh_bars(8.25, c.position, 2.2, 1.9, 5, 60);
        ASSERT_TRUE(mesh) << c.position;
        EXPECT_EQ(mesh->position, c.position);
        EXPECT_EQ(mesh->a, bar_area(BarCatalogue[static_cast<std::size_t>(c.position)].diameter_cm));
        EXPECT_EQ(mesh->counts.per_metre, c.per_metre) << c.position;
        EXPECT_EQ(mesh->counts.over_L, c.over_L) << c.position;
        EXPECT_EQ(mesh->counts.over_B, c.over_B) << c.position;
        EXPECT_EQ(RoundEven(mesh->W, 2), c.W) << c.position;
    }
}

// Nothing showable: a position outside the catalogue, a count no label can
// show as a whole number, or a weight past the double range. The 12 mm bar
// gives the largest counts but not the largest weight: at a slab thickness
// near the double range its mesh weighs a finite 8.5E+307 kg, the 28 mm one
// overflows.
TEST(MeshBars, NothingShowableOutsideTheRange) {
    EXPECT_FALSE(mesh_bars(8.25, -1, 2.2, 1.9, 5, 60));
    EXPECT_FALSE(mesh_bars(8.25, 6, 2.2, 1.9, 5, 60));
    EXPECT_FALSE(mesh_bars(1e20, 0, 2.2, 1.9, 5, 60));
    EXPECT_FALSE(mesh_bars(8.25, 0, 2.2, 1.9, 500, 60));  // covers wider than the footing: no bar
    const std::optional<MeshBars> twelve = mesh_bars(8.25, 0, 2.2, 1.9, 5, 1.5e308);
    ASSERT_TRUE(twelve);
    EXPECT_TRUE(std::isfinite(twelve->W));
    EXPECT_FALSE(mesh_bars(8.25, 5, 2.2, 1.9, 5, 1.5e308));
}

}  // namespace
}  // namespace footing
