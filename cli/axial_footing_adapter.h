#pragma once
// The isolated footing under an axial load in the batch: "--design axial".
#include "cli/design_adapter.h"
#include "display/isolated_footing_results.h"

namespace footing::cli {

DesignAdapter axial_footing_adapter();
// The same design writing the outputs of `results` (a table that outlives the
// adapter): a new output is a row of the table and nothing else.
DesignAdapter axial_footing_adapter(ResultTable<AxialFootingRun> results);

}  // namespace footing::cli
