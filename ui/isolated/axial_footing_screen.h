#pragma once
// Form11: the isolated footing under an axial load. The user types the load,
// the column, the strengths, the soil pressure and the thicknesses, presses
// "design" and reads the PC and RC plans, the steel with its bars, the three
// checks and the quantities beside the sketch; a bar pick recomputes the bars.
#include "core/axial_footing.h"
#include "ui/sketches/axial_footing_sketch.h"
#include "ui/isolated/isolated_footing_screen.h"

class AxialFootingScreen
    : public IsolatedFootingScreen<footing::AxialFootingInput, footing::AxialFootingResult, AxialFootingSketch> {
    Q_OBJECT
public:
    explicit AxialFootingScreen(QWidget* parent = nullptr);
};
