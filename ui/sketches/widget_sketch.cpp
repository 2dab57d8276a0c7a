#include "ui/sketches/widget_sketch.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// A printer's dots per sketch pixel: about 400 dpi on paper, sharp in print.
constexpr qreal kPrintScale = 4;

void render(QWidget& widget, const QRect& region, QPainter& painter) {
    widget.render(&painter, QPoint(), QRegion(region), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace

SheetSketch widget_sketch(QWidget* widget, const QRect& region) {
    SheetSketch sketch{QSizeF(region.size()), {}};
    sketch.paint = [guarded = QPointer<QWidget>(widget), region](QPainter& painter) {
        if (!guarded) return;
        // QWidget::render draws in vectors and keeps the widgets' own font
        // sizes, except on a printer, where it would fill an image at the
        // printer's full resolution: there a smaller image is enough.
        if (painter.device()->devType() != QInternal::Printer) {
            render(*guarded, region, painter);
            return;
        }
        const SheetSketch vector{QSizeF(region.size()),
                                 [&guarded, &region](QPainter& p) { render(*guarded, region, p); }};
        painter.drawImage(QRectF(QPointF(0, 0), vector.size), sketch_image(vector, kPrintScale));
    };
    return sketch;
}

QImage sketch_image(const SheetSketch& sketch, qreal scale) {
    if (sketch.isEmpty()) return {};
    QImage image((sketch.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Drawn at the sketch's own size on a denser image, as on a high-DPI
    // screen: hatches and line widths keep their on-screen look.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    sketch.paint(painter);
    return image;
}
