#pragma once
// Form14: the strap footing. The user types both columns, the strengths, the
// soil pressure, the spacing, the strap and footing sizes, presses "DESIGN"
// and reads both footings' plans, steel and shear, and the strap's steel,
// shear and bent bars; each of the four bar boxes recomputes its bars.
#include "core/strap_footing.h"
#include "ui/design_screen.h"
#include "ui/strap_footing_sketch.h"

class BarBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class StrapFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit StrapFootingScreen(QWidget* parent = nullptr);

    const footing::StrapDesignState& state() const { return state_; }

private:
    // Controls.
    void buildInputFrame();
    void buildFootingsFrame();
    void buildFootingFrame(QGroupBox* frame, int footing);
    void buildStrapFrame();
    void connectLiveLabels();

    // Events.
    void designRun();
    void footing1BarChoice(int position);
    void footing2BarChoice(int position);
    void bentBarChoice(int position);
    void strapBarChoice(int position);

    // The results in the order the run reaches them.
    void showFootings(const footing::StrapFootingResults& results);
    void showStrap(const footing::StrapFlexureResults& strap);
    void showShear(const footing::StrapShearResults& shear);
    void resetOutputs();

    QLineEdit* textBox(int number) const;
    QLabel* label(int number) const;
    double numberIn(int textBox) const;

    footing::StrapDesignState state_{};

    QPushButton* designButton_ = nullptr;
    BarBox* footing1Bars_ = nullptr;  // Combo1
    BarBox* footing2Bars_ = nullptr;  // Combo2
    BarBox* bentBars_ = nullptr;      // Combo3
    BarBox* strapBars_ = nullptr;     // Combo4
    StrapFootingSketch sketch_{};
};
