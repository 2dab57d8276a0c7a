#include "ui/moment_footing_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/design_inputs.h"
#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"
#include "sheet/moment_footing_sheet.h"

namespace {

// Places of the screen layout; the captions of the column frame are widened
// (up to the boxes) so that "Pw (ton)" and "diameter (cm)" are
// not cut off in this font.
const QList<IsolatedInputRow> kInputRows = {
    {0, "Label2", "Pw (ton)", 240, 210, 1095, 1, "100", 1560, 210, 855, 285},
    {0, "Label42", "Mw (ton.m)", 240, 480, 1095, 10, "10", 1560, 515, 855, 285},
    {0, "Label3", "t  (cm)", 240, 795, 1305, 2, "60", 1560, 805, 855, 285},
    {0, "Label4", "b (cm)", 240, 1110, 1095, 3, "30", 1560, 1110, 855, 285},
    {1, "Label5", "Fcu (kg\\cm2)", 240, 360, 1380, 4, "250", 1680, 360, 975, 285},
    {1, "Label6", "Fy (kg\\cm2)", 240, 840, 1380, 5, "3600", 1680, 840, 975, 285},
    {1, "Label7", "qall (kg\\cm2)", 240, 1320, 1380, 6, "1.25", 1680, 1320, 975, 285},
    {2, "Label1", "assume thickness of Pc footing (cm)", 240, 240, 2820, 7, "40", 3120, 240, 735, 285},
    {2, "Label8", "assume thickness of Rc footing  (cm)", 240, 600, 2820, 8, "60", 3120, 600, 735, 285},
    {2, "Label9", "cover (cm)", 240, 960, 2820, 9, "5", 3120, 960, 735, 285},
};

QStringView form_name(MomentFootingKind kind) {
    return kind == MomentFootingKind::UniformStress ? u"Form12" : u"Form13";
}

}  // namespace

MomentFootingScreen::MomentFootingScreen(MomentFootingKind kind, QWidget* parent)
    : DesignScreen(design_screen_layout(form_name(kind)), parent),
      kind_(kind),
      inputs_(build_isolated_input_frame(this, kInputRows, 240, 1430, 2160, 220)),
      outputs_(build_isolated_output_frame(this)),
      sketch_(build_moment_footing_sketch(this, kind)),
      presenter_(this, outputs_, sketch_.labels, inputs_.text(8)) {
    inputs_.text(10)->setToolTip(QStringLiteral(" working moment at foundation level (ton.m)"));

    // The live sketch labels copy the text as typed, without reading a number.
    follow_isolated_inputs(inputs_, sketch_.labels);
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
    return read_isolated_input(footing::moment_footing_inputs(), inputs_);
}

void MomentFootingScreen::designRun() {
    lastResult_.reset();
    lastInput_ = readInput();
    lastOutcome_ = kind_ == MomentFootingKind::UniformStress ? footing::design_uniform_stress_footing(lastInput_, rulesBox_->rules())
                                                             : footing::design_nonuniform_stress_footing(lastInput_, rulesBox_->rules());
    if (const auto* result = std::get_if<footing::MomentFootingResult>(&lastOutcome_)) lastResult_ = *result;
    presenter_.show(lastInput_, lastOutcome_);
    // A design shows its mesh in 12 mm bars.
    sheetButton_->setSheet(sheetOf(0));
}

void MomentFootingScreen::circularOption(bool ticked) {
    lastResult_.reset();
    presenter_.resetOutputs();
    show_column_shape(inputs_, sketch_.labels, *sketch_.canvas, QStringLiteral("Shape29"), ticked);
}

// Other rules: the shown design no longer stands.
void MomentFootingScreen::rulesChoice() {
    lastResult_.reset();
    presenter_.resetOutputs();
}

void MomentFootingScreen::barChoice(int position) {
    const std::optional<footing::MeshBars> bars =
        lastResult_ ? footing::moment_bar_choice(*lastResult_, position) : std::nullopt;
    if (!bars) {
        // No completed design, or a bar whose mesh no label can show: the
        // captions come back as after a stopped run.
        lastResult_.reset();
        presenter_.showNoDesign();
        return;
    }
    presenter_.showBarChoice(*bars);
    sheetButton_->setSheet(sheetOf(position));
}

footing::Sheet MomentFootingScreen::sheetOf(int barPosition) const {
    const footing::SheetContext context{rulesBox_->ruleSet(), {}};
    return kind_ == MomentFootingKind::UniformStress
               ? footing::uniform_stress_footing_sheet(lastInput_, lastOutcome_, barPosition, context)
               : footing::nonuniform_stress_footing_sheet(lastInput_, lastOutcome_, barPosition, context);
}
