// The axial footing screen's work on raw texts: the nine boxes (Pw, t, b, fcu,
// fy, qall, t1, tRC, cover) one per line, then a line whose first byte ticks
// the circular option. Each box is read as the screen reads it, the design
// runs, then every bar choice, every text the screen would show and the
// calculation sheet.
#include <type_traits>
#include <variant>

#include "core/axial_footing.h"
#include "core/numbers.h"
#include "display/axial_footing_texts.h"
#include "isolated_promises.h"
#include "sheet/axial_footing_sheet.h"
#include "sheet/sheet_html.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::split_texts(data, size, 10);
    footing::AxialFootingInput in;
    double* boxes[] = {&in.Pw, &in.t, &in.b, &in.fcu, &in.fy, &in.qall, &in.t1, &in.tRC, &in.cover};
    for (std::size_t i = 0; i < std::size(boxes); ++i) *boxes[i] = footing::read_number(texts[i]);
    in.circular = !texts[9].empty() && (texts[9][0] & 1) != 0;

    // Bit 2 of the option byte designs under the current code's rules.
    const bool current_code = !texts[9].empty() && (texts[9][0] & 2) != 0;
    const footing::AxialFootingOutcome outcome =
        footing::design_axial_footing(in, current_code ? footing::ecp2007_rules() : footing::classic_rules());
    std::visit(
        [&](const auto& stop) {
            using Stop = std::decay_t<decltype(stop)>;
            if constexpr (std::is_same_v<Stop, footing::AxialFootingResult>) {
                fuzz::require_isolated_sizes(stop);
                fuzz::require_isolated_finite(stop);
                fuzz::require_finite(stop.plan.A, "plan.A");
                fuzz::require_finite(stop.x, "x");
                fuzz::require_mesh(stop.bars);
                fuzz::require_every_bar_choice(stop, footing::axial_bar_choice);
                fuzz::require_texts(footing::axial_footing_texts(stop));
            } else {
                fuzz::require_stop_text(footing::isolated_stop_message(stop));
            }
        },
        outcome);
    // The calculation sheet of a completed or stopped run, at every bar position.
    for (int position = 0; position < 6; ++position)
        fuzz::require_shown_finite(footing::render_html(footing::axial_footing_sheet(in, outcome, position)));
    return 0;
}
