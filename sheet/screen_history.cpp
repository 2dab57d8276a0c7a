/*
 * Keeps a screen's chain of corrected runs by comparing each new sheet with the last one seen,
 * then prepending the collected entries to that sheet's history.
 */
#include "sheet/screen_history.h"

#include <algorithm>

namespace footing {
namespace {

// The inputs of the last run with the correction written into its box.
std::vector<InputRow> corrected(std::vector<InputRow> inputs, const SheetCorrection& correction) {
    // Every row carrying the correction's symbol takes its value; the edited copy is returned.
    for (InputRow& row : inputs)
        if (row.symbol == correction.symbol) row.value = correction.value;
    return inputs;
}

}  // namespace

void ScreenHistory::follow(Sheet& sheet) {
    const bool same_design = sheet.title.design == design_;
    const bool same_run = same_design && sheet.inputs == inputs_;
    if (!same_run) {
        // A new run continues the chain only when it is the same design and its inputs equal the
        // previous inputs with the correction applied; any other change clears it.
        if (same_design && correction_ && corrected(inputs_, *correction_) == sheet.inputs)
            entries_.push_back(correction_->entry);
        else
            entries_.clear();
        design_ = sheet.title.design;
        inputs_ = sheet.inputs;
        correction_ = sheet.correction;
    }
    sheet.history.insert(sheet.history.begin(), entries_.begin(), entries_.end());
}

}  // namespace footing
