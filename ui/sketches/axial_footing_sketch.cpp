/*
 * Builds the axial footing sketch: the elevation and the plan are drawn onto one canvas, then
 * labels are placed on the screen and collected in the returned sketch. Both views share their
 * horizontal positions so they line up: the PC spans 640 to 3640, the RC 940 to 3340, and the
 * column 1840 to 2440.
 */
#include "ui/sketches/axial_footing_sketch.h"

#include <QLabel>

#include "ui/isolated/isolated_sketch_frame.h"
#include "ui/sketches/sketch_canvas.h"

namespace {

using namespace isolated_sketch;

void draw_elevation(SketchCanvas& c) {
    const Ink dimension{kDimension, 1};
    caption(c, 80, QStringLiteral("sec. elevation"));
    ground(c, 1780, 2440);

    // Column carrying the load down to the footing.
    c.rect(1840, 700, 600, 1250, Ink{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray});
    // The load arrow runs down the column's centre line, 1840 + 600 / 2 = 2140, and stops 10 units
    // above the column's top at 700.
    c.arrow(2140, 330, 2140, 690, Ink{Qt::red, 2});

    // RC footing on the PC blinding, founded at F.L.
    c.rect(940, 1950, 2400, 400, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC, Qt::BDiagPattern, Qt::darkGray});
    c.rect(640, 2350, 3000, 240, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC, Qt::Dense5Pattern, Qt::gray});
    c.line(200, 2590, 4080, 2590, Ink{Qt::black, 1, Qt::DashLine});

    // Thicknesses at the right, the PC length underneath.
    c.arrow(3440, 1950, 3440, 2350, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(3740, 2350, 3740, 2590, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(640, 2620, 640, 2860, dimension);
    c.line(3640, 2620, 3640, 2860, dimension);
    c.arrow(640, 2800, 3640, 2800, dimension, SketchCanvas::Heads::AtBothEnds);
}

void draw_plan(SketchCanvas& c) {
    const Ink dimension{kDimension, 1};
    caption(c, 3080, QStringLiteral("plan"));

    c.rect(640, 3300, 3000, 1800, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC});
    c.rect(940, 3600, 2400, 1200, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC});
    // The dash-dot centre lines cross at (2140, 4200), the middle of the RC outline, and each
    // reaches 150 units beyond that outline at both ends.
    c.line(2140, 3450, 2140, 4950, Ink{Qt::darkGray, 1, Qt::DashDotLine});
    c.line(790, 4200, 3490, 4200, Ink{Qt::darkGray, 1, Qt::DashDotLine});

    const Ink column{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray};
    c.rect(1840, 4050, 600, 300, column).named(QStringLiteral("Shape1"));
    // The circle of diameter 480 has the same centre, (2140, 4200), as the 600 by 300 rectangle
    // and starts hidden, so only the rectangle shows at first.
    c.ellipse(1900, 3960, 480, 480, column).named(QStringLiteral("Shape28"))->hide();

    // Projections of the RC footing beyond the column faces.
    c.arrow(940, 4560, 1840, 4560, dimension, SketchCanvas::Heads::AtBothEnds);
    c.arrow(2440, 4560, 3340, 4560, dimension, SketchCanvas::Heads::AtBothEnds);

    // RC length underneath, RC width at the right, PC width at the left.
    c.line(940, 4830, 940, 5380, dimension);
    c.line(3340, 4830, 3340, 5380, dimension);
    c.arrow(940, 5320, 3340, 5320, dimension, SketchCanvas::Heads::AtBothEnds);
    plan_widths(c, 3600, 4800, 3300, 5100);
}

}  // namespace

AxialFootingSketch build_axial_footing_sketch(QWidget* screen) {
    SketchCanvas* canvas = make_canvas(screen);
    draw_elevation(*canvas);
    draw_plan(*canvas);
    level_labels(screen, 200, 2620);

    AxialFootingSketch sketch;
    sketch.canvas = canvas;
    IsolatedSketchLabels& labels = sketch.labels;
    labels.load = label(screen, QStringLiteral("Label31"), QStringLiteral("Pw = 100 ton"), 2240, 300, 2000);
    labels.load->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    side_labels(screen, labels, 2830, 5350, 4070);
    labels.projectionLeft = label(screen, QStringLiteral("Label42"), QString(), 990, 4300, 800);
    labels.projectionRight = label(screen, QStringLiteral("Label50"), QString(), 2490, 4300, 800);
    labels.columnAlongL = label(screen, QStringLiteral("Label30"), QStringLiteral("t"), 1840, 3770, 600);
    labels.columnAlongB = label(screen, QStringLiteral("Label29"), QStringLiteral("b"), 2460, 4070, 300);
    return sketch;
}
