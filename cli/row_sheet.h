#pragma once
// A design's calculation sheet as the batch writes it for one row: the row's
// mark in the title block, the corrections it was designed after, and the
// same document behind both the HTML and the PDF sheet.
#include "cli/design_adapter.h"
#include "sheet/sheet.h"

namespace footing::cli {

// The sheet with the row's mark, the rules it ran under and, when the row
// was corrected, a line naming the corrections under the title.
Sheet sheet_for_row(Sheet sheet, const SheetRequest& row);

// Sets both sheet hooks of an adapter from one builder of the row's sheet.
void use_sheet(DesignAdapter& adapter, SheetFn build);

}  // namespace footing::cli
