#pragma once
// The output frame "output data" of the three isolated-footing screens: the
// PC and RC plan tables, the steel with its bar box, the checks and the
// quantities, all with their documented names.
#include "ui/output_reset.h"

class BarBox;
class QWidget;

// Builds Frame5 on the screen and returns its bar box Combo1.
BarBox* build_isolated_output_frame(QWidget* screen);

// The steel, check and quantity labels with the captions they show before a
// completed design (what a bar pick without one writes back).
const OutputCaptions& isolated_result_captions();

// The PC and RC table values, emptied by a stopped run.
const OutputCaptions& isolated_table_captions();
