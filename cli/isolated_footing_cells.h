#pragma once
// What the three isolated-footing adapters share: the screen's boxes as
// input columns, the schedule columns of the texts the screen shows, and one
// press turned into the message, the raised thickness or those texts.
#include <optional>
#include <string>
#include <vector>

#include "cli/design_adapter.h"
#include "core/bars.h"
#include "core/design_stop.h"
#include "display/isolated_footing_texts.h"

namespace footing::cli::isolated {

// The columns of the boxes Text1 to Text9 and Check1, with Mw (Text10)
// after Pw for the load-and-moment footings, as the screen orders them.
std::vector<InputColumn> input_columns(bool with_moment);

// The schedule columns, one per text the screen shows after a design.
std::vector<std::string> result_columns();

// A completed design's cells; the bar cells stay empty when the mesh in the
// chosen bar cannot be shown (the screen then returns to its captions).
PressOutcome completed(const IsolatedFootingTexts& texts, const std::optional<MeshBars>& mesh);

PressOutcome stopped(const InputError& stop);
// The message, and the raised thickness written back into column `tRC_column`.
PressOutcome stopped(const DepthNotAdequate& stop, std::size_t tRC_column);

}  // namespace footing::cli::isolated
