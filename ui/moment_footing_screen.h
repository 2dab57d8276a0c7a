#pragma once
// Form12 and Form13: the isolated footing under a load and a moment. The
// user types the load, the moment, the column, the strengths, the soil
// pressure and the thicknesses, presses "design" and reads the PC and RC
// plans, the steel with its bars, the three checks and the quantities beside
// the sketch; a bar pick recomputes the bars. Form12 runs the uniform-stress
// design, Form13 the non-uniform one; nothing else differs but the sketch.
#include "core/moment_footing.h"
#include "ui/design_screen.h"
#include "ui/moment_footing_sketch.h"

class BarBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class MomentFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit MomentFootingScreen(MomentFootingKind kind, QWidget* parent = nullptr);

    const footing::MomentFootingState& state() const { return state_; }

private:
    void buildInputFrame();

    // Events.
    void designRun();
    void circularOption(bool ticked);
    void barChoice(int position);

    void writeResults(const footing::MomentFootingResult& r);
    void resetOutputs();

    QLineEdit* textBox(int number) const { return texts_[number - 1]; }
    QLabel* label(int number) const;

    const MomentFootingKind kind_;
    footing::MomentFootingState state_{};

    QLineEdit* texts_[10] = {};
    QCheckBox* circular_ = nullptr;
    QPushButton* designButton_ = nullptr;
    BarBox* bars_ = nullptr;
    MomentFootingSketch sketch_{};
};
