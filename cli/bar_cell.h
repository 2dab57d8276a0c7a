#pragma once
// A bar cell as a design file saves the screen's picks and the batch reads
// them: one diameter in mm for every bar box ("16"), or one word per box
// ("16 16 - -"), "-" for a box left at the design's own 12 mm, "auto" for a
// box whose bar the batch picks as the smallest that fits.
#include <optional>
#include <string_view>
#include <vector>

namespace footing::cli {

// One word of a bar cell: the catalogue position (0..5) of the diameter it
// names, kAutoBar for "auto", or nothing for "-".
using BarWord = std::optional<int>;
inline constexpr int kAutoBar = -1;
inline constexpr const char* kAutoBarWord = "auto";

// The cell's words in order, blanks between them; nothing when a word is
// neither "-", "auto" nor a catalogue diameter. A blank cell has no words.
std::optional<std::vector<BarWord>> read_bar_cell(std::string_view cell);

}  // namespace footing::cli
