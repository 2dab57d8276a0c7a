/*
 * Paints the title pictures into a white pixmap. The about banner puts the words at the left and a
 * small footing section at the right. The start picture stacks the title, the subtitle, a large
 * section with its load arrow, and the prompt. Every layout is given as fractions of its
 * rectangle, so one drawing fits any size.
 */
#include "ui/shell/title_picture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNavy(22, 48, 86);
const QColor kSteel(176, 42, 32);

// A footing in section: soil, blinding, the reinforced footing with its bottom
// mesh and the column with its starter bars, inside the given rectangle.
void paint_footing_section(QPainter& p, const QRectF& r) {
    const double w = r.width(), h = r.height();
    // at maps fractions to points: (0.5, 0.3) on a 200 by 100 rectangle at the origin gives (100,
    // 30); box spans two such corners.
    auto at = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };
    auto box = [&](double x1, double y1, double x2, double y2) { return QRectF(at(x1, y1), at(x2, y2)); };

    // Soil below the ground line, left and right of the column.
    p.fillRect(box(0.0, 0.30, 1.0, 1.0), QColor(232, 214, 186));
    p.setPen(QPen(QColor(120, 86, 50), 2));
    p.drawLine(at(0.0, 0.30), at(0.42, 0.30));
    p.drawLine(at(0.58, 0.30), at(1.0, 0.30));

    // Blinding (plain concrete), hatched.
    const QRectF blinding = box(0.08, 0.84, 0.92, 0.93);
    p.fillRect(blinding, QColor(250, 250, 250));
    p.fillRect(blinding, QBrush(QColor(110, 110, 110), Qt::BDiagPattern));
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(blinding);

    // Reinforced footing and column.
    QLinearGradient concrete(at(0, 0.6), at(0, 0.84));
    concrete.setColorAt(0, QColor(214, 214, 210));
    concrete.setColorAt(1, QColor(184, 184, 180));
    p.setBrush(concrete);
    // The gradient spans only 0.6 to 0.84 of the height, so the column, which lies above it, takes
    // the first colour throughout because the gradient pads.
    p.drawRect(box(0.14, 0.60, 0.86, 0.84));
    p.drawRect(box(0.42, 0.0, 0.58, 0.60));

    // Bottom mesh: the bars along the section and the dots of the bars across it.
    p.setPen(QPen(kSteel, 2));
    p.drawLine(at(0.16, 0.79), at(0.84, 0.79));
    p.drawLine(at(0.16, 0.79), at(0.16, 0.70));
    p.drawLine(at(0.84, 0.79), at(0.84, 0.70));
    p.setBrush(kSteel);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 11; ++i) {
        // The eleven dots lie 0.062 apart from 0.19, so the last is at 0.19 + 10 × 0.062 = 0.81,
        // inside the bar ends at 0.16 and 0.84.
        const QPointF c = at(0.19 + i * 0.062, 0.765);
        p.drawEllipse(c, 2.2, 2.2);
    }
    // Starter bars of the column, bent onto the mesh.
    p.setPen(QPen(kSteel, 2));
    p.setBrush(Qt::NoBrush);
    for (double x : {0.45, 0.55}) {
        p.drawLine(at(x, 0.02), at(x, 0.78));
        // Each bar bends outwards: the one at 0.45 runs left to 0.37, and the one at 0.55 runs
        // right to 0.63.
        p.drawLine(at(x, 0.78), at(x + (x < 0.5 ? -0.08 : 0.08), 0.78));
    }
}

void paint_load_arrow(QPainter& p, QPointF tail, QPointF head) {
    p.setPen(QPen(kSteel, 2.5));
    p.drawLine(tail, head);
    QPainterPath arrow;
    arrow.moveTo(head);
    // The two base corners lie 12 units above the tip, so the arrow looks right only when it
    // points down, as both callers draw it.
    arrow.lineTo(head + QPointF(-6, -12));
    arrow.lineTo(head + QPointF(6, -12));
    arrow.closeSubpath();
    p.fillPath(arrow, kSteel);
}

void paint_text(QPainter& p, const QRectF& r, const QString& text, int pixelSize, bool bold, bool italic,
                const QColor& colour, int flags) {
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Shrink the words rather than cut them at the edge of their place.
    while (font.pixelSize() > 6 && QFontMetricsF(font).boundingRect(r, flags, text).width() > r.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

void paint_background(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(236, 243, 250));
    sky.setColorAt(1, QColor(205, 221, 238));
    p.fillRect(r, sky);
    // A faint drawing grid, as on a design sheet.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // Grid lines every 16 units start at the left and top edges; no line is drawn on the right or
    // bottom edge itself.
    for (double x = r.left(); x < r.right(); x += 16) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top(); y < r.bottom(); y += 16) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

void paint_banner(QPainter& p, const QRectF& r) {
    paint_background(p, r);
    // The section is 1.25 banner heights wide, 14 units from the right edge and 0.22 of the height
    // down; the words get the remaining width less 50.
    const double sectionWidth = r.height() * 1.25;
    const QRectF section(r.right() - sectionWidth - 14, r.top() + r.height() * 0.22, sectionWidth,
                         r.height() * 0.70);
    paint_footing_section(p, section);
    paint_load_arrow(p, QPointF(section.center().x(), r.top() + 6), QPointF(section.center().x(), section.top() - 2));

    const QRectF words(r.left() + 18, r.top() + 10, r.width() - sectionWidth - 50, r.height() - 20);
    paint_text(p, words.adjusted(0, 0, 0, -words.height() * 0.52), QStringLiteral("ultimate Vellumor"),
               static_cast<int>(r.height() * 0.16), true, true, kNavy, Qt::AlignLeft | Qt::AlignBottom);
    paint_text(p, words.adjusted(0, words.height() * 0.52, 0, 0),
               QStringLiteral("reinforced-concrete footings\nultimate limit state design"),
               static_cast<int>(r.height() * 0.075), false, false, kNavy, Qt::AlignLeft | Qt::AlignTop);
    p.setPen(QPen(kSteel, 3));
    // The rule sits 4 units above the start of the lower text block, which begins 0.52 of the way
    // down the words area, and it spans 0.8 of that area's width.
    const double lineY = words.top() + words.height() * 0.52 - 4;
    p.drawLine(QPointF(words.left(), lineY), QPointF(words.left() + words.width() * 0.8, lineY));
}

void paint_start_picture(QPainter& p, const QRectF& r) {
    paint_background(p, r);
    p.setPen(QPen(kNavy, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2, 2, -2, -2));

    paint_text(p, QRectF(r.left(), r.top() + r.height() * 0.05, r.width(), r.height() * 0.13),
               QStringLiteral("ultimate Vellumor"), static_cast<int>(r.height() * 0.09), true, true, kNavy,
               Qt::AlignCenter);
    paint_text(p, QRectF(r.left(), r.top() + r.height() * 0.18, r.width(), r.height() * 0.07),
               QStringLiteral("design of reinforced-concrete footings to the Egyptian code"),
               static_cast<int>(r.height() * 0.038), false, false, kNavy, Qt::AlignCenter);

    const QRectF section(r.left() + r.width() * 0.22, r.top() + r.height() * 0.36, r.width() * 0.56,
                         r.height() * 0.46);
    paint_footing_section(p, section);
    paint_load_arrow(p, QPointF(section.center().x(), section.top() - r.height() * 0.09),
                     QPointF(section.center().x(), section.top() - 3));

    paint_text(p, QRectF(r.left(), r.bottom() - r.height() * 0.13, r.width(), r.height() * 0.09),
               QStringLiteral("click to start"), static_cast<int>(r.height() * 0.045), true, false, kSteel,
               Qt::AlignCenter);
}

}  // namespace

QPixmap paint_title_picture(QSize size, TitlePictureKind kind, qreal devicePixelRatio) {
    // The pixmap has the size times the ratio in device pixels but reports the logical size, so
    // painting in logical units fills it; at ratio 2, 300 by 200 gives 600 by 400 pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (kind == TitlePictureKind::AboutBanner) {
        paint_banner(painter, area);
    } else {
        paint_start_picture(painter, area);
    }
    return pixmap;
}
