/*
 * Draws the axial footing's sketch once on a SketchCanvas over the right of the screen: an
 * elevation in the upper part and a plan below it, both in twips from the canvas corner. Labels
 * are then laid over the canvas in screen twips, offset by kLeft and kTop, and returned so the
 * presenter can rewrite their texts. The two column outlines are the only named shapes, so the
 * column shape can be switched by name while the rest stays fixed line work.
 */
#include "ui/axial_footing_sketch.h"

#include <QLabel>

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

const QColor kConcreteRC(255, 192, 128);  // light orange
const QColor kConcretePC(210, 210, 210);
const QColor kColumn(170, 170, 170);
const QColor kDimension(0, 0, 160);

// Label over the canvas, placed in canvas twips.
QLabel* sketch_label(QWidget* screen, const QString& name, const QString& caption, int x, int y, int width) {
    // A canvas point becomes screen twips by adding the canvas corner: Label31 at (2240, 300)
    // lands at (8400, 420).
    return make_sketch_label(screen, name, caption, kLeft + x, kTop + y, width);
}

void draw_elevation(SketchCanvas& c) {
    const Ink outline{Qt::black, 1.5};
    const Ink dimension{kDimension, 1};
    QFont caption;
    caption.setBold(true);
    c.text(120, 80, QStringLiteral("sec. elevation"), caption);

    // Ground line with soil hatching on both sides of the column.
    c.line(200, 1050, 4080, 1050, outline);
    // Strokes start at x = 260, 420, … every 160 twips; 1860, 2020, 2180 and 2340 fall inside the
    // 1780–2440 gap around the column (1840 to 2440), so the ground is hatched only beside it.
    for (int x = 260; x < 4080; x += 160)
        if (x < 1780 || x > 2440) c.line(x, 1050, x - 90, 1140, Ink{Qt::darkGray, 1});

    // Column carrying the load down to the footing.
    c.rect(1840, 700, 600, 1250, Ink{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray});
    // The load arrow ends at 690, just above the column top at 700.
    c.arrow(2140, 330, 2140, 690, Ink{Qt::red, 2});

    // RC footing on the PC blinding, founded at F.L.
    c.rect(940, 1950, 2400, 400, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC, Qt::BDiagPattern, Qt::darkGray});
    c.rect(640, 2350, 3000, 240, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC, Qt::Dense5Pattern, Qt::gray});
    // The dashed line at 2590 is the PC underside, the founding level the F.L label marks.
    c.line(200, 2590, 4080, 2590, Ink{Qt::black, 1, Qt::DashLine});

    // Thicknesses at the right, the PC length underneath.
    c.arrow(3440, 1950, 3440, 2350, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(3740, 2350, 3740, 2590, dimension, SketchCanvas::Heads::AtBothEnds);
    // Extension lines at the PC ends, 640 and 3640, carry the L1 dimension (Label28) below the
    // elevation.
    c.line(640, 2620, 640, 2860, dimension);
    c.line(3640, 2620, 3640, 2860, dimension);
    c.arrow(640, 2800, 3640, 2800, dimension, SketchCanvas::Heads::AtBothEnds);
}

void draw_plan(SketchCanvas& c) {
    const Ink dimension{kDimension, 1};
    QFont caption;
    caption.setBold(true);
    c.text(120, 3080, QStringLiteral("plan"), caption);

    // The plan repeats the elevation's x extents: PC 640 to 3640, RC 940 to 3340.
    c.rect(640, 3300, 3000, 1800, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC});
    c.rect(940, 3600, 2400, 1200, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC});
    // Centre lines at x = 2140 and y = 4200 cross at the middle of both outlines, e.g. 940 +
    // 2400/2 = 2140 and 3600 + 1200/2 = 4200.
    c.line(2140, 3450, 2140, 4950, Ink{Qt::darkGray, 1, Qt::DashDotLine});
    c.line(790, 4200, 3490, 4200, Ink{Qt::darkGray, 1, Qt::DashDotLine});

    const Ink column{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray};
    // Both column outlines centre on (2140, 4200): the rectangle spans 1840–2440 by 4050–4350 and
    // the 480-wide circle 1900–2380 by 3960–4440; the circle starts hidden so the rectangular
    // column shows first.
    c.rect(1840, 4050, 600, 300, column).named(QStringLiteral("Shape1"));
    c.ellipse(1900, 3960, 480, 480, column).named(QStringLiteral("Shape28"))->hide();

    // Projections of the RC footing beyond the column faces.
    c.arrow(940, 4560, 1840, 4560, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(2440, 4560, 3340, 4560, dimension, SketchCanvas::Heads::AtBothEnds);

    // RC length underneath, RC width at the right, PC width at the left.
    c.line(940, 4830, 940, 5380, dimension);
    c.line(3340, 4830, 3340, 5380, dimension);
    c.arrow(940, 5320, 3340, 5320, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(3370, 3600, 3880, 3600, dimension);
    c.line(3370, 4800, 3880, 4800, dimension);
    c.arrow(3800, 3600, 3800, 4800, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(300, 3300, 610, 3300, dimension);
    c.line(300, 5100, 610, 5100, dimension);
    c.arrow(400, 3300, 400, 5100, dimension, SketchCanvas::Heads::AtBothEnds);
}

}  // namespace

AxialFootingSketch build_axial_footing_sketch(QWidget* screen) {
    // The canvas is created before every label; later siblings are painted above earlier ones, so
    // the labels stay over the drawing.
    auto* canvas = new SketchCanvas(screen);
    canvas->setObjectName(QStringLiteral("Sketch"));
    canvas->setGeometry(twipsRect(kLeft, kTop, kWidth, kHeight));
    draw_elevation(*canvas);
    draw_plan(*canvas);

    // G.S and F.L never change with a design, so they stay out of the returned labels.
    QLabel* gs = sketch_label(screen, QStringLiteral("Label41"), QStringLiteral("G.S"), 200, 790, 500);
    QLabel* fl = sketch_label(screen, QStringLiteral("Label40"), QStringLiteral("F.L"), 200, 2620, 500);
    gs->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    AxialFootingSketch sketch;
    sketch.canvas = canvas;
    IsolatedSketchLabels& labels = sketch.labels;
    // Placed just right of the load arrow at x = 2140 and level with its top.
    labels.load = sketch_label(screen, QStringLiteral("Label31"), QStringLiteral("Pw = 100 ton"), 2240, 300, 2000);
    labels.load->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels.pcThickness = sketch_label(screen, QStringLiteral("Label23"), QStringLiteral("t1"), 3770, 2340, 510);
    labels.rcThickness = sketch_label(screen, QStringLiteral("Label24"), QStringLiteral("t"), 3470, 2020, 560);
    labels.pcLength = sketch_label(screen, QStringLiteral("Label28"), QStringLiteral("L1"), 1690, 2830, 900);
    labels.rcLength = sketch_label(screen, QStringLiteral("Label27"), QStringLiteral("L"), 1690, 5350, 900);
    labels.pcWidth = sketch_label(screen, QStringLiteral("Label25"), QStringLiteral("B1"), 0, 4070, 390);
    labels.rcWidth = sketch_label(screen, QStringLiteral("Label26"), QStringLiteral("B"), 3830, 4070, 450);
    // The projection labels start empty and only get texts from a design.
    labels.projectionLeft = sketch_label(screen, QStringLiteral("Label42"), QString(), 990, 4300, 800);
    labels.projectionRight = sketch_label(screen, QStringLiteral("Label50"), QString(), 2490, 4300, 800);
    // Over the rectangle's span along L (1840 to 2440) and beside its right face for b.
    labels.columnAlongL = sketch_label(screen, QStringLiteral("Label30"), QStringLiteral("t"), 1840, 3770, 600);
    labels.columnAlongB = sketch_label(screen, QStringLiteral("Label29"), QStringLiteral("b"), 2460, 4070, 300);
    return sketch;
}
