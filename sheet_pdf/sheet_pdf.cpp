/*
 * Paints a Sheet onto a paged device. paint_sheet splits each page into a header band, a content
 * area and a footer band. It asks SheetTypesetter for blocks measured against that same device,
 * paginates them to the content height, then paints every page's bands and blocks. write_sheet_pdf
 * sets up a QPdfWriter on a stream, and the path overload wraps that in a QSaveFile so a failed
 * write leaves the old file in place.
 */
#include "sheet_pdf/sheet_pdf.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <string>

#include "sheet/sheet.h"
#include "sheet/sheet_html.h"
#include "sheet_pdf/page_flow.h"
#include "sheet_pdf/sheet_typesetter.h"

namespace {

const QColor kBandInk(90, 90, 90);
const QColor kBandLine(154, 163, 173);

// Height of the running header and of the footer band, in millimetres.
constexpr qreal kBandMillimetres = 9;

// Converts millimetres to device units by the vertical logical DPI: 9 mm at 96 dpi gives 9 × 96 /
// 25.4 ≈ 34.0.
qreal mm(const QPaintDevice& device, qreal millimetres) { return millimetres * device.logicalDpiY() / 25.4; }

// The title block's particulars in one line, the filled ones only:
// "Clinic · job 24-107 · rev. B · designed R. Engineer · checked S. Checker · 2026-12-13".
std::string footer_line(const footing::TitleBlock& t) {
    std::string line;
    const auto add = [&line](const std::string& prefix, const std::string& value) {
        // Empty fields are skipped and the separator goes only between filled ones, so an empty
        // project with job 24-107 yields "job 24-107" with no leading separator.
        if (value.empty()) return;
        if (!line.empty()) line += " · ";
        line += prefix + value;
    };
    add("", t.project);
    add("job ", t.job_number);
    add("rev. ", t.revision);
    add("designed ", t.designed_by);
    add("checked ", t.checked_by);
    add("", t.date);
    return line;
}

// The program, version and design on the left, the footing mark on the
// right, over a thin rule; "page N of M" under a thin rule at the foot.
void paint_bands(QPainter& painter, const footing::Sheet& sheet, const QRectF& area, int page, int pages) {
    const QPaintDevice& device = *painter.device();
    const qreal band = mm(device, kBandMillimetres);
    const QFont font = sheet_font(7.5);
    const QFont bold = sheet_font(7.5, true);
    const QFontMetricsF metrics(font, &device);
    const qreal rule = mm(device, 0.25);

    const QString mark = QString::fromStdString(sheet.title.footing_mark);
    // Keeps room for the mark plus 4 mm, so the elided heading stops short of it; an empty mark
    // reserves nothing.
    const qreal markWidth = mark.isEmpty() ? 0 : QFontMetricsF(bold, &device).horizontalAdvance(mark) + mm(device, 4);
    const QString heading = QString::fromStdString(sheet.title.program + " " + sheet.title.version + " — " +
                                                   sheet.title.design);
    // Both header texts sit on the bottom edge of the band less 2.5 mm, and the rule is drawn 1 mm
    // under that edge.
    const QRectF top(area.left(), area.top(), area.width(), band - mm(device, 2.5));
    painter.setPen(kBandInk);
    painter.setFont(font);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignBottom,
                     metrics.elidedText(heading, Qt::ElideRight, area.width() - markWidth));
    painter.setFont(bold);
    painter.drawText(top, Qt::AlignRight | Qt::AlignBottom, mark);
    painter.setPen(QPen(kBandLine, rule));
    painter.drawLine(QPointF(area.left(), top.bottom() + mm(device, 1)), QPointF(area.right(), top.bottom() + mm(device, 1)));

    // The footer mirrors the header: its box starts 2.5 mm below the band's top, the text hangs
    // from that edge, and the rule lies 1 mm above it.
    const QRectF foot(area.left(), area.bottom() - band + mm(device, 2.5), area.width(), band - mm(device, 2.5));
    painter.drawLine(QPointF(area.left(), foot.top() - mm(device, 1)), QPointF(area.right(), foot.top() - mm(device, 1)));
    painter.setPen(kBandInk);
    painter.setFont(font);
    const QString pageText = QStringLiteral("page %1 of %2").arg(page).arg(pages);
    // The particulars line is elided so that the page count, plus 4 mm, stays clear on the right.
    const qreal pageWidth = metrics.horizontalAdvance(pageText) + mm(device, 4);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(QString::fromStdString(footer_line(sheet.title)), Qt::ElideRight,
                                        area.width() - pageWidth));
    painter.drawText(foot, Qt::AlignRight | Qt::AlignTop, pageText);
}

}  // namespace

void set_sheet_page(QPagedPaintDevice& device) {
    // The margins are in millimetres: left 16, top 10, right 14, bottom 10.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(16, 10, 14, 10),
                                     QPageLayout::Millimeter));
}

int paint_sheet(const footing::Sheet& sheet, QPagedPaintDevice& device, const SheetSketch& sketch) {
    QPainter painter;
    // A painter that cannot begin gives no pages, so the function returns 0.
    if (!painter.begin(&device)) return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    // The device's width and height, which the two bands and the content area divide between them.
    const QRectF area(0, 0, device.width(), device.height());
    const qreal band = mm(device, kBandMillimetres);
    const QRectF content(area.left(), area.top() + band, area.width(), area.height() - 2 * band);

    // The blocks are measured against the same device and fonts used for painting, so their
    // heights match what is drawn.
    const std::vector<FlowBlock> blocks = SheetTypesetter(device, content.width(), content.height()).blocks(sheet, sketch);
    const std::vector<FlowPage> pages = paginate(blocks, content.height());
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        // The first page exists once the painter begins; each later page is opened here before
        // anything is painted on it.
        if (page > 0) device.newPage();
        paint_bands(painter, sheet, area, page + 1, count);
        // Blocks paint at their placed top in content coordinates, so the painter is shifted below
        // the header band and then restored before the next page's bands.
        painter.save();
        painter.translate(content.topLeft());
        for (const PlacedBlock& placed : pages[static_cast<std::size_t>(page)])
            blocks[static_cast<std::size_t>(placed.block)].paint(painter, placed.top);
        painter.restore();
    }
    painter.end();
    return count;
}

bool write_sheet_pdf(const footing::Sheet& sheet, QIODevice& out, const SheetSketch& sketch) {
    QPdfWriter writer(&out);
    writer.setCreator(QString::fromStdString(sheet.title.program + " " + sheet.title.version));
    writer.setTitle(QString::fromStdString(footing::sheet_heading(sheet)));
    set_sheet_page(writer);
    // paginate always returns at least one page, so this is true whenever the painter could begin.
    return paint_sheet(sheet, writer, sketch) > 0;
}

bool write_sheet_pdf(const footing::Sheet& sheet, const QString& path, const SheetSketch& sketch) {
    // QSaveFile writes aside: cancelWriting discards the partial output, and commit replaces the
    // target only after the whole document is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!write_sheet_pdf(sheet, file, sketch)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
