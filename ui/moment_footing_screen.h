#pragma once
// Form12 and Form13: the isolated footing under a load and a moment. The
// user types the load, the moment, the column, the strengths, the soil
// pressure and the thicknesses, presses "design" and reads the PC and RC
// plans, the steel with its bars, the three checks and the quantities beside
// the sketch; a bar pick recomputes the bars. Form12 runs the uniform-stress
// design, Form13 the non-uniform one; nothing else differs but the sketch.
#include "core/moment_footing.h"
#include "ui/design_screen.h"
#include "ui/isolated_screen_parts.h"
#include "ui/moment_footing_sketch.h"

class BarBox;

class MomentFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit MomentFootingScreen(MomentFootingKind kind, QWidget* parent = nullptr);

    const footing::MomentFootingState& state() const { return state_; }

private:
    // Events.
    void designRun();
    void circularOption(bool ticked);
    void barChoice(int position);

    void writeResults(const footing::MomentFootingResult& r);
    void resetOutputs();

    const MomentFootingKind kind_;
    footing::MomentFootingState state_{};

    IsolatedInputs inputs_;
    BarBox* bars_ = nullptr;
    MomentFootingSketch sketch_;
};
