#include "ui/sketches/moment_footing_sketch.h"

#include <QLabel>
#include <QPoint>
#include <cmath>

#include "ui/screen/form_controls.h"
#include "ui/isolated/isolated_sketch_frame.h"
#include "ui/sketches/sketch_canvas.h"

namespace {

using namespace isolated_sketch;

// The footings in both views span these x; the column stands at columnLeft.
constexpr int kPcLeft = 640, kPcRight = 3640;
constexpr int kRcLeft = 940, kRcRight = 3340;
constexpr int kColumnWidth = 600;

// The moment symbol: a circle round the top of the column.
constexpr int kMomentCentreY = 400;
constexpr int kMomentRadius = 230;

// A point of the moment circle, `degrees` clockwise from three o'clock.
QPoint on_moment_circle(int centreX, double degrees) {
    const double radians = degrees * 3.14159265358979 / 180;
    return {centreX + int(std::lround(kMomentRadius * std::cos(radians))),
            kMomentCentreY + int(std::lround(kMomentRadius * std::sin(radians)))};
}

const QColor kStress(255, 160, 160);

// Off the centre for the uniform stress: the footing centre lies on the
// resultant, on the side of the longer projection (drawn at the right).
int column_left(MomentFootingKind kind) { return kind == MomentFootingKind::UniformStress ? 1540 : 1840; }

// A blank white label that hides part of the moment circle, leaving an arc.
void blank_label(QWidget* screen, const QString& name, int x, int y, int width, int height) {
    QLabel* label = make_label(screen, name, QString(), kCanvasLeft + x, kCanvasTop + y, width, height);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->raise();
}

void draw_elevation(SketchCanvas& c, MomentFootingKind kind) {
    const Ink dimension{kDimension, 1};
    const int left = column_left(kind);
    const int centre = left + kColumnWidth / 2;
    caption(c, 80, QStringLiteral("sec. elevation"));
    ground(c, left - 60, left + kColumnWidth + 60);

    // Column with its load and, round its top, the moment turning clockwise
    // towards the side of the longer projection.
    c.rect(left, 760, kColumnWidth, 1190, Ink{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray});
    c.arrow(centre, 120, centre, 750, Ink{Qt::red, 2});
    c.ellipse(centre - kMomentRadius, kMomentCentreY - kMomentRadius, 2 * kMomentRadius, 2 * kMomentRadius,
              Ink{Qt::blue, 1.5})
        .named(QStringLiteral("Shape28"));
    const QPoint tail = on_moment_circle(centre, 25);
    const QPoint head = on_moment_circle(centre, 40);
    c.arrow(tail.x(), tail.y(), head.x(), head.y(), Ink{Qt::blue, 1.5});

    // RC footing with its bottom bars on the PC blinding, founded at F.L.
    c.rect(kRcLeft, 1950, kRcRight - kRcLeft, 400, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC});
    for (int x = kRcLeft + 120; x < kRcRight - 60; x += 150) c.ellipse(x - 25, 2245, 50, 50, Ink{Qt::black, 1, Qt::SolidLine, Qt::black});
    c.rect(kPcLeft, 2350, kPcRight - kPcLeft, 240, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC, Qt::Dense5Pattern, Qt::gray});
    c.line(200, 2590, 4080, 2590, Ink{Qt::black, 1, Qt::DashLine});

    // Thicknesses at the right.
    c.arrow(3440, 1950, 3440, 2350, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(3740, 2350, 3740, 2590, dimension, SketchCanvas::Heads::AtBothEnds);

    // Soil stress under the blinding.
    if (kind == MomentFootingKind::UniformStress) {
        c.rect(kPcLeft, 2620, kPcRight - kPcLeft, 260, Ink{Qt::red, 1, Qt::SolidLine, kStress, Qt::VerPattern, Qt::red})
            .named(QStringLiteral("Shape30"));
    } else {
        // Deeper at the right, under the edge the moment presses down.
        const Ink stress{Qt::red, 1};
        c.line(kPcLeft, 2620, kPcRight, 2620, stress);
        c.line(kPcLeft, 2620, kPcLeft, 2740, stress);
        c.line(kPcRight, 2620, kPcRight, 2960, stress);
        c.line(kPcLeft, 2740, kPcRight, 2960, stress);
        for (int x = kPcLeft + 150; x < kPcRight; x += 150)
            c.line(x, 2620, x, 2740 + (x - kPcLeft) * 220 / (kPcRight - kPcLeft), stress);
    }
}

void draw_plan(SketchCanvas& c, MomentFootingKind kind) {
    const Ink dimension{kDimension, 1};
    const int left = column_left(kind);
    const int right = left + kColumnWidth;
    const int centre = left + kColumnWidth / 2;
    caption(c, 3250, QStringLiteral("plan"));

    c.rect(kPcLeft, 3560, kPcRight - kPcLeft, 1500, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC});
    c.rect(kRcLeft, 3860, kRcRight - kRcLeft, 900, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC});

    // Axes of the column.
    const Ink axis{Qt::red, 1, Qt::DashDotLine};
    c.line(centre, 3620, centre, 5000, axis);
    c.line(700, 4310, 3580, 4310, axis);

    const Ink column{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray};
    c.rect(left, 4160, kColumnWidth, 300, column).named(QStringLiteral("Shape1"));
    c.ellipse(centre - 240, 4070, 480, 480, column).named(QStringLiteral("Shape29"))->hide();

    // PC length above, the PC projection at the top left.
    c.line(kPcLeft, 3380, kPcLeft, 3540, dimension);
    c.line(kPcRight, 3380, kPcRight, 3540, dimension);
    c.arrow(kPcLeft, 3480, kPcRight, 3480, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(kPcLeft, 3800, kRcLeft, 3800, dimension, SketchCanvas::Heads::AtBothEnds);

    // Projections of the RC footing beyond the column faces.
    c.arrow(kRcLeft, 4700, left, 4700, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(right, 4700, kRcRight, 4700, dimension, SketchCanvas::Heads::AtBothEnds);

    // RC length underneath, RC width at the right, PC width at the left.
    c.line(kRcLeft, 4780, kRcLeft, 5420, dimension);
    c.line(kRcRight, 4780, kRcRight, 5420, dimension);
    c.arrow(kRcLeft, 5360, kRcRight, 5360, dimension, SketchCanvas::Heads::AtBothEnds);
    plan_widths(c, 3860, 4760, 3560, 5060);
}

}  // namespace

MomentFootingSketch build_moment_footing_sketch(QWidget* screen, MomentFootingKind kind) {
    SketchCanvas* canvas = make_canvas(screen);
    draw_elevation(*canvas, kind);
    draw_plan(*canvas, kind);

    const int left = column_left(kind);
    const int centre = left + kColumnWidth / 2;

    // The lower left quarter of the moment circle and the end beyond its
    // arrow head stay hidden, so the circle reads as a turning arrow.
    // Both stop above the head of the load arrow.
    blank_label(screen, QStringLiteral("Label52"), centre - kMomentRadius - 30, kMomentCentreY + 10,
                kMomentRadius + 15, kMomentRadius + 20);
    blank_label(screen, QStringLiteral("Label53"), centre + 15, on_moment_circle(centre, 40).y() + 12,
                kMomentRadius + 30, kMomentCentreY + kMomentRadius + 30 - on_moment_circle(centre, 40).y() - 12);

    level_labels(screen, 100, 2330);
    if (kind == MomentFootingKind::UniformStress)
        label(screen, QStringLiteral("Label55"), QStringLiteral("uniform stress"), 1140, 2920, 2000);
    else
        label(screen, QStringLiteral("Label57"), QStringLiteral("non uniform stress"), 1140, 2920, 2000);

    MomentFootingSketch sketch;
    sketch.canvas = canvas;
    IsolatedSketchLabels& labels = sketch.labels;
    labels.load = label(screen, QStringLiteral("Label31"), QStringLiteral("Pw = 100 ton"), centre + 220, 20, 1800);
    labels.load->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sketch.moment = label(screen, QStringLiteral("Label54"), QStringLiteral("Mw = 10 ton.m"),
                          centre - kMomentRadius - 1560, kMomentCentreY - 100, 1500);
    sketch.moment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    side_labels(screen, labels, 3220, 5385, 4180);
    label(screen, QStringLiteral("Label49"), QStringLiteral("X"), kPcLeft, 3560, kRcLeft - kPcLeft);
    labels.projectionLeft = label(screen, QStringLiteral("Label51"), QStringLiteral(" "), kRcLeft, 4450, left - kRcLeft);
    labels.projectionRight = label(screen, QStringLiteral("Label50"), QStringLiteral(" "), left + kColumnWidth, 4450,
                                   kRcRight - left - kColumnWidth);
    labels.columnAlongL = label(screen, QStringLiteral("Label30"), QStringLiteral("t"), left, 3900, kColumnWidth);
    labels.columnAlongB = label(screen, QStringLiteral("Label29"), QStringLiteral("b"), left + kColumnWidth + 20, 4030, 300);
    return sketch;
}
