#include "ui/axial_footing_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"
#include "core/design_inputs.h"
#include "sheet/axial_footing_sheet.h"

namespace {

const QList<IsolatedInputRow> kInputRows = {
    {0, "Label2", "Pw (ton)", 120, 330, 1215, 1, "100", 1395, 300, 1140, 315},
    {0, "Label3", "t  (cm)", 120, 690, 1215, 2, "60", 1395, 660, 1140, 315},
    {0, "Label4", "b (cm)", 120, 1050, 1215, 3, "30", 1395, 1020, 1140, 315},
    {1, "Label5", "Fcu (kg\\cm2)", 120, 360, 1455, 4, "250", 1635, 330, 1140, 315},
    {1, "Label6", "Fy (kg\\cm2)", 120, 810, 1455, 5, "3600", 1635, 780, 1140, 315},
    {1, "Label7", "qall (kg\\cm2)", 120, 1260, 1455, 6, "1.25", 1635, 1230, 1140, 315},
    {2, "Label1", "assume thickness of Pc footing (cm)", 120, 300, 2895, 7, "40", 3075, 270, 900, 315},
    {2, "Label8", "assume thickness of Rc footing  (cm)", 120, 660, 2895, 8, "60", 3075, 630, 900, 315},
    {2, "Label9", "cover (cm)", 120, 1005, 2895, 9, "5", 3075, 975, 900, 315},
};

}  // namespace

AxialFootingScreen::AxialFootingScreen(QWidget* parent)
    : DesignScreen(design_screen_layout(u"Form11"), parent),
      inputs_(build_isolated_input_frame(this, kInputRows, 120, 1350, 2415, 255)),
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
    return read_isolated_input(footing::axial_footing_inputs(), inputs_);
}

void AxialFootingScreen::designRun() {
    lastResult_.reset();
    lastInput_ = readInput();
    lastOutcome_ = footing::design_axial_footing(lastInput_, rulesBox_->rules());
    if (const auto* result = std::get_if<footing::AxialFootingResult>(&lastOutcome_)) lastResult_ = *result;
    presenter_.show(lastOutcome_);
    // A design shows its mesh in 12 mm bars.
    sheetButton_->setSheet(footing::axial_footing_sheet(lastInput_, lastOutcome_, 0,
                                                        footing::SheetContext{rulesBox_->ruleSet(), {}}));
}

void AxialFootingScreen::circularOption(bool ticked) {
    presenter_.resetOutputs();
    show_column_shape(inputs_, sketch_.labels, *sketch_.canvas, QStringLiteral("Shape28"), ticked);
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
        presenter_.showNoDesign();
        return;
    }
    presenter_.showBarChoice(*bars);
    sheetButton_->setSheet(footing::axial_footing_sheet(lastInput_, lastOutcome_, position,
                                                        footing::SheetContext{rulesBox_->ruleSet(), {}}));
}
