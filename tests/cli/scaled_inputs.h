#pragma once
// A design's screen defaults with every number scaled, so one table of scales
// gives rows that pass, fail, raise and stop.
#include <string>
#include <vector>

#include "cli/design_adapter.h"
#include "display/number_texts.h"

namespace footing::cli::testing {

inline std::vector<std::string> scaled_inputs(const DesignAdapter& design, double scale) {
    std::vector<std::string> cells;
    for (const InputColumn& column : design.inputs)
        cells.push_back(column.kind == ColumnKind::Number ? PlainNumber(std::stod(column.default_text) * scale)
                                                          : column.default_text);
    return cells;
}

}  // namespace footing::cli::testing
