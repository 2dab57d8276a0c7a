/*
 * Drives Progress with a FakeClock whose now the tests set by hand. Nothing is drawn before a
 * second has passed, redraws are throttled, and finish blanks the line.
 */
#include "cli/progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace footing::cli {
namespace {

struct FakeClock {
    double now = 100;
    Progress::Clock clock() {
        return [this] { return now; };
    }
};

TEST(Progress, ShowsRowsTotalAndRateOnlyOnceARunLastsASecond) {
    FakeClock time;
    std::ostringstream err;
    Progress progress(err, true, 1000, time.clock());
    time.now = 100.5;
    progress.update(100);
    EXPECT_EQ(err.str(), "");

    time.now = 102;
    progress.update(500);
    // 500 rows in the 2 s since 100 give 250 rows/s, and half of 1000 fills 12 of the 24 marks.
    EXPECT_EQ(err.str(), "\r[############------------]  500/1000 rows  250 rows/s");

    time.now = 102.05;  // redrawn a few times a second, not for every row
    progress.update(510);
    EXPECT_EQ(err.str().find("510"), std::string::npos);

    err.str("");
    progress.finish();
    // 53 is the drawn line's width: 26 characters for the bar and 27 for the counts and rate.
    EXPECT_EQ(err.str(), "\r" + std::string(53, ' ') + "\r");
}

TEST(Progress, DisabledOrShortRunsWriteNothing) {
    FakeClock time;
    std::ostringstream err;
    {
        Progress disabled(err, false, 10, time.clock());
        time.now = 200;
        disabled.update(5);
        disabled.finish();
    }
    {
        Progress short_run(err, true, 10, time.clock());
        time.now = 200.9;
        short_run.update(10);
        short_run.finish();
    }
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace footing::cli
