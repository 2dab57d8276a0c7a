#pragma once
// Form11: the isolated footing under an axial load. The user types the load,
// the column, the strengths, the soil pressure and the thicknesses, presses
// "design" and reads the PC and RC plans, the steel with its bars, the three
// checks and the quantities beside the sketch; a bar pick recomputes the bars.
#include <optional>

#include "core/axial_footing.h"
#include "ui/axial_footing_presenter.h"
#include "ui/axial_footing_sketch.h"
#include "ui/design_screen.h"
#include "ui/isolated_output_frame.h"
#include "ui/isolated_screen_parts.h"
#include "ui/rules_box.h"
#include "ui/sheet_button.h"

class AxialFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit AxialFootingScreen(QWidget* parent = nullptr);

    // True while the outputs come from a completed design: bar picks then
    // recompute the bars from it.
    bool designValid() const { return lastResult_.has_value(); }

private:
    // Events.
    void designRun();
    void circularOption(bool ticked);
    void rulesChoice();
    void barChoice(int position);

    footing::AxialFootingInput readInput() const;
    // A stopped run: its message, then the outputs back to their captions.
    void showStop(const footing::AxialFootingOutcome& outcome);
    // The calculation sheet of the last run with the bar now shown.
    void showSheet(int barPosition);

    IsolatedInputs inputs_;
    IsolatedOutputLabels outputs_;
    AxialFootingSketch sketch_;
    AxialFootingPresenter presenter_;

    // The last completed design, which the bar picks use.
    std::optional<footing::AxialFootingResult> lastResult_;

    // The calculation sheet of the last run, which the bar picks redraw.
    SheetButton* sheetButton_ = nullptr;
    RulesBox* rulesBox_ = nullptr;
    footing::AxialFootingInput lastInput_;
    footing::AxialFootingOutcome lastOutcome_;
};
