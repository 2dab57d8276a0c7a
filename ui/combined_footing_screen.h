#pragma once
// Form90: the combined footing, two columns on one footing. The user types
// both columns, the strengths, the soil pressure and the assumed sizes,
// presses "DESIGN" and reads the PC and RC plans, the top and bottom steel,
// the two transverse beams and the three check verdicts beside the drawing;
// a pick in any of the four bar boxes recomputes that box's bars.
#include <vector>

#include "core/combined_run.h"
#include "ui/combined_footing_sketch.h"
#include "ui/design_screen.h"

class BarBox;
class QLineEdit;
class QPushButton;

class CombinedFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit CombinedFootingScreen(QWidget* parent = nullptr);

    const footing::CombinedDesignState& designState() const { return state_; }

private:
    // Controls.
    void buildInputFrame();
    void buildOutputFrame();
    void buildBeamFrame(int number, int top, const char* const names[6], BarBox*& bars);
    void buildCheckLabels();

    // Events.
    void designRun();
    void barChoice(footing::CombinedBarBox box, int position);

    // Writes what the core decided, control by control, in the given order.
    void writeTexts(const std::vector<footing::TextWrite>& texts);
    void writeColours(const std::vector<footing::ColourWrite>& colours);
    void writeVisibilities(const std::vector<footing::VisibilityWrite>& visibilities);

    QLineEdit* textBox(int number) const;
    footing::CombinedInputTexts typedInputs() const;

    footing::CombinedDesignState state_{};
    QPushButton* designButton_ = nullptr;
    BarBox* topBars_ = nullptr;     // Combo1
    BarBox* bottomBars_ = nullptr;  // Combo2
    BarBox* beam1Bars_ = nullptr;   // Combo3
    BarBox* beam2Bars_ = nullptr;   // Combo4
    CombinedFootingSketch sketch_{};
};
