/*
 * Turns a Sheet into a flat list of FlowBlocks for paginate. blocks() clears the list and appends,
 * in order: the title, summary, history, inputs, numbered sections, the stop box, and then either
 * the drawing or the sketch. Each add method measures its text against the device at the target
 * widths and captures those heights in a paint closure, so painting reuses the measured sizes. A
 * table is a head row block followed by row blocks that point back to it through repeat and chain
 * by keep_with_next. Several methods adjust blocks_.back() right after adding, so each relies on
 * the add just before it.
 */
#include "sheet_pdf/sheet_typesetter.h"

#include "drawing_qt/paint_drawing.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "sheet/sheet.h"

namespace {

const QColor kInk(17, 17, 17);
const QColor kMuted(80, 80, 80);
const QColor kGrid(154, 163, 173);
const QColor kHeadFill(230, 235, 241);
const QColor kSafe(27, 122, 50);
const QColor kUnsafe(198, 40, 40);
const QColor kFailedFill(253, 236, 234);
const QColor kRuleNote(96, 96, 96);

// The body size. Headings use 11.5 points, the summary verdict 13, the design title 16 and the
// stop box body plus 0.5.
constexpr qreal kBodyPoints = 8.5;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A line may break after a slash, which would split "kg/cm²" itself: a word
// joiner after every slash of a result keeps its unit whole.
QString unbroken_units(QString text) { return text.replace(QLatin1Char('/'), QStringLiteral("/\u2060")); }

}  // namespace

QFont sheet_font(qreal points, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // The same glyph widths on every device, so a measured row fits when painted.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

SheetTypesetter::SheetTypesetter(const QPaintDevice& device, qreal width, qreal height)
    : device_(device), width_(width), height_(height) {}

// At 300 dpi, mm(5) gives 5 × 300 / 25.4 ≈ 59.1 device units.
qreal SheetTypesetter::mm(qreal millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }

qreal SheetTypesetter::textHeight(const Paragraph& paragraph, qreal width) const {
    const QFontMetricsF metrics(paragraph.font, &device_);
    // Empty text still takes one line's height, so an empty cell or paragraph never collapses.
    if (paragraph.text.isEmpty()) return metrics.height();
    // Most cells hold one short line: no need to lay out the wrapping.
    if (!paragraph.text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(paragraph.text) < width)
        return metrics.height();
    // The 1e9 height leaves the wrap unbounded, and the flags are the ones drawText uses, so the
    // measured height equals the painted one.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), kTextFlags, paragraph.text).height();
}

void SheetTypesetter::add(FlowBlock block) { blocks_.push_back(std::move(block)); }

// All paragraphs share one block, so they never split across pages.
void SheetTypesetter::addParagraphs(std::vector<Paragraph> paragraphs, qreal gap_before, bool keep_with_next) {
    const qreal width = width_;
    qreal height = 0;
    std::vector<qreal> heights;
    // emplace_back returns the stored height, which is added to the block total and kept for the
    // closure.
    for (const Paragraph& paragraph : paragraphs) height += heights.emplace_back(textHeight(paragraph, width));
    add({height, gap_before, keep_with_next, -1,
         [paragraphs = std::move(paragraphs), heights, width](QPainter& painter, qreal top) {
             for (std::size_t i = 0; i < paragraphs.size(); ++i) {
                 painter.setFont(paragraphs[i].font);
                 painter.setPen(paragraphs[i].colour);
                 painter.drawText(QRectF(0, top, width, heights[i]), kTextFlags, paragraphs[i].text);
                 top += heights[i];
             }
         }});
}

void SheetTypesetter::addHeading(const QString& text, const QString& note) {
    std::vector<Paragraph> lines{{text, sheet_font(11.5, true), kInk}};
    if (!note.isEmpty()) lines.push_back({note, sheet_font(kBodyPoints, false, true), kMuted});
    // A 5 mm gap, dropped at a page top, and keep_with_next so a heading is never the last block
    // on a page.
    addParagraphs(std::move(lines), mm(5), true);
    // back() is the heading block just added by addParagraphs.
    blocks_.back().height += mm(1.5);  // air between the heading and its table
}

FlowBlock SheetTypesetter::rowBlock(std::vector<Cell> cells, const std::vector<qreal>& widths, QColor fill) const {
    // The padding goes on all four sides of every cell, so text width is the column width less 2 ×
    // pad.
    const qreal pad = mm(1.2);
    // Each paragraph is measured once: the row is as tall as its tallest cell.
    qreal height = 0;
    std::vector<std::vector<qreal>> heights;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::vector<qreal>& h = heights.emplace_back();
        qreal cell = 0;
        for (const Paragraph& p : cells[i].paragraphs) cell += h.emplace_back(textHeight(p, widths[i] - 2 * pad));
        // With line height h, a one-line cell needs h + 2·pad and a three-line cell 3h + 2·pad, so
        // the whole row takes 3h + 2·pad.
        height = std::max(height, cell + 2 * pad);
    }
    const qreal line = mm(0.25);
    return {height, 0, false, -1,
            [cells = std::move(cells), heights, widths, fill, height, pad, line](QPainter& painter, qreal top) {
                qreal x = 0;
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    const QRectF box(x, top, widths[i], height);
                    // A cell's own valid fill overrides the row fill; an invalid QColor on both
                    // means no fill.
                    const QColor background = cells[i].fill.isValid() ? cells[i].fill : fill;
                    if (background.isValid()) painter.fillRect(box, background);
                    painter.setPen(QPen(kGrid, line));
                    painter.setBrush(Qt::NoBrush);
                    // The grid rectangle is drawn after the fill with no brush, so it outlines
                    // without covering the background.
                    painter.drawRect(box);
                    qreal y = top + pad;
                    for (std::size_t j = 0; j < cells[i].paragraphs.size(); ++j) {
                        const Paragraph& p = cells[i].paragraphs[j];
                        painter.setFont(p.font);
                        painter.setPen(p.colour);
                        painter.drawText(QRectF(x + pad, y, widths[i] - 2 * pad, heights[i][j]), kTextFlags, p.text);
                        y += heights[i][j];
                    }
                    x += widths[i];
                }
            }};
}

void SheetTypesetter::addTable(const std::vector<QString>& heads, const std::vector<qreal>& percents,
                               const std::vector<std::vector<Cell>>& rows, const std::vector<QColor>& fills,
                               std::size_t whole_up_to) {
    std::vector<qreal> widths;
    // In every call in this file the percents add to 100, so the columns span the full width.
    for (qreal percent : percents) widths.push_back(width_ * percent / 100);
    std::vector<Cell> headCells;
    for (const QString& head : heads) headCells.push_back({{{head, sheet_font(kBodyPoints, true), kInk}}});
    FlowBlock head = rowBlock(std::move(headCells), widths, kHeadFill);
    head.keep_with_next = true;
    add(std::move(head));
    // The head's index lets each row name it in repeat, so paginate can redraw it on a page the
    // row opens.
    const int headIndex = static_cast<int>(blocks_.size()) - 1;
    // No stubs: a short table (up to `whole_up_to` rows) stays whole; a long
    // one keeps its first and last rows in threes, so no page holds only a
    // few of its rows.
    const std::size_t n = rows.size();
    const std::size_t kShortTable = whole_up_to;
    constexpr std::size_t kKeep = 3;
    for (std::size_t i = 0; i < n; ++i) {
        // fills must hold one colour per row.
        FlowBlock row = rowBlock(rows[i], widths, fills[i]);
        row.repeat = headIndex;
        // With n = 10 rows and whole_up_to below 10, rows 0–1 keep with the next row (i + 1 < 3)
        // and so do rows 7–8 (i + 3 ≥ 10). The first three and the last three rows therefore stay
        // together, rows 2–6 may break, and row 9 never keeps.
        row.keep_with_next = i + 1 < n && (n <= kShortTable || i + 1 < kKeep || i + kKeep >= n);
        add(std::move(row));
    }
}

SheetTypesetter::Cell SheetTypesetter::textCell(const std::string& text) const {
    return {{{qt(text), sheet_font(kBodyPoints), kInk}}};
}

SheetTypesetter::Cell SheetTypesetter::resultCell(const footing::SheetRow& row) const {
    Cell cell;
    // result_with_unit is used only when there is a result.
    if (!row.result.empty()) cell.paragraphs.push_back({unbroken_units(qt(row.result_with_unit())), sheet_font(kBodyPoints), kInk});
    // An Applied verdict shows in grey italic as a rule note, Safe in bold green and any other
    // verdict but None in bold red.
    if (row.verdict == footing::Verdict::Applied)
        cell.paragraphs.push_back({qt(row.verdict_word), sheet_font(kBodyPoints, false, true), kRuleNote});
    else if (row.verdict != footing::Verdict::None)
        cell.paragraphs.push_back({qt(row.verdict_word), sheet_font(kBodyPoints, true),
                                   row.verdict == footing::Verdict::Safe ? kSafe : kUnsafe});
    if (!row.note.empty()) cell.paragraphs.push_back({qt(row.note), sheet_font(kBodyPoints, false, true), kRuleNote});
    // An empty paragraph keeps a blank result cell one line tall.
    if (cell.paragraphs.empty()) cell.paragraphs.push_back({QString(), sheet_font(kBodyPoints), kInk});
    return cell;
}

void SheetTypesetter::addTitle(const footing::Sheet& sheet) {
    const footing::TitleBlock& t = sheet.title;
    addParagraphs({{qt(t.design), sheet_font(16, true), kInk},
                   {qt(t.program + " " + t.version), sheet_font(kBodyPoints), kMuted}},
                  0, true);
    // back() is the design and program block; the extra 2 mm separates it from the title table.
    blocks_.back().height += mm(2);
    // Two heading–value pairs per line, as 16 % and 34 % columns.
    const qreal widths[] = {16, 34, 16, 34};
    std::vector<qreal> columns;
    for (qreal w : widths) columns.push_back(width_ * w / 100);
    const auto head = [](const std::string& text) {
        return Cell{{{qt(text), sheet_font(kBodyPoints, true), kInk}}, kHeadFill};
    };
    for (const auto& line : footing::title_rows(sheet)) {
        std::vector<Cell> cells;
        for (const auto& [heading, value] : line) {
            cells.push_back(head(heading));
            cells.push_back(textCell(value));
        }
        // The row fill is left invalid, so only the heading cells carry kHeadFill.
        FlowBlock row = rowBlock(std::move(cells), columns, {});
        row.keep_with_next = true;
        add(std::move(row));
    }
    // The title rows are chained together, and the last one is released so the basis lines may
    // start another page.
    blocks_.back().keep_with_next = false;
    if (!sheet.basis.empty()) {
        std::vector<Paragraph> lines;
        for (const std::string& line : sheet.basis) lines.push_back({qt(line), sheet_font(kBodyPoints), kMuted});
        addParagraphs(std::move(lines), mm(2), false);
    }
}

void SheetTypesetter::addSummary(const footing::Sheet& sheet) {
    if (!sheet.summary) return;
    const footing::SheetSummary& summary = *sheet.summary;
    addHeading(QStringLiteral("Summary"), {});
    // The verdict keeps with what follows, so it never ends a page alone.
    addParagraphs({{qt(summary.verdict), sheet_font(13, true), summary.adequate ? kSafe : kUnsafe}}, 0, true);
    if (!summary.current_code.empty()) {
        std::vector<Paragraph> lines{{qt(summary.current_code), sheet_font(kBodyPoints, true),
                                      summary.current_code_adequate ? kSafe : kUnsafe}};
        if (!summary.current_code_ratios.empty())
            lines.push_back({qt(summary.current_code_ratios), sheet_font(kBodyPoints), kMuted});
        addParagraphs(std::move(lines), mm(1), true);
    }
    // back() is the verdict or the current-code block, whichever was added last.
    blocks_.back().height += mm(1.5);
    if (!summary.checks.empty()) {
        std::vector<std::vector<Cell>> rows;
        std::vector<QColor> fills;
        for (const footing::SummaryCheck& c : summary.checks) {
            const QFont font = sheet_font(kBodyPoints, c.governing);
            Cell name{{{qt(c.name), font, kInk}}};
            if (c.governing) name.paragraphs.push_back({QStringLiteral("governs"), sheet_font(kBodyPoints, false, true), kMuted});
            // The colour is green for Safe, grey for Applied, and red for anything else.
            const QColor colour = c.verdict == footing::Verdict::Safe     ? kSafe
                                  : c.verdict == footing::Verdict::Applied ? kRuleNote
                                                                          : kUnsafe;
            rows.push_back({name, textCell(c.demand), textCell(c.capacity), textCell(c.unit),
                            Cell{{{qt(c.ratio), font, kInk}}},
                            Cell{{{qt(c.verdict_word), sheet_font(kBodyPoints, c.verdict != footing::Verdict::Applied,
                                                                  c.verdict == footing::Verdict::Applied),
                                   colour}}}});
            // Only Unsafe checks get the failed-row fill.
            fills.push_back(c.verdict == footing::Verdict::Unsafe ? kFailedFill : QColor());
        }
        addTable({QStringLiteral("Check"), QStringLiteral("Demand"), QStringLiteral("Capacity"), QStringLiteral("Unit"),
                  QStringLiteral("Ratio"), QStringLiteral("Verdict")},
                 {31, 12, 12, 9, 9, 27}, rows, fills);
    }
    if (!summary.items.empty()) {
        std::vector<std::vector<Cell>> rows;
        for (const auto& [label, value] : summary.items) rows.push_back({textCell(label), textCell(value)});
        // A spacer of 2 mm height that paints nothing, kept with the table head so the gap stays
        // above the items table.
        FlowBlock gap{mm(2), 0, true, -1, [](QPainter&, qreal) {}};
        add(std::move(gap));
        // whole_up_to is left at its default.
        addTable({QStringLiteral("Item"), QStringLiteral("Value")}, {31, 69}, rows, std::vector<QColor>(rows.size()));
    }
}

void SheetTypesetter::addHistory(const footing::Sheet& sheet) {
    if (sheet.history.empty()) return;
    addHeading(QStringLiteral("Corrections before this run"), {});
    std::vector<std::vector<Cell>> rows;
    int run = 0;
    // Runs are numbered from 1 in history order.
    for (const footing::SheetTry& entry : sheet.history)
        rows.push_back({textCell(std::to_string(++run)), textCell(entry.member), textCell(entry.limit),
                        textCell(entry.change)});
    addTable({QStringLiteral("Run"), QStringLiteral("Member"), QStringLiteral("Failed limit"), QStringLiteral("Change")},
             {8, 22, 25, 45}, rows, std::vector<QColor>(rows.size()));
}

void SheetTypesetter::addInputs(const footing::Sheet& sheet) {
    if (sheet.inputs.empty()) return;
    addHeading(QStringLiteral("Input"), {});
    std::vector<std::vector<Cell>> rows;
    for (const footing::InputRow& input : sheet.inputs)
        rows.push_back({textCell(input.symbol), textCell(input.meaning), textCell(input.value), textCell(input.unit)});
    // The inputs are read as one list: an isolated footing's nine or ten
    // boxes move to the next page whole rather than leave a stub of three
    // under page 1's answer. The strap's and combined's longer lists split.
    constexpr std::size_t kWholeInputs = 12;
    addTable({QStringLiteral("Symbol"), QStringLiteral("Meaning"), QStringLiteral("Value"), QStringLiteral("Unit")},
             {14, 50, 22, 14}, rows, std::vector<QColor>(rows.size()), kWholeInputs);
}

void SheetTypesetter::addSection(const footing::SheetSection& section, int number) {
    addHeading(QStringLiteral("%1. %2").arg(number).arg(qt(section.title())), qt(section.note()));
    // The flag goes on the heading, so the section starts its page together with its heading.
    if (section.new_page()) blocks_.back().new_page = true;
    if (section.rows().empty()) {
        // With no rows, nothing follows the heading as part of this section, so it is released
        // from keeping with the next block.
        blocks_.back().keep_with_next = false;
        return;
    }
    // Sections with formulas get four columns; the rest get only the step and its result.
    const bool formulas = section.has_formulas();
    std::vector<std::vector<Cell>> rows;
    std::vector<QColor> fills;
    for (const footing::SheetRow& row : section.rows()) {
        if (formulas)
            rows.push_back({textCell(row.what), textCell(row.formula), textCell(row.substituted), resultCell(row)});
        else
            rows.push_back({textCell(row.what), resultCell(row)});
        fills.push_back(row.verdict == footing::Verdict::Unsafe ? kFailedFill : QColor());
    }
    if (formulas)
        addTable({QStringLiteral("Step"), QStringLiteral("Formula"), QStringLiteral("With values"),
                  QStringLiteral("Result")},
                 {19, 28, 26, 27}, rows, fills);
    else
        addTable({QStringLiteral("Item"), QStringLiteral("Result")}, {60, 40}, rows, fills);
}

void SheetTypesetter::addStop(const footing::Sheet& sheet) {
    if (!sheet.stop) return;
    const qreal pad = mm(2);
    // The text width inside the stop box, after 2 mm padding on each side.
    const qreal inner = width_ - 2 * pad;
    std::vector<Paragraph> lines{{QStringLiteral("Design stopped"), sheet_font(11.5, true), kUnsafe},
                                 {qt(sheet.stop->reason), sheet_font(kBodyPoints + 0.5), kInk}};
    if (!sheet.stop->correction.empty())
        lines.push_back({QStringLiteral("Corrected: ") + qt(sheet.stop->correction), sheet_font(kBodyPoints + 0.5),
                         kInk});
    std::vector<qreal> heights;
    // The box height starts at the top and bottom padding and adds each line's measured height.
    qreal height = 2 * pad;
    for (const Paragraph& line : lines) height += heights.emplace_back(textHeight(line, inner));
    const qreal width = width_;
    const qreal border = mm(0.5);
    // The stop box sits 6 mm below the previous block and is not kept with anything.
    add({height, mm(6), false, -1, [lines, heights, width, height, pad, border](QPainter& painter, qreal top) {
             painter.setPen(QPen(kUnsafe, border));
             painter.setBrush(kFailedFill);
             painter.drawRect(QRectF(0, top, width, height));
             qreal y = top + pad;
             for (std::size_t i = 0; i < lines.size(); ++i) {
                 painter.setFont(lines[i].font);
                 painter.setPen(lines[i].colour);
                 painter.drawText(QRectF(pad, y, width - 2 * pad, heights[i]), kTextFlags, lines[i].text);
                 y += heights[i];
             }
         }});
}

void SheetTypesetter::addSketch(const footing::Sheet& sheet, const SheetSketch& sketch) {
    // The figure needs both the sheet's sketch entry and a non-empty SheetSketch.
    if (!sheet.sketch || sketch.isEmpty()) return;
    // A page of its own, as large as the width allows.
    const qreal scale = std::min(width_ * 0.95 / sketch.size.width(), height_ * 0.8 / sketch.size.height());
    const QSizeF size = sketch.size * scale;
    const Paragraph caption{qt(sheet.sketch->caption), sheet_font(kBodyPoints, false, true), kMuted};
    const qreal captionHeight = sheet.sketch->caption.empty() ? 0 : textHeight(caption, width_);
    const qreal gap = mm(1.5);
    const qreal width = width_;
    const qreal line = mm(0.25);
    // Air under the running header: the figure opens its page.
    const qreal margin = mm(4);
    add({margin + size.height() + gap + captionHeight, 0, false, -1,
         [sketch, scale, size, caption, captionHeight, gap, width, line, margin](QPainter& painter, qreal top) {
             top += margin;
             // Centres the figure horizontally.
             const qreal left = (width - size.width()) / 2;
             painter.save();
             painter.translate(left, top);
             painter.scale(scale, scale);
             // No clip of our own: QWidget::render clips children to the region
             // itself, and a painter clip on top hides labels a presenter has
             // rewritten (their cached clip is mapped without the region offset).
             sketch.paint(painter);
             painter.restore();
             painter.setPen(QPen(kGrid, line));
             painter.setBrush(Qt::NoBrush);
             // The frame is drawn after restore, so it uses sheet units and its line width is not
             // scaled with the sketch.
             painter.drawRect(QRectF(QPointF(left, top), size));
             if (captionHeight > 0) {
                 painter.setFont(caption.font);
                 painter.setPen(caption.colour);
                 painter.drawText(QRectF(0, top + size.height() + gap, width, captionHeight),
                                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption.text);
             }
         }});
    // The figure always opens a page.
    blocks_.back().new_page = true;
}

void SheetTypesetter::addDrawing(const footing::Sheet& sheet) {
    // A page of its own below the running header, fitted at the largest
    // usual scale, with its scale bar.
    const qreal margin = mm(4);
    const qreal width = width_;
    // The drawing box leaves a 4 mm margin above and below, so the block's height is height_ −
    // margin and fits one page.
    const qreal height = height_ - 2 * margin;
    add({margin + height, 0, false, -1, [drawing = sheet.drawing, margin, width, height](QPainter& painter, qreal top) {
             footing::paint_drawing(painter, drawing, QRectF(0, top + margin, width, height));
         }});
    blocks_.back().new_page = true;
}

std::vector<FlowBlock> SheetTypesetter::blocks(const footing::Sheet& sheet, const SheetSketch& sketch) {
    // Clearing first lets the same typesetter build the blocks again.
    blocks_.clear();
    addTitle(sheet);
    addSummary(sheet);
    addHistory(sheet);
    addInputs(sheet);
    int number = 0;
    for (const footing::SheetSection& section : sheet.sections()) addSection(section, ++number);
    addStop(sheet);
    // The drawing of the run itself; a stopped run keeps the sketch it was typed with.
    if (!sheet.drawing.empty())
        addDrawing(sheet);
    else
        addSketch(sheet, sketch);
    // Moving out leaves blocks_ in a valid but unspecified state; the next call clears it before
    // use.
    return std::move(blocks_);
}
