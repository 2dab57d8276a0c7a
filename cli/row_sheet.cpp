/*
 * Decorates a sheet a design built for one batch row and wires the adapter's sheet hooks.
 * sheet_for_row stamps the row's mark, its particulars, its rules and a correction note onto the
 * sheet. use_sheet derives the HTML hook from the same builder, so both outputs render one
 * document.
 */
#include "cli/row_sheet.h"

#include <string>
#include <utility>

#include "display/rule_set_texts.h"
#include "sheet/sheet_html.h"

namespace footing::cli {

SheetContext row_context(const SheetRequest& row) {
    return SheetContext{row.rules, {row.history.begin(), row.history.end()}};
}

Sheet sheet_for_row(Sheet sheet, const SheetRequest& row) {
    if (row.particulars) {
        // The particulars are copied so that the row's mark replaces footing_mark without touching
        // the request's own particulars.
        SheetParticulars particulars = *row.particulars;
        particulars.footing_mark = std::string(row.mark);
        sheet.apply(particulars);
    }
    sheet.title.footing_mark = std::string(row.mark);
    // The rules the row ran under, unless the design's sheet already states them.
    bool stated = false;
    // Any basis line beginning "Rules:" counts as stated; rfind at position 0 tests only the
    // prefix.
    for (const std::string& line : sheet.basis) stated = stated || line.rfind("Rules:", 0) == 0;
    if (!stated) {
        sheet.basis.push_back(rule_set_basis(row.rules));
        if (std::string note = load_factor_note(row.rules); !note.empty()) sheet.basis.push_back(std::move(note));
    }
    // A design that reports no stops still says its row was corrected.
    if (row.history.empty() && !row.corrections.empty())
        sheet.basis.push_back("Designed again after: " + std::string(row.corrections));
    if (sheet.summary && !row.bar_reason.empty()) sheet.summary->items.emplace_back("Bar chosen to fit", std::string(row.bar_reason));
    return sheet;
}

void use_sheet(DesignAdapter& adapter, SheetFn build) {
    // html_sheet captures its own copy of build before build is moved into sheet, so both hooks
    // stay usable.
    adapter.html_sheet = [build](const SheetRequest& row) { return render_html(build(row)); };
    adapter.sheet = std::move(build);
}

}  // namespace footing::cli
