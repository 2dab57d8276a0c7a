#include "ui/sketches/combined_footing_sketch.h"

#include <QLabel>

#include "ui/screen/form_controls.h"
#include "ui/sketches/sketch_canvas.h"
#include "ui/screen/twips.h"

namespace {

// The drawing covers the right part of the screen. Everything below is given
// in screen twips, as the layout of the screen is; Sheet shifts it onto the
// canvas.
constexpr int kLeft = 6000;
constexpr int kWidth = 6900;
constexpr int kHeight = 7620;  // down to the common buttons

// Column axes and faces along the footing.
constexpr int kAxis1 = 6840;
constexpr int kAxis2 = 11160;
constexpr int kColumn1Outer = 6600;
constexpr int kColumn1Inner = 7095;
constexpr int kColumn2Inner = 10920;
constexpr int kColumn2Outer = 11415;
// Ends of the RC and PC in the overhang layout.
constexpr int kRcLeft = 6360;
constexpr int kRcRight = 11880;
constexpr int kPcLeft = 6120;
constexpr int kPcRight = 12120;
// d/2 from the inner faces, and the beams under the columns in the section.
constexpr int kHalfDepth1 = 7400;
constexpr int kHalfDepth2 = 10620;
constexpr int kBeam2Right = 11715;

const QColor kDarkBlue(0, 0, 128);
const QColor kBrown(128, 64, 0);
const QColor kConcreteRC(255, 224, 192);
const QColor kConcretePC(200, 200, 200);
const QColor kColumn(170, 170, 170);

const Ink kOutline{Qt::black, 2};
const Ink kThin{Qt::black, 1};
const Ink kDimension{kDarkBlue, 1};
const Ink kBar{Qt::blue, 2};
const Ink kColumnFill{Qt::black, 0, Qt::SolidLine, kColumn, Qt::BDiagPattern, Qt::black};

class Sheet {
public:
    explicit Sheet(SketchCanvas& canvas) : c_(canvas) {}

    SketchCanvas::Added line(int x1, int y1, int x2, int y2, const Ink& ink = kOutline) {
        return c_.line(x1 - kLeft, y1, x2 - kLeft, y2, ink);
    }
    void arrow(int x1, int y1, int x2, int y2, const Ink& ink, SketchCanvas::Heads heads = SketchCanvas::Heads::AtEnd) {
        c_.arrow(x1 - kLeft, y1, x2 - kLeft, y2, ink, heads);
    }
    void rect(int x, int y, int w, int h, const Ink& ink) { c_.rect(x - kLeft, y, w, h, ink); }
    void ellipse(int x, int y, int w, int h, const Ink& ink) { c_.ellipse(x - kLeft, y, w, h, ink); }
    void polyline(std::initializer_list<QPoint> points, const Ink& ink) {
        QList<QPoint> shifted;
        for (QPoint p : points) shifted << QPoint(p.x() - kLeft, p.y());
        c_.polyline(shifted, ink);
    }

    // A horizontal dimension with slanted ticks at both ends.
    void horizontalDimension(int x1, int x2, int y) {
        line(x1, y, x2, y, kDimension);
        for (int x : {x1, x2}) line(x - 45, y + 45, x + 45, y - 45, kDimension);
    }
    // A vertical dimension with slanted ticks at both ends.
    void verticalDimension(int x, int y1, int y2) {
        line(x, y1, x, y2, kDimension);
        for (int y : {y1, y2}) line(x - 45, y + 45, x + 45, y - 45, kDimension);
    }
    // The bar-diameter mark: a small circle crossed by a stroke.
    void diameterMark(int x, int y) {
        const Ink red{Qt::red, 1};
        ellipse(x, y, 105, 105, red);
        line(x - 15, y + 120, x + 120, y - 15, red);
    }

private:
    SketchCanvas& c_;
};

void draw_elevation(Sheet& s) {
    s.arrow(kAxis1, 240, kAxis1, 585, Ink{Qt::red, 2});
    s.arrow(kAxis2, 240, kAxis2, 585, Ink{Qt::red, 2});

    // Column stubs; column 1's outer face belongs to the layout lines.
    s.rect(kColumn1Outer, 600, kColumn1Inner - kColumn1Outer, 720, kColumnFill);
    s.line(kColumn1Outer, 600, kColumn1Inner, 600);
    s.line(kColumn1Inner, 600, kColumn1Inner, 1320);
    s.rect(kColumn2Inner, 600, kColumn2Outer - kColumn2Inner, 720, kColumnFill);
    s.polyline({{kColumn2Inner, 1320}, {kColumn2Inner, 600}, {kColumn2Outer, 600}, {kColumn2Outer, 1320}}, kOutline);

    // RC footing on the PC layer.
    s.rect(kRcLeft, 1320, kRcRight - kRcLeft, 360, Ink{Qt::black, 0, Qt::SolidLine, kConcreteRC});
    s.line(kColumn1Inner, 1320, kColumn2Inner, 1320);
    s.line(kColumn2Outer, 1320, kRcRight, 1320);
    s.rect(kPcLeft, 1680, 12135 - kPcLeft, 255, Ink{Qt::black, 1, Qt::SolidLine, kConcretePC, Qt::Dense5Pattern, Qt::darkGray});

    // "ex": from the end of the PC to column 1's outer face.
    s.line(kPcLeft, 1020, kPcLeft, 1680, kDimension);
    s.arrow(kPcLeft, 1110, kColumn1Outer, 1110, kDimension, SketchCanvas::Heads::AtBothEnds);

    // Column spacing under the footing.
    s.horizontalDimension(kAxis1, kAxis2, 2160);

    // RC thickness and PC layer at the right.
    s.line(kRcRight, 1320, 12420, 1320, kThin);
    s.line(12135, 1680, 12420, 1680, kThin);
    s.line(12135, 1920, 12420, 1920, kThin);
    s.verticalDimension(12360, 1320, 1680);
    s.verticalDimension(12360, 1680, 1920);
}

void draw_plan(Sheet& s) {
    s.rect(kPcLeft, 2520, kPcRight - kPcLeft, 1680, Ink{Qt::black, 0, Qt::SolidLine, kConcretePC});
    s.line(kPcLeft, 2520, kPcRight, 2520);
    s.line(kPcLeft, 4200, kPcRight, 4200);
    s.rect(kRcLeft, 2760, kRcRight - kRcLeft, 1200, Ink{Qt::black, 0, Qt::SolidLine, kConcreteRC});
    s.line(kRcLeft, 2760, kRcRight, 2760);
    s.line(kRcLeft, 3960, kRcRight, 3960);
    const Ink column{Qt::black, 2, Qt::SolidLine, kColumn, Qt::BDiagPattern, Qt::black};
    s.rect(kColumn1Outer, 3240, 495, 255, column);
    s.rect(kColumn2Inner, 3240, 495, 255, column);

    // L and L1 below: their ends at the RC and PC ends, and at 6600 and 11880
    // in the edge layout (layout lines).
    s.line(kRcLeft, 4380, kRcRight, 4380, kDimension);
    s.line(kRcLeft, 4320, kRcLeft, 4440, kDimension);
    s.line(kPcLeft, 4620, kPcRight, 4620, kDimension);
    s.line(kPcLeft, 4560, kPcLeft, 4680, kDimension);
    s.line(kPcRight, 4560, kPcRight, 4680, kDimension);

    // B and B1 at the right.
    s.line(kRcRight, 2760, 12360, 2760, kThin);
    s.line(kRcRight, 3960, 12360, 3960, kThin);
    s.verticalDimension(12300, 2760, 3960);
    s.line(kPcRight, 2520, 12720, 2520, kThin);
    s.line(kPcRight, 4200, 12720, 4200, kThin);
    s.verticalDimension(12660, 2520, 4200);
}

void draw_section(Sheet& s) {
    // The footing cut along its length, with the column stubs above.
    s.rect(kRcLeft, 5640, kRcRight - kRcLeft, 960, Ink{Qt::black, 0, Qt::SolidLine, kConcreteRC});
    s.line(kRcLeft, 5640, kRcRight, 5640);
    s.line(kRcLeft, 6600, kRcRight, 6600);
    s.line(kRcLeft, 5640, kRcLeft, 6600);
    for (int left : {kColumn1Outer, kColumn2Inner}) {
        s.rect(left, 5040, 495, 600, Ink{Qt::black, 0, Qt::SolidLine, Qt::white});
        s.line(left + 495, 5040, left + 495, 5640);
        // A break line: the column goes on up.
        s.polyline({{left - 60, 5040}, {left + 200, 5040}, {left + 250, 4980}, {left + 300, 5100}, {left + 350, 5040},
                    {left + 555, 5040}},
                   kThin);
    }
    s.line(kColumn2Inner, 5040, kColumn2Inner, 5640);

    // L-shaped starter bars from each column into the footing.
    const Ink starter{Qt::black, 2};
    for (int left : {kColumn1Outer, kColumn2Inner}) {
        s.polyline({{left + 80, 5100}, {left + 80, 6480}, {left - 160, 6480}}, starter);
        s.polyline({{left + 415, 5100}, {left + 415, 6480}, {left + 655, 6480}}, starter);
    }

    // Top and bottom longitudinal bars with their bent ends.
    s.polyline({{6440, 6060}, {6440, 5730}, {11800, 5730}, {11800, 6060}}, kBar);
    s.polyline({{6440, 6180}, {6440, 6510}, {11800, 6510}, {11800, 6180}}, kBar);

    // Transverse bars in section: brown in the beams under the columns.
    for (int x = 6480; x <= 11760; x += 150) {
        const bool inBeam = x <= kHalfDepth1 || (x >= kHalfDepth2 && x <= kBeam2Right);
        const Ink dot{inBeam ? kBrown : Qt::black, 0, Qt::SolidLine, inBeam ? kBrown : Qt::black};
        s.ellipse(x - 25, 5765, 50, 50, dot);
        s.ellipse(x - 25, 6425, 50, 50, dot);
    }

    // d/2 from the inner faces of the columns.
    const Ink red{Qt::red, 1, Qt::DashLine};
    s.line(kHalfDepth1, 5400, kHalfDepth1, 6720, red);
    s.line(kHalfDepth2, 5400, kHalfDepth2, 6720, red);
    s.horizontalDimension(kColumn1Inner, kHalfDepth1, 5520);
    s.horizontalDimension(kHalfDepth2, kColumn2Inner, 5520);
    // Overhangs beyond the outer faces.
    s.horizontalDimension(kRcLeft, kColumn1Outer, 5520);
    s.horizontalDimension(kColumn2Outer, kRcRight, 5520);

    // Widths of the beams under the footing.
    s.line(kRcLeft, 6660, kRcLeft, 7260, kThin);
    s.line(kBeam2Right, 6660, kBeam2Right, 7260, kThin);
    s.horizontalDimension(kRcLeft, kHalfDepth1, 7200);
    s.horizontalDimension(kHalfDepth2, kBeam2Right, 7200);

    // Pointers from the bar labels to their bars.
    s.line(7800, 5265, 7950, 5770, kThin);          // Label37: a black dot at the top
    s.line(9600, 5265, 9700, 5730, Ink{Qt::blue, 1});  // Label56: top bars
    s.line(7300, 6840, 7100, 6475, Ink{kBrown, 1});  // Label31: beam 1
    s.line(9300, 6840, 9200, 6510, Ink{Qt::blue, 1});  // Label63: bottom bars
    s.line(11000, 6840, 11150, 6475, Ink{kBrown, 1});  // Label29: beam 2

    // Each bar text leaves blanks after its count for the diameter mark.
    for (QPoint label : {QPoint(7680, 5010), QPoint(9480, 5010), QPoint(7200, 6840), QPoint(9240, 6840),
                         QPoint(10920, 6840)})
        s.diameterMark(label.x() + 300, label.y() + 75);
}

// The column axes run from the loads down through the plan.
void draw_column_axes(Sheet& s) {
    const Ink axis{kDarkBlue, 1, Qt::DashLine};
    s.line(kAxis1, 420, kAxis1, 4320, axis);
    s.line(kAxis2, 420, kAxis2, 4320, axis);
}

// The lines that end the footing. Those named are switched by the layout;
// they lie over the white covers of the edge layout.
void draw_layout_lines(Sheet& s) {
    // Edge layout: the footing ends at column 1's outer face.
    s.line(kColumn1Outer, 600, kColumn1Outer, 1920).named(QStringLiteral("Line8"));
    s.line(kRcRight, 2520, kRcRight, 4200).named(QStringLiteral("Line32"));
    s.line(kColumn1Outer, 2520, kColumn1Outer, 4200).named(QStringLiteral("Line15"));
    s.line(kColumn1Outer, 5640, kColumn1Outer, 6600).named(QStringLiteral("Line109"));
    s.line(kColumn1Outer, 4560, kColumn1Outer, 4680, kDimension).named(QStringLiteral("Line60"));
    s.line(kRcRight, 4560, kRcRight, 4680, kDimension).named(QStringLiteral("Line111"));
    s.line(kColumn1Outer, 4320, kColumn1Outer, 4440, kDimension).named(QStringLiteral("Line90"));

    // Overhang layout: the RC and PC project beyond column 1.
    s.line(kColumn1Outer, 600, kColumn1Outer, 1320).named(QStringLiteral("Line2"));
    s.line(kRcLeft, 1320, kColumn1Outer, 1320).named(QStringLiteral("Line7"));
    s.line(kRcLeft, 1320, kRcLeft, 1680).named(QStringLiteral("Line10"));
    s.line(kPcRight, 2520, kPcRight, 4200).named(QStringLiteral("Line31"));
    s.line(kRcLeft, 2760, kRcLeft, 3960).named(QStringLiteral("Line77"));
    s.line(kPcLeft, 2520, kPcLeft, 4200).named(QStringLiteral("Line74"));

    // In both layouts: the RC's right end and column 1's outer face above the section.
    s.line(kRcRight, 1320, kRcRight, 1680);
    s.line(kRcRight, 2760, kRcRight, 3960);
    s.line(kRcRight, 5640, kRcRight, 6600);
    s.line(kRcRight, 4320, kRcRight, 4440, kDimension);
    s.line(kColumn1Outer, 5040, kColumn1Outer, 5640);
}

SketchCanvas* make_canvas(QWidget* screen, const QString& name) {
    auto* canvas = new SketchCanvas(screen);
    canvas->setObjectName(name);
    canvas->setGeometry(twipsRect(kLeft, 0, kWidth, kHeight));
    canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    return canvas;
}

QLabel* cover(QWidget* screen, const char* name, int left, int top, int width, int height) {
    QLabel* label = make_label(screen, QString::fromLatin1(name), QString(), left, top, width, height);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->hide();
    return label;
}

enum class Style { Plain, Bold, OnLine };

// A label of the drawing, placed on the screen over the canvases. Values
// that stand on a dimension line get a white ground that breaks the line.
QLabel* sketch_label(QWidget* screen, const char* name, const QString& caption, int left, int top, int width,
                     Style style = Style::Plain, Qt::Alignment alignment = Qt::AlignCenter) {
    QLabel* label = make_label(screen, QString::fromLatin1(name), caption, left, top, width, 255);
    style_sketch_label(*label);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (style == Style::Bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    if (style == Style::OnLine) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    return label;
}

void colour_text(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

}  // namespace

CombinedFootingSketch build_combined_footing_sketch(QWidget* screen) {
    CombinedFootingSketch sketch{};
    sketch.drawing = make_canvas(screen, QStringLiteral("Sketch"));
    Sheet drawing(*sketch.drawing);
    draw_elevation(drawing);
    draw_plan(drawing);
    draw_section(drawing);
    draw_column_axes(drawing);

    // "ex" lies under the left cover with its dimension: a footing flush
    // with column 1 has no such dimension to show.
    sketch_label(screen, "Label57", QStringLiteral("ex"), 6285, 840, 300);

    sketch.coverRight = cover(screen, "Label34", 11880, 1560, 615, 5775);
    sketch.coverLeft = cover(screen, "Label35", 6000, 840, 615, 6735);

    sketch.layoutLines = make_canvas(screen, QStringLiteral("SketchLayoutLines"));
    Sheet layoutLines(*sketch.layoutLines);
    draw_layout_lines(layoutLines);

    // Elevation.
    const Qt::Alignment left = Qt::AlignLeft;
    sketch.load1 = sketch_label(screen, "Label87", QStringLiteral("P1= 80 ton"), 6960, 120, 1500, Style::Bold, left);
    sketch.load2 = sketch_label(screen, "Label88", QStringLiteral("P2= 160 ton"), 11280, 120, 1500, Style::Bold, left);
    QLabel* columns = sketch_label(screen, "Label75",
                                   QStringLiteral("C1                                                            C2"),
                                   6720, 840, 4800, Style::Bold, left);
    QFont columnFont = columns->font();
    columnFont.setPointSizeF(9.75);
    columns->setFont(columnFont);
    sketch.spacing = sketch_label(screen, "Label54", QStringLiteral("4 m"), 8760, 2040, 480, Style::OnLine);
    sketch.rcThickness = sketch_label(screen, "Label99", QStringLiteral("65"), 12480, 1440, 420, Style::Plain, left);
    sketch.pcThickness = sketch_label(screen, "Label90", QStringLiteral("40"), 12480, 1680, 420, Style::Plain, left);

    // Plan.
    sketch_label(screen, "Label95", QStringLiteral("t1                                                                               t2"),
                 6885, 3000, 4600, Style::Bold, left);
    sketch_label(screen, "Label96", QStringLiteral("b1                                                                                 b2"),
                 7160, 3240, 4600, Style::Bold, left);
    sketch.rcWidth = sketch_label(screen, "Label92", QString(), 12120, 3000, 360, Style::OnLine);
    sketch.pcWidth = sketch_label(screen, "Label93", QString(), 12420, 3360, 480, Style::OnLine);
    sketch.rcLength = sketch_label(screen, "Label60", QString(), 8880, 4260, 480, Style::OnLine);
    sketch.pcLength = sketch_label(screen, "Label61", QString(), 8925, 4500, 480, Style::OnLine);

    // Section.
    sketch.transverseBars = sketch_label(screen, "Label37", QString(), 7680, 5010, 1500, Style::Plain, left);
    sketch.topBars = sketch_label(screen, "Label56", QString(), 9480, 5010, 1500, Style::Plain, left);
    colour_text(*sketch.topBars, Qt::blue);
    sketch.overhang1 = sketch_label(screen, "Label67", QString(), 6240, 5220, 480);
    sketch.halfDepth1 = sketch_label(screen, "Label30", QString(), 7080, 5220, 360);
    sketch.halfDepth2 = sketch_label(screen, "Label32", QString(), 10440, 5220, 480);
    sketch.overhang2 = sketch_label(screen, "Label68", QString(), 11460, 5250, 420);
    sketch.beam1Bars = sketch_label(screen, "Label31", QString(), 7200, 6840, 1800, Style::Plain, left);
    colour_text(*sketch.beam1Bars, kBrown);
    sketch.bottomBars = sketch_label(screen, "Label63", QString(), 9240, 6840, 1500, Style::Plain, left);
    colour_text(*sketch.bottomBars, Qt::blue);
    sketch.beam2Bars = sketch_label(screen, "Label29", QString(), 10920, 6840, 1800, Style::Plain, left);
    colour_text(*sketch.beam2Bars, kBrown);
    sketch.beam1Width = sketch_label(screen, "Label59", QString(), 6930, 7080, 540, Style::OnLine);
    sketch.beam2Width = sketch_label(screen, "Label62", QString(), 10890, 7080, 540, Style::OnLine);
    // The plan and beam dimensions show only beside a completed design.
    for (QLabel* dimension : {sketch.rcWidth, sketch.pcWidth, sketch.rcLength, sketch.pcLength, sketch.beam1Width,
                              sketch.beam2Width})
        dimension->hide();
    QLabel* beams = sketch_label(
        screen, "Label36", QStringLiteral("BEAM -- 1                                                                  BEAM -- 2"),
        6585, 7320, 5400, Style::Bold, left);
    colour_text(*beams, kDarkBlue);

    show_sketch_layout(sketch, SketchLayout::Overhang);
    return sketch;
}

void show_sketch_layout(const CombinedFootingSketch& sketch, SketchLayout layout) {
    const bool edge = layout == SketchLayout::Edge;
    for (const char* name : {"Line8", "Line32", "Line15", "Line109", "Line60", "Line111", "Line90"})
        sketch.layoutLines->findChild<SketchItem*>(QString::fromLatin1(name))->setVisible(edge);
    for (const char* name : {"Line2", "Line7", "Line10", "Line31", "Line77", "Line74"})
        sketch.layoutLines->findChild<SketchItem*>(QString::fromLatin1(name))->setVisible(!edge);
    sketch.coverRight->setVisible(edge);
    sketch.coverLeft->setVisible(edge);
}
