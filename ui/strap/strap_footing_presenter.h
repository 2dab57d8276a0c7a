#pragma once
// Writes Form14's outputs: both footing frames, the strap frame and the
// sketch's size labels, from a result, from what a stopped run reached, or
// back to their captions.
#include "core/strap_footing.h"
#include "display/strap_footing_results.h"
#include "ui/screen/result_labels.h"
#include "ui/sketches/strap_footing_sketch.h"

class BarBox;
class QLabel;

// One footing frame's outputs.
struct StrapFootingFrameLabels {
    QLabel* pcLength = nullptr;      // L1
    QLabel* pcWidth = nullptr;       // B1
    QLabel* pcThickness = nullptr;   // t1
    QLabel* rcLength = nullptr;      // L
    QLabel* rcWidth = nullptr;       // B
    QLabel* rcThickness = nullptr;   // t
    BarBox* barBox = nullptr;
    QLabel* As = nullptr;
    QLabel* barsPerMetre = nullptr;
    QLabel* barsOverL = nullptr;
    QLabel* barsOverB = nullptr;
    QLabel* shearVerdict = nullptr;
};

// The strap frame's outputs.
struct StrapBeamLabels {
    QLabel* thickness = nullptr;
    QLabel* width = nullptr;
    QLabel* As = nullptr;
    BarBox* barBox = nullptr;
    QLabel* topBars = nullptr;
    QLabel* bottomBars = nullptr;
    QLabel* shearVerdict = nullptr;
    QLabel* shearAdvice = nullptr;
    QLabel* bentBars = nullptr;
    BarBox* bentBarBox = nullptr;
};

class StrapFootingPresenter {
public:
    // The labels of the strap footing's result table are found on `screen`.
    StrapFootingPresenter(QWidget* screen, const StrapFootingFrameLabels& footing1,
                          const StrapFootingFrameLabels& footing2, const StrapBeamLabels& strap,
                          const StrapFootingSketch& sketch);

    // A completed run.
    void showResult(const footing::StrapFootingResult& result);
    // What a stopped run completed, shown while its message is open.
    void showReached(const footing::StrapFootingStop& stop);
    // After every stopped run; the bar boxes keep their texts.
    void resetOutputs();

    // Bar picks after a completed run.
    void showFooting1Bars(const footing::FootingBars& bars);
    void showFooting2Bars(const footing::FootingBars& bars);
    void showStrapBars(const footing::StrapBars& bars);
    void showBentBars(double count, double bentAngle);

    // Bar picks without a completed run: either footing box restores footing
    // 1's headers and empties the sizes (footing 2's headers hold their
    // captions whenever no design is valid); the strap box restores its bar
    // captions; the bent-bar box empties its text.
    void restoreFootingCaptions();
    void restoreStrapCaptions();
    void clearBentBars();

private:
    // The parts a run reached, each nothing where it did not.
    void show(const footing::StrapFootings* footings, const footing::StrapBeamFlexure* flexure,
              const footing::StrapBeamShear* shear, const std::optional<footing::StrapWebSteel>& web);
    void emptySizes();

    StrapFootingFrameLabels footing1_;
    StrapFootingFrameLabels footing2_;
    StrapBeamLabels strap_;
    StrapFootingSketch sketch_;
    ResultLabels<footing::StrapScreenTexts> results_;
};
