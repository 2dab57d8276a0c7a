#pragma once
// The progress line of a long batch on a terminal's standard error:
// "[#########-----------]  4500/10000 rows  2250 rows/s". It appears only
// once a run has lasted about a second, redraws a few times a second and is
// wiped at the end, so short runs and redirected output stay clean.
#include <cstddef>
#include <functional>
#include <ostream>

namespace footing::cli {

class Progress {
public:
    using Clock = std::function<double()>;  // seconds, from any fixed start

    // Draws nothing unless `enabled` (a terminal, and no --quiet).
    Progress(std::ostream& out, bool enabled, std::size_t total, Clock clock = steady_seconds);

    void update(std::size_t done);
    void finish();  // wipes the line when one was drawn

    static double steady_seconds();

private:
    void draw(std::size_t done, double now);

    std::ostream& out_;
    bool enabled_;
    std::size_t total_;
    Clock clock_;
    double start_;
    double last_draw_ = -1;
    std::size_t drawn_width_ = 0;
};

}  // namespace footing::cli
