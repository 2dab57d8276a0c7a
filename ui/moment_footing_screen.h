#pragma once
// Form12 and Form13: the isolated footing under a load and a moment. The
// user types the load, the moment, the column, the strengths, the soil
// pressure and the thicknesses, presses "design" and reads the PC and RC
// plans, the steel with its bars, the three checks and the quantities beside
// the sketch; a bar pick recomputes the bars. Form12 runs the uniform-stress
// design, Form13 the non-uniform one; nothing else differs but the sketch.
#include <optional>

#include "core/moment_footing.h"
#include "ui/design_screen.h"
#include "ui/isolated_output_frame.h"
#include "ui/isolated_screen_parts.h"
#include "ui/rules_box.h"
#include "ui/moment_footing_presenter.h"
#include "ui/moment_footing_sketch.h"
#include "ui/sheet_button.h"

class MomentFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit MomentFootingScreen(MomentFootingKind kind, QWidget* parent = nullptr);

    // True while the outputs come from a completed design: bar picks then
    // recompute the bars from it.
    bool designValid() const { return lastResult_.has_value(); }

private:
    // Events.
    void designRun();
    void circularOption(bool ticked);
    void rulesChoice();
    void barChoice(int position);

    footing::MomentFootingInput readInput() const;
    // A stopped run: its message, then the outputs back to their captions.
    void showStop(const footing::MomentFootingOutcome& outcome);
    // The calculation sheet of the last run with the bar now shown.
    void showSheet(int barPosition);

    const MomentFootingKind kind_;
    IsolatedInputs inputs_;
    IsolatedOutputLabels outputs_;
    MomentFootingSketch sketch_;
    MomentFootingPresenter presenter_;

    // The last completed design, which the bar picks use.
    std::optional<footing::MomentFootingResult> lastResult_;

    // The calculation sheet of the last run, which the bar picks redraw.
    SheetButton* sheetButton_ = nullptr;
    RulesBox* rulesBox_ = nullptr;
    footing::MomentFootingInput lastInput_;
    footing::MomentFootingOutcome lastOutcome_;
};
