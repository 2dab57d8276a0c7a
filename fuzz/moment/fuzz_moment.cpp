// The moment footing screens' work on raw texts: the ten boxes (Mw, Pw, t, b,
// fcu, fy, qall, t1, tRC, cover) one per line, then a line whose first byte ticks
// the circular option and picks the uniform or the non-uniform design. Each box
// is read as the screen reads it, the design runs, then every bar choice and
// every text the screen would show.
#include <type_traits>
#include <variant>

#include "core/moment_footing.h"
#include "core/numbers.h"
#include "display/moment_footing_texts.h"
#include "isolated_promises.h"
#include "sheet/moment_footing_sheet.h"
#include "sheet/sheet_html.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::split_texts(data, size, 11);
    footing::MomentFootingInput in;
    double* boxes[] = {&in.Mw, &in.Pw, &in.t, &in.b, &in.fcu, &in.fy, &in.qall, &in.t1, &in.tRC, &in.cover};
    for (std::size_t i = 0; i < std::size(boxes); ++i) *boxes[i] = footing::read_number(texts[i]);
    in.circular = !texts[10].empty() && (texts[10][0] & 1) != 0;

    const bool nonuniform = !texts[10].empty() && (texts[10][0] & 2) != 0;
    // Bit 3 designs under the current code's rules.
    const bool current_code = !texts[10].empty() && (texts[10][0] & 4) != 0;
    const footing::Rules& rules = current_code ? footing::ecp2007_rules() : footing::classic_rules();
    const footing::MomentFootingOutcome outcome =
        nonuniform ? footing::design_nonuniform_stress_footing(in, rules) : footing::design_uniform_stress_footing(in, rules);
    std::visit(
        [&](const auto& stop) {
            using Stop = std::decay_t<decltype(stop)>;
            if constexpr (std::is_same_v<Stop, footing::MomentFootingResult>) {
                fuzz::require_isolated_sizes(stop);
                fuzz::require_isolated_finite(stop);
                fuzz::require_finite(stop.plan.A, "plan.A");
                fuzz::require_finite(stop.e, "e");
                fuzz::require_finite(stop.x_long, "x_long");
                fuzz::require_finite(stop.x_short, "x_short");
                fuzz::require_finite(stop.q1u, "q1u");
                fuzz::require_finite(stop.q2u, "q2u");
                fuzz::require_mesh(stop.bars);
                fuzz::require_every_bar_choice(stop, footing::moment_bar_choice);
                fuzz::require_texts(footing::moment_footing_texts(in, stop));
            } else {
                fuzz::require_stop_text(footing::isolated_stop_message(stop));
            }
        },
        outcome);
    // The calculation sheet of a completed or stopped run, at every bar position.
    for (int position = 0; position < 6; ++position) {
        const footing::Sheet sheet = nonuniform ? footing::nonuniform_stress_footing_sheet(in, outcome, position)
                                                : footing::uniform_stress_footing_sheet(in, outcome, position);
        fuzz::require_shown_finite(footing::render_html(sheet));
    }
    return 0;
}
