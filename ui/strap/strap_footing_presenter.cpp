/*
 * Turns a strap footing run into Form14's outputs. showResult and showReached both go through
 * show, which formats each reached part, passes the texts to the screen's result table, copies the
 * footing plan sizes into the sketch labels and sets the reached bar boxes to the first catalogue
 * bar. resetOutputs, restoreFootingCaptions and restoreStrapCaptions put labels back to their
 * captions or empty them. The show…Bars methods write the counts of a picked bar diameter. The
 * label structs are copied in at construction, so every method works on the same widgets as the
 * screen.
 */
#include "ui/strap/strap_footing_presenter.h"
#include "display/number_texts.h"

#include <QLabel>

#include "core/bars.h"
#include "display/strap_footing_texts.h"
#include "ui/screen/bar_box.h"

using namespace footing;

namespace {

QString text_of(const std::string& text) { return QString::fromStdString(text); }

// Every run's bar choice: the first catalogue entry, " 12 mm".
QString first_bar_text() { return QString::fromStdString(BarCaption(0)); }

// Writes only the count labels. The As and shear-verdict labels are left to the result table.
void write_bars(const StrapFootingFrameLabels& frame, const StrapFootingBarTexts& bars) {
    frame.barsPerMetre->setText(text_of(bars.per_metre));
    frame.barsOverL->setText(text_of(bars.over_L));
    frame.barsOverB->setText(text_of(bars.over_B));
}

// Restores only the header-like labels. Size labels are emptied separately by emptySizes.
void restore_headers(const StrapFootingFrameLabels& frame) {
    frame.As->setText(QStringLiteral("As"));
    frame.barsPerMetre->setText(QStringLiteral("bars/m"));
    frame.barsOverL->setText(QStringLiteral("bars/L"));
    frame.barsOverB->setText(QStringLiteral("bars/B"));
    frame.shearVerdict->setText(QStringLiteral("check of shear"));
}

void write_strap_bars(const StrapBeamLabels& strap, const StrapBeamBarTexts& bars) {
    strap.topBars->setText(text_of(bars.top));
    strap.bottomBars->setText(text_of(bars.bottom));
}

}  // namespace

// The label structs are held by value; their pointers refer to widgets owned by the screen.
StrapFootingPresenter::StrapFootingPresenter(QWidget* screen, const StrapFootingFrameLabels& footing1,
                                             const StrapFootingFrameLabels& footing2, const StrapBeamLabels& strap,
                                             const StrapFootingSketch& sketch)
    : footing1_(footing1),
      footing2_(footing2),
      strap_(strap),
      sketch_(sketch),
      results_(screen, strap_footing_results()) {}

void StrapFootingPresenter::showResult(const StrapFootingResult& result) {
    show(&result.footings, &result.flexure, &result.shear, result.web);
}

// A part the run never reached becomes a null pointer. Web steel is always passed as nullopt, so
// any shear texts are built without it.
void StrapFootingPresenter::showReached(const StrapFootingStop& stop) {
    show(stop.footings ? &*stop.footings : nullptr, stop.flexure ? &*stop.flexure : nullptr,
         stop.shear ? &*stop.shear : nullptr, std::nullopt);
}

// Each text struct lives in a local optional, and results_.show receives pointers into these,
// which stay valid only for the duration of this call.
void StrapFootingPresenter::show(const StrapFootings* footings, const StrapBeamFlexure* flexure,
                                 const StrapBeamShear* shear, const std::optional<StrapWebSteel>& web) {
    const std::optional<StrapFootingsTexts> footingTexts =
        footings ? std::optional(strap_footings_texts(*footings)) : std::nullopt;
    const std::optional<StrapBeamTexts> beamTexts = flexure ? std::optional(strap_beam_texts(*flexure)) : std::nullopt;
    const std::optional<StrapShearTexts> shearTexts =
        shear ? std::optional(strap_shear_texts(*shear, web)) : std::nullopt;
    results_.show({footingTexts ? &*footingTexts : nullptr, beamTexts ? &*beamTexts : nullptr,
                   shearTexts ? &*shearTexts : nullptr});

    // Each reached part shows its counts in the first bar; the sketch
    // repeats the footings' plans beside its dimension lines.
    if (footingTexts) {
        const StrapFootingsTexts& texts = *footingTexts;
        // Pairs each sketch result label with its plan size: widths from the B fields, lengths
        // from the L fields. Footing 1 contributes PC width, RC width and RC length; footing 2
        // contributes RC length, PC length, RC width and PC width.
        const std::pair<QLabel*, const std::string*> sketchSizes[] = {
            {sketch_.pc1Width, &texts.footing1.plan.pc_B},  {sketch_.rc1Width, &texts.footing1.plan.rc_B},
            {sketch_.rc1Length, &texts.footing1.plan.rc_L}, {sketch_.rc2Length, &texts.footing2.plan.rc_L},
            {sketch_.pc2Length, &texts.footing2.plan.pc_L}, {sketch_.rc2Width, &texts.footing2.plan.rc_B},
            {sketch_.pc2Width, &texts.footing2.plan.pc_B},
        };
        // Showing here undoes the hide from result_label. Once shown, a label stays visible, and
        // emptySizes only clears its text.
        for (const auto& [label, text] : sketchSizes) {
            label->setText(text_of(*text));
            label->show();
        }
        footing1_.barBox->setShownText(first_bar_text());
        footing2_.barBox->setShownText(first_bar_text());
    }
    if (beamTexts) strap_.barBox->setShownText(first_bar_text());
    // The bent-bar box is reset only when the shear texts advise bent bars.
    if (shearTexts && shearTexts->bent_bars_advised) strap_.bentBarBox->setShownText(first_bar_text());
}

// Clears both frames' six plan sizes and the seven sketch sizes, leaving the sketch labels visible
// but empty.
void StrapFootingPresenter::emptySizes() {
    for (const StrapFootingFrameLabels* frame : {&footing1_, &footing2_})
        for (QLabel* size : {frame->pcLength, frame->pcWidth, frame->pcThickness, frame->rcLength, frame->rcWidth,
                             frame->rcThickness})
            size->clear();
    for (QLabel* size : {sketch_.rc1Length, sketch_.rc2Width, sketch_.pc2Width, sketch_.pc1Width, sketch_.rc1Width,
                         sketch_.rc2Length, sketch_.pc2Length})
        size->clear();
}

// The strap thickness and width labels also follow the typed boxes. After a reset they show "t"
// and "b" until the next edit.
void StrapFootingPresenter::resetOutputs() {
    restore_headers(footing1_);
    restore_headers(footing2_);
    emptySizes();
    strap_.thickness->setText(QStringLiteral("t"));
    strap_.width->setText(QStringLiteral("b"));
    strap_.As->setText(QStringLiteral("As"));
    for (QLabel* label : {strap_.topBars, strap_.bottomBars, strap_.shearVerdict, strap_.shearAdvice, strap_.bentBars})
        label->clear();
}

void StrapFootingPresenter::showFooting1Bars(const FootingBars& bars) {
    write_bars(footing1_, strap_footing_bar_texts(bars));
}

void StrapFootingPresenter::showFooting2Bars(const FootingBars& bars) {
    write_bars(footing2_, strap_footing_bar_texts(bars));
}

void StrapFootingPresenter::showStrapBars(const StrapBars& bars) { write_strap_bars(strap_, strap_beam_bar_texts(bars)); }

void StrapFootingPresenter::showBentBars(double count, double bentAngle) {
    strap_.bentBars->setText(text_of(strap_bent_bar_text(count, bentAngle)));
}

// Only footing 1's headers are restored here, following the rule given in the declaration.
void StrapFootingPresenter::restoreFootingCaptions() {
    restore_headers(footing1_);
    emptySizes();
}

// Only the bar captions return here; other strap labels keep their texts.
void StrapFootingPresenter::restoreStrapCaptions() {
    strap_.topBars->setText(QStringLiteral("TOP RFT"));
    strap_.bottomBars->setText(QStringLiteral("BOTTOM RFT"));
}

void StrapFootingPresenter::clearBentBars() { strap_.bentBars->clear(); }
