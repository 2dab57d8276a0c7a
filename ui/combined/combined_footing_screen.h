#pragma once
// Form90: the combined footing, two columns on one footing. The user types
// both columns, the strengths, the soil pressure and the assumed sizes,
// presses "DESIGN" and reads the PC and RC plans, the top and bottom steel,
// the two transverse beams and the three check verdicts beside the drawing;
// a pick in any of the four bar boxes recomputes that box's bars.
#include <optional>
#include <string_view>

#include <QList>

#include "core/combined_footing.h"
#include "display/combined_footing_messages.h"
#include "ui/combined/combined_footing_presenter.h"
#include "ui/sketches/combined_footing_sketch.h"
#include "ui/screen/design_screen.h"

class BarBox;
class DesignRunControls;
class QLineEdit;
class QPushButton;
class RulesBox;
class SheetButton;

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
    // One run of the design; true when a depth stop raised the thickness.
    bool designOnce();
    // Boxes the design cannot read as meant: the outputs reset as after an input error.
    void refuseInputs();
    void barChoice(footing::CombinedBarBox box, int position);
    void rulesChoice();

    footing::CombinedFootingInput readInput() const;
    void showStop(const footing::CombinedFootingOutcome& outcome);
    void showSheet(int barPosition);
    QLineEdit* correctedBox(footing::CombinedInputBox box) const;

    // The input boxes, in the input table's order.
    QList<QWidget*> inputBoxes_;
    QLineEdit* box(std::string_view field) const;
    CombinedFootingOutputs outputs_{};
    CombinedFootingSketch sketch_{};
    QPushButton* designButton_ = nullptr;
    std::optional<CombinedFootingPresenter> presenter_;
    // The last completed design, which the bar picks count from.
    std::optional<footing::CombinedFootingResult> lastResult_;
    // The last run, completed or stopped, as its calculation sheet shows it.
    std::optional<footing::CombinedFootingInput> lastInput_;
    std::optional<footing::CombinedFootingOutcome> lastOutcome_;
    SheetButton* sheetButton_ = nullptr;
    RulesBox* rulesBox_ = nullptr;
    DesignRunControls* runControls_ = nullptr;
};
