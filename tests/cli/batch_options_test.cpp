/*
 * Tests how the batch command's typed arguments become checked options. bar_position maps a typed
 * diameter to its place in the bar catalogue, and only an exact catalogue spelling maps.
 * check_arguments looks the design up in a registry that holds only the fake pad design. It
 * returns either BatchOptions or a usage message string. The fixture reduces that result to the
 * message, or to an empty string when the arguments pass.
 */
#include "cli/batch_options.h"

#include <gtest/gtest.h>

#include "fake_design.h"

namespace footing::cli {
namespace {

TEST(BatchOptions, BarDiametersOfTheCatalogueOnly) {
    // Positions follow catalogue order, so 28 is position 5; a unit suffix, a leading space, a
    // decimal point, a sign, zero or an empty string all give nullopt.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 0}, {"16", 1}, {"18", 2}, {"22", 3}, {"25", 4}, {"28", 5},
        {"13", std::nullopt}, {"", std::nullopt}, {"12mm", std::nullopt}, {" 12", std::nullopt},
        {"1.2", std::nullopt}, {"0", std::nullopt}, {"-12", std::nullopt},
    };
    for (const auto& [typed, position] : cases) EXPECT_EQ(bar_position(typed), position) << typed;
}

class CheckedArguments : public ::testing::Test {
protected:
    CheckedArguments() { designs.add(testing::fake_pad_design()); }

    std::string usage(const BatchArguments& arguments) const {
        auto checked = check_arguments(arguments, designs);
        // An empty string stands for success, so a case expecting "" passes only when
        // check_arguments returned BatchOptions.
        return std::holds_alternative<std::string>(checked) ? std::get<std::string>(checked) : "";
    }

    DesignRegistry designs;
};

TEST_F(CheckedArguments, DefaultsAreTwelveMillimetreBarsAndPdfSheets) {
    // Output, sheets, sheet format and bar are left empty here, so each takes its default; bar
    // position 0 is the 12 mm bar.
    auto checked = check_arguments({"fake-pad", "in.csv", {}, {}, {}, {}, false}, designs);
    ASSERT_TRUE(std::holds_alternative<BatchOptions>(checked));
    const BatchOptions& options = std::get<BatchOptions>(checked);
    EXPECT_EQ(options.design->name, "fake-pad");
    EXPECT_EQ(options.bar_position, 0);
    EXPECT_EQ(options.sheet_format, SheetFormat::Pdf);
    EXPECT_FALSE(options.output);
    EXPECT_FALSE(options.sheets);
}

TEST_F(CheckedArguments, ExplainWhatIsWrong) {
    // The design name matches regardless of case, an output given as an empty string is refused
    // while an absent one is not, and each message must match exactly.
    const std::pair<BatchArguments, std::string> cases[] = {
        {{"Fake-Pad", "in.csv", {}, {}, {}, {}, false}, ""},  // a design named as the menu spells it
        {{"slab", "in.csv", {}, {}, {}, {}, false},
         "unknown design \"slab\"; --design takes axial, moment-uniform, moment-nonuniform, strap, combined"},
        {{"fake-pad", "in.csv", {}, {}, {}, "13", false}, "--bar takes 12, 16, 18, 22, 25 or 28 (mm), not \"13\""},
        {{"fake-pad", "in.csv", {}, {}, "docx", {}, false}, "--sheet-format takes pdf or html, not \"docx\""},
        {{"fake-pad", "", {}, {}, {}, {}, false}, "no input file: batch --design NAME INPUT.csv"},
        {{"fake-pad", "in.csv", "", {}, {}, {}, false}, "--output needs a file name"},
    };
    for (const auto& [arguments, message] : cases) EXPECT_EQ(usage(arguments), message);
}

TEST_F(CheckedArguments, SheetFormatIgnoresCase) {
    // The upper-case format still selects Html, and "28" maps to the last catalogue position, 5.
    auto checked = check_arguments({"fake-pad", "in.csv", {}, "out", "HTML", "28", true}, designs);
    ASSERT_TRUE(std::holds_alternative<BatchOptions>(checked));
    EXPECT_EQ(std::get<BatchOptions>(checked).sheet_format, SheetFormat::Html);
    EXPECT_EQ(std::get<BatchOptions>(checked).bar_position, 5);
    EXPECT_TRUE(std::get<BatchOptions>(checked).quiet);
}

}  // namespace
}  // namespace footing::cli
