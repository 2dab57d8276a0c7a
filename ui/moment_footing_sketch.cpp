#include "ui/moment_footing_sketch.h"

#include <QLabel>
#include <QPoint>
#include <cmath>

#include "ui/form_controls.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"

namespace {

// The canvas covers the right part of the window; the drawing below is in
// twips relative to its top-left corner.
constexpr int kLeft = 6160;
constexpr int kTop = 120;
constexpr int kWidth = 4280;
constexpr int kHeight = 5640;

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

const QColor kConcreteRC(255, 192, 128);  // light orange
const QColor kConcretePC(210, 210, 210);
const QColor kColumn(170, 170, 170);
const QColor kDimension(0, 0, 160);
const QColor kStress(255, 160, 160);

// Off the centre for the uniform stress: the footing centre lies on the
// resultant, on the side of the longer projection (drawn at the right).
int column_left(MomentFootingKind kind) { return kind == MomentFootingKind::UniformStress ? 1540 : 1840; }

// Label over the canvas, placed in canvas twips.
QLabel* sketch_label(QWidget* screen, const QString& name, const QString& caption, int x, int y, int width) {
    return make_sketch_label(screen, name, caption, kLeft + x, kTop + y, width);
}

// A blank white label that hides part of the moment circle, leaving an arc.
void blank_label(QWidget* screen, const QString& name, int x, int y, int width, int height) {
    QLabel* label = make_label(screen, name, QString(), kLeft + x, kTop + y, width, height);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->raise();
}

void draw_elevation(SketchCanvas& c, MomentFootingKind kind) {
    const Ink outline{Qt::black, 1.5};
    const Ink dimension{kDimension, 1};
    const int left = column_left(kind);
    const int centre = left + kColumnWidth / 2;
    QFont caption;
    caption.setBold(true);
    c.text(120, 80, QStringLiteral("sec. elevation"), caption);

    // Ground line with soil hatching on both sides of the column.
    c.line(200, 1050, 4080, 1050, outline);
    for (int x = 260; x < 4080; x += 160)
        if (x < left - 60 || x > left + kColumnWidth + 60) c.line(x, 1050, x - 90, 1140, Ink{Qt::darkGray, 1});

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
    QFont caption;
    caption.setBold(true);
    c.text(120, 3250, QStringLiteral("plan"), caption);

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
    c.line(3370, 3860, 3880, 3860, dimension);
    c.line(3370, 4760, 3880, 4760, dimension);
    c.arrow(3800, 3860, 3800, 4760, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(300, 3560, 610, 3560, dimension);
    c.line(300, 5060, 610, 5060, dimension);
    c.arrow(400, 3560, 400, 5060, dimension, SketchCanvas::Heads::AtBothEnds);
}

}  // namespace

MomentFootingSketch build_moment_footing_sketch(QWidget* screen, MomentFootingKind kind) {
    auto* canvas = new SketchCanvas(screen);
    canvas->setObjectName(QStringLiteral("Sketch"));
    canvas->setGeometry(twipsRect(kLeft, kTop, kWidth, kHeight));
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

    QLabel* gs = sketch_label(screen, QStringLiteral("Label41"), QStringLiteral("G.S"), 200, 790, 500);
    QLabel* fl = sketch_label(screen, QStringLiteral("Label40"), QStringLiteral("F.L"), 100, 2330, 500);
    gs->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (kind == MomentFootingKind::UniformStress)
        sketch_label(screen, QStringLiteral("Label55"), QStringLiteral("uniform stress"), 1140, 2920, 2000);
    else
        sketch_label(screen, QStringLiteral("Label57"), QStringLiteral("non uniform stress"), 1140, 2920, 2000);

    MomentFootingSketch sketch;
    sketch.canvas = canvas;
    IsolatedSketchLabels& labels = sketch.labels;
    labels.load = sketch_label(screen, QStringLiteral("Label31"), QStringLiteral("Pw = 100 ton"), centre + 220, 20, 1800);
    labels.load->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sketch.moment = sketch_label(screen, QStringLiteral("Label54"), QStringLiteral("Mw = 10 ton.m"),
                                 centre - kMomentRadius - 1560, kMomentCentreY - 100, 1500);
    sketch.moment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels.pcThickness = sketch_label(screen, QStringLiteral("Label23"), QStringLiteral("t1"), 3770, 2340, 510);
    labels.rcThickness = sketch_label(screen, QStringLiteral("Label24"), QStringLiteral("t"), 3470, 2020, 560);
    labels.pcLength = sketch_label(screen, QStringLiteral("Label28"), QStringLiteral("L1"), 1690, 3220, 900);
    labels.rcLength = sketch_label(screen, QStringLiteral("Label27"), QStringLiteral("L"), 1690, 5385, 900);
    labels.pcWidth = sketch_label(screen, QStringLiteral("Label25"), QStringLiteral("B1"), 0, 4180, 390);
    labels.rcWidth = sketch_label(screen, QStringLiteral("Label26"), QStringLiteral("B"), 3830, 4180, 450);
    sketch_label(screen, QStringLiteral("Label49"), QStringLiteral("X"), kPcLeft, 3560, kRcLeft - kPcLeft);
    labels.projectionLeft = sketch_label(screen, QStringLiteral("Label51"), QStringLiteral(" "), kRcLeft, 4450, left - kRcLeft);
    labels.projectionRight = sketch_label(screen, QStringLiteral("Label50"), QStringLiteral(" "), left + kColumnWidth, 4450,
                                          kRcRight - left - kColumnWidth);
    labels.columnAlongL = sketch_label(screen, QStringLiteral("Label30"), QStringLiteral("t"), left, 3900, kColumnWidth);
    labels.columnAlongB = sketch_label(screen, QStringLiteral("Label29"), QStringLiteral("b"), left + kColumnWidth + 20, 4030, 300);
    return sketch;
}
