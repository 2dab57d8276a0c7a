/*
 * Paints a Drawing into a page rectangle with QPainter, at a print scale chosen here rather than
 * the drawing's nominal one. mapping_for takes the smallest standard scale at which the frame fits
 * the page width and the page height less a band for the scale bar, at the device's dots per inch.
 * Its Mapping turns model metres into device units, with y flipped. paint_drawing then draws
 * hatches, polylines, circles, bars, dimensions and texts in that order, so later ones cover
 * earlier ones, and ends with a scale bar under the frame. fitted_scale reports the same scale
 * choice.
 */
#include "drawing_qt/paint_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace footing {

namespace {

// Paper kept under the drawing for the scale bar and the stated scale (mm).
constexpr double kScaleBarBand = 14;

QColor layer_colour(Layer layer) { return QColor(static_cast<QRgb>(layer_rgb(layer))); }

// Below 1:10 this allows 1, 2 and 5; above that it allows only steps of 10 and up per decade. For
// example, 3.2 gives 5, 37 gives 50 and 120 gives 200. Past the list, the ratio is only rounded
// up.
int standard_scale_at_least(double n) {
    static constexpr int kSteps[] = {1, 2, 5, 10, 20, 25, 50, 75};
    for (int decade = 1; decade <= 100000; decade *= 10)
        for (int step : kSteps)
            if (step * decade >= n && (decade == 1 || step >= 10)) return step * decade;
    return static_cast<int>(std::ceil(n));
}

struct Mapping {
    double k = 0;             // device units per model metre
    double unit_mm = 0;       // paper mm per device unit
    double ox = 0, oy = 0;    // device position of the frame's top-left corner
    Box frame;
    // Model y points up and device y points down, so y is measured down from the frame's top edge.
    QPointF operator()(Point p) const { return {ox + (p.x - frame.x0) * k, oy + (frame.y1 - p.y) * k}; }
    double paper(double mm) const { return mm / unit_mm; }
};

QPen pen_for(const Mapping& m, Layer layer, LineStyle style = LineStyle::Solid) {
    // Widths are given in paper mm. Qt measures dash lengths in pen widths, so dividing by w gives
    // 3 mm dashes with 1.5 mm gaps on paper.
    QPen pen(layer_colour(layer), m.paper(layer_pen_mm(layer)));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (style == LineStyle::Dashed) {
        const double w = layer_pen_mm(layer);
        pen.setDashPattern({3.0 / w, 1.5 / w});
    }
    return pen;
}

void draw_text(QPainter& p, const Mapping& m, const Text& t) {
    QFont font("DejaVu Sans");
    // Text height is in model metres, so text scales with the drawing; the size is kept at least 1
    // pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.height * m.k))));
    p.setFont(font);
    p.setPen(QPen(layer_colour(t.layer)));
    const QString text = QString::fromStdString(t.text);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text);
    const double x = t.align == HAlign::Left ? 0 : t.align == HAlign::Centre ? -w / 2 : -w;
    // This puts the text's vertical middle, between ascent and descent, on the anchor.
    const double baseline = (metrics.ascent() - metrics.descent()) / 2;
    p.save();
    p.translate(m(t.at));
    // Device y points down, so -90 makes the text read upwards.
    if (t.angle == 90) p.rotate(-90);
    p.drawText(QPointF(x, baseline), text);
    p.restore();
}

void draw_polyline(QPainter& p, const Mapping& m, const std::vector<Point>& points, bool closed) {
    QPolygonF poly;
    for (const Point& q : points) poly << m(q);
    if (closed)
        p.drawPolygon(poly);
    else
        p.drawPolyline(poly);
}

void draw_scale_bar(QPainter& p, const Mapping& m, int scale, QPointF at) {
    // A bar of a round length near 40 mm of paper, in five parts.
    const double metres_for_40mm = 40.0 * scale / 1000;
    double length = 1;
    for (double candidate : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
        if (candidate <= metres_for_40mm) length = candidate;
    const double unit = m.k * length / 5, h = m.paper(1.5);
    p.setPen(QPen(Qt::black, m.paper(0.18)));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 == 0 ? QBrush(Qt::black) : QBrush(Qt::white));
        p.drawRect(QRectF(at.x() + i * unit, at.y(), unit, h));
    }
    p.setBrush(Qt::NoBrush);
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(m.paper(2.5)))));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double baseline = at.y() + h + m.paper(1) + metrics.ascent();
    p.drawText(QPointF(at.x() - metrics.horizontalAdvance("0") / 2, baseline), "0");
    const QString end = QString::number(length) + " m";
    // Only the number is centred on the bar's end, so " m" trails to its right.
    p.drawText(QPointF(at.x() + 5 * unit - metrics.horizontalAdvance(QString::number(length)) / 2, baseline), end);
    p.drawText(QPointF(at.x() + 5 * unit + m.paper(12), at.y() + h), "scale 1:" + QString::number(scale));
}

Mapping mapping_for(const Drawing& d, QRectF page, double dpi, int* scale_out) {
    Mapping m;
    m.unit_mm = 25.4 / dpi;
    m.frame = d.frame;
    const double avail_w = page.width() * m.unit_mm, avail_h = page.height() * m.unit_mm - kScaleBarBand;
    // This is the scale ratio each direction needs; 1e-9 keeps zero or negative room from dividing
    // by zero. For example, an 8 m frame in 180 mm needs 44.4, which the next call rounds up to
    // 1:50.
    const double needed = std::max({d.frame.width() * 1000 / std::max(avail_w, 1e-9),
                                    d.frame.height() * 1000 / std::max(avail_h, 1e-9), 1e-9});
    const int scale = standard_scale_at_least(needed);
    // At 1:scale, one metre is 1000/scale paper mm, and dividing by unit_mm turns that into device
    // units.
    m.k = 1000.0 / scale / m.unit_mm;
    // The frame is centred across the page and held to its top, leaving room below for the scale
    // bar.
    m.ox = page.left() + (page.width() - d.frame.width() * m.k) / 2;
    m.oy = page.top();
    if (scale_out) *scale_out = scale;
    return m;
}

}  // namespace

int fitted_scale(const Drawing& drawing, QRectF page, double dots_per_inch) {
    if (drawing.empty()) return 0;
    int scale = 0;
    mapping_for(drawing, page, dots_per_inch, &scale);
    return scale;
}

void paint_drawing(QPainter& p, const Drawing& d, QRectF page) {
    // The comparisons also turn away a NaN size; 96 dpi is used when the painter has no device.
    if (d.empty() || !(page.width() > 0) || !(page.height() > 0)) return;
    const double dpi = p.device() ? p.device()->logicalDpiX() : 96;
    int scale = 0;
    const Mapping m = mapping_for(d, page, dpi, &scale);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);

    for (const Hatch& h : d.hatches) {
        if (h.pattern == HatchPattern::Solid) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x60, 0x60, 0x60));
            // The box's (x0, y1) corner maps to the device top-left because of the y flip.
            const QRectF r(m({h.box.x0, h.box.y1}), m({h.box.x1, h.box.y0}));
            if (h.radius > 0)
                p.drawEllipse(r);
            else
                p.drawRect(r);
            p.setBrush(Qt::NoBrush);
            continue;
        }
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), m.paper(0.13)));
        for (const Segment& s : hatch_lines(h)) p.drawLine(m(s.a), m(s.b));
    }
    for (const Polyline& pl : d.polylines) {
        p.setPen(pen_for(m, pl.layer, pl.style));
        draw_polyline(p, m, pl.points, pl.closed);
    }
    for (const Circle& c : d.circles) {
        p.setPen(pen_for(m, c.layer));
        p.setBrush(c.filled ? QBrush(layer_colour(c.layer)) : QBrush(Qt::NoBrush));
        p.drawEllipse(m(c.centre), c.radius * m.k, c.radius * m.k);
        p.setBrush(Qt::NoBrush);
    }
    for (const BarLine& bar : d.bars) {
        p.setPen(pen_for(m, Layer::Reinforcement));
        if (bar.points.size() >= 2) draw_polyline(p, m, bar.points, false);
        p.setBrush(layer_colour(Layer::Reinforcement));
        p.setPen(Qt::NoPen);
        // Cut bars are filled dots with no outline; the leader that follows uses a thin fixed pen.
        for (const Circle& c : bar.dots) p.drawEllipse(m(c.centre), c.radius * m.k, c.radius * m.k);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(layer_colour(Layer::Reinforcement), m.paper(0.18)));
        if (bar.leader.size() >= 2) draw_polyline(p, m, bar.leader, false);
        if (!bar.mark.text.empty()) draw_text(p, m, bar.mark);
    }
    for (const Dimension& dim : d.dimensions) {
        p.setPen(pen_for(m, Layer::Dimensions));
        for (const Segment& s : dimension_lines(d, dim)) p.drawLine(m(s.a), m(s.b));
        draw_text(p, m, dim.text);
    }
    for (const Text& t : d.texts) draw_text(p, m, t);

    const double bottom = m.oy + d.frame.height() * m.k;
    // The scale bar starts 4 mm of paper below and right of the frame's bottom-left corner, inside
    // the band kept in mapping_for.
    draw_scale_bar(p, m, scale, QPointF(m.ox + m.paper(4), bottom + m.paper(4)));
    p.restore();
}

}  // namespace footing
