/*
 * Writes a design run's outcome onto the widgets of an isolated-footing screen: result labels and
 * sketch dimensions after a completed run, bar texts after a pick, a critical message after a
 * stop, and the captions put back after that. It keeps only the widget pointers and label bundles
 * given at construction, so every method is const and changes the widgets, not the presenter.
 */
#include "ui/isolated/isolated_footing_presenter.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "display/input_problems.h"
#include "display/isolated_footing_texts.h"
#include "ui/screen/bar_box.h"
#include "ui/screen/messages.h"

namespace {

// Converts the core's std::string texts for the Qt labels.
QString text_of(const std::string& text) { return QString::fromStdString(text); }

// Every message of these screens is titled "error" with the critical icon.
void show_message(QWidget* screen, const footing::StopMessage& message) {
    messages().critical(screen, text_of(message.prompt));
}

}  // namespace

IsolatedFootingPresenter::IsolatedFootingPresenter(QWidget* screen, const IsolatedOutputLabels& outputs,
                                                   const IsolatedSketchLabels& sketch, QLineEdit* rcThicknessBox,
                                                   ResultLabels<footing::IsolatedFootingTexts> results)
    : screen_(screen),
      outputs_(outputs),
      sketch_(sketch),
      rcThicknessBox_(rcThicknessBox),
      results_(std::move(results)) {}

void IsolatedFootingPresenter::showResults(const footing::IsolatedFootingTexts& texts) const {
    // results_ writes each labelled text of the result table, and the sketch's plan labels are
    // then set one by one.
    results_.show(texts);
    // The sketch repeats the plan tables beside its dimension lines.
    sketch_.pcLength->setText(text_of(texts.pc_length));
    sketch_.pcWidth->setText(text_of(texts.pc_width));
    sketch_.rcLength->setText(text_of(texts.rc_length));
    sketch_.rcWidth->setText(text_of(texts.rc_width));
}

void IsolatedFootingPresenter::showBars(const footing::IsolatedBarTexts& texts) const {
    outputs_.barsPerMetre->setText(text_of(texts.per_metre));
    outputs_.barsOverL->setText(text_of(texts.over_L));
    outputs_.barsOverB->setText(text_of(texts.over_B));
    outputs_.steelWeight->setText(text_of(texts.weight));
}

void IsolatedFootingPresenter::showStopMessage(const footing::InputError& error,
                                               const std::string& brokenRules) const {
    footing::StopMessage message = footing::isolated_stop_message(error);
    // The broken-rule line joins the prompt before showing, so a single message box names both the
    // error and the boxes at fault.
    message.prompt = footing::with_broken_rules(message.prompt, brokenRules);
    show_message(screen_, message);
}

void IsolatedFootingPresenter::showStopMessage(const footing::DepthNotAdequate& stop, bool withMessage) const {
    if (withMessage) show_message(screen_, footing::isolated_stop_message(stop));
    // The raised thickness goes into the RC thickness box even when the message is skipped.
    rcThicknessBox_->setText(text_of(footing::raised_thickness_text(stop)));
}

void IsolatedFootingPresenter::resetOutputs() const {
    // The plan tables are emptied rather than captioned, because the captions of their value
    // labels are empty strings.
    empty_plan_tables(outputs_);
    restoreResultCaptions();
    restoreSketchCaptions();
}

void IsolatedFootingPresenter::restoreResultCaptions() const { restore_result_captions(outputs_); }

void IsolatedFootingPresenter::restoreSketchCaptions() const {
    sketch_.pcLength->setText(QStringLiteral("L1"));
    sketch_.rcLength->setText(QStringLiteral("L"));
    sketch_.pcWidth->setText(QStringLiteral("B1"));
    sketch_.rcWidth->setText(QStringLiteral("B"));
    // The projections have no caption, so they go blank.
    sketch_.projectionLeft->setText(QString());
    sketch_.projectionRight->setText(QString());
}
