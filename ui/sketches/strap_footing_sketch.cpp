/*
 * Builds the strap footing's sketch: a SketchCanvas at a fixed twips rectangle of the screen,
 * drawn once by draw_elevation and then draw_plan, with labels set over it on the screen. Each
 * label's position is given relative to the canvas and shifted by kLeft and kTop, so the drawing
 * and the labels share one frame of reference. The elevation and the plan use the same along-strap
 * constants, so columns and footings line up between the two views. The canvas paints in the order
 * primitives are added, so later rectangles cover earlier ones. The labels that copy typed texts
 * start visible; the seven result labels start empty and hidden until the presenter fills and
 * shows them.
 */
#include "ui/sketches/strap_footing_sketch.h"

#include <QLabel>

#include "ui/screen/form_controls.h"
#include "ui/sketches/sketch_canvas.h"
#include "ui/screen/twips.h"

namespace {

// The canvas covers the right half of the window above the strap frame; the
// drawing below is in twips relative to its top-left corner. The drawing is
// schematic: the same shapes whatever the input, the labels carry the sizes.
constexpr int kLeft = 6840;
constexpr int kTop = 120;
constexpr int kWidth = 6960;
constexpr int kHeight = 4580;

// Along the strap, shared by elevation and plan.
constexpr int kAxis1 = 1500;       // column 1 centre line
constexpr int kAxis2 = 5000;       // column 2 centre line
constexpr int kColumn1Left = 1300, kColumn1Right = 1700;  // outer face on the boundary
constexpr int kColumn2Left = 4750, kColumn2Right = 5250;
// Footing 1's RC starts at column 1's outer face (both at 1300), so nothing of it lies beyond the
// column on the boundary side.
constexpr int kRc1Left = 1300, kRc1Right = 2900;           // footing 1: no PC beyond it along the strap
constexpr int kRc2Left = 4450, kRc2Right = 5550;
// Footing 2's PC reaches 200 twips past its RC on each side: 4250 against 4450, and 5750 against
// 5550.
constexpr int kPc2Left = 4250, kPc2Right = 5750;

const QColor kConcreteRC(255, 192, 128);  // light orange
const QColor kConcretePC(210, 210, 210);
const QColor kColumn(170, 170, 170);
const QColor kStrap(255, 192, 192);       // &H00C0C0FF&
const QColor kDimension(0, 0, 160);

// Takes canvas-relative twips and passes screen twips, with the screen as the label's parent. For
// example, load1 at x 1580 and y 100 lands at 8420, 220 on the screen.
QLabel* sketch_label(QWidget* screen, const QString& name, const QString& caption, int x, int y, int width) {
    return make_sketch_label(screen, name, caption, kLeft + x, kTop + y, width);
}

// Draws two extension lines at `top` and `bottom`, from `fromX` to 60 twips short of `x`, then a
// two-headed vertical arrow at `x` spanning them. With x 1100 and fromX 1270, the lines run
// leftwards from 1270 to 1040.
void dimension_across(SketchCanvas& c, int x, int top, int bottom, int fromX) {
    const Ink dimension{kDimension, 1};
    c.line(fromX, top, x - 60, top, dimension);
    c.line(fromX, bottom, x - 60, bottom, dimension);
    c.arrow(x, top, x, bottom, dimension, SketchCanvas::Heads::AtBothEnds);
}

// Draws PC first, then RC over it, then the strap, then the columns, so each later layer hides the
// edges of the earlier ones.
void draw_elevation(SketchCanvas& c) {
    const Ink dimension{kDimension, 1};
    const Ink axis{Qt::darkGray, 1, Qt::DashLine};
    QFont bold;
    bold.setBold(true);
    c.text(80, 40, QStringLiteral("elevation"), bold);

    // Column axes, dashed, down to the spacing dimension.
    c.line(kAxis1, 380, kAxis1, 2060, axis);
    c.line(kAxis2, 380, kAxis2, 2060, axis);

    // Loads coming down the columns.
    c.arrow(kAxis1, 120, kAxis1, 480, Ink{Qt::red, 2});
    c.arrow(kAxis2, 120, kAxis2, 480, Ink{Qt::red, 2});

    // PC blinding, the footings on it, the strap between the columns.
    const Ink pc{Qt::black, 1.5, Qt::SolidLine, kConcretePC, Qt::Dense5Pattern, Qt::gray};
    const Ink rc{Qt::black, 1.5, Qt::SolidLine, kConcreteRC, Qt::BDiagPattern, Qt::darkGray};
    // Footing 1's PC takes the RC's own length of 1600. Footing 2's PC is 1500 long against its
    // RC's 1100. Both PC layers sit 180 deep under the RC, which spans 1200 to 1500.
    c.rect(kRc1Left, 1500, kRc1Right - kRc1Left, 180, pc);
    c.rect(kPc2Left, 1500, kPc2Right - kPc2Left, 180, pc);
    c.rect(kRc1Left, 1200, kRc1Right - kRc1Left, 300, rc);
    c.rect(kRc2Left, 1200, kRc2Right - kRc2Left, 300, rc);
    // The strap spans column 1's right face to column 2's left face (1700 to 4750, so 3050 wide).
    // It runs from y 800 down to the footings' tops at 1200.
    c.rect(kColumn1Right, 800, kColumn2Left - kColumn1Right, 400,
           Ink{Qt::black, 1.5, Qt::SolidLine, kStrap, Qt::FDiagPattern, Qt::darkGray});
    const Ink column{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray};
    // The columns are drawn last, from y 500 down to 1200, so they cover the strap's ends and
    // reach the footings' tops.
    c.rect(kColumn1Left, 500, kColumn1Right - kColumn1Left, 700, column);
    c.rect(kColumn2Left, 500, kColumn2Right - kColumn2Left, 700, column);

    QFont mark;
    mark.setBold(true);
    mark.setPointSizeF(9.75);
    c.text(kColumn1Left - 330, 560, QStringLiteral("C1"), mark);
    c.text(kColumn2Right + 80, 560, QStringLiteral("C2"), mark);

    // Strap depth between the footings.
    c.arrow(3700, 800, 3700, 1200, dimension, SketchCanvas::Heads::AtBothEnds);
    // Footing 1 and PC thicknesses at the boundary side, footing 2 at the far side.
    dimension_across(c, 1100, 1200, 1500, kRc1Left - 30);
    c.arrow(1100, 1500, 1100, 1680, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(kRc1Left - 30, 1680, 1040, 1680, dimension);
    // On the far side, one line starts at the RC's right face for the top at 1200, and one at the
    // PC's right face for 1500. Both end at 6010, past the arrow at 5950.
    c.line(kRc2Right + 30, 1200, 6010, 1200, dimension);
    c.line(kPc2Right + 30, 1500, 6010, 1500, dimension);
    c.arrow(5950, 1200, 5950, 1500, dimension, SketchCanvas::Heads::AtBothEnds);

    // Spacing of the column axes.
    c.arrow(kAxis1, 1980, kAxis2, 1980, dimension, SketchCanvas::Heads::AtBothEnds);
}

// The plan lies below y 2180. Footing 1's PC is 180 wider than its RC on each side across the
// strap (2570 to 3930 against 2750 to 3750) but equal along it. Footing 2's PC is wider by 180
// across and 200 along.
void draw_plan(SketchCanvas& c) {
    const Ink dimension{kDimension, 1};
    QFont bold;
    bold.setBold(true);
    c.text(80, 2180, QStringLiteral("plan"), bold);

    // Footing 1: PC wider only across the strap. Footing 2: PC wider all round.
    c.rect(kRc1Left, 2570, kRc1Right - kRc1Left, 1360, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC});
    c.rect(kRc1Left, 2750, kRc1Right - kRc1Left, 1000, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC});
    c.rect(kPc2Left, 2620, kPc2Right - kPc2Left, 1260, Ink{Qt::black, 1.5, Qt::SolidLine, kConcretePC});
    c.rect(kRc2Left, 2800, kRc2Right - kRc2Left, 900, Ink{Qt::black, 1.5, Qt::SolidLine, kConcreteRC});

    // The strap band from column to column, then the columns over it.
    c.rect(kColumn1Left, 3100, kColumn2Right - kColumn1Left, 300, Ink{Qt::black, 1, Qt::SolidLine, kStrap});
    const Ink column{Qt::black, 1.5, Qt::SolidLine, kColumn, Qt::Dense6Pattern, Qt::darkGray};
    c.rect(kColumn1Left, 3100, kColumn1Right - kColumn1Left, 300, column);
    c.rect(kColumn2Left, 3100, kColumn2Right - kColumn2Left, 300, column);
    c.line(kAxis1, 2480, kAxis1, 4020, Ink{Qt::darkGray, 1, Qt::DashDotLine});
    c.line(kAxis2, 2480, kAxis2, 4020, Ink{Qt::darkGray, 1, Qt::DashDotLine});

    c.text(kColumn1Left + 110, 2880, QStringLiteral("t1"));
    c.text(kColumn1Right + 40, 3140, QStringLiteral("b1"));
    c.text(kColumn2Left + 170, 2880, QStringLiteral("t2"));
    c.text(kColumn2Right + 40, 3140, QStringLiteral("b2"));

    QFont mark;
    mark.setBold(true);
    mark.setPointSizeF(12);
    c.text(1950, 3450, QStringLiteral("F1"), mark);
    c.text(4820, 3430, QStringLiteral("F2"), mark);

    // Widths across the strap: footing 1 at the boundary side, footing 2 at the far side.
    dimension_across(c, 1000, 2750, 3750, kRc1Left - 30);
    dimension_across(c, 550, 2570, 3930, kRc1Left - 30);
    c.line(kRc2Right + 30, 2800, 6010, 2800, dimension);
    c.line(kRc2Right + 30, 3700, 6010, 3700, dimension);
    c.arrow(5950, 2800, 5950, 3700, dimension, SketchCanvas::Heads::AtBothEnds);
    // The PC extension lines run to 6510, past the RC's 6010, so the PC arrow at 6450 sits outside
    // the RC arrow at 5950.
    c.line(kPc2Right + 30, 2620, 6510, 2620, dimension);
    c.line(kPc2Right + 30, 3880, 6510, 3880, dimension);
    c.arrow(6450, 2620, 6450, 3880, dimension, SketchCanvas::Heads::AtBothEnds);

    // Lengths along the strap underneath.
    c.line(kRc1Left, 3960, kRc1Left, 4060, dimension);
    c.line(kRc1Right, 3960, kRc1Right, 4060, dimension);
    c.arrow(kRc1Left, 4000, kRc1Right, 4000, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(kRc2Left, 3730, kRc2Left, 4060, dimension);
    c.line(kRc2Right, 3730, kRc2Right, 4060, dimension);
    c.arrow(kRc2Left, 4000, kRc2Right, 4000, dimension, SketchCanvas::Heads::AtBothEnds);
    c.line(kPc2Left, 3910, kPc2Left, 4360, dimension);
    c.line(kPc2Right, 3910, kPc2Right, 4360, dimension);
    c.arrow(kPc2Left, 4300, kPc2Right, 4300, dimension, SketchCanvas::Heads::AtBothEnds);
}

// Created with an empty caption and hidden. The presenter sets its text and shows it once a run's
// footings are reached.
QLabel* result_label(QWidget* screen, const QString& name, int x, int y, int width) {
    QLabel* label = sketch_label(screen, name, QString(), x, y, width);
    label->hide();
    return label;
}

}  // namespace

// The canvas and labels are created with Qt parents and returned as plain pointers in a struct
// that is copied by value. The drawing is added once here and never changes afterwards.
StrapFootingSketch build_strap_footing_sketch(QWidget* screen) {
    auto* canvas = new SketchCanvas(screen);
    canvas->setObjectName(QStringLiteral("Sketch"));
    canvas->setGeometry(twipsRect(kLeft, kTop, kWidth, kHeight));
    draw_elevation(*canvas);
    draw_plan(*canvas);

    StrapFootingSketch s{};
    s.canvas = canvas;
    // Each load label starts 80 twips right of its column's axis, beside the red load arrow. Its
    // caption is replaced once the screen links it to the typed load.
    s.load1 = sketch_label(screen, QStringLiteral("Label87"), QStringLiteral("P1= 70 ton"), kAxis1 + 80, 100, 1800);
    s.load2 = sketch_label(screen, QStringLiteral("Label88"), QStringLiteral("P2= 90 ton"), kAxis2 + 80, 100, 1800);
    s.load1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    s.load2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    s.spacing = sketch_label(screen, QStringLiteral("Label54"), QStringLiteral("6 m"), 2750, 1720, 1000);
    s.strapDepth = sketch_label(screen, QStringLiteral("Label91"), QStringLiteral("120"), 3730, 870, 600);
    s.strapDepth->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The thickness labels on the boundary side end near the arrows at x 1100 and are
    // right-aligned to meet them. Footing 2's label starts at 5990, just right of its arrow at
    // 5950, and is left-aligned.
    s.footing1Thickness = sketch_label(screen, QStringLiteral("Label99"), QStringLiteral("60"), 500, 1220, 560);
    s.pcThickness = sketch_label(screen, QStringLiteral("Label90"), QStringLiteral("30"), 500, 1470, 560);
    s.footing2Thickness = sketch_label(screen, QStringLiteral("Label100"), QStringLiteral("60"), 5990, 1220, 600);
    s.footing1Thickness->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s.pcThickness->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s.footing2Thickness->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // With the PC arrow at 550 and the RC arrow at 1000, pc1Width sits from 60 to 530 and rc1Width
    // from 570 to 990, each left of its own arrow. The far-side width labels follow the same
    // pattern right of 5950 and 6450.
    s.pc1Width = result_label(screen, QStringLiteral("Label89"), 60, 3120, 470);
    s.rc1Width = result_label(screen, QStringLiteral("Label94"), 570, 3120, 420);
    s.rc1Length = result_label(screen, QStringLiteral("Label61"), 1700, 4040, 800);
    s.rc2Length = result_label(screen, QStringLiteral("Label60"), 4600, 4030, 800);
    s.pc2Length = result_label(screen, QStringLiteral("Label55"), 4600, 4320, 800);
    s.rc2Width = result_label(screen, QStringLiteral("Label92"), 5980, 3120, 450);
    s.pc2Width = result_label(screen, QStringLiteral("Label93"), 6480, 3120, 470);
    for (QLabel* l : {s.pc1Width, s.rc1Width, s.rc2Width, s.pc2Width})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return s;
}
