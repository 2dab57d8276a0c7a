#pragma once
// Form11: the isolated footing under an axial load. The user types the load,
// the column, the strengths, the soil pressure and the thicknesses, presses
// "design" and reads the PC and RC plans, the steel with its bars, the three
// checks and the quantities beside the sketch; a bar pick recomputes the bars.
#include "core/axial_footing.h"
#include "ui/axial_footing_sketch.h"
#include "ui/design_screen.h"
#include "ui/isolated_screen_parts.h"

class BarBox;

class AxialFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit AxialFootingScreen(QWidget* parent = nullptr);

    bool designValid() const { return designValid_; }

private:
    // Events.
    void designRun();
    void circularOption(bool ticked);
    void barChoice(int position);

    void writeResults(const footing::AxialFootingResult& r);
    void resetResults();

    // State kept between events for the bar choice.
    bool designValid_ = false;
    double As_req_ = 0;
    double L_ = 0;
    double B_ = 0;
    double cover_ = 0;
    double tRC_ = 0;

    IsolatedInputs inputs_;
    BarBox* bars_ = nullptr;
    AxialFootingSketch sketch_;
};
