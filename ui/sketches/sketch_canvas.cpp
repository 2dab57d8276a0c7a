/*
 * Holds a list of drawn shapes whose coordinates are in twips and paints them, converted to
 * pixels, in the order they were added. Each add call stores a Primitive and schedules a repaint,
 * and returns an Added handle that refers to the shape by its index. Calling named on that handle
 * attaches a SketchItem. Its visibility decides whether the shape is painted, and changing it
 * repaints the canvas. Shapes added later paint over earlier ones.
 */
#include "ui/sketches/sketch_canvas.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <cmath>
#include <utility>


namespace {

// One logical pixel is 15 twips, as for the widgets' geometry (twips.h).
constexpr qreal kTwipsPerPixel = 15;

// For example 150 twips become 10 pixels.
qreal pixels(int twipValue) { return qreal(twipValue) / kTwipsPerPixel; }

QPointF pixels(QPoint twipPoint) { return {pixels(twipPoint.x()), pixels(twipPoint.y())}; }

// An odd pen width centred on a whole pixel would smear over two pixels;
// moving it half a pixel lays it exactly on the pixel the twips name.
QPointF onPixel(QPoint twipPoint, const Ink& ink) {
    // The width is rounded first. Width 1 shifts a point of 150 twips from 10 to 10.5 pixels,
    // while width 1.5 rounds to 2 and gets no shift.
    const qreal shift = (int(std::lround(ink.width)) % 2 == 1) ? 0.5 : 0.0;
    return pixels(twipPoint) + QPointF(shift, shift);
}

// The box of a shape in pixels, shrunk so that its outline stays inside.
QRectF outlineBox(const QList<QPoint>& box, const Ink& ink) {
    // The second point of a Rect, Ellipse or Arc is its width and height, not its far corner.
    const QRectF whole(pixels(box[0]), QSizeF(pixels(box[1].x()), pixels(box[1].y())));
    const qreal half = ink.width / 2;
    // Shrinking by half the pen width keeps the whole stroke inside the box; a 2 pixel pen moves
    // each edge 1 pixel inwards.
    return whole.adjusted(half, half, -half, -half);
}

QRectF wholeBox(const QList<QPoint>& box) {
    return {pixels(box[0]), QSizeF(pixels(box[1].x()), pixels(box[1].y()))};
}

QPen penOf(const Ink& ink) {
    // A zero or negative width gives no outline at all.
    if (ink.width <= 0) return Qt::NoPen;
    QPen pen(ink.colour, ink.width, ink.dash, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

// Fills an area first with its background, then with its hatching.
template <typename Draw>
void fillArea(QPainter& painter, const Ink& ink, Draw draw) {
    painter.setPen(Qt::NoPen);
    if (ink.fill.isValid()) {
        painter.setBrush(ink.fill);
        // An invalid fill colour means no background is painted.
        draw();
    }
    if (ink.hatch != Qt::NoBrush) {
        painter.setBrush(QBrush(ink.hatchColour, ink.hatch));
        draw();
    }
    painter.setBrush(Qt::NoBrush);
    // The painter is left with no brush and the shape's pen, so the caller's next draw strokes the
    // outline only.
    painter.setPen(penOf(ink));
}

// A solid arrow head with its tip at `tip`; returns where the shaft ends.
QPointF drawHead(QPainter& painter, QPointF from, QPointF tip, const Ink& ink) {
    const QLineF shaft(tip, from);
    if (shaft.length() <= 0) return tip;
    // The head grows with the pen. Width 1 gives a head 7.5 pixels long and 3.5 pixels from its
    // axis to each corner.
    const qreal length = 6 + 1.5 * ink.width;
    const qreal halfWidth = 2.5 + ink.width;
    const QPointF along = (from - tip) / shaft.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip + along * length;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.colour);
    painter.drawPolygon(QPolygonF{tip, base + across * halfWidth, base - across * halfWidth});
    painter.restore();
    // The caller ends the shaft at the head's base, so a wide flat-capped line does not show past
    // the tip.
    return base;
}

}  // namespace

SketchItem::SketchItem(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

void SketchItem::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    emit visibleChanged(visible_);
}

SketchItem* SketchCanvas::Added::named(const QString& objectName) const {
    // The handle keeps an index and fetches the primitive again each time, which stays valid when
    // the list grows.
    Primitive& primitive = canvas_->primitives_[index_];
    // A second call renames the existing item and returns it, rather than making a new one.
    if (primitive.item) {
        primitive.item->setObjectName(objectName);
        return primitive.item;
    }
    // The canvas is the item's parent, so it owns the item.
    primitive.item = new SketchItem(objectName, canvas_);
    connect(primitive.item, &SketchItem::visibleChanged, canvas_, qOverload<>(&QWidget::update));
    return primitive.item;
}

SketchCanvas::SketchCanvas(QWidget* parent) : QWidget(parent) {}

SketchCanvas::Added SketchCanvas::add(Primitive primitive) {
    primitives_.push_back(std::move(primitive));
    update();
    return Added(this, primitives_.size() - 1);
}

SketchCanvas::Added SketchCanvas::line(int x1, int y1, int x2, int y2, const Ink& ink) {
    return add({.kind = Kind::Line, .points = {{x1, y1}, {x2, y2}}, .ink = ink});
}

SketchCanvas::Added SketchCanvas::arrow(int x1, int y1, int x2, int y2, const Ink& ink, Heads heads) {
    const Kind kind = heads == Heads::AtEnd ? Kind::Arrow : Kind::DoubleArrow;
    return add({.kind = kind, .points = {{x1, y1}, {x2, y2}}, .ink = ink});
}

SketchCanvas::Added SketchCanvas::polyline(const QList<QPoint>& points, const Ink& ink) {
    return add({.kind = Kind::Polyline, .points = points, .ink = ink});
}

SketchCanvas::Added SketchCanvas::polygon(const QList<QPoint>& points, const Ink& ink) {
    return add({.kind = Kind::Polygon, .points = points, .ink = ink});
}

SketchCanvas::Added SketchCanvas::rect(int x, int y, int w, int h, const Ink& ink) {
    return add({.kind = Kind::Rect, .points = {{x, y}, {w, h}}, .ink = ink});
}

SketchCanvas::Added SketchCanvas::ellipse(int x, int y, int w, int h, const Ink& ink) {
    return add({.kind = Kind::Ellipse, .points = {{x, y}, {w, h}}, .ink = ink});
}

SketchCanvas::Added SketchCanvas::arc(int x, int y, int w, int h, int startDegrees, int spanDegrees,
                                      const Ink& ink) {
    return add({.kind = Kind::Arc,
                .points = {{x, y}, {w, h}},
                .ink = ink,
                .startDegrees = startDegrees,
                .spanDegrees = spanDegrees});
}

SketchCanvas::Added SketchCanvas::text(int x, int y, const QString& text, const QFont& font, const Ink& ink) {
    return add({.kind = Kind::Text, .points = {{x, y}}, .ink = ink, .text = text, .font = font});
}

void SketchCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Primitive& p : primitives_) {
        // A primitive without an item is always drawn.
        if (p.item && !p.item->isVisible()) continue;
        const Ink& ink = p.ink;
        painter.setPen(penOf(ink));
        painter.setBrush(Qt::NoBrush);
        switch (p.kind) {
        case Kind::Line:
            painter.drawLine(onPixel(p.points[0], ink), onPixel(p.points[1], ink));
            break;
        case Kind::Arrow:
        case Kind::DoubleArrow: {
            QPointF start = onPixel(p.points[0], ink);
            QPointF end = onPixel(p.points[1], ink);
            // The end point is kept here because end is replaced by the head's base. The second
            // head then aims along the full shaft.
            const QPointF tipAtEnd = end;
            end = drawHead(painter, start, tipAtEnd, ink);
            if (p.kind == Kind::DoubleArrow) start = drawHead(painter, tipAtEnd, start, ink);
            painter.drawLine(start, end);
            break;
        }
        case Kind::Polyline:
        case Kind::Polygon: {
            QPolygonF polygon;
            for (const QPoint& point : p.points) polygon << onPixel(point, ink);
            if (p.kind == Kind::Polyline) {
                painter.drawPolyline(polygon);
            } else {
                fillArea(painter, ink, [&] { painter.drawPolygon(polygon); });
                // The outline goes over the fill unshrunk, unlike the Rect and Ellipse boxes.
                painter.drawPolygon(polygon);
            }
            break;
        }
        case Kind::Rect:
            fillArea(painter, ink, [&] { painter.drawRect(wholeBox(p.points)); });
            // The fill covers the whole box, while the outline uses the shrunken box.
            if (ink.width > 0) painter.drawRect(outlineBox(p.points, ink));
            break;
        case Kind::Ellipse:
            fillArea(painter, ink, [&] { painter.drawEllipse(wholeBox(p.points)); });
            if (ink.width > 0) painter.drawEllipse(outlineBox(p.points, ink));
            break;
        case Kind::Arc:
            // The angles are whole degrees, turned into Qt's sixteenths of a degree and counted
            // counterclockwise from three o'clock.
            painter.drawArc(outlineBox(p.points, ink), p.startDegrees * 16, p.spanDegrees * 16);
            break;
        case Kind::Text:
            // Attributes the mark leaves unset come from the canvas's font.
            painter.setFont(p.font.resolve(font()));
            painter.setPen(ink.colour);
            // The text box reaches from the mark's point to the widget's size. Because of
            // TextDontClip, longer text is not cut off.
            painter.drawText(QRectF(pixels(p.points[0]), QSizeF(width(), height())),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, p.text);
            break;
        }
    }
}
