/*
 * Yields growing prefixes of the title, one per tick; for "ab" the ticks give "", "a", "ab", then
 * "" again.
 */
#include "ui/shell/title_typewriter.h"

#include <utility>

namespace footing {

TitleTypewriter::TitleTypewriter(std::string title) : title_(std::move(title)) {}

std::string TitleTypewriter::tick() {
    std::string caption = title_.substr(0, next_count_);
    next_count_ += 1;
    if (next_count_ == title_.size() + 1) next_count_ = 0;
    return caption;
}

}  // namespace footing
