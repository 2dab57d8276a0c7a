#pragma once
// What the three isolated-footing adapters share: one press turned into the
// message, the raised thickness or the texts the screen shows.
#include <optional>
#include <string>
#include <vector>

#include "cli/design_adapter.h"
#include "cli/verdict.h"
#include "core/bars.h"
#include "core/design_stop.h"
#include "display/isolated_footing_texts.h"

namespace footing::cli::isolated {

// A completed design's cells, in the order of the result table
// (display/isolated_footing_results.h); the bar cells stay empty when the mesh
// in the chosen bar cannot be shown (the screen then returns to its captions).
// `dowels`: the column's dowels as bars ("8 Ø16"), empty when it needs none.
PressOutcome completed(IsolatedFootingTexts&& texts, const std::optional<MeshBars>& mesh, std::string dowels,
                       std::vector<std::optional<double>> numbers, RowVerdict verdict);

PressOutcome stopped(const InputError& stop);
// The message, and the raised thickness written back into column `tRC_column`.
PressOutcome stopped(const DepthNotAdequate& stop, std::size_t tRC_column);

}  // namespace footing::cli::isolated
