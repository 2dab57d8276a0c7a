#pragma once
// Form14: the strap footing. The user types both columns, the strengths, the
// soil pressure, the spacing, the strap and footing sizes, presses "DESIGN"
// and reads both footings' plans, steel and shear, and the strap's steel,
// shear and bent bars; each of the four bar boxes recomputes its bars.
#include <memory>
#include <optional>
#include <string_view>

#include <QList>

#include "core/strap_footing.h"
#include "sheet/strap_footing_sheet.h"
#include "ui/screen/design_screen.h"
#include "ui/strap/strap_footing_presenter.h"
#include "ui/sketches/strap_footing_sketch.h"
#include "ui/strap/strap_input_places.h"

class BarBox;
class DesignRunControls;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RulesBox;
class SheetButton;

class StrapFootingScreen : public DesignScreen {
    Q_OBJECT
public:
    explicit StrapFootingScreen(QWidget* parent = nullptr);
    ~StrapFootingScreen() override;

    // True while the outputs show a completed run: the bar boxes recompute.
    bool designValid() const { return lastResult_.has_value(); }
    // False while the last run that reached the strap's shear verdict advised
    // no bent bars: the bent-bar box then does nothing.
    bool bentBarChoiceOffered() const { return bentBarChoiceOffered_; }

private:
    // Controls.
    void buildInputFrame();
    void buildFootingsFrame();
    StrapFootingFrameLabels buildFootingFrame(QGroupBox* frame, int footing);
    StrapBeamLabels buildStrapFrame();
    void buildInputBoxes(StrapInputFrame frame, QWidget* parent);
    void connectLiveLabels();

    // Events.
    footing::StrapFootingInput readInput() const;
    // One run of the design; true when a depth stop raised a thickness.
    bool designOnce();
    void showStop(const footing::StrapFootingStop& stop);
    // Boxes the design cannot read as meant: the outputs reset as after an input error.
    void refuseInputs();
    void rulesChoice();
    // The four bar boxes, each recounting its own bars.
    enum class BarBoxOf { Footing1, Footing2, Strap, BentBars };
    void barChoice(BarBoxOf box, int position);
    // A pick without a completed run: that box's captions back.
    void restoreCaptions(BarBoxOf box);
    // The calculation sheet of the last run with the bars now shown.
    void showSheet();

    std::optional<footing::StrapFootingResult> lastResult_;
    bool bentBarChoiceOffered_ = true;
    // The last run and the bar each box shows, for the calculation sheet.
    footing::StrapFootingInput lastInput_{};
    std::optional<footing::StrapFootingOutcome> lastOutcome_;
    footing::StrapBarPositions barPositions_{};
    SheetButton* sheetButton_ = nullptr;
    RulesBox* rulesBox_ = nullptr;
    DesignRunControls* runControls_ = nullptr;

    // The input boxes, in the input table's order.
    QList<QWidget*> inputBoxes_;
    QLineEdit* box(std::string_view field) const;
    QPushButton* designButton_ = nullptr;
    StrapFootingFrameLabels footing1_;
    StrapFootingFrameLabels footing2_;
    StrapBeamLabels strap_;
    StrapFootingSketch sketch_{};
    std::unique_ptr<StrapFootingPresenter> presenter_;
};
