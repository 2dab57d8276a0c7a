/*
 * Builds Form90 by hand within its documented layout: an input frame with four inner frames laid
 * out from the combined input table, the footing output frame, two beam frames and three check
 * labels, then the sketch, the presenter, the rules box, the sheet button, the run controls and
 * the file controls. DESIGN goes through DesignRunControls, which is handed designOnce and
 * refuseInputs. designOnce stores the input, the outcome and any result, then either shows the
 * result or stops with a message and a corrected box. lastResult_ is what bar picks use, and a
 * stop, refused inputs or other rules clear it. lastInput_ and lastOutcome_ stay empty until the
 * first run.
 */
#include "ui/combined/combined_footing_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/design_inputs.h"
#include "display/input_captions.h"
#include "display/input_problems.h"
#include "sheet/combined_footing_sheet.h"
#include "ui/screen/bar_box.h"
#include "ui/design_files/design_file_controls.h"
#include "ui/screen/design_run_controls.h"
#include "ui/screen/design_screen_layout.h"
#include "ui/combined/combined_input_places.h"
#include "ui/screen/form_controls.h"
#include "ui/screen/input_boxes.h"
#include "ui/screen/messages.h"
#include "ui/screen/rules_box.h"
#include "ui/screen/sheet_button.h"
#include "ui/screen/twips.h"

using footing::CombinedBarBox;

namespace {

const QColor kLightOrange(255, 192, 128);  // &H0080C0FF&
const QColor kPaleOrange(255, 224, 192);   // &H00C0E0FF&

QString latin(const char* text) { return QString::fromLatin1(text); }
QString text_of(const std::string& text) { return QString::fromStdString(text); }

// Auto-fill is what makes the widget paint its Window colour; without it the palette change would
// not show.
void fill(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// An output box: pale orange, centred, framed.
QLabel* make_output(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
    // Each output starts with an empty caption, so it shows only its pale box until the presenter
    // writes to it.
    QLabel* label = make_label(parent, latin(name), latin(caption), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    fill(*label, kPaleOrange);
    return label;
}

// A caption too long for one line beside its box goes on two.
void wrapped(QLabel* caption) { caption->setWordWrap(true); }

// Every bar box is 315 twips high; only the list, caption, place and width differ.
BarBox* make_bar_box(QWidget* parent, const char* name, const QStringList& entries, const char* caption, int left,
                     int top, int width) {
    auto* box = new BarBox(entries, latin(caption), parent);
    box->setObjectName(latin(name));
    box->setGeometry(twipsRect(left, top, width, 315));
    return box;
}

// The beam boxes list the bare diameters for the same six positions.
QStringList beam_bar_entries() { return {"12", "16", "18", "22", "25", "28"}; }

}  // namespace

// Order matters: the build functions fill inputBoxes_ and outputs_ first, sketch_ is assigned
// next, and only then is the optional presenter_ emplaced, copying pointers that are by then set.
CombinedFootingScreen::CombinedFootingScreen(QWidget* parent)
    : DesignScreen(design_screen_layout(u"Form90"), parent) {
    buildInputFrame();
    buildOutputFrame();
    buildBeamFrames();
    buildCheckLabels();
    sketch_ = build_combined_footing_sketch(this);
    presenter_.emplace(this, outputs_, sketch_);

    // The sketch labels copy the box texts as typed, without reading a number.
    follow_text(box("P1"), sketch_.load1, QStringLiteral("P1 = "), QStringLiteral(" ton"));
    follow_text(box("P2"), sketch_.load2, QStringLiteral("P2 = "), QStringLiteral(" ton"));
    // The spacing label gets only a unit, no prefix.
    follow_text(box("spacing"), sketch_.spacing, {}, QStringLiteral(" m"));
    follow_text(box("tRC"), sketch_.rcThickness);
    follow_text(box("pc_extension"), sketch_.pcThickness);

    // In the empty strip between the beam captions under the sketch: the one
    // place no control covers. The sheet's sketch leaves the button, the rule
    // set and the verdict out.
    sheetButton_ = new SheetButton(this, twipsRect(9600, 7335, 1020, 285));
    // Above the sketch, between the two load captions: clear of every control.
    rulesBox_ = new RulesBox(this, objectName(), twipsRect(8580, 30, 2400, 315));
    // Connected before the run controls and file controls receive rulesBox_, so a change of rules
    // always clears the shown design.
    connect(rulesBox_, &RulesBox::rulesChanged, this, &CombinedFootingScreen::rulesChoice);
    runControls_ = new DesignRunControls(this, {.boxes = inputBoxes_,
                                                .names = box_names(footing::combined_footing_inputs()),
                                                .rules = rulesBox_,
                                                .sheet = sheetButton_,
                                                // Over the elevation between the columns, clear of the
                                                // drawing; the tick right of the input frame's title.
                                                .verdictGeometry = twipsRect(7200, 420, 3600, 780),
                                                .verdictBackground = Qt::white,
                                                .raiseGeometry = twipsRect(1125, 15, 2280, 285)});
    // The sheet's sketch is this region of the screen, and the masked rectangles below are moved
    // into its coordinates; e.g. the sheet button at x = 9600 twips sits at 9600 − 6000 = 3600
    // twips inside it.
    const QRect sketchRegion = twipsRect(6000, 0, 6900, 7620);
    SheetSketch sketch = widget_sketch(this, sketchRegion);
    // The original paint is copied into the capture before sketch.paint is replaced, so the new
    // painter calls the old one instead of itself; the three geometries are captured now, after
    // runControls_ has made the verdict label.
    sketch.paint = [paint = sketch.paint, button = sheetButton_->geometry().translated(-sketchRegion.topLeft()),
                    rules = rulesBox_->geometry().translated(-sketchRegion.topLeft()),
                    verdict = runControls_->verdictLabel()->geometry().translated(-sketchRegion.topLeft())](
                       QPainter& painter) {
        paint(painter);
        painter.fillRect(button, Qt::white);
        painter.fillRect(rules, Qt::white);
        painter.fillRect(verdict, Qt::white);
    };
    sheetButton_->setSketch(std::move(sketch));

    connect(designButton_, &QPushButton::clicked, this, [this] {
        // designOnce reports whether the run stopped on DepthNotAdequate; refuseInputs is the path
        // used when the run controls refuse the inputs.
        runControls_->press([this] { return designOnce(); }, [this] { refuseInputs(); });
    });
    // Each box is connected with its own CombinedBarBox, captured by value, so one slot serves all
    // four.
    const struct {
        BarBox* box;
        CombinedBarBox which;
    } bars[] = {{outputs_.topBar, CombinedBarBox::Top},
                {outputs_.bottomBar, CombinedBarBox::Bottom},
                {outputs_.beam1Bar, CombinedBarBox::Beam1},
                {outputs_.beam2Bar, CombinedBarBox::Beam2}};
    for (const auto& b : bars)
        connect(b.box, &BarBox::picked, this, [this, which = b.which](int position) { barChoice(which, position); });

    // No pointer to the file controls is kept; they work from the boxes, the rules box, the four
    // bar boxes and the design button handed to them.
    new DesignFileControls(
        this, {.design = footing::DesignKind::Combined,
               .boxes = inputBoxes_,
               .rules = rulesBox_,
               .bars = {outputs_.topBar, outputs_.bottomBar, outputs_.beam1Bar, outputs_.beam2Bar},
               .designButton = designButton_,
               // At the right of the input frame's title strip, above its inner frames.
               .saveGeometry = twipsRect(3435, 60, 1020, 300),
               .openGeometry = twipsRect(4515, 60, 1020, 300)});
}

void CombinedFootingScreen::buildInputFrame() {
    // Frames nest, so each frame's place is measured from its parent frame's corner.
    QGroupBox* input = make_frame(this, "Frame1", "input data", 120, 120, 5535, 4215, kFrameGrey);
    QGroupBox* column = make_frame(input, "Frame2", "column data", 120, 240, 3975, 1695, kLightOrange);
    QGroupBox* column1 = make_frame(column, "Frame3", "col 1", 120, 240, 1815, 1335, kLightOrange);
    QGroupBox* column2 = make_frame(column, "Frame4", "col 2", 2040, 240, 1815, 1335, kLightOrange);
    QGroupBox* dimensions = make_frame(input, "Frame5", "dimensions", 120, 2040, 3135, 2055, kLightOrange);
    QGroupBox* stresses = make_frame(input, "Frame6", "stresses", 3360, 2040, 2055, 2055, kLightOrange);

    // Captions and opening texts from the input table, each box in the
    // table's place of its field.
    const footing::InputTable<footing::CombinedFootingInput> table = footing::combined_footing_inputs();
    // Sized to the whole table so that each box lands at its field's position, whatever order
    // combined_input_places() lists them in; readInput reads them back in that order.
    inputBoxes_.resize(static_cast<qsizetype>(table.size()));
    QWidget* frames[] = {column1, column2, dimensions, stresses};
    for (const CombinedInputPlace& place : combined_input_places()) {
        const footing::InputField<footing::CombinedFootingInput>& field = input_field(table, place.field);
        // The frames array must follow the order of place.frame's values: column 1, column 2,
        // dimensions, stresses.
        QWidget* frame = frames[static_cast<int>(place.frame)];
        // The caption sits 30 twips lower than its box's top.
        make_label(frame, latin(place.caption), table_text(footing::caption_of(field).caption), place.captionLeft, place.boxTopInFrame + 30,
                   place.captionWidth, 255);
        inputBoxes_[input_position(table, place.field)] =
            make_text_box(place.boxOnScreen ? this : frame, latin(place.box), table_text(field.default_text),
                          place.boxLeft, place.boxTop, 550, 300);
    }

    // The design button fills the input frame's top right beside the column frames, 1695 twips
    // high, the same as the column frame.
    designButton_ = make_button(input, "Command2", "DESIGN", 4155, 240, 1260, 1695);
    QFont font = designButton_->font();
    font.setFamily(QStringLiteral("Andalus"));
    font.setPointSizeF(12.75);
    designButton_->setFont(font);
    designButton_->setToolTip(QStringLiteral("  click to start design  "));
    designButton_->setDefault(true);
}

void CombinedFootingScreen::buildOutputFrame() {
    // The output frame starts at 4440, 105 twips under the input frame's bottom at 120 + 4215.
    QGroupBox* output = make_frame(this, "Frame7", "footing output data", 120, 4440, 3430, 3495, kFrameGrey);
    QGroupBox* steel = make_frame(output, "Frame8", " dim.,Rft. ", 120, 240, 3220, 3135, kLightOrange);
    CombinedFootingOutputs& o = outputs_;

    // PC and RC plans: two captions over a grid of six boxes.
    make_label(steel, "Label18", "P.C                             R.C", 720, 210, 2400, 255);
    make_label(steel, "Label19", "L1       B1       t1          L         B         t", 270, 495, 2900, 255);
    o.pcLength = make_output(steel, "Label20", "", 330, 840, 450, 285);
    o.pcWidth = make_output(steel, "Label23", "", 810, 840, 450, 285);
    o.pcThickness = make_output(steel, "Label24", "", 1290, 840, 450, 285);
    o.rcLength = make_output(steel, "Label25", "", 1890, 840, 465, 285);
    o.rcWidth = make_output(steel, "Label26", "", 2385, 840, 450, 285);
    o.rcThickness = make_output(steel, "Label27", "", 2850, 840, 330, 285);

    wrapped(make_label(steel, "Label22", "top bars diam.  (mm)", 120, 1380, 1500, 435));
    // The slab boxes list the full catalogue texts; the beam boxes list bare diameters.
    o.topBar = make_bar_box(steel, "Combo1", BarBox::catalogueTexts(), "top bars  mm", 1680, 1440, 1455);
    wrapped(make_label(steel, "Label33", "bot. bars diam. (mm)", 120, 1860, 1500, 435));
    o.bottomBar = make_bar_box(steel, "Combo2", BarBox::catalogueTexts(), "bot. bars mm", 1665, 1920, 1455);

    // Empty until the first design; a stop puts the captions "As" and "bars/m'" in.
    make_label(steel, "Label38", "As. top  (cm2)", 120, 2400, 1500, 255);
    o.topSteel = make_output(steel, "Label47", "", 1665, 2400, 675, 255);
    o.topBars = make_output(steel, "Label48", "", 2445, 2400, 675, 255);
    make_label(steel, "Label39", "As bot.  (cm2)", 120, 2760, 1500, 255);
    o.bottomSteel = make_output(steel, "Label50", "", 1665, 2760, 675, 255);
    o.bottomBars = make_output(steel, "Label51", "", 2445, 2760, 675, 255);
}

// Width, steel, bar box and bars over the width of each transverse beam.
void CombinedFootingScreen::buildBeamFrames() {
    // Pointers to the outputs_ fields let one loop build both beam frames and store each control
    // where the presenter expects it.
    const struct {
        const char* frame;
        const char* caption;
        int top;
        const char* captions[3];  // width, As, bar diameter
        const char* outputs[4];   // width, As, bar box, bars over the width
        QLabel** width;
        QLabel** steel;
        BarBox** bar;
        QLabel** bars;
    } beams[] = {
        {"Frame9", " Beam 1 ", 4440, {"Label40", "Label41", "Label45"}, {"Label43", "Label44", "Combo3", "Label42"},
         &outputs_.beam1Width, &outputs_.beam1Steel, &outputs_.beam1Bar, &outputs_.beam1Bars},
        {"Frame10", " Beam 2 ", 6240, {"Label46", "Label49", "Label52"}, {"Label17", "Label16", "Combo4", "Label12"},
         &outputs_.beam2Width, &outputs_.beam2Steel, &outputs_.beam2Bar, &outputs_.beam2Bars},
    };
    // Beam frames stand at x = 3600, right of the output frame's edge at 120 + 3430, one 1800
    // twips below the other.
    for (const auto& b : beams) {
        QGroupBox* beam = make_frame(this, latin(b.frame), latin(b.caption), 3600, b.top, 2055, 1695, kLightOrange);
        make_label(beam, latin(b.captions[0]), QStringLiteral("width (m)"), 80, 270, 1140, 255);
        make_label(beam, latin(b.captions[1]), QStringLiteral("As (cm2)"), 80, 610, 1140, 255);
        wrapped(make_label(beam, latin(b.captions[2]), QStringLiteral("bars diam (mm)"), 80, 860, 1160, 435));
        *b.width = make_output(beam, b.outputs[0], "", 1260, 240, 735, 255);
        *b.steel = make_output(beam, b.outputs[1], "", 1260, 580, 735, 255);
        *b.bar = make_bar_box(beam, b.outputs[2], beam_bar_entries(), " mm", 1260, 920, 735);
        *b.bars = make_output(beam, b.outputs[3], "", 420, 1320, 1215, 255);
    }
}

void CombinedFootingScreen::buildCheckLabels() {
    // Three boxes of 1800 twips at lefts 120, 1987 and 3855, on a row at 8040 under the output
    // frame's bottom at 4440 + 3495 = 7935.
    const struct {
        const char* name;
        const char* caption;
        int left;
        QLabel** label;
    } checks[] = {{"Label53", footing::kCombinedShearCaption, 120, &outputs_.shearCheck},
                  {"Label21", footing::kCombinedPunchCaption, 1987, &outputs_.punchCheck},
                  {"Label28", footing::kCombinedBearingCaption, 3855, &outputs_.bearingCheck}};
    for (const auto& check : checks) {
        QLabel* label = make_label(this, latin(check.name), latin(check.caption), check.left, 8040, 1800, 300);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        paint_verdict(*label, footing::CombinedVerdictColour::Safe);  // pink until a check fails
        *check.label = label;
    }
}

footing::CombinedFootingInput CombinedFootingScreen::readInput() const {
    // Reads inputBoxes_ in table order, matching how buildInputFrame placed each box.
    return read_typed_input(footing::combined_footing_inputs(), inputBoxes_);
}

QLineEdit* CombinedFootingScreen::box(std::string_view field) const {
    // The box's position comes from the field's place in the input table, not from its place on
    // screen.
    return static_cast<QLineEdit*>(inputBoxes_.at(input_position(footing::combined_footing_inputs(), field)));
}

bool CombinedFootingScreen::designOnce() {
    lastInput_ = readInput();
    // lastInput_ was set on the line above, so the dereference always finds a value.
    lastOutcome_ = footing::design_combined_footing(*lastInput_, rulesBox_->rules());
    if (const auto* result = std::get_if<footing::CombinedFootingResult>(&*lastOutcome_)) {
        lastResult_ = *result;
        presenter_->showResult(*result);
    } else {
        lastResult_.reset();
        showStop(*lastOutcome_);
    }
    // The sheet follows every run, stopped or not, with the first bar position.
    showSheet(0);
    // True only for a DepthNotAdequate stop; a result or any other stop gives false.
    return std::holds_alternative<footing::DepthNotAdequate>(*lastOutcome_);
}

void CombinedFootingScreen::refuseInputs() {
    // Refused inputs leave no design standing and no sheet update; only the outputs go back to
    // their captions.
    lastResult_.reset();
    presenter_->resetOutputs();
}

void CombinedFootingScreen::showSheet(int barPosition) {
    // designOnce always sets both together, so this fails only before the first run and the sheet
    // button is then left as it is.
    if (lastInput_ && lastOutcome_)
        sheetButton_->setSheet(
            [input = *lastInput_, outcome = *lastOutcome_, barPosition](const footing::SheetContext& context) {
                return footing::combined_footing_sheet(input, outcome, barPosition, context);
            },
            footing::SheetContext{rulesBox_->ruleSet(), {}});
}

// The message first, then the corrected box, then the captions back.
void CombinedFootingScreen::showStop(const footing::CombinedFootingOutcome& outcome) {
    // While runControls_ reports raising, a depth stop shows no message, but the correction and
    // the reset below still happen.
    const bool quiet = std::holds_alternative<footing::DepthNotAdequate>(outcome) && runControls_->raising();
    if (const std::optional<footing::StopMessage> message = footing::combined_stop_message(outcome); message && !quiet) {
        // The prompt carries the rules the last input breaks, built from lastInput_, which
        // designOnce set before calling here.
        const QString prompt = text_of(footing::with_broken_rules(
            message->prompt, footing::broken_rules_text(footing::combined_footing_inputs(), *lastInput_)));
        // An Information message shows with its title; any other icon goes to a critical box with
        // the prompt alone.
        if (message->icon == footing::MessageIcon::Information)
            messages().information(this, text_of(message->title), prompt);
        else
            messages().critical(this, prompt);
    }
    // Through the box's Change, so a raised thickness reaches Label99 too.
    if (const std::optional<footing::CombinedCorrection> correction = footing::combined_correction(outcome))
        correctedBox(correction->box)->setText(text_of(correction->text));
    // Reset last, so the captions come back after the message and the corrected box.
    presenter_->resetOutputs();
}

QLineEdit* CombinedFootingScreen::correctedBox(footing::CombinedInputBox box) const {
    // Thickness maps to the tRC box; every other CombinedInputBox maps to the ex box.
    return box == footing::CombinedInputBox::Thickness ? this->box("tRC") : this->box("ex");
}

// Other rules: the shown design no longer stands.
void CombinedFootingScreen::rulesChoice() {
    // Cleared first, so a bar pick after a change of rules finds no design to use.
    lastResult_.reset();
    presenter_->resetOutputs();
}

void CombinedFootingScreen::barChoice(CombinedBarBox box, int position) {
    // With no design standing, a pick brings the captions back instead of bar texts.
    if (lastResult_)
        presenter_->showBarPick(*lastResult_, box, position);
    else
        presenter_->restoreCaptions();
    // Redrawn for every pick, with or without a design, from the last input and outcome at the
    // picked bar.
    showSheet(position);
}
