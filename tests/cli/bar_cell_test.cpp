#include "cli/bar_cell.h"

#include <gtest/gtest.h>

#include <string>

namespace footing::cli {
namespace {

// The words as positions, "-" for a box left at the design's bar, "auto"; "refused"
// when the cell is not read.
std::string shown(const std::optional<std::vector<BarWord>>& words) {
    if (!words) return "refused";
    std::string text;
    for (const BarWord& word : *words) {
        if (!text.empty()) text += ' ';
        text += !word ? std::string("-") : *word == kAutoBar ? std::string("auto") : std::to_string(*word);
    }
    return text;
}

TEST(BarCell, ReadsOneDiameterOrOneWordPerBoxAndRefusesAnythingElse) {
    const struct {
        std::string cell;
        std::string words;
    } cases[] = {
        {"16", "1"},
        {"12", "0"},
        {"28", "5"},
        {"16 16 - -", "1 1 - -"},
        {"-", "-"},
        {"auto", "auto"},
        {"auto 16 auto -", "auto 1 auto -"},
        {"Auto", "refused"},  // as the design file writes it
        {" 25\t18 ", "4 2"},
        {"", ""},
        {"   ", ""},
        {"15", "refused"},    // not in the catalogue
        {"16mm", "refused"},  // the diameter alone, as the boxes list it
        {"016", "refused"},
        {"16 x", "refused"},  // one bad word refuses the cell
        {"16,16", "refused"},
        {"--", "refused"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(read_bar_cell(c.cell)), c.words) << '"' << c.cell << '"';
}

}  // namespace
}  // namespace footing::cli
