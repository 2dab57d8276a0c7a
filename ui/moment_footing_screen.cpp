/*
 * Runs one footing screen in either of two kinds, and the kind picks the layout name, the design
 * function, the file kind and the sheet function. The constructor builds the inputs, the outputs,
 * the sketch and the presenter, and connects the controls to four handlers. A design run keeps its
 * input and its outcome for the sheet. Only a completed run also fills lastResult_. The circular
 * option, a rules change and a failed bar pick clear lastResult_, and a bar pick works only while
 * it is set.
 */
#include "ui/moment_footing_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/design_inputs.h"
#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/isolated_input_places.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"
#include "sheet/moment_footing_sheet.h"

namespace {

// Any kind other than UniformStress is shown as Form13.
QStringView form_name(MomentFootingKind kind) {
    return kind == MomentFootingKind::UniformStress ? u"Form12" : u"Form13";
}

}  // namespace

// presenter_ is built from outputs_, sketch_ and input field 8, so those members must stay
// declared before it in the class. The rules box and the sheet button are made in the body, before
// any handler can read them.
MomentFootingScreen::MomentFootingScreen(MomentFootingKind kind, QWidget* parent)
    : DesignScreen(design_screen_layout(form_name(kind)), parent),
      kind_(kind),
      inputs_(build_isolated_input_frame(this, footing::moment_footing_inputs(), moment_input_places(), kMomentCircularPlace)),
      outputs_(build_isolated_output_frame(this)),
      sketch_(build_moment_footing_sketch(this, kind)),
      presenter_(this, outputs_, sketch_.labels, inputs_.text(8)) {
    inputs_.text(10)->setToolTip(QStringLiteral(" working moment at foundation level (ton.m)"));

    // The live sketch labels copy the text as typed, without reading a number.
    follow_isolated_inputs(inputs_, sketch_.labels);
    // Field 10 is the moment: typing "12.5" shows "Mw = 12.5 ton.m" at once.
    follow_text(inputs_.text(10), sketch_.moment, QStringLiteral("Mw = "), QStringLiteral(" ton.m"));
    connect(inputs_.circular, &QCheckBox::clicked, this, &MomentFootingScreen::circularOption);
    connect(inputs_.design, &QPushButton::clicked, this, &MomentFootingScreen::designRun);
    connect(outputs_.barBox, &BarBox::picked, this, &MomentFootingScreen::barChoice);
    // Under the sketch, beside the signature: it covers no control.
    sheetButton_ = new SheetButton(this, twipsRect(kSheetButtonLeft, kSheetButtonTop, 1575, 375));
    rulesBox_ = new RulesBox(this, objectName(), twipsRect(kRulesBoxLeft, kRulesBoxTop, 2100, 330));
    connect(rulesBox_, &RulesBox::rulesChanged, this, &MomentFootingScreen::rulesChoice);
    add_isolated_file_controls(this,
                               kind == MomentFootingKind::UniformStress ? footing::DesignKind::MomentUniform
                                                                                : footing::DesignKind::MomentNonUniform,
                               inputs_, rulesBox_, outputs_.barBox);
    sheetButton_->setSketch(widget_sketch(this, sketch_.canvas->geometry()));
}

footing::MomentFootingInput MomentFootingScreen::readInput() const {
    return read_typed_input(footing::moment_footing_inputs(), inputs_.inTableOrder);
}

void MomentFootingScreen::designRun() {
    lastInput_ = readInput();
    // Both design functions read the rules as the box holds them at this press.
    lastOutcome_ = kind_ == MomentFootingKind::UniformStress ? footing::design_uniform_stress_footing(lastInput_, rulesBox_->rules())
                                                             : footing::design_nonuniform_stress_footing(lastInput_, rulesBox_->rules());
    // lastInput_ and lastOutcome_ are kept even for a stopped run, so its sheet shows the stop.
    if (const auto* result = std::get_if<footing::MomentFootingResult>(&lastOutcome_)) {
        lastResult_ = *result;
        presenter_.showResult(lastInput_, *result);
    } else {
        lastResult_.reset();
        showStop(lastOutcome_);
    }
    // A design shows its mesh in 12 mm bars.
    showSheet(0);
}

// Reached only with an outcome that is not a result. Anything other than DepthNotAdequate is read
// as InputError, and std::get throws if it is not one.
void MomentFootingScreen::showStop(const footing::MomentFootingOutcome& outcome) {
    if (const auto* depth = std::get_if<footing::DepthNotAdequate>(&outcome))
        presenter_.showStopMessage(*depth);
    else
        presenter_.showStopMessage(std::get<footing::InputError>(outcome));
    presenter_.resetOutputs();
}

void MomentFootingScreen::circularOption(bool ticked) {
    lastResult_.reset();
    presenter_.resetOutputs();
    // The ticked option shows the circle Shape29 in place of the rectangle. The design is cleared
    // first, so a bar pick now restores the captions.
    show_column_shape(inputs_, sketch_.labels, *sketch_.canvas, QStringLiteral("Shape29"), ticked);
}

// Other rules: the shown design no longer stands.
void MomentFootingScreen::rulesChoice() {
    lastResult_.reset();
    // The calculation sheet is left as the last run made it.
    presenter_.resetOutputs();
}

void MomentFootingScreen::barChoice(int position) {
    // With no design this gives nullopt without a call, and so does a position that the result
    // cannot give a mesh for.
    const std::optional<footing::MeshBars> bars =
        lastResult_ ? footing::moment_bar_choice(*lastResult_, position) : std::nullopt;
    if (!bars) {
        // No completed design, or a bar whose mesh no label can show: the
        // captions come back as after a stopped run.
        lastResult_.reset();
        presenter_.restoreCaptions();
        return;
    }
    presenter_.showBarChoice(*bars);
    // The sheet is redrawn from the last run with the picked position, e.g. position 2 after a
    // pick of the third entry.
    showSheet(position);
}

void MomentFootingScreen::showSheet(int barPosition) {
    // The sheet context takes the rule set now in the box and an empty second part.
    const footing::SheetContext context{rulesBox_->ruleSet(), {}};
    sheetButton_->setSheet(kind_ == MomentFootingKind::UniformStress
                               ? footing::uniform_stress_footing_sheet(lastInput_, lastOutcome_, barPosition, context)
                               : footing::nonuniform_stress_footing_sheet(lastInput_, lastOutcome_, barPosition,
                                                                          context));
}
