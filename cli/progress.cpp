/*
 * Draws one progress line that overwrites itself. update() throttles against the injected clock.
 * draw() rewrites the line after a carriage return and pads it with blanks, so a shorter line
 * covers a longer one. finish() blanks the line out.
 */
#include "cli/progress.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace footing::cli {
namespace {

constexpr double kQuietSeconds = 1.0;   // shorter runs show nothing
constexpr double kRedrawSeconds = 0.1;
constexpr std::size_t kBarWidth = 24;

}  // namespace

Progress::Progress(std::ostream& out, bool enabled, std::size_t total, Clock clock)
    : out_(out), enabled_(enabled), total_(total), clock_(std::move(clock)), start_(enabled ? clock_() : 0) {}

double Progress::steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Progress::update(std::size_t done) {
    if (!enabled_) return;
    const double now = clock_();
    // Nothing in the first second, then at most one redraw every 0.1 s; last_draw_ at -1 means
    // nothing was drawn yet.
    if (now - start_ < kQuietSeconds || (last_draw_ >= 0 && now - last_draw_ < kRedrawSeconds)) return;
    draw(done, now);
}

void Progress::draw(std::size_t done, double now) {
    last_draw_ = now;
    // Total 10000, done 4500: 4500*24/10000 = 10 '#' marks and 14 '-'. A zero total draws a full
    // bar.
    const std::size_t filled = total_ > 0 ? done * kBarWidth / total_ : kBarWidth;
    const double rate = done / (now - start_);
    std::string line = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "]  " +
                       std::to_string(done) + "/" + std::to_string(total_) + " rows  " +
                       std::to_string(static_cast<long long>(rate)) + " rows/s";
    // The leading \r is not counted in the width.
    const std::size_t width = line.size() - 1;
    if (width < drawn_width_) line += std::string(drawn_width_ - width, ' ');
    drawn_width_ = std::max(drawn_width_, width);
    out_ << line << std::flush;
}

void Progress::finish() {
    if (drawn_width_ == 0) return;
    out_ << '\r' << std::string(drawn_width_, ' ') << '\r' << std::flush;
    drawn_width_ = 0;
}

}  // namespace footing::cli
