#pragma once
// Form11: the isolated footing under an axial load. The user types the load,
// the column, the strengths, the soil pressure and the thicknesses, presses
// "design" and reads the PC and RC plans, the steel with its bars, the three
// checks and the quantities beside the sketch; a bar pick recomputes the bars.
#include "ui/axial_footing_sketch.h"
#include "ui/design_screen.h"
#include "ui/output_reset.h"

class BarBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class AxialFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit AxialFootingScreen(QWidget* parent = nullptr);

    bool designValid() const { return designValid_; }

private:
    // Controls.
    void buildInputFrame();

    // Events.
    void designRun();
    void circularOption(bool ticked);
    void barChoice(int position);

    // Results written after a completed run, and the two ways of clearing them.
    void resetResults();
    void restoreCaptions();

    QLineEdit* textBox(int number) const { return texts_[number - 1]; }
    QLabel* label(int number) const;

    // State kept between events for the bar choice.
    bool designValid_ = false;
    double As_req_ = 0;
    double L_ = 0;
    double B_ = 0;
    double cover_ = 0;
    double tRC_ = 0;

    QLineEdit* texts_[9] = {};
    QCheckBox* circular_ = nullptr;
    QPushButton* designButton_ = nullptr;
    BarBox* bars_ = nullptr;
    AxialFootingSketch sketch_{};
};
