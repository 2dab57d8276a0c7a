#include "cli/row_sheet.h"

#include <string>
#include <utility>

#include "sheet/sheet_html.h"

namespace footing::cli {

Sheet sheet_for_row(Sheet sheet, const SheetRequest& row) {
    sheet.title.footing_mark = std::string(row.mark);
    if (!row.corrections.empty()) sheet.basis.push_back("Designed again after: " + std::string(row.corrections));
    return sheet;
}

void use_sheet(DesignAdapter& adapter, SheetFn build) {
    adapter.html_sheet = [build](const SheetRequest& row) { return render_html(build(row)); };
    adapter.sheet = std::move(build);
}

}  // namespace footing::cli
