#pragma once
// Writes what a combined-footing run or bar pick produced into Form90's
// result labels and drawing: the texts of display/, the verdict colours,
// the dimensions shown only beside a design, and the drawing's layout.
#include "core/combined_footing.h"
#include "display/combined_footing_results.h"
#include "display/combined_footing_texts.h"
#include "ui/screen/result_labels.h"
#include "ui/sketches/combined_footing_sketch.h"

class BarBox;
class QLabel;

// The result controls in the screen's frames; the drawing's labels are in
// CombinedFootingSketch.
struct CombinedFootingOutputs {
    QLabel* pcLength;      // Label20
    QLabel* pcWidth;       // Label23
    QLabel* pcThickness;   // Label24
    QLabel* rcLength;      // Label25
    QLabel* rcWidth;       // Label26
    QLabel* rcThickness;   // Label27
    BarBox* topBar;        // Combo1
    BarBox* bottomBar;     // Combo2
    QLabel* topSteel;      // Label47
    QLabel* topBars;       // Label48
    QLabel* bottomSteel;   // Label50
    QLabel* bottomBars;    // Label51
    QLabel* beam1Width;    // Label43
    QLabel* beam1Steel;    // Label44
    BarBox* beam1Bar;      // Combo3
    QLabel* beam1Bars;     // Label42
    QLabel* beam2Width;    // Label17
    QLabel* beam2Steel;    // Label16
    BarBox* beam2Bar;      // Combo4
    QLabel* beam2Bars;     // Label12
    QLabel* shearCheck;    // Label53
    QLabel* punchCheck;    // Label21
    QLabel* bearingCheck;  // Label28
};

// Pink &H00FF80FF& for safe, red &H000000FF& for unsafe; Unchanged leaves the label as it is.
void paint_verdict(QLabel& label, footing::CombinedVerdictColour colour);

class CombinedFootingPresenter {
public:
    // The labels of the combined footing's result table are found on `screen`.
    CombinedFootingPresenter(QWidget* screen, const CombinedFootingOutputs& outputs,
                             const CombinedFootingSketch& sketch);

    // Every labelled result, the bar boxes' texts, the sketch's repeated
    // dimensions, the verdict colours, the dimensions shown, and the
    // drawing's end at column 1.
    void showResult(const footing::CombinedFootingResult& result) const;

    // After a stopped run or other rules: the captions back and the
    // dimensions hidden; the colours, the bar boxes and the drawing's layout
    // stay.
    void resetOutputs() const;

    // A bar pick on a completed design rewrites that box's two bar texts only.
    void showBarPick(const footing::CombinedFootingResult& result, footing::CombinedBarBox box, int position) const;
    // A bar pick with no completed design standing: the captions back (the
    // dimensions are hidden already).
    void restoreCaptions() const;

private:
    void showDimensions(bool shown) const;

    CombinedFootingOutputs out_;
    CombinedFootingSketch sketch_;
    ResultLabels<footing::CombinedFootingTexts> results_;
};
