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

void write_plan(const StrapFootingFrameLabels& frame, const StrapFootingPlanTexts& plan) {
    frame.pcLength->setText(text_of(plan.pc_L));
    frame.pcWidth->setText(text_of(plan.pc_B));
    frame.rcLength->setText(text_of(plan.rc_L));
    frame.rcWidth->setText(text_of(plan.rc_B));
    frame.rcThickness->setText(text_of(plan.rc_t));
    frame.pcThickness->setText(text_of(plan.pc_t));
}

void write_bars(const StrapFootingFrameLabels& frame, const StrapFootingBarTexts& bars) {
    frame.barsPerMetre->setText(text_of(bars.per_metre));
    frame.barsOverL->setText(text_of(bars.over_L));
    frame.barsOverB->setText(text_of(bars.over_B));
}

void write_steel(const StrapFootingFrameLabels& frame, const StrapFootingFrameTexts& texts) {
    frame.As->setText(text_of(texts.As));
    frame.barBox->setShownText(first_bar_text());
    write_bars(frame, texts.bars);
}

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

StrapFootingPresenter::StrapFootingPresenter(const StrapFootingFrameLabels& footing1,
                                             const StrapFootingFrameLabels& footing2, const StrapBeamLabels& strap,
                                             const StrapFootingSketch& sketch)
    : footing1_(footing1), footing2_(footing2), strap_(strap), sketch_(sketch) {}

void StrapFootingPresenter::showResult(const StrapFootingResult& result) {
    showFootings(result.footings);
    showFlexure(result.flexure);
    showShear(result.shear, result.web);
}

void StrapFootingPresenter::showReached(const StrapFootingStop& stop) {
    if (stop.footings) showFootings(*stop.footings);
    if (stop.flexure) showFlexure(*stop.flexure);
    if (stop.shear) showShear(*stop.shear, std::nullopt);
}

void StrapFootingPresenter::showFootings(const StrapFootings& footings) {
    const StrapFootingsTexts texts = strap_footings_texts(footings);
    write_plan(footing1_, texts.footing1.plan);
    write_plan(footing2_, texts.footing2.plan);
    const std::pair<QLabel*, const std::string*> sketchSizes[] = {
        {sketch_.pc1Width, &texts.footing1.plan.pc_B},  {sketch_.rc1Width, &texts.footing1.plan.rc_B},
        {sketch_.rc1Length, &texts.footing1.plan.rc_L}, {sketch_.rc2Length, &texts.footing2.plan.rc_L},
        {sketch_.pc2Length, &texts.footing2.plan.pc_L}, {sketch_.rc2Width, &texts.footing2.plan.rc_B},
        {sketch_.pc2Width, &texts.footing2.plan.pc_B},
    };
    for (const auto& [label, text] : sketchSizes) {
        label->setText(text_of(*text));
        label->show();
    }
    footing1_.shearVerdict->setText(text_of(texts.footing1.shear_verdict));
    footing2_.shearVerdict->setText(text_of(texts.footing2.shear_verdict));
    write_steel(footing1_, texts.footing1);
    write_steel(footing2_, texts.footing2);
}

void StrapFootingPresenter::showFlexure(const StrapBeamFlexure& flexure) {
    const StrapBeamTexts texts = strap_beam_texts(flexure);
    strap_.thickness->setText(text_of(texts.thickness));
    strap_.width->setText(text_of(texts.width));
    strap_.As->setText(text_of(texts.As));
    strap_.barBox->setShownText(first_bar_text());
    write_strap_bars(strap_, texts.bars);
}

void StrapFootingPresenter::showShear(const StrapBeamShear& shear, const std::optional<StrapWebSteel>& web) {
    const StrapShearTexts texts = strap_shear_texts(shear, web);
    strap_.shearVerdict->setText(text_of(texts.verdict));
    strap_.shearAdvice->setText(text_of(texts.advice));
    strap_.bentBars->setText(text_of(texts.bent_bars));
    if (texts.bent_bars_advised) strap_.bentBarBox->setShownText(first_bar_text());
}

void StrapFootingPresenter::emptySizes() {
    for (const StrapFootingFrameLabels* frame : {&footing1_, &footing2_})
        for (QLabel* size : {frame->pcLength, frame->pcWidth, frame->pcThickness, frame->rcLength, frame->rcWidth,
                             frame->rcThickness})
            size->clear();
    for (QLabel* size : {sketch_.rc1Length, sketch_.rc2Width, sketch_.pc2Width, sketch_.pc1Width, sketch_.rc1Width,
                         sketch_.rc2Length, sketch_.pc2Length})
        size->clear();
}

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

void StrapFootingPresenter::restoreFootingCaptions() {
    restore_headers(footing1_);
    emptySizes();
}

void StrapFootingPresenter::restoreStrapCaptions() {
    strap_.topBars->setText(QStringLiteral("TOP RFT"));
    strap_.bottomBars->setText(QStringLiteral("BOTTOM RFT"));
}

void StrapFootingPresenter::clearBentBars() { strap_.bentBars->clear(); }
