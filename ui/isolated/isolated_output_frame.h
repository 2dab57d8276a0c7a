#pragma once
// The output frame "output data" of the three isolated-footing screens: the
// PC and RC plan tables, the steel with its bar box, the checks and the
// quantities, all with their documented names.

class BarBox;
class QLabel;
class QWidget;

struct IsolatedOutputLabels {
    QLabel* pcLength = nullptr;      // Label43
    QLabel* pcWidth = nullptr;       // Label44
    QLabel* pcThickness = nullptr;   // Label45
    QLabel* rcLength = nullptr;      // Label46
    QLabel* rcWidth = nullptr;       // Label47
    QLabel* rcThickness = nullptr;   // Label48
    BarBox* barBox = nullptr;        // Combo1
    QLabel* steelArea = nullptr;     // Label19
    QLabel* barsPerMetre = nullptr;  // Label21
    QLabel* barsOverL = nullptr;     // Label20
    QLabel* barsOverB = nullptr;     // Label22
    QLabel* shear = nullptr;         // Label32
    QLabel* punching = nullptr;      // Label33
    QLabel* bearing = nullptr;       // Label34
    QLabel* pcVolume = nullptr;      // Label35
    QLabel* rcVolume = nullptr;      // Label36
    QLabel* steelWeight = nullptr;   // Label37
};

// Builds Frame5 on the screen.
IsolatedOutputLabels build_isolated_output_frame(QWidget* screen);

// The steel, check and quantity labels back to the captions they show
// before a completed design ("As", "bars/m", ..., "Required steel").
void restore_result_captions(const IsolatedOutputLabels& outputs);

// The PC and RC table values emptied.
void empty_plan_tables(const IsolatedOutputLabels& outputs);
