#pragma once
// The window-caption animation of the menu and the design screens: the title
// is typed one character per tick, stands complete for one tick, vanishes and
// is typed again, for as long as the program runs.
#include <cstddef>
#include <string>

namespace footing {

class TitleTypewriter {
public:
    explicit TitleTypewriter(std::string title);

    // The caption for this tick (the first next_count() characters of the
    // title), after which the count moves on; it wraps to 0 after the tick
    // that shows the whole title, so a cycle lasts length() + 1 ticks.
    std::string tick();

    const std::string& title() const { return title_; }
    std::size_t length() const { return title_.size(); }
    std::size_t next_count() const { return next_count_; }

private:
    std::string title_;
    std::size_t next_count_ = 0;
};

}  // namespace footing
