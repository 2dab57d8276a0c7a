#pragma once
// The run the isolated-footing screens share (Form11, Form12, Form13): the
// input and output frames with the sketch beside them, "design" reading the
// boxes and designing under the chosen rules, the result or the stop on the
// screen, the last completed result kept for the bar picks, and the run's
// calculation sheet behind the sheet button. A screen names its design's
// pieces in an IsolatedScreenDesign and adds what only it shows.
#include <functional>
#include <optional>
#include <variant>

#include <QCheckBox>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringView>

#include "core/bars.h"
#include "core/design_stop.h"
#include "core/input_table.h"
#include "core/rules.h"
#include "display/input_problems.h"
#include "display/isolated_footing_results.h"
#include "display/isolated_footing_texts.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"
#include "ui/screen/bar_box.h"
#include "ui/design_files/design_file.h"
#include "ui/screen/design_run_controls.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/input_boxes.h"
#include "ui/isolated/isolated_footing_presenter.h"
#include "ui/isolated/isolated_output_frame.h"
#include "ui/isolated/isolated_screen_parts.h"
#include "ui/screen/rules_box.h"
#include "ui/screen/sheet_button.h"
#include "ui/sketches/sketch_canvas.h"
#include "ui/screen/twips.h"

// What one isolated design brings to its screen.
template <class Input, class Result>
struct IsolatedScreenDesign {
    using Outcome = std::variant<footing::InputError, footing::DepthNotAdequate, Result>;
    using SheetOf = footing::Sheet (*)(const Input&, const Outcome&, int barPosition, const footing::SheetContext&);

    QStringView form;  // "Form11"
    footing::DesignKind kind;
    footing::InputTable<Input> inputs;
    const QList<IsolatedInputRow>& places;
    IsolatedCheckPlace circularPlace;
    QString circleShape;  // the sketch's circular column, shown while Check1 is ticked
    Outcome (*design)(const Input&, const footing::Rules&);
    footing::IsolatedFootingTexts (*texts)(const Input&, const Result&);
    footing::ResultTable<footing::IsolatedRun<Input, Result>> results;  // the labels the texts go to
    std::optional<footing::MeshBars> (*barChoice)(const Result&, int position);
    SheetOf sheet;
    // A pick with no completed design behind it brings the sketch's plan
    // captions back too, not only the steel, check and quantity captions.
    bool pickRestoresSketch = false;
};

template <class Input, class Result, class Sketch>
class IsolatedFootingScreen : public DesignScreen {
public:
    using Design = IsolatedScreenDesign<Input, Result>;
    using Outcome = typename Design::Outcome;

    // True while the outputs come from a completed design: bar picks then
    // recompute the bars from it.
    bool designValid() const { return lastResult_.has_value(); }

protected:
    IsolatedFootingScreen(const Design& design, const std::function<Sketch(QWidget*)>& buildSketch, QWidget* parent)
        : DesignScreen(design_screen_layout(design.form), parent),
          design_(design),
          inputs_(build_isolated_input_frame(this, design.inputs, design.places, design.circularPlace)),
          outputs_(build_isolated_output_frame(this)),
          sketch_(buildSketch(this)),
          presenter_(this, outputs_, sketch_.labels, inputs_.text(8),
                     ResultLabels<footing::IsolatedFootingTexts>(this, design.results)) {
        // The live sketch labels copy the text as typed, without reading a number.
        follow_isolated_inputs(inputs_, sketch_.labels);
        connect(inputs_.circular, &QCheckBox::clicked, this, &IsolatedFootingScreen::circularOption);
        connect(inputs_.design, &QPushButton::clicked, this, [this] {
            runControls_->press([this] { return designOnce(); }, [this] { refuseInputs(); });
        });
        connect(outputs_.barBox, &BarBox::picked, this, &IsolatedFootingScreen::barChoice);
        // Under the sketch, beside the signature: it covers no control.
        sheetButton_ = new SheetButton(this, twipsRect(kSheetButtonLeft, kSheetButtonTop, 1575, 375));
        sheetButton_->setSketch(widget_sketch(this, sketch_.canvas->geometry()));
        rulesBox_ = new RulesBox(this, objectName(), twipsRect(kRulesBoxLeft, kRulesBoxTop, 2100, 330));
        connect(rulesBox_, &RulesBox::rulesChanged, this, &IsolatedFootingScreen::rulesChoice);
        add_isolated_file_controls(this, design.kind, inputs_, rulesBox_, outputs_.barBox);
        runControls_ = new DesignRunControls(this, {.boxes = inputs_.inTableOrder,
                                                    .names = box_names(design.inputs),
                                                    .rules = rulesBox_,
                                                    .sheet = sheetButton_,
                                                    .verdictGeometry = twipsRect(kVerdictLeft, kVerdictTop, kVerdictWidth, 240),
                                                    .verdictBackground = kFrameGrey,
                                                    .raiseGeometry = twipsRect(kRaiseLeft, kRaiseTop, 2550, 285)});
    }

    // Built in this order, which is the order the controls take focus in.
    const Design design_;
    IsolatedInputs inputs_;
    IsolatedOutputLabels outputs_;
    Sketch sketch_;
    IsolatedFootingPresenter presenter_;

private:
    // One run of the design; true when a depth stop raised the thickness.
    bool designOnce() {
        lastInput_ = read_typed_input(design_.inputs, inputs_.inTableOrder);
        lastOutcome_ = design_.design(lastInput_, rulesBox_->rules());
        if (const auto* result = std::get_if<Result>(&lastOutcome_)) {
            lastResult_ = *result;
            presenter_.showResults(design_.texts(lastInput_, *result));
        } else {
            lastResult_.reset();
            showStop();
        }
        // A design shows its mesh in 12 mm bars.
        showSheet(0);
        return std::holds_alternative<footing::DepthNotAdequate>(lastOutcome_);
    }

    // A stopped run: its message, then the outputs back to their captions.
    void showStop() {
        if (const auto* depth = std::get_if<footing::DepthNotAdequate>(&lastOutcome_))
            presenter_.showStopMessage(*depth, !runControls_->raising());
        else
            presenter_.showStopMessage(std::get<footing::InputError>(lastOutcome_),
                                       footing::broken_rules_text(design_.inputs, lastInput_));
        presenter_.resetOutputs();
    }

    // Boxes the design cannot read as meant: the outputs reset as after an input error.
    void refuseInputs() {
        lastResult_.reset();
        presenter_.resetOutputs();
    }

    void circularOption(bool ticked) {
        lastResult_.reset();
        presenter_.resetOutputs();
        show_column_shape(inputs_, sketch_.labels, *sketch_.canvas, design_.circleShape, ticked);
    }

    // Other rules: the shown design no longer stands.
    void rulesChoice() {
        lastResult_.reset();
        presenter_.resetOutputs();
    }

    void barChoice(int position) {
        const std::optional<footing::MeshBars> bars =
            lastResult_ ? design_.barChoice(*lastResult_, position) : std::nullopt;
        if (!bars) {
            // No completed design, or a bar whose mesh no label can show: the
            // captions come back as after a stopped run.
            lastResult_.reset();
            presenter_.restoreResultCaptions();
            if (design_.pickRestoresSketch) presenter_.restoreSketchCaptions();
            return;
        }
        presenter_.showBars(footing::isolated_bar_texts(*bars));
        showSheet(position);
    }

    // The calculation sheet of the last run with the bar now shown.
    void showSheet(int barPosition) {
        sheetButton_->setSheet(
            [sheet = design_.sheet, input = lastInput_, outcome = lastOutcome_,
             barPosition](const footing::SheetContext& context) { return sheet(input, outcome, barPosition, context); },
            footing::SheetContext{rulesBox_->ruleSet(), {}});
    }

    SheetButton* sheetButton_ = nullptr;
    RulesBox* rulesBox_ = nullptr;
    DesignRunControls* runControls_ = nullptr;

    // The last completed design, which the bar picks use.
    std::optional<Result> lastResult_;
    // The last run, completed or stopped, as its calculation sheet shows it.
    Input lastInput_;
    Outcome lastOutcome_;
};
