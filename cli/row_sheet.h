#pragma once
// A design's calculation sheet as the batch writes it for one row: the row's
// mark in the title block, the stops it was corrected after, and the same
// document behind both the HTML and the PDF sheet.
#include "cli/design_adapter.h"
#include "sheet/sheet.h"

namespace footing::cli {

// What the row's sheet builder is told: the rules it ran under and the stops
// the correction loop corrected, so the sheet's history matches a screen's.
SheetContext row_context(const SheetRequest& row);

// The sheet with the row's title block and the rules it ran under.
Sheet sheet_for_row(Sheet sheet, const SheetRequest& row);

// Sets both sheet hooks of an adapter from one builder of the row's sheet.
void use_sheet(DesignAdapter& adapter, SheetFn build);

}  // namespace footing::cli
