#pragma once
// What the three isolated-footing screens show of a design run: the results
// in the order a completed run writes them, the bar texts of a pick, the
// message of a stopped run with the raised thickness written back, and the
// captions the outputs return to.
#include <string>

#include "core/design_stop.h"
#include "display/isolated_footing_texts.h"
#include "ui/isolated/isolated_output_frame.h"
#include "ui/isolated/isolated_screen_parts.h"
#include "ui/screen/result_labels.h"

class QLineEdit;
class QWidget;

class IsolatedFootingPresenter {
public:
    // `results`: the labels of the design's result table.
    IsolatedFootingPresenter(QWidget* screen, const IsolatedOutputLabels& outputs, const IsolatedSketchLabels& sketch,
                             QLineEdit* rcThicknessBox, ResultLabels<footing::IsolatedFootingTexts> results);

    // Every labelled result, " 12 mm" in the bar box among them, and the
    // sketch's plan dimensions.
    void showResults(const footing::IsolatedFootingTexts& texts) const;
    // The bars per metre, over L, over B and the steel weight.
    void showBars(const footing::IsolatedBarTexts& texts) const;
    // "input data error", with a line naming the boxes that break their
    // rule ("Mw: must be greater than 0") when any does.
    void showStopMessage(const footing::InputError& error, const std::string& brokenRules) const;
    // The depth message unless the screen raises until it passes, then the
    // raised thickness into its box (whose Change updates the sketch).
    void showStopMessage(const footing::DepthNotAdequate& stop, bool withMessage) const;

    // After a stopped run, other rules or a change of the column shape: the tables
    // emptied and every caption back, the sketch's included.
    void resetOutputs() const;
    // The steel, check and quantity labels back to their captions.
    void restoreResultCaptions() const;
    // The sketch's plan dimensions back to "L1", "L", "B1", "B" and its
    // projections emptied.
    void restoreSketchCaptions() const;

private:
    QWidget* screen_;
    IsolatedOutputLabels outputs_;
    IsolatedSketchLabels sketch_;
    QLineEdit* rcThicknessBox_;
    ResultLabels<footing::IsolatedFootingTexts> results_;
};
