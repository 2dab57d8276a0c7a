/*
 * Checks two schedule helpers: shown_verdict turns a screen's verdict text into one word, and
 * csv_schedule writes a header and rows with the given separator and decimal mark.
 */
#include "cli/schedule.h"

#include <gtest/gtest.h>

#include <sstream>

namespace footing::cli {
namespace {

TEST(Schedule, TheWordOfAVerdict) {
    const std::pair<std::string, std::string> verdicts[] = {
        {"shear stress is safe ", "safe"},   {"punch stress is unsafe", "unsafe"}, {"qu > qumax   un safe", "unsafe"},
        {"qumax >qu > qcu  ok", "ok"},       {"As dowel  13.33cm2", "dowels"},     {"As dowel= 20.93", "dowels"},
    };
    // Spacing, case and extra words vary across these screen texts; any "un safe" spelling gives
    // "unsafe", and either dowel text gives "dowels".
    for (const auto& [shown, verdict] : verdicts) EXPECT_EQ(shown_verdict(shown), verdict) << shown;
}

TEST(Schedule, CsvWritesNumbersInTheDecimalMarkAndNeverAFormula) {
    std::ostringstream out;
    {
        const auto sink = csv_schedule(out, ';', ',');
        sink->header({"a", "b", "c", "d", "e", "f", "g"});
        sink->row({{"82.5", CellKind::Number}, {"=SUM(A1)"}, {"+1 cm"}, {"-x"}, {"@me"}, {"-5"}, {"a;b"}});
        std::string error;
        ASSERT_TRUE(sink->finish(error));
    }
    // Only the Number cell has its point turned into a comma; text cells starting with =, +, - or
    // @ get a leading quote, except "-5", and "a;b" is quoted because it holds the separator.
    EXPECT_EQ(out.str(), "a;b;c;d;e;f;g\n82,5;'=SUM(A1);'+1 cm;'-x;'@me;-5;\"a;b\"\n");
}

}  // namespace
}  // namespace footing::cli
