/*
 * Checks TitleTypewriter, whose tick() returns a growing prefix of its title: the empty string,
 * then one more character per tick up to the whole title, then empty again. next_count() gives the
 * length the next tick will show, and length() gives the title's size.
 */
#include "ui/shell/title_typewriter.h"

#include <gtest/gtest.h>

#include <string>

namespace footing {
namespace {

// One full cycle: empty, then 1..n characters, the whole title exactly once,
// then empty again, and the second cycle repeats the first.
TEST(TitleTypewriter, TypesThenWrapsAfterTheCompleteTitle) {
    const std::string title = "by eng.\\ T";
    TitleTypewriter typewriter(title);
    EXPECT_EQ(typewriter.length(), title.size());
    EXPECT_EQ(typewriter.next_count(), 0u);
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (std::size_t k = 0; k <= title.size(); ++k) {
            EXPECT_EQ(typewriter.tick(), title.substr(0, k)) << "cycle " << cycle << " tick " << k;
        }
        EXPECT_EQ(typewriter.next_count(), 0u);
    }
}

TEST(TitleTypewriter, CompleteTitleStandsForOneTickOnly) {
    const std::string title = "ultimate design of isolated footing ....  by eng.\\Tovrane";
    TitleTypewriter typewriter(title);
    int complete = 0;
    int empty = 0;
    // A cycle has size + 1 captions (0 to size characters), so 3 * (size + 1) ticks are exactly
    // three cycles, and the whole title and the empty caption each appear three times.
    for (std::size_t i = 0; i < 3 * (title.size() + 1); ++i) {
        const std::string caption = typewriter.tick();
        complete += caption == title;
        empty += caption.empty();
    }
    EXPECT_EQ(complete, 3);
    EXPECT_EQ(empty, 3);
}

// With length 0 a cycle is one empty caption, so every tick is empty and the count stays 0.
TEST(TitleTypewriter, EmptyTitleStaysEmpty) {
    TitleTypewriter typewriter("");
    EXPECT_EQ(typewriter.tick(), "");
    EXPECT_EQ(typewriter.next_count(), 0u);
    EXPECT_EQ(typewriter.tick(), "");
}

}  // namespace
}  // namespace footing
