/*
 * Paints the small elevation of each footing type for the menu, one widget per kind. MenuSketch
 * picks a drawing area inside its border and hands it to Sketch, which maps coordinates from 0 to
 * 1 across and down that area onto pixels. The free functions isolated, strap and combined then
 * call Sketch's parts in order. Each later shape paints over the earlier ones, so the order of
 * calls in those functions decides what stays visible.
 */
#include "ui/sketches/menu_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kInk(40, 40, 40);
const QColor kConcrete(205, 205, 205);
const QColor kColumn(170, 170, 170);
const QColor kLoad(192, 0, 0);
const QColor kSoil(140, 100, 60);

// Sketch coordinates run from 0 to 1 across and down the drawing area.
class Sketch {
public:
    Sketch(QPainter& painter, QRectF area) : p_(painter), area_(area) {}

    QPointF at(double x, double y) const { return {area_.left() + x * area_.width(), area_.top() + y * area_.height()}; }
    QRectF box(double x1, double y1, double x2, double y2) const { return QRectF(at(x1, y1), at(x2, y2)); }

    void ground(double y, double x1, double x2) {
        p_.setPen(QPen(kSoil, 1.5));
        p_.drawLine(at(x1, y), at(x2, y));
        p_.setPen(QPen(kSoil, 1));
        const double step = 8.0;
        // Short strokes every 8 pixels, each rising 5 pixels to the right from the ground line;
        // the 2 and 4 pixel insets keep the last stroke from running past x2.
        for (double x = at(x1, y).x() + 2; x < at(x2, y).x() - 4; x += step) {
            p_.drawLine(QPointF(x, at(0, y).y()), QPointF(x + 5, at(0, y).y() - 5));
        }
    }

    void column(double x1, double y1, double x2, double y2) { solid(box(x1, y1, x2, y2), kColumn); }
    void reinforcedConcrete(double x1, double y1, double x2, double y2) { solid(box(x1, y1, x2, y2), kConcrete); }

    void plainConcrete(double x1, double y1, double x2, double y2) {
        const QRectF r = box(x1, y1, x2, y2);
        // The diagonal pattern brush leaves gaps between its lines, so the box is first painted
        // white to hide whatever was drawn beneath it.
        p_.fillRect(r, Qt::white);
        p_.fillRect(r, QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
        p_.setPen(QPen(kInk, 1.2));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }

    // A load arrow pointing down onto (x, y2), marked at its tail.
    void load(double x, double y1, double y2, const QString& mark) {
        // The head lands on y2 and the mark sits in a 20 by 16 pixel box just right of the tail.
        const QPointF tail = at(x, y1);
        const QPointF head = at(x, y2);
        arrow(tail, head, kLoad);
        p_.setPen(kLoad);
        QFont font = p_.font();
        font.setBold(true);
        font.setPixelSize(13);
        p_.setFont(font);
        p_.drawText(QRectF(tail.x() + 4, tail.y() - 2, 20, 16), Qt::AlignLeft | Qt::AlignTop, mark);
    }

    // A clockwise moment arc around (x, y) marked "m".
    void moment(double x, double y, double radius) {
        const QPointF centre = at(x, y);
        // The radius is a fraction of the area's width alone, so the circle stays round even when
        // the area is not square.
        const double r = radius * area_.width();
        const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        p_.setPen(QPen(kLoad, 1.5));
        p_.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock, so a
        // negative span runs clockwise from 160 degrees to 20 degrees.
        p_.drawArc(circle, 160 * 16, -140 * 16);  // over the top, left to right
        const double end = (160.0 - 140.0) * M_PI / 180.0;
        // The sine is subtracted because screen y grows downwards while the arc's angles grow
        // upwards.
        const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
        // A fixed offset up and to the left of the tip turns the head down and to the right, along
        // the clockwise turn at the arc's end.
        arrowHead(tip + QPointF(-3, -5), tip, kLoad);
        p_.setPen(kLoad);
        QFont font = p_.font();
        font.setBold(true);
        font.setItalic(true);
        font.setPixelSize(13);
        p_.setFont(font);
        p_.drawText(QRectF(tip.x() + 3, tip.y() - 6, 20, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("m"));
    }

    // Soil reaction under the footing between x1 and x2: arrows up from
    // depths d1 (left) to d2 (right) below y, with the stress outline.
    void soilStress(double x1, double x2, double y, double d1, double d2) {
        const QPointF a = at(x1, y), b = at(x2, y), c = at(x2, y + d2), d = at(x1, y + d1);
        QPainterPath outline;
        outline.moveTo(a);
        outline.lineTo(b);
        outline.lineTo(c);
        outline.lineTo(d);
        outline.closeSubpath();
        // The outline's top edge, at y, is filled but not stroked; only the bottom and the two
        // ends get a line.
        p_.fillPath(outline, QColor(255, 232, 200));
        p_.setPen(QPen(kInk, 1));
        p_.drawLine(c, d);
        p_.drawLine(a, d);
        p_.drawLine(b, c);
        const int arrows = 6;
        for (int i = 0; i < arrows; ++i) {
            // Each arrow stands at the middle of one of six equal slices. With six arrows the
            // first is at t = 0.5 / 6, about 0.083, and the last at 5.5 / 6. Its length follows
            // the same straight line between d1 and d2.
            const double t = (i + 0.5) / arrows;
            const double x = x1 + t * (x2 - x1);
            const double depth = d1 + t * (d2 - d1);
            // The arrows stop 0.01 below y, so their heads do not touch the footing drawn above.
            arrow(at(x, y + depth), at(x, y + 0.01), QColor(90, 90, 90), 4);
        }
    }

private:
    void solid(const QRectF& r, const QColor& fill) {
        p_.setPen(QPen(kInk, 1.2));
        p_.setBrush(fill);
        p_.drawRect(r);
    }

    void arrow(QPointF tail, QPointF head, const QColor& colour, double headSize = 7) {
        p_.setPen(QPen(colour, 1.6));
        p_.drawLine(tail, head);
        // A unit vector pointing from the head back towards the tail; the head's base lies
        // headSize pixels along it.
        const QPointF direction = (tail - head) / std::hypot(tail.x() - head.x(), tail.y() - head.y());
        arrowHead(head + direction * headSize, head, colour, headSize);
    }

    void arrowHead(QPointF from, QPointF tip, const QColor& colour, double size = 7) {
        QPointF d = from - tip;
        const double length = std::hypot(d.x(), d.y());
        // A zero length has no direction, so no head is drawn.
        if (length == 0) return;
        d = d / length * size;
        // The head's half width is 0.45 of its length, at right angles to the shaft.
        const QPointF normal(-d.y() * 0.45, d.x() * 0.45);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + d + normal);
        head.lineTo(tip + d - normal);
        head.closeSubpath();
        p_.fillPath(head, colour);
    }

    QPainter& p_;
    QRectF area_;
};

// The plain concrete is drawn before the reinforced footing, which overlaps its top edge. The soil
// stress starts at 0.79, just below the plain concrete's bottom at 0.78.
void isolated(Sketch& s, double columnCentre, bool withMoment, double stressLeft, double stressRight) {
    s.ground(0.40, 0.04, 0.96);
    s.column(columnCentre - 0.06, 0.22, columnCentre + 0.06, 0.60);
    s.plainConcrete(0.12, 0.72, 0.88, 0.78);
    s.reinforcedConcrete(0.18, 0.60, 0.82, 0.72);
    s.load(columnCentre, 0.03, 0.21, QStringLiteral("P"));
    if (withMoment) s.moment(columnCentre, 0.24, 0.14);
    s.soilStress(0.12, 0.88, 0.79, stressLeft, stressRight);
}

void strap(Sketch& s) {
    s.ground(0.32, 0.02, 0.98);
    // The exterior column stands at the edge of its footing, the interior one centred.
    s.column(0.06, 0.20, 0.12, 0.64);
    s.column(0.70, 0.20, 0.76, 0.64);
    s.reinforcedConcrete(0.12, 0.44, 0.70, 0.64);  // the strap beam
    s.plainConcrete(0.03, 0.84, 0.33, 0.92);
    s.plainConcrete(0.56, 0.84, 0.90, 0.92);
    s.reinforcedConcrete(0.06, 0.64, 0.30, 0.84);
    s.reinforcedConcrete(0.59, 0.64, 0.87, 0.84);
    s.load(0.09, 0.0, 0.19, QStringLiteral("P"));
    s.load(0.73, 0.0, 0.19, QStringLiteral("P"));
}

void combined(Sketch& s) {
    s.ground(0.32, 0.02, 0.76);
    s.column(0.22, 0.20, 0.28, 0.64);
    s.column(0.50, 0.20, 0.56, 0.64);
    s.plainConcrete(0.06, 0.84, 0.74, 0.92);
    s.reinforcedConcrete(0.09, 0.64, 0.71, 0.84);
    s.load(0.25, 0.0, 0.19, QStringLiteral("P"));
    s.load(0.53, 0.0, 0.19, QStringLiteral("P"));
}

}  // namespace

MenuSketch::MenuSketch(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Mouse events go to whatever lies beneath the sketch.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // The three isolated kinds are the top row. Strap and Combined are the bottom row, which keeps
    // 20 percent of the widget's height free at the bottom.
    const bool topRow = kind_ != Kind::Strap && kind_ != Kind::Combined;
    // The bottom row keeps its lowest strip for the caption.
    const QRectF area = topRow ? QRectF(rect()).adjusted(6, 6, -6, -6)
                               : QRectF(rect()).adjusted(8, 6, -8, -static_cast<double>(height()) * 0.2);
    Sketch sketch(painter, area);
    switch (kind_) {
        // The centred column carries a load alone, with equal stress depths of 0.08 at both ends.
        case Kind::AxialIsolated: isolated(sketch, 0.50, false, 0.08, 0.08); break;
        // The column is moved off centre to 0.40 and carries a moment, but the stress stays
        // uniform.
        case Kind::UniformStressIsolated: isolated(sketch, 0.40, true, 0.08, 0.08); break;
        // The column stays centred with a moment, and the stress deepens linearly from 0.03 at the
        // left to 0.14 at the right.
        case Kind::NonUniformStressIsolated: isolated(sketch, 0.50, true, 0.03, 0.14); break;
        case Kind::Strap: strap(sketch); break;
        case Kind::Combined: combined(sketch); break;
    }
}
