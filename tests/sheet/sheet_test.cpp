/*
 * Tests the sheet model without rendering it. The title block takes the program's name and
 * version, and `apply` fills in the particulars while keeping an existing date when given an empty
 * one. Steps, checks and items keep the full value but print fixed decimals, and a check's word
 * follows its pass flag. Section references stay valid while more sections are added. Inputs print
 * as typed, or as kNoValue when the number is not finite. A stop records its reason and
 * correction.
 */
#include "sheet/sheet.h"

#include <gtest/gtest.h>

#include <limits>

#include "info/program_info.h"
#include "sample_sheet.h"

namespace {

using footing::Sheet;
using footing::SheetRow;
using footing::SheetSection;
using footing::Verdict;

TEST(SheetModel, TitleBlockCarriesTheProgramAndTheParticulars) {
    Sheet sheet("Combined footing");
    EXPECT_EQ(sheet.title.program, footing::kProgramName);
    EXPECT_EQ(sheet.title.version, footing::kProgramVersion);
    EXPECT_EQ(sheet.title.design, "Combined footing");
    // A new sheet already carries a date. `apply` with an empty date leaves that date in place.
    const std::string today = sheet.title.date;
    EXPECT_FALSE(today.empty());

    sheet.apply({"Clinic, block B", "", "F7", "R. Engineer", "", "", ""});
    EXPECT_EQ(sheet.title.project, "Clinic, block B");
    EXPECT_EQ(sheet.title.footing_mark, "F7");
    EXPECT_EQ(sheet.title.designed_by, "R. Engineer");
    EXPECT_EQ(sheet.title.date, today);
    sheet.apply({"", "", "", "", "", "", "2026-12-13"});
    EXPECT_EQ(sheet.title.date, "2026-12-13");
    // An empty project, unlike an empty date, replaces the earlier one.
    EXPECT_EQ(sheet.title.project, "");
}

TEST(SheetModel, RowsKeepTheRecordValueAndPrintItFixed) {
    Sheet sheet("d");
    SheetSection& s = sheet.section("Bending", "per metre");
    // The value keeps all its digits. Only the printed result uses the 3 decimals.
    s.step("ultimate pressure", "qu = 1.5·Pw/(L·B)", "1.5 × 100 / (2.20 × 1.90)", 35.885167464, "t/m²", 3);
    s.step("minimum steel", "As,min = 0.15·d", "0.15 × 55", 8.25, "cm²/m", 2).noted("minimum steel governs");
    // A text result holds no value, and its unit is added after it.
    s.step("plan", "L = L1 − t1/50", "3.00 − 0.80", "2.20 × 1.90", "m");
    // A failed check with the kAdequacy word reads "not adequate". A passed check with no word
    // reads "safe".
    s.check("depth", "C1 ≥ 2.2", "55 / √(…)", "1.93 < 2.2", {}, false, footing::kAdequacy);
    s.check("shear", "qsu ≤ qcu", "…", "0.343 < 0.980", "N/mm²", true);
    // 86.954 with 2 decimals prints "86.95".
    s.item("steel weight", 86.954, "kg", 2);
    // With no unit, the result is printed with no trailing space.
    s.item("bars", "17, 15");

    const std::vector<SheetRow>& rows = s.rows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(spaced(rows[0].result_with_unit()), "35.885 t/m²");
    EXPECT_EQ(rows[0].value, 35.885167464);
    EXPECT_EQ(rows[0].verdict, Verdict::None);
    EXPECT_EQ(rows[1].note, "minimum steel governs");
    EXPECT_EQ(spaced(rows[2].result_with_unit()), "2.20 × 1.90 m");
    EXPECT_FALSE(rows[2].value.has_value());
    EXPECT_EQ(rows[3].verdict, Verdict::Unsafe);
    EXPECT_EQ(rows[3].verdict_word, "not adequate");
    EXPECT_EQ(spaced(rows[3].result_with_unit()), "1.93 < 2.2");
    EXPECT_EQ(rows[4].verdict, Verdict::Safe);
    EXPECT_EQ(rows[4].verdict_word, "safe");
    EXPECT_EQ(spaced(rows[5].result_with_unit()), "86.95 kg");
    EXPECT_TRUE(rows[5].formula.empty());
    EXPECT_EQ(spaced(rows[6].result_with_unit()), "17, 15");
    EXPECT_EQ(s.title(), "Bending");
    EXPECT_EQ(s.note(), "per metre");
}

TEST(SheetModel, SectionsHeldByABuilderStayValidWhileMoreAreAdded) {
    Sheet sheet("d");
    // The reference is taken first and used after 100 more sections are added. The row must land
    // in the first section.
    SheetSection& first = sheet.section("first");
    for (int i = 0; i < 100; ++i) sheet.section("more");
    first.step("late row", "x = 1", "1", 1.0, "m");
    ASSERT_EQ(sheet.sections().size(), 101u);
    ASSERT_EQ(sheet.sections().front().rows().size(), 1u);
    EXPECT_EQ(sheet.sections().front().rows()[0].what, "late row");
}

TEST(SheetModel, ASectionOfItemsHasNoFormulas) {
    Sheet sheet("d");
    SheetSection& items = sheet.section("quantities");
    items.item("PC volume", 3.24, "m³");
    // A section holding only items has no formulas. One step changes that.
    EXPECT_FALSE(items.has_formulas());
    items.step("RC volume", "V = L·B·tRC", "2.20 × 1.90 × 0.60", 2.508, "m³");
    EXPECT_TRUE(items.has_formulas());
}

TEST(SheetModel, InputsPrintAsTypedAndNeverAsNonFinite) {
    Sheet sheet("d");
    sheet.input("Pw", "working column load", 100, "t");
    sheet.input("qall", "allowable soil pressure", 1.25, "kg/cm²");
    // An infinite number stores kNoValue rather than a printed infinity.
    sheet.input("tRC", "RC thickness", std::numeric_limits<double>::infinity(), "cm");
    sheet.input("t × b", "column sides", "60 × 30", "cm");
    ASSERT_EQ(sheet.inputs.size(), 4u);
    // Numbers print in their shortest form, with no padded decimals: 100 and 1.25.
    EXPECT_EQ(sheet.inputs[0].value, "100");
    EXPECT_EQ(sheet.inputs[1].value, "1.25");
    EXPECT_EQ(sheet.inputs[2].value, footing::kNoValue);
    EXPECT_EQ(sheet.inputs[3].value, "60 × 30");
    EXPECT_EQ(sheet.inputs[3].symbol, "t × b");
}

TEST(SheetModel, AStoppedRunSaysWhyAndWhatWasCorrected) {
    Sheet sheet = sample_sheet();
    // A fresh sheet holds no stop until `stopped` is called.
    EXPECT_FALSE(sheet.stop.has_value());
    sheet.stopped("C1 = 1.93 < 2.2: depth not adequate", "RC thickness raised from 60 to 65 cm; design again");
    ASSERT_TRUE(sheet.stop.has_value());
    EXPECT_EQ(sheet.stop->reason, "C1 = 1.93 < 2.2: depth not adequate");
    EXPECT_EQ(sheet.stop->correction, "RC thickness raised from 60 to 65 cm; design again");
}

}  // namespace
