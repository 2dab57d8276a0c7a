/*
 * Renders a Sheet as one HTML string by appending to a single buffer in a fixed order: the head
 * with its title and the embedded stylesheet, then the title block, the page-1 summary when set,
 * the correction history when not empty, the inputs, the numbered sections, the stop box and last
 * one figure. Every text taken from the sheet passes through append_escaped, while tag names,
 * class names and numbers are written as they are. The tables share open_table and close_table, so
 * each gets a head row that repeats on printed pages and HTML width attributes next to its CSS
 * class.
 */
#include "sheet/sheet_html.h"

#include "drawing/drawing_files.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace footing {
namespace {

// Browsers honour @page and the repeated table head when printing; the
// attributes on the tables keep a plain rich-text viewer readable as well.
constexpr const char* kStyle = R"(
@page { size: A4 portrait; margin: 16mm 14mm 18mm 14mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #111; max-width: 182mm; margin: 8mm auto; }
h1 { font-size: 15pt; margin: 0 0 2pt 0; }
h2 { font-size: 12pt; margin: 14pt 0 4pt 0; page-break-after: avoid; break-after: avoid; }
p { margin: 2pt 0; }
.program { color: #444; }
.basis { color: #333; font-size: 9pt; }
.note { font-style: italic; color: #333; margin-bottom: 4pt; }
table { width: 100%; border-collapse: collapse; margin: 0 0 6pt 0; }
th, td { border: 1px solid #9aa3ad; padding: 4px; text-align: left; vertical-align: top; }
thead { display: table-header-group; }
th { background-color: #e6ebf1; }
tr { page-break-inside: avoid; break-inside: avoid; }
table.particulars th { width: 16%; }
table.particulars td { width: 34%; }
.verdict { font-weight: bold; }
.safe { color: #1b7a32; }
.unsafe { color: #c62828; }
tr.failed td { background-color: #fdecea; }
.rule { font-style: italic; color: #666; }
.applied { font-style: italic; color: #666; }
.governing { font-weight: bold; }
p.verdict-line { font-size: 13pt; font-weight: bold; margin: 6pt 0; }
p.current-code { font-weight: bold; margin: 2pt 0; }
p.current-code-ratios { color: #555; margin: 0 0 6pt 0; }
.nowrap { white-space: nowrap; }
div.stop { border: 2px solid #c62828; background-color: #fdecea; padding: 6pt; margin: 10pt 0; page-break-inside: avoid; }
div.stop h2 { color: #c62828; margin-top: 0; }
div.figure { text-align: center; margin: 10pt 0; page-break-inside: avoid; break-inside: avoid; }
div.figure img { max-width: 100%; }
div.drawing { page-break-before: always; break-before: page; }
h2.new-page { page-break-before: always; break-before: page; }
div.drawing svg { max-width: 100%; height: auto; }
p.caption { font-style: italic; text-align: center; }
@media print { body { max-width: none; margin: 0; } }
)";

// Appends rather than returns, so every builder writes into the same growing buffer. Each of the
// five characters becomes its entity and every other byte is copied unchanged, including the bytes
// of multi-byte UTF-8 characters; for example "a<b" becomes "a&lt;b".
void append_escaped(std::string& html, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            default: html += c;
        }
    }
}

// <tag class="cls">text</tag>, the text escaped.
void element(std::string& html, std::string_view tag, std::string_view cls, std::string_view text) {
    html += '<';
    html += tag;
    // An empty class leaves out the attribute. The class itself is not escaped, so callers pass
    // only literal class names.
    if (!cls.empty()) {
        html += " class=\"";
        html += cls;
        html += '"';
    }
    html += '>';
    append_escaped(html, text);
    html += "</";
    html += tag;
    html += ">";
}

// Each column is a heading and its width in percent, and every call here gives widths that sum to
// 100. The rows written afterwards go into the tbody this opens, so each call must be paired with
// close_table.
void open_table(std::string& html, std::string_view cls, std::initializer_list<std::pair<const char*, int>> columns) {
    html += "<table class=\"";
    html += cls;
    html += "\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<thead><tr>";
    for (const auto& [heading, percent] : columns) {
        html += "<th width=\"" + std::to_string(percent) + "%\">";
        append_escaped(html, heading);
        html += "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
}

void close_table(std::string& html) { html += "</tbody></table>\n"; }

void title_block(std::string& html, const Sheet& sheet) {
    const TitleBlock& t = sheet.title;
    html += "<div class=\"title\">\n";
    element(html, "h1", {}, t.design);
    element(html, "p", "program", t.program + " " + t.version);
    // This table has no head row and no tbody, so it is closed with a plain end tag rather than
    // close_table.
    html += "<table class=\"particulars\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const auto& line : title_rows(sheet)) {
        html += "<tr>";
        // One title row can hold several head and value pairs side by side; the style's 16% and
        // 34% cell widths suit two pairs per row.
        for (const auto& [head, value] : line) {
            element(html, "th", {}, head);
            element(html, "td", {}, value);
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    for (const std::string& line : sheet.basis) element(html, "p", "basis", line);
    html += "</div>\n";
}

void input_table(std::string& html, const Sheet& sheet) {
    // With no inputs, even the heading is left out.
    if (sheet.inputs.empty()) return;
    element(html, "h2", {}, "Input");
    open_table(html, "inputs", {{"Symbol", 14}, {"Meaning", 50}, {"Value", 22}, {"Unit", 14}});
    for (const InputRow& row : sheet.inputs) {
        html += "<tr>";
        element(html, "td", {}, row.symbol);
        element(html, "td", {}, row.meaning);
        element(html, "td", {}, row.value);
        element(html, "td", {}, row.unit);
        html += "</tr>\n";
    }
    close_table(html);
}

// Applied gets its own class, styled italic grey instead of green. Any verdict other than Unsafe
// or Applied, None included, falls to "verdict safe".
const char* verdict_class(Verdict verdict) {
    if (verdict == Verdict::Applied) return "verdict applied";
    return verdict == Verdict::Unsafe ? "verdict unsafe" : "verdict safe";
}

void summary_block(std::string& html, const Sheet& sheet) {
    // Dereferenced without a check: render_html calls this only when the summary is set.
    const SheetSummary& summary = *sheet.summary;
    element(html, "h2", {}, "Summary");
    element(html, "p", summary.adequate ? "verdict-line safe" : "verdict-line unsafe", summary.verdict);
    // The current-code line appears only once add_current_code has filled it, and its ratios
    // appear only beneath it.
    if (!summary.current_code.empty()) {
        element(html, "p", summary.current_code_adequate ? "current-code safe" : "current-code unsafe",
                summary.current_code);
        if (!summary.current_code_ratios.empty())
            element(html, "p", "current-code-ratios", summary.current_code_ratios);
    }
    if (!summary.checks.empty()) {
        open_table(html, "checks",
                   {{"Check", 34}, {"Demand", 14}, {"Capacity", 14}, {"Unit", 9}, {"Ratio", 9}, {"Verdict", 20}});
        for (const SummaryCheck& c : summary.checks) {
            html += c.verdict == Verdict::Unsafe ? "<tr class=\"failed\">" : "<tr>";
            // The governing check is marked twice, with bold and a " (governs)" suffix in the name
            // cell and with bold in the ratio cell.
            element(html, "td", c.governing ? "governing" : "", c.governing ? c.name + " (governs)" : c.name);
            element(html, "td", {}, c.demand);
            element(html, "td", {}, c.capacity);
            element(html, "td", {}, c.unit);
            element(html, "td", c.governing ? "governing" : "", c.ratio);
            html += "<td>";
            element(html, "span", verdict_class(c.verdict), c.verdict_word);
            html += "</td></tr>\n";
        }
        close_table(html);
    }
    if (!summary.items.empty()) {
        open_table(html, "items", {{"Item", 34}, {"Value", 66}});
        for (const auto& [label, value] : summary.items) {
            html += "<tr>";
            element(html, "td", {}, label);
            element(html, "td", {}, value);
            html += "</tr>\n";
        }
        close_table(html);
    }
}

void history_block(std::string& html, const Sheet& sheet) {
    element(html, "h2", {}, "Corrections before this run");
    open_table(html, "history", {{"Run", 8}, {"Member", 22}, {"Failed limit", 25}, {"Change", 45}});
    // Runs are numbered from 1 in the history's order, which is oldest first.
    std::size_t run = 0;
    for (const SheetTry& entry : sheet.history) {
        html += "<tr>";
        element(html, "td", {}, std::to_string(++run));
        element(html, "td", {}, entry.member);
        element(html, "td", {}, entry.limit);
        element(html, "td", {}, entry.change);
        html += "</tr>\n";
    }
    close_table(html);
}

// The result cell: the result with its unit, the verdict, the rule's note.
void result_cell(std::string& html, const SheetRow& row) {
    html += "<td>";
    append_escaped(html, row.result_with_unit());
    // A row whose verdict is None shows only its result. The ": " separator is written only when a
    // result precedes the verdict, so an empty result leaves just the verdict word.
    if (row.verdict != Verdict::None) {
        html += row.result.empty() ? "" : ": ";
        element(html, "span", verdict_class(row.verdict), row.verdict_word);
    }
    if (!row.note.empty()) {
        html += "<br>";
        element(html, "span", "rule", row.note);
    }
    html += "</td>";
}

void section_table(std::string& html, const SheetSection& section, std::size_t number) {
    // `number` is the 1-based position passed in by render_html, so the heading reads like "3.
    // <title>". The new-page class forces a page break when printed. A section without rows still
    // shows its heading and note.
    element(html, "h2", section.new_page() ? "new-page" : "", std::to_string(number) + ". " + section.title());
    if (!section.note().empty()) element(html, "p", "note", section.note());
    if (section.rows().empty()) return;
    // The table's shape is chosen once per section: the formula and substituted columns appear
    // only when the section has formulas, otherwise it is a two-column item and result table.
    const bool formulas = section.has_formulas();
    if (formulas)
        open_table(html, "steps", {{"Step", 19}, {"Formula", 28}, {"With values", 26}, {"Result", 27}});
    else
        open_table(html, "items", {{"Item", 60}, {"Result", 40}});
    for (const SheetRow& row : section.rows()) {
        html += row.verdict == Verdict::Unsafe ? "<tr class=\"failed\">" : "<tr>";
        element(html, "td", {}, row.what);
        if (formulas) {
            element(html, "td", "formula", row.formula);
            element(html, "td", "substituted", row.substituted);
        }
        result_cell(html, row);
        html += "</tr>\n";
    }
    close_table(html);
}

void stop_box(std::string& html, const SheetStop& stop) {
    html += "<div class=\"stop\">\n";
    element(html, "h2", {}, "Design stopped");
    element(html, "p", "reason", stop.reason);
    // The correction line appears only when a correction is set.
    if (!stop.correction.empty()) element(html, "p", "correction", "Corrected: " + stop.correction);
    html += "</div>\n";
}

void figure_block(std::string& html, const SheetFigure& sketch, const HtmlFigure& figure) {
    // Without a source nothing is written, not even the caption.
    if (figure.source.empty()) return;
    html += "<div class=\"figure\">\n<img src=\"";
    append_escaped(html, figure.source);
    html += "\" alt=\"";
    append_escaped(html, sketch.caption);
    html += '"';
    // A width or height of zero or less is left out, so the browser uses the picture's natural
    // size.
    if (figure.width > 0) html += " width=\"" + std::to_string(figure.width) + "\"";
    if (figure.height > 0) html += " height=\"" + std::to_string(figure.height) + "\"";
    html += ">\n";
    if (!sketch.caption.empty()) element(html, "p", "caption", sketch.caption);
    html += "</div>\n";
}

}  // namespace

std::string escape_html(std::string_view text) {
    std::string html;
    append_escaped(html, text);
    return html;
}

std::string sheet_heading(const Sheet& sheet) {
    // The parts are joined with em dashes, and the footing mark is added only when it is not
    // empty, giving "program version — design — mark".
    std::string heading = sheet.title.program + " " + sheet.title.version + " — " + sheet.title.design;
    if (!sheet.title.footing_mark.empty()) heading += " — " + sheet.title.footing_mark;
    return heading;
}

std::string render_html(const Sheet& sheet, const HtmlFigure& figure) {
    // The charset declaration matters because the heading and the sheet's texts carry non-ASCII
    // characters such as the em dash and Ø.
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    element(html, "title", {}, sheet_heading(sheet));
    html += "\n<style>";
    html += kStyle;
    html += "</style>\n</head>\n<body>\n";
    title_block(html, sheet);
    if (sheet.summary) summary_block(html, sheet);
    if (!sheet.history.empty()) history_block(html, sheet);
    input_table(html, sheet);
    std::size_t number = 0;
    for (const SheetSection& section : sheet.sections()) section_table(html, section, ++number);
    if (sheet.stop) stop_box(html, *sheet.stop);
    // The drawing of the run itself; a stopped run keeps the sketch it was typed with.
    if (!sheet.drawing.empty() && figure.drawing_as_picture) {
        // "plan and section" serves as both the image's alt text and its caption.
        figure_block(html, SheetFigure{"plan and section"}, figure);
    } else if (!sheet.drawing.empty()) {
        html += "<div class=\"figure drawing\">\n";
        html += drawing_svg(sheet.drawing);
        html += "</div>\n";
    } else if (sheet.sketch) {
        figure_block(html, *sheet.sketch, figure);
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace footing
