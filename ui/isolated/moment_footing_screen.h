#pragma once
// Form12 and Form13: the isolated footing under a load and a moment. The
// user types the load, the moment, the column, the strengths, the soil
// pressure and the thicknesses, presses "design" and reads the PC and RC
// plans, the steel with its bars, the three checks and the quantities beside
// the sketch; a bar pick recomputes the bars. Form12 runs the uniform-stress
// design, Form13 the non-uniform one; nothing else differs but the sketch.
#include "core/moment_footing.h"
#include "ui/isolated/isolated_footing_screen.h"
#include "ui/sketches/moment_footing_sketch.h"

class MomentFootingScreen
    : public IsolatedFootingScreen<footing::MomentFootingInput, footing::MomentFootingResult, MomentFootingSketch> {
    Q_OBJECT
public:
    explicit MomentFootingScreen(MomentFootingKind kind, QWidget* parent = nullptr);
};
