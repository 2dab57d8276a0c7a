#include "cli/schedule.h"

#include <gtest/gtest.h>

#include <sstream>

namespace footing::cli {
namespace {

TEST(Schedule, TheNumberOfAShownTextAndTheWordOfAVerdict) {
    const std::pair<std::string, std::string> numbers[] = {
        {"use 8 bars/m", "8"},          {" 86.95  Kg steel", "86.95"}, {"3.24  m3 of pc", "3.24"},
        {" .5", "0.5"},                 {"-.5", "-0.5"},               {"1.5E+15", "1.5E+15"},
        {"As dowel  13.33cm2", "13.33"}, {" 12 mm", "12"},             {"15 / 0.9 m", "15"},
        {"bearing stress is safe", ""},  {"", ""},
    };
    for (const auto& [shown, number] : numbers) EXPECT_EQ(shown_number(shown), number) << shown;
    const std::pair<std::string, std::string> verdicts[] = {
        {"shear stress is safe ", "safe"},   {"punch stress is unsafe", "unsafe"}, {"qu > qumax   un safe", "unsafe"},
        {"qumax >qu > qcu  ok", "ok"},       {"As dowel  13.33cm2", "dowels"},     {"As dowel= 20.93", "dowels"},
    };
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
    EXPECT_EQ(out.str(), "a;b;c;d;e;f;g\n82,5;'=SUM(A1);'+1 cm;'-x;'@me;-5;\"a;b\"\n");
}

}  // namespace
}  // namespace footing::cli
