#pragma once
// What the three isolated-footing adapters share: the schedule columns of the
// texts the screen shows and of their numbers, and one press turned into the
// message, the raised thickness or those texts.
#include <optional>
#include <string>
#include <vector>

#include "cli/design_adapter.h"
#include "cli/verdict.h"
#include "core/bars.h"
#include "core/design_stop.h"
#include "display/isolated_footing_texts.h"

namespace footing::cli::isolated {

// The screen's texts, one column each, as --screen-texts writes them.
std::vector<std::string> result_columns();

// The numbers of those texts with their units.
std::vector<ScheduleColumn> schedule_columns();

// A completed design's cells; the bar cells stay empty when the mesh in the
// chosen bar cannot be shown (the screen then returns to its captions).
// `dowels`: the column's dowels as bars ("8 Ø16"), empty when it needs none.
PressOutcome completed(IsolatedFootingTexts&& texts, const std::optional<MeshBars>& mesh, std::string dowels,
                       RowVerdict verdict);

PressOutcome stopped(const InputError& stop);
// The message, and the raised thickness written back into column `tRC_column`.
PressOutcome stopped(const DepthNotAdequate& stop, std::size_t tRC_column);

}  // namespace footing::cli::isolated
