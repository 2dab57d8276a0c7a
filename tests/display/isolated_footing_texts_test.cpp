/*
 * Checks the strings that the isolated footing screens show: the axial design and the
 * uniform-stress and non-uniform-stress moment designs, all formatted into one
 * IsolatedFootingTexts shape. Each run builds default inputs, calls a design function, takes the
 * finished result with std::get, and passes it to axial_footing_texts or moment_footing_texts.
 * Further tests pin the verdict wording, the mesh texts of single catalogue picks through
 * mesh_bars and isolated_bar_texts, and the messages and raised thickness of a stopped run.
 */
#include "display/isolated_footing_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/axial_footing_texts.h"
#include "display/moment_footing_texts.h"

namespace footing {
namespace {

// The same loads and sizes as moment_defaults without Mw; with these values the axial and
// uniform-stress designs show the same footing sizes.
AxialFootingInput axial_defaults() {
    AxialFootingInput in;
    in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

MomentFootingInput moment_defaults() {
    MomentFootingInput in;
    in.Mw = 10; in.Pw = 100; in.t = 60; in.b = 30; in.fcu = 250; in.fy = 3600;
    in.qall = 1.25; in.t1 = 40; in.tRC = 60; in.cover = 5;
    return in;
}

// "name: text" pairs, so that a failure names the text.
using Texts = std::vector<std::pair<std::string, std::string>>;

// The order here must match the expected lists, since expect_texts compares them position by
// position.
Texts all_texts(const IsolatedFootingTexts& t) {
    return {{"pc_length", t.pc_length}, {"pc_width", t.pc_width}, {"pc_thickness", t.pc_thickness},
            {"pc_thickness_cm", t.pc_thickness_cm}, {"rc_length", t.rc_length}, {"rc_width", t.rc_width},
            {"rc_thickness", t.rc_thickness}, {"rc_thickness_cm", t.rc_thickness_cm},
            {"long_projection", t.long_projection}, {"short_projection", t.short_projection},
            {"pc_volume", t.pc_volume}, {"rc_volume", t.rc_volume}, {"shear", t.shear}, {"punching", t.punching},
            {"bearing", t.bearing}, {"steel_area", t.steel_area}, {"bar_entry", t.bar_entry},
            {"per_metre", t.bars.per_metre}, {"over_L", t.bars.over_L}, {"over_B", t.bars.over_B},
            {"weight", t.bars.weight}};
}

void expect_texts(const IsolatedFootingTexts& actual, const Texts& expected) {
    const Texts texts = all_texts(actual);
    // Asserted first so the index loop never reads past the shorter list.
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], expected[i]);
}

// The default designs of the three screens, every text as the labels show it.
TEST(IsolatedFootingTexts, DefaultDesignsAsTheScreensShowThem) {
    // std::get throws if the design stopped instead of finishing. Worked numbers: pc volume 3 ×
    // 2.7 × 0.4 = 3.24 and rc volume 2.2 × 1.9 × 0.6 = 2.508; the projections are (2.2 − 0.6) / 2
    // = 0.8 and (1.9 − 0.3) / 2 = 0.8 for the 60 × 30 cm column.
    expect_texts(axial_footing_texts(std::get<AxialFootingResult>(design_axial_footing(axial_defaults()))),
                 {{"pc_length", "3"}, {"pc_width", "2.7"}, {"pc_thickness", "0.4"}, {"pc_thickness_cm", "40"},
                  {"rc_length", "2.2"}, {"rc_width", "1.9"}, {"rc_thickness", "0.6"}, {"rc_thickness_cm", "60"},
                  {"long_projection", "0.8"}, {"short_projection", "0.8"}, {"pc_volume", "3.24  m3 of pc"},
                  {"rc_volume", "2.508  m3 of Rc"}, {"shear", "shear stress is safe "},
                  {"punching", "punch stress is safe"}, {"bearing", "bearing stress is safe"},
                  {"steel_area", "8.25"}, {"bar_entry", " 12 mm"}, {"per_metre", "use 8 bars/m"},
                  {"over_L", " 17  bar/L"}, {"over_B", " 15  bar/B"}, {"weight", " 86.42  Kg steel"}});

    const MomentFootingInput in = moment_defaults();
    // The uniform-stress design keeps the axial sizes, but its projections split the same 2.2 −
    // 0.6 = 1.6 unevenly, as 0.9 and 0.7.
    expect_texts(moment_footing_texts(in, std::get<MomentFootingResult>(design_uniform_stress_footing(in))),
                 {{"pc_length", "3"}, {"pc_width", "2.7"}, {"pc_thickness", "0.4"}, {"pc_thickness_cm", "40"},
                  {"rc_length", "2.2"}, {"rc_width", "1.9"}, {"rc_thickness", "0.6"}, {"rc_thickness_cm", "60"},
                  {"long_projection", "0.9"}, {"short_projection", "0.7"}, {"pc_volume", "3.24  m3 of pc"},
                  {"rc_volume", "2.508  m3 of Rc"}, {"shear", "shear stress is safe "},
                  {"punching", "punch stress is safe"}, {"bearing", "bearing stress is safe"},
                  {"steel_area", "8.89"}, {"bar_entry", " 12 mm"}, {"per_metre", "use 8 bars/m"},
                  {"over_L", " 17  bar/L"}, {"over_B", " 15  bar/B"}, {"weight", " 86.42  Kg steel"}});

    // The non-uniform design gives a larger 2.5 × 2.1 footing with equal projections of (2.5 −
    // 0.6) / 2 = 0.95, and a pc volume of 3.3 × 2.9 × 0.4 = 3.828.
    expect_texts(moment_footing_texts(in, std::get<MomentFootingResult>(design_nonuniform_stress_footing(in))),
                 {{"pc_length", "3.3"}, {"pc_width", "2.9"}, {"pc_thickness", "0.4"}, {"pc_thickness_cm", "40"},
                  {"rc_length", "2.5"}, {"rc_width", "2.1"}, {"rc_thickness", "0.6"}, {"rc_thickness_cm", "60"},
                  {"long_projection", "0.95"}, {"short_projection", "0.95"}, {"pc_volume", "3.828  m3 of pc"},
                  {"rc_volume", "3.15  m3 of Rc"}, {"shear", "shear stress is safe "},
                  {"punching", "punch stress is safe"}, {"bearing", "bearing stress is safe"},
                  {"steel_area", "9.77"}, {"bar_entry", " 12 mm"}, {"per_metre", "use 9 bars/m"},
                  {"over_L", " 22  bar/L"}, {"over_B", " 18  bar/B"}, {"weight", " 116.53  Kg steel"}});
}

// The sketch's two projections of the load-and-moment footings: the long one
// to 2 decimals (half to even), the short one the rest of the length.
TEST(IsolatedFootingTexts, ProjectionsOfTheLoadAndMomentFootings) {
    using Design = MomentFootingOutcome (*)(const MomentFootingInput&, const Rules&);
    struct Case {
        const char* name;
        Design design;
        std::function<void(MomentFootingInput&)> change;
        const char* long_projection;
        const char* short_projection;
    };
    // Each expected long projection drops a third-decimal 5 to the even digit: 0.825 shows 0.82
    // and 1.525 shows 1.52.
    const Case cases[] = {
        {"uniform, circular: 0.825 shows 0.82", design_uniform_stress_footing, [](auto& in) { in.circular = true; },
         "0.82", "0.63"},
        {"uniform, Mw 60: 1.525 shows 1.52", design_uniform_stress_footing, [](auto& in) { in.Mw = 60; }, "1.52",
         "0.33"},
        {"non-uniform, Mw 60", design_nonuniform_stress_footing, [](auto& in) { in.Mw = 60; }, "1.35", "1.35"},
    };
    for (const Case& c : cases) {
        MomentFootingInput in = moment_defaults();
        c.change(in);
        // A call through a function pointer cannot use default arguments, so classic_rules() is
        // passed here although the direct calls above leave it out.
        const IsolatedFootingTexts texts = moment_footing_texts(in, std::get<MomentFootingResult>(c.design(in, classic_rules())));
        EXPECT_EQ(texts.long_projection, c.long_projection) << c.name;
        EXPECT_EQ(texts.short_projection, c.short_projection) << c.name;
    }
    AxialFootingInput circular = axial_defaults();
    circular.circular = true;
    const IsolatedFootingTexts axial = axial_footing_texts(std::get<AxialFootingResult>(design_axial_footing(circular)));
    // The axial circular footing keeps three decimals, 0.725, so the two-decimal rounding is
    // pinned only for the moment footings' long projection.
    EXPECT_EQ(axial.long_projection, "0.725");
    EXPECT_EQ(axial.short_projection, "0.725");
}

// The shear strings end in a space and the punching ones do not; a failed bearing shows the dowel
// area after two spaces without trailing zeros, so 9 shows "9" and not "9.00".
TEST(IsolatedFootingTexts, VerdictWording) {
    EXPECT_EQ(shear_verdict(true), "shear stress is safe ");
    EXPECT_EQ(shear_verdict(false), "shear stress is unsafe ");
    EXPECT_EQ(punching_verdict(true), "punch stress is safe");
    EXPECT_EQ(punching_verdict(false), "punch stress is unsafe");
    EXPECT_EQ(bearing_verdict(true, 0), "bearing stress is safe");
    EXPECT_EQ(bearing_verdict(false, 13.33), "As dowel  13.33cm2");
    EXPECT_EQ(bearing_verdict(false, 9), "As dowel  9cm2");
}

// A completed run's verdicts follow its checks: Pw 300 fails punching and
// bearing, the dowels shown as the run rounded them.
TEST(IsolatedFootingTexts, UnsafeChecksOfACompletedRun) {
    AxialFootingInput in = axial_defaults();
    // Pw 300 fails punching and bearing while shear still passes, so each verdict is checked with
    // its flag.
    in.Pw = 300;
    const IsolatedFootingTexts texts = axial_footing_texts(std::get<AxialFootingResult>(design_axial_footing(in)));
    EXPECT_EQ(texts.shear, "shear stress is safe ");
    EXPECT_TRUE(texts.shear_safe);
    EXPECT_EQ(texts.punching, "punch stress is unsafe");
    EXPECT_FALSE(texts.punching_safe);
    EXPECT_EQ(texts.bearing, "As dowel  13.33cm2");
    EXPECT_FALSE(texts.bearing_safe);
}

// Each catalogue bar's mesh for As 8.885 cm2/m on a 2.2 x 1.9 m footing.
TEST(IsolatedFootingTexts, BarTextsOfEachPick) {
    struct Case { int position; const char* entry; const char* per_metre; const char* over_L; const char* over_B; const char* weight; };
    // Per metre: 8.885 / 1.131 = 7.86 gives 8 bars of 12 mm and 8.885 / 2.011 = 4.42 gives 5 of 16
    // mm; 28 mm still gives 5 per metre although 8.885 / 6.158 is only 1.44.
    const Case cases[] = {
        {0, " 12 mm", "use 8 bars/m", " 17  bar/L", " 15  bar/B", " 86.42  Kg steel"},
        {1, " 16 mm", "use 5 bars/m", " 11  bar/L", " 9  bar/B", " 95.84  Kg steel"},
        {5, " 28 mm", "use 5 bars/m", " 11  bar/L", " 9  bar/B", " 293.52  Kg steel"},
    };
    for (const Case& c : cases) {
        const std::optional<MeshBars> mesh = mesh_bars(8.885, c.position, 2.2, 1.9, 5, 60);
        ASSERT_TRUE(mesh) << c.position;
        const IsolatedBarTexts texts = isolated_bar_texts(*mesh);
        EXPECT_EQ(bar_entry_text(*mesh), c.entry);
        EXPECT_EQ(texts.per_metre, c.per_metre);
        EXPECT_EQ(texts.over_L, c.over_L);
        EXPECT_EQ(texts.over_B, c.over_B);
        EXPECT_EQ(texts.weight, c.weight);
    }
    // A whole rounded weight shows no decimals.
    EXPECT_EQ(isolated_bar_texts(*mesh_bars(8.25, 3, 2.2, 1.9, 5, 60)).weight, " 181.2  Kg steel");
}

TEST(IsolatedFootingTexts, MessagesOfAStoppedRun) {
    const StopMessage input = isolated_stop_message(InputError{});
    EXPECT_EQ(input.prompt, "input data error");
    EXPECT_EQ(input.title, "error");
    EXPECT_EQ(input.icon, MessageIcon::Critical);

    // raised_thickness_text shows the stop's last value as written, keeping a decimal such as 5.4
    // and showing a whole 24 without one.
    const DepthNotAdequate stop{DepthSection::Footing, 2.066, 19, 24};
    const StopMessage depth = isolated_stop_message(stop);
    EXPECT_EQ(depth.prompt, "depth is unsafe , please increase depth and redesign");
    EXPECT_EQ(depth.title, "error");
    EXPECT_EQ(depth.icon, MessageIcon::Critical);
    EXPECT_EQ(raised_thickness_text(stop), "24");
    EXPECT_EQ(raised_thickness_text(DepthNotAdequate{DepthSection::Footing, 0, 0.4, 5.4}), "5.4");
}

}  // namespace
}  // namespace footing
