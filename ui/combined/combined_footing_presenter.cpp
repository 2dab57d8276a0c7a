/*
 * Writes a combined-footing run into Form90: showResult turns the result into texts once, lets the
 * result table fill the labels it knows, then writes the bar boxes, the sketch's repeated
 * dimensions and the verdict colours, shows the sketch dimensions and chooses the drawing's
 * layout. resetOutputs and restoreCaptions put the captions back and clear the numbers; only
 * resetOutputs also hides the dimensions. A bar pick rewrites only the two bar texts of one box.
 * The presenter keeps copies of the two structs of pointers and writes into widgets the screen
 * built.
 */
#include "ui/combined/combined_footing_presenter.h"

#include <QLabel>

#include "ui/screen/bar_box.h"

namespace {

const QColor kVerdictSafe(255, 128, 255);  // &H00FF80FF&, pink
const QColor kVerdictUnsafe(255, 0, 0);    // &H000000FF&, red

void write(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

// The bar boxes show the program's text without taking it for a pick.
void write(BarBox* box, const std::string& text) { box->setShownText(QString::fromStdString(text)); }

}  // namespace

void paint_verdict(QLabel& label, footing::CombinedVerdictColour colour) {
    // Unchanged returns before the palette is touched, so the label keeps whatever colour an
    // earlier run painted.
    if (colour == footing::CombinedVerdictColour::Unchanged) return;
    QPalette palette = label.palette();
    // Safe picks kVerdictSafe; any other value that gets here picks kVerdictUnsafe.
    palette.setColor(QPalette::Window, colour == footing::CombinedVerdictColour::Safe ? kVerdictSafe : kVerdictUnsafe);
    label.setPalette(palette);
    // A QLabel paints its Window colour only with auto-fill on; without it the new palette would
    // not show.
    label.setAutoFillBackground(true);
}

CombinedFootingPresenter::CombinedFootingPresenter(QWidget* screen, const CombinedFootingOutputs& outputs,
                                                   const CombinedFootingSketch& sketch)
    : out_(outputs), sketch_(sketch), results_(screen, footing::combined_footing_results()) {}

void CombinedFootingPresenter::showResult(const footing::CombinedFootingResult& result) const {
    // The texts are built once and shared by the table, the bar boxes, the sketch and the
    // verdicts.
    const footing::CombinedFootingTexts t = footing::combined_footing_texts(result);
    results_.show(t);
    write(out_.topBar, t.top_bar);
    write(out_.bottomBar, t.bottom_bar);
    write(out_.beam1Bar, t.beam1_bar);
    write(out_.beam2Bar, t.beam2_bar);
    // The sketch repeats the plan, d/2 at column 2 and the beam widths beside its dimension lines.
    write(sketch_.pcLength, t.pc_length);
    write(sketch_.rcLength, t.rc_length);
    write(sketch_.pcWidth, t.pc_width);
    write(sketch_.rcWidth, t.rc_width);
    write(sketch_.halfDepth2, t.half_depth);
    write(sketch_.beam1Width, t.beam1_width);
    write(sketch_.beam2Width, t.beam2_width);

    paint_verdict(*out_.shearCheck, t.shear.colour);
    paint_verdict(*out_.punchCheck, t.punch.colour);
    paint_verdict(*out_.bearingCheck, t.bearing.colour);
    showDimensions(true);
    // flush_with_column1 picks the Edge layout; otherwise the drawing shows the Overhang layout.
    show_sketch_layout(sketch_, result.sizes.flush_with_column1 ? SketchLayout::Edge : SketchLayout::Overhang);
}

void CombinedFootingPresenter::resetOutputs() const {
    restoreCaptions();
    showDimensions(false);
}

void CombinedFootingPresenter::showBarPick(const footing::CombinedFootingResult& result, footing::CombinedBarBox box,
                                           int position) const {
    const std::optional<footing::CombinedBarTexts> texts = footing::combined_bar_texts(result, box, position);
    // With no texts for this pick nothing is written, and the box's previous bar texts stay.
    if (!texts) return;
    // Each case writes the frame's bars label and the matching bar mark on the sketch.
    switch (box) {
        case footing::CombinedBarBox::Top:
            write(out_.topBars, texts->bars);
            write(sketch_.topBars, texts->bars_mark);
            break;
        case footing::CombinedBarBox::Bottom:
            write(out_.bottomBars, texts->bars);
            write(sketch_.bottomBars, texts->bars_mark);
            break;
        case footing::CombinedBarBox::Beam1:
            write(out_.beam1Bars, texts->bars);
            write(sketch_.beam1Bars, texts->bars_mark);
            break;
        case footing::CombinedBarBox::Beam2:
            write(out_.beam2Bars, texts->bars);
            write(sketch_.beam2Bars, texts->bars_mark);
            break;
    }
}

void CombinedFootingPresenter::restoreCaptions() const {
    // The steel and bar labels and the three checks get captions back; the verdict colours and the
    // bar boxes' texts are not touched here.
    write(out_.topSteel, footing::kCombinedSteelCaption);
    write(out_.topBars, footing::kCombinedBarsCaption);
    write(out_.bottomSteel, footing::kCombinedSteelCaption);
    write(out_.bottomBars, footing::kCombinedBarsCaption);
    write(out_.shearCheck, footing::kCombinedShearCaption);
    write(out_.punchCheck, footing::kCombinedPunchCaption);
    write(out_.bearingCheck, footing::kCombinedBearingCaption);
    // Every numeric output, in the frames and on the sketch, is cleared, halfDepth1 included
    // although showResult writes only halfDepth2.
    for (QLabel* label : {out_.pcLength, out_.pcWidth, out_.rcLength, out_.rcWidth, out_.rcThickness,
                          out_.pcThickness, sketch_.halfDepth1, sketch_.halfDepth2, out_.beam2Width, out_.beam1Width,
                          out_.beam2Bars, out_.beam2Steel, out_.beam1Steel, out_.beam1Bars, sketch_.beam2Bars,
                          sketch_.bottomBars, sketch_.beam1Bars, sketch_.transverseBars, sketch_.topBars,
                          sketch_.overhang2, sketch_.overhang1})
        label->clear();
}

void CombinedFootingPresenter::showDimensions(bool shown) const {
    // Only these six sketch dimensions hide; the load and spacing labels stay visible.
    for (QLabel* label : {sketch_.rcLength, sketch_.pcLength, sketch_.rcWidth, sketch_.pcWidth, sketch_.beam1Width,
                          sketch_.beam2Width})
        label->setVisible(shown);
}
