#pragma once
// Form90: the combined footing, two columns on one footing. The user types
// both columns, the strengths, the soil pressure and the assumed sizes,
// presses "DESIGN" and reads the PC and RC plans, the top and bottom steel,
// the two transverse beams and the three check verdicts beside the drawing;
// a pick in any of the four bar boxes recomputes that box's bars.
#include <optional>

#include "core/combined_footing.h"
#include "display/combined_footing_messages.h"
#include "ui/combined_footing_presenter.h"
#include "ui/combined_footing_sketch.h"
#include "ui/design_screen.h"

class BarBox;
class QLineEdit;
class QPushButton;
class RulesBox;
class SheetButton;

// The input boxes, one per field of CombinedFootingInput.
struct CombinedFootingBoxes {
    QLineEdit* P1;            // Text1
    QLineEdit* t1;            // Text2
    QLineEdit* b1;            // Text3
    QLineEdit* P2;            // Text4
    QLineEdit* t2;            // Text5
    QLineEdit* b2;            // Text6
    QLineEdit* fy;            // Text7
    QLineEdit* qall;          // Text9
    QLineEdit* fcu;           // Text10
    QLineEdit* spacing;       // Text11
    QLineEdit* tRC;           // Text14
    QLineEdit* pc_extension;  // Text16
    QLineEdit* ex;            // Text17
    QLineEdit* cover;         // Text18
};

class CombinedFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit CombinedFootingScreen(QWidget* parent = nullptr);

    // True only while the results on the screen come from a completed design.
    bool designValid() const { return lastResult_.has_value(); }

private:
    // Controls.
    void buildInputFrame();
    void buildOutputFrame();
    void buildBeamFrames();
    void buildCheckLabels();

    // Events.
    void designRun();
    void barChoice(footing::CombinedBarBox box, int position);
    void rulesChoice();

    footing::CombinedFootingInput typedInput() const;
    void showStop(const footing::CombinedFootingOutcome& outcome);
    void showSheet(int barPosition);
    QLineEdit* correctedBox(footing::CombinedInputBox box) const;

    CombinedFootingBoxes boxes_{};
    CombinedFootingOutputs outputs_{};
    CombinedFootingSketch sketch_{};
    QPushButton* designButton_ = nullptr;
    std::optional<CombinedFootingPresenter> presenter_;
    // The last completed design, which the bar picks count from.
    std::optional<footing::CombinedFootingResult> lastResult_;
    // The last run, completed or stopped, as its calculation sheet shows it.
    std::optional<footing::CombinedFootingInput> sheetInput_;
    std::optional<footing::CombinedFootingOutcome> sheetOutcome_;
    SheetButton* sheetButton_ = nullptr;
    RulesBox* rulesBox_ = nullptr;
};
