/*
 * Builds Form11 from the isolated input frame, the output frame and the sketch, with a presenter
 * that writes into them, and connects the circular tick, the design button, the bar box and the
 * rules box to their handlers. A run designs from the typed inputs under the chosen rules and
 * either shows the result or stops with a message. lastResult_ holds the completed design that bar
 * picks recompute from, and every change that voids it clears it. lastInput_ and lastOutcome_ feed
 * the calculation sheet.
 */
#include "ui/axial_footing_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/isolated_input_places.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"
#include "core/design_inputs.h"
#include "sheet/axial_footing_sheet.h"

// Members are built in the order the header declares them, so inputs_, outputs_ and sketch_ exist
// before presenter_ takes their labels and input box.
AxialFootingScreen::AxialFootingScreen(QWidget* parent)
    : DesignScreen(design_screen_layout(u"Form11"), parent),
      inputs_(build_isolated_input_frame(this, footing::axial_footing_inputs(), axial_input_places(), kAxialCircularPlace)),
      outputs_(build_isolated_output_frame(this)),
      sketch_(build_axial_footing_sketch(this)),
      presenter_(this, outputs_, sketch_.labels, inputs_.text(8)) {
    follow_isolated_inputs(inputs_, sketch_.labels);
    connect(inputs_.circular, &QCheckBox::clicked, this, &AxialFootingScreen::circularOption);
    connect(inputs_.design, &QPushButton::clicked, this, &AxialFootingScreen::designRun);
    connect(outputs_.barBox, &BarBox::picked, this, &AxialFootingScreen::barChoice);
    // Under the sketch, beside the signature: it covers no control.
    sheetButton_ = new SheetButton(this, twipsRect(kSheetButtonLeft, kSheetButtonTop, 1575, 375));
    sheetButton_->setSketch(widget_sketch(this, sketch_.canvas->geometry()));
    rulesBox_ = new RulesBox(this, objectName(), twipsRect(kRulesBoxLeft, kRulesBoxTop, 2100, 330));
    connect(rulesBox_, &RulesBox::rulesChanged, this, &AxialFootingScreen::rulesChoice);
    add_isolated_file_controls(this, footing::DesignKind::Axial, inputs_, rulesBox_, outputs_.barBox);
}

footing::AxialFootingInput AxialFootingScreen::readInput() const {
    return read_typed_input(footing::axial_footing_inputs(), inputs_.inTableOrder);
}

void AxialFootingScreen::designRun() {
    lastInput_ = readInput();
    lastOutcome_ = footing::design_axial_footing(lastInput_, rulesBox_->rules());
    // Only a result becomes lastResult_, so after a stopped run a bar pick finds nothing to
    // recompute from.
    if (const auto* result = std::get_if<footing::AxialFootingResult>(&lastOutcome_)) {
        lastResult_ = *result;
        presenter_.showResult(*result);
    } else {
        lastResult_.reset();
        showStop(lastOutcome_);
    }
    // A design shows its mesh in 12 mm bars.
    showSheet(0);
}

void AxialFootingScreen::showStop(const footing::AxialFootingOutcome& outcome) {
    // showStop is only reached with a stop, so anything that is not DepthNotAdequate is read as
    // InputError; std::get throws std::bad_variant_access on any other alternative.
    if (const auto* depth = std::get_if<footing::DepthNotAdequate>(&outcome))
        presenter_.showStopMessage(*depth);
    else
        presenter_.showStopMessage(std::get<footing::InputError>(outcome));
    presenter_.resetOutputs();
}

void AxialFootingScreen::circularOption(bool ticked) {
    presenter_.resetOutputs();
    show_column_shape(inputs_, sketch_.labels, *sketch_.canvas, QStringLiteral("Shape28"), ticked);
    // Forgotten so that a pick made after the tick restores the captions instead of meshing a
    // design made for the other column shape.
    lastResult_.reset();
}

// Other rules: the shown design no longer stands.
void AxialFootingScreen::rulesChoice() {
    presenter_.resetOutputs();
    lastResult_.reset();
}

void AxialFootingScreen::barChoice(int position) {
    const std::optional<footing::MeshBars> bars =
        lastResult_ ? footing::axial_bar_choice(*lastResult_, position) : std::nullopt;
    if (!bars) {
        // No completed design, or a bar whose mesh no label can show: the
        // screen stands as after a stopped run's captions.
        lastResult_.reset();
        // With the result dropped, every later pick also ends here until the next design run.
        presenter_.restoreCaptions();
        return;
    }
    presenter_.showBarChoice(*bars);
    // Only reached for a mesh that can be shown, so a refused pick leaves the sheet at its
    // previous bar.
    showSheet(position);
}

void AxialFootingScreen::showSheet(int barPosition) {
    // Built from lastInput_ and lastOutcome_ rather than lastResult_, so a stopped run still gets
    // its sheet; the rule set is read from the box at this moment.
    sheetButton_->setSheet(footing::axial_footing_sheet(lastInput_, lastOutcome_, barPosition,
                                                        footing::SheetContext{rulesBox_->ruleSet(), {}}));
}
