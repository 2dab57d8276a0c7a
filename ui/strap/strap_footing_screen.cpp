/*
 * Builds Form14: the input frame with its boxes, the footings and strap output frames, the sketch,
 * and the run, sheet, rules and file controls, then wires every signal to the screen. Pressing
 * DESIGN runs designOnce through runControls_. designOnce reads the boxes, designs, and either
 * shows the result or handles the stop, then hands a sheet to the sheet button. The state kept
 * between calls (lastInput_, lastOutcome_, lastResult_, barPositions_ and bentBarChoiceOffered_)
 * is what later bar picks and sheet refreshes rely on. Rule changes, refused inputs and stops all
 * clear lastResult_, so bar picks then only restore captions.
 */
#include "ui/strap/strap_footing_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/design_inputs.h"
#include "display/input_captions.h"
#include "display/input_problems.h"
#include "display/strap_footing_texts.h"
#include "ui/screen/bar_box.h"
#include "ui/design_files/design_file_controls.h"
#include "ui/screen/design_run_controls.h"
#include "ui/screen/form_controls.h"
#include "ui/screen/input_boxes.h"
#include "ui/screen/messages.h"
#include "ui/screen/rules_box.h"
#include "ui/screen/sheet_button.h"
#include "ui/sketches/sketch_canvas.h"
#include "ui/screen/twips.h"

namespace {

const QColor kLightOrange(255, 192, 128);    // &H0080C0FF&
const QColor kVerdictPink(255, 192, 255);    // &H00FFC0FF&

QString latin(const char* text) { return QString::fromLatin1(text); }

// An unnamed label 255 twips high.
QLabel* caption(QWidget* frame, const QString& text, int left, int top, int width) {
    return make_label(frame, QString(), text, left, top, width, 255);
}

QLabel* caption(QWidget* frame, const char* text, int left, int top, int width) {
    return caption(frame, latin(text), left, top, width);
}

// A centred, boxed label whose default height of 300 fits a single row of text.
QLabel* boxed(QWidget* frame, const char* name, const char* text, int left, int top, int width, int height = 300) {
    QLabel* label = make_label(frame, latin(name), latin(text), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

// Every bar box is 315 twips high; only its place, width and opening text vary.
BarBox* bar_box(QWidget* frame, const char* name, const char* text, int left, int top, int width) {
    auto* box = new BarBox(latin(text), frame);
    box->setObjectName(latin(name));
    box->setGeometry(twipsRect(left, top, width, 315));
    return box;
}

QGroupBox* inner_frame(QWidget* parent, const char* name, const char* title, int left, int top, int width, int height) {
    return make_frame(parent, latin(name), latin(title), left, top, width, height, kLightOrange);
}

// The field whose thickness a failed depth check raises: the strap's
// sections are Footing1, Footing2 and StrapBeam.
std::string_view thickness_field(footing::DepthSection section) {
    // Any section other than the two footings maps to the strap's thickness.
    if (section == footing::DepthSection::Footing1) return "footing1_thickness";
    if (section == footing::DepthSection::Footing2) return "footing2_thickness";
    return "strap_thickness";
}

}  // namespace

// The order matters. Input boxes must exist before connectLiveLabels looks them up, and the frames
// and sketch must exist before the presenter copies their label structs.
StrapFootingScreen::StrapFootingScreen(QWidget* parent) : DesignScreen(design_screen_layout(u"Form14"), parent) {
    buildInputFrame();
    buildFootingsFrame();
    strap_ = buildStrapFrame();
    sketch_ = build_strap_footing_sketch(this);
    presenter_ = std::make_unique<StrapFootingPresenter>(this, footing1_, footing2_, strap_, sketch_);
    connectLiveLabels();
    // Right of the strap's As box, over the TOP RFT box's column: free space
    // inside the strap frame.
    sheetButton_ = new SheetButton(this, twipsRect(11640, 5160, 1935, 330));
    // The sketch covers the canvas's own rectangle of this screen. It therefore also draws the
    // labels set over the canvas, with their current texts.
    sheetButton_->setSketch(widget_sketch(this, sketch_.canvas->geometry()));
    // Above the sheet button, in the strip between the sketch and the strap frame's first row.
    rulesBox_ = new RulesBox(this, objectName(), twipsRect(11640, 4740, 1935, 330));
    connect(rulesBox_, &RulesBox::rulesChanged, this, &StrapFootingScreen::rulesChoice);

    // The verdict strip sits right of the footings frame's title; the raise control sits in the
    // input frame's title strip.
    runControls_ = new DesignRunControls(this, {.boxes = inputBoxes_,
                                                .names = box_names(footing::strap_footing_inputs()),
                                                .rules = rulesBox_,
                                                .sheet = sheetButton_,
                                                // Right of the footings output frame's title; the tick
                                                // right of the input frame's, left of "save…".
                                                .verdictGeometry = twipsRect(2250, 4080, 4560, 240),
                                                .verdictBackground = kFrameGrey,
                                                .raiseGeometry = twipsRect(1155, 15, 3300, 285)});
    // designOnce returns true only for a depth stop; refuseInputs clears the shown outputs.
    connect(designButton_, &QPushButton::clicked, this, [this] {
        runControls_->press([this] { return designOnce(); }, [this] { refuseInputs(); });
    });
    // Each bar box is tagged with the part it chooses for, so one handler, barChoice, serves all
    // four.
    const struct {
        BarBox* box;
        BarBoxOf which;
    } bars[] = {{footing1_.barBox, BarBoxOf::Footing1},
                {footing2_.barBox, BarBoxOf::Footing2},
                {strap_.bentBarBox, BarBoxOf::BentBars},
                {strap_.barBox, BarBoxOf::Strap}};
    for (const auto& b : bars)
        connect(b.box, &BarBox::picked, this, [this, which = b.which](int position) { barChoice(which, position); });

    // Owned through its Qt parent; the screen keeps no pointer to it.
    new DesignFileControls(
        this, {.design = footing::DesignKind::Strap,
               .boxes = inputBoxes_,
               .rules = rulesBox_,
               .bars = {footing1_.barBox, footing2_.barBox, strap_.barBox, strap_.bentBarBox},
               .designButton = designButton_,
               // At the right of the input frame's title strip, above its inner frames.
               .saveGeometry = twipsRect(4635, 60, 1020, 300),
               .openGeometry = twipsRect(5715, 60, 1020, 300)});
}

StrapFootingScreen::~StrapFootingScreen() = default;

// inputBoxes_ is sized to the input table first, because buildInputBoxes stores each box at its
// field's position.
void StrapFootingScreen::buildInputFrame() {
    QGroupBox* input = make_frame(this, QStringLiteral("InputFrame"), QStringLiteral("input data"), 120, 120, 6735,
                                  3855, kFrameGrey);
    inputBoxes_.resize(static_cast<qsizetype>(footing::strap_footing_inputs().size()));

    QGroupBox* columns = inner_frame(input, "ColumnFrame", "column data", 120, 240, 3315, 1695);
    QGroupBox* column1 = inner_frame(columns, "Column1Frame", "col 1", 60, 240, 1560, 1335);
    QGroupBox* column2 = inner_frame(columns, "Column2Frame", "col 2", 1695, 240, 1560, 1335);
    buildInputBoxes(StrapInputFrame::Column1, column1);
    buildInputBoxes(StrapInputFrame::Column2, column2);

    QGroupBox* stresses = inner_frame(input, "StressFrame", "stresses", 3525, 240, 3090, 1695);
    caption(stresses, "stress units (kg/cm2)", 120, 300, 2850)->setAlignment(Qt::AlignCenter);
    buildInputBoxes(StrapInputFrame::Stresses, stresses);

    QGroupBox* dimensions = inner_frame(input, "DimensionFrame", "dimensions", 120, 2040, 5370, 1695);
    buildInputBoxes(StrapInputFrame::Dimensions, dimensions);

    designButton_ = make_button(input, QStringLiteral("Command2"), QStringLiteral("DESIGN"), 5610, 2040, 1020, 1695);
    QFont font = designButton_->font();
    font.setFamilies({QStringLiteral("Andalus"), QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    font.setPointSizeF(12.75);
    designButton_->setFont(font);
    fit_caption(*designButton_);  // where the face is missing its substitute may run wider
    // Being the default button, DESIGN is the one Enter presses in this window.
    designButton_->setDefault(true);
}

void StrapFootingScreen::buildFootingsFrame() {
    QGroupBox* output = make_frame(this, QStringLiteral("FootingsFrame"), QStringLiteral("footings output data"), 120,
                                   4080, 6735, 3375, kFrameGrey);
    footing1_ = buildFootingFrame(inner_frame(output, "Footing1Frame", "footing 1", 120, 240, 3200, 3015), 1);
    footing2_ = buildFootingFrame(inner_frame(output, "Footing2Frame", "footing 2", 3415, 240, 3200, 3015), 2);
}

// The size table has 6 cells of 490 twips in 2 rows of 300. The canvas gets 15 extra twips each
// way so the right and bottom border lines are not cut off.
StrapFootingFrameLabels StrapFootingScreen::buildFootingFrame(QGroupBox* frame, int footing) {
    // The plan table: PC blinding then RC footing, a header row over the sizes.
    constexpr int kCell = 490, kTableLeft = 120, kHeaderTop = 510, kRow = 300;
    auto* grid = new SketchCanvas(frame);
    grid->setGeometry(twipsRect(kTableLeft, kHeaderTop, 6 * kCell + 15, 2 * kRow + 15));
    grid->rect(0, 0, 6 * kCell, 2 * kRow);
    grid->line(0, kRow, 6 * kCell, kRow);
    // The thicker line after the third cell divides the PC columns from the RC columns.
    for (int i = 1; i < 6; ++i) grid->line(i * kCell, 0, i * kCell, 2 * kRow, Ink{Qt::black, i == 3 ? 2.0 : 1.0});

    const bool first = footing == 1;
    // Only footing 1's frame carries the P.C and R.C titles over the table.
    if (first) {
        caption(frame, "P.C", kTableLeft, 255, 3 * kCell)->setAlignment(Qt::AlignCenter);
        caption(frame, "R.C", kTableLeft + 3 * kCell, 255, 3 * kCell)->setAlignment(Qt::AlignCenter);
    }
    StrapFootingFrameLabels out;
    const char* headers[] = {"L1", "B1", "t1", "L", "B", "t"};
    const char* sizes1[] = {"Label20", "Label23", "Label24", "Label25", "Label26", "Label27"};
    const char* sizes2[] = {"Label34", "Label35", "Label36", "Label37", "Label38", "Label39"};
    QLabel** sizes[] = {&out.pcLength, &out.pcWidth, &out.pcThickness, &out.rcLength, &out.rcWidth, &out.rcThickness};
    // Each column gets its header on the top row and an empty size label, named per footing, on
    // the bottom row.
    for (int i = 0; i < 6; ++i) {
        caption(frame, headers[i], kTableLeft + i * kCell, kHeaderTop + 25, kCell)->setAlignment(Qt::AlignCenter);
        *sizes[i] = make_label(frame, latin(first ? sizes1[i] : sizes2[i]), QStringLiteral(" "),
                               kTableLeft + i * kCell, kHeaderTop + kRow + 25, kCell, 255);
        (*sizes[i])->setAlignment(Qt::AlignCenter);
    }

    // Two lines leave the box wide enough for its caption.
    QLabel* diameter = make_label(frame, QString(), QStringLiteral("bars diameter (mm)"), 120, 1200, 1140, 420);
    diameter->setWordWrap(true);
    out.barBox = bar_box(frame, first ? "Combo1" : "Combo2", "bar diameter mm", 1290, 1260, 1830);
    caption(frame, "As required (cm2)", 120, 1710, 1500);
    // Footing 1's opening texts start with a space, footing 2's do not. restore_headers later
    // writes both without the space.
    out.As = boxed(frame, first ? "Label47" : "Label62", first ? " As" : "As", 1680, 1680, 680);
    out.barsPerMetre = boxed(frame, first ? "Label48" : "Label63", first ? " bars/m" : "bars/m", 2400, 1680, 680);
    caption(frame, "no. bars/direction", 120, 2130, 1500);
    out.barsOverL = boxed(frame, first ? "Label50" : "Label64", first ? " bars/L" : "bars/L", 1680, 2100, 680);
    out.barsOverB = boxed(frame, first ? "Label51" : "Label65", first ? " bars/B" : "bars/B", 2400, 2100, 680);
    out.shearVerdict = make_label(frame, latin(first ? "Label53" : "Label59"), QStringLiteral("check of shear"), 100,
                                  2550, 3000, 315);
    style_result_label(*out.shearVerdict, kVerdictPink);
    return out;
}

StrapBeamLabels StrapFootingScreen::buildStrapFrame() {
    QGroupBox* strap = make_frame(this, QStringLiteral("StrapFrame"), QStringLiteral("strap output data"), 6960, 4920,
                                  6735, 1815);
    StrapBeamLabels out;
    caption(strap, "t (cm)", 120, 285, 600);
    out.thickness = boxed(strap, "Label74", " t", 720, 255, 600);
    caption(strap, "b (cm)", 1500, 285, 600);
    out.width = boxed(strap, "Label70", " b", 2100, 255, 600);
    caption(strap, "As (cm2)", 2880, 285, 780);
    out.As = boxed(strap, "Label72", " As", 3660, 255, 720);

    caption(strap, " diameter (mm)", 120, 675, 1200);
    out.barBox = bar_box(strap, "Combo4", "d mm", 1320, 645, 1200);
    out.topBars = boxed(strap, "Label83", "TOP RFT", 2640, 645, 1935);
    out.bottomBars = boxed(strap, "Label84", "BOTTOM RFT", 4680, 645, 1935);

    // The strap frame also holds input boxes, placed wherever the place table puts them for
    // StrapInputFrame::Strap.
    buildInputBoxes(StrapInputFrame::Strap, strap);
    // The bar-diameter sign between the count and the diameter.
    auto* sign = new SketchCanvas(strap);
    sign->setGeometry(twipsRect(1275, 1050, 240, 255));
    sign->ellipse(45, 53, 150, 150, Ink{Qt::black, 1});
    sign->line(15, 233, 225, 23, Ink{Qt::black, 1});
    caption(strap, " bent bar diameter", 3480, 1065, 1440);
    out.bentBarBox = bar_box(strap, "Combo3", " d mm", 4920, 1035, 1200);

    out.shearVerdict = make_label(strap, QStringLiteral("Label78"), QStringLiteral(" "), 120, 1440, 1860, 285);
    out.shearAdvice = make_label(strap, QStringLiteral("Label79"), QStringLiteral(" "), 2040, 1440, 2280, 285);
    out.bentBars = make_label(strap, QStringLiteral("Label80"), QStringLiteral(" "), 4380, 1440, 2235, 285);
    for (QLabel* label : {out.shearVerdict, out.shearAdvice, out.bentBars}) label->setAlignment(Qt::AlignCenter);
    return out;
}

// The boxes of one frame with their captions and opening texts from the
// input table, each in the table's place of its field.
void StrapFootingScreen::buildInputBoxes(StrapInputFrame frame, QWidget* parent) {
    const footing::InputTable<footing::StrapFootingInput> table = footing::strap_footing_inputs();
    // Only the places of this frame are built. Each box is stored by its field's table position,
    // so the order of the places does not matter.
    for (const StrapInputPlace& place : strap_input_places()) {
        if (place.frame != frame) continue;
        const footing::InputField<footing::StrapFootingInput>& field = input_field(table, place.field);
        // A field with an empty caption gets a box but no caption label.
        if (const std::string_view text = footing::caption_of(field).caption; !text.empty())
            caption(parent, table_text(text), place.captionLeft, place.captionTop, place.captionWidth);
        inputBoxes_[input_position(table, place.field)] =
            make_text_box(parent, latin(place.box), table_text(field.default_text), place.boxLeft, place.boxTop,
                          place.boxWidth, place.boxHeight);
    }
}

// The cast relies on every input box being created by make_text_box.
QLineEdit* StrapFootingScreen::box(std::string_view field) const {
    return static_cast<QLineEdit*>(inputBoxes_.at(input_position(footing::strap_footing_inputs(), field)));
}

void StrapFootingScreen::connectLiveLabels() {
    // The texts are copied as typed, without reading a number.
    follow_text(box("P1"), sketch_.load1, QStringLiteral("P1 = "), QStringLiteral(" ton"));
    follow_text(box("P2"), sketch_.load2, QStringLiteral("P2 = "), QStringLiteral(" ton"));
    follow_text(box("spacing"), sketch_.spacing, {}, QStringLiteral(" m"));
    // One typed strap thickness feeds both the sketch's depth label and the strap frame's t label.
    connect(box("strap_thickness"), &QLineEdit::textChanged, this, [this](const QString& text) {
        sketch_.strapDepth->setText(text);
        strap_.thickness->setText(text);
    });
    follow_text(box("strap_width"), strap_.width);
    follow_text(box("footing1_thickness"), sketch_.footing1Thickness);
    follow_text(box("footing2_thickness"), sketch_.footing2Thickness);
    follow_text(box("pc_extension"), sketch_.pcThickness);
}

footing::StrapFootingInput StrapFootingScreen::readInput() const {
    return read_typed_input(footing::strap_footing_inputs(), inputBoxes_);
}

// The input and outcome are kept for the sheet and for later bar picks. lastResult_ is set only
// for a completed run.
bool StrapFootingScreen::designOnce() {
    lastInput_ = readInput();
    lastOutcome_ = footing::design_strap_footing(lastInput_, rulesBox_->rules());
    // Every run shows its bars in the first catalogue bar.
    barPositions_ = {};
    if (const auto* result = std::get_if<footing::StrapFootingResult>(&*lastOutcome_)) {
        lastResult_ = *result;
        // Bent bars can be picked only when the result's web steel calls for them.
        bentBarChoiceOffered_ = result->web && result->web->bent_bars;
        presenter_->showResult(*result);
    } else {
        lastResult_.reset();
        showStop(std::get<footing::StrapFootingStop>(*lastOutcome_));
    }
    // The sheet is refreshed on both paths, so a stopped run also gets a sheet of what it reached.
    showSheet();
    const auto* stop = std::get_if<footing::StrapFootingStop>(&*lastOutcome_);
    // True only for a stop whose reason is DepthNotAdequate.
    return stop && std::holds_alternative<footing::DepthNotAdequate>(stop->reason);
}

void StrapFootingScreen::refuseInputs() {
    lastResult_.reset();
    presenter_->resetOutputs();
}

// The input, outcome and bar positions are copied into the callback, so later runs or picks leave
// this sheet unchanged until showSheet is called again.
void StrapFootingScreen::showSheet() {
    if (lastOutcome_)
        sheetButton_->setSheet(
            [input = lastInput_, outcome = *lastOutcome_, bars = barPositions_](const footing::SheetContext& context) {
                return footing::strap_footing_sheet(input, outcome, bars, context);
            },
            footing::SheetContext{rulesBox_->ruleSet(), {}});
}

void StrapFootingScreen::showStop(const footing::StrapFootingStop& stop) {
    // A stop after the strap's shear verdict leaves no bent bars to choose.
    if (stop.shear) bentBarChoiceOffered_ = false;
    // The results reached stay on screen under the message.
    presenter_->showReached(stop);
    const footing::StopMessage message = footing::strap_stop_message(stop.reason);
    const bool depthStop = std::holds_alternative<footing::DepthNotAdequate>(stop.reason);
    // The message is skipped only for a depth stop while runControls_ reports raising. Every other
    // stop shows it, with the broken rules of the last input added.
    if (!depthStop || !runControls_->raising())
        messages().critical(this, QString::fromStdString(footing::with_broken_rules(
                                      message.prompt, footing::broken_rules_text(footing::strap_footing_inputs(), lastInput_))));
    // Writing the raised thickness fires the box's textChanged. For the strap, that also sets the
    // strap frame's t label, which resetOutputs below puts back to "t", while the sketch's depth
    // label keeps the raised value.
    if (const auto* depth = std::get_if<footing::DepthNotAdequate>(&stop.reason)) {
        // Its Change updates the sketch.
        box(thickness_field(depth->section))->setText(QString::fromStdString(footing::strap_raised_thickness_text(*depth)));
    }
    // Runs after the message, so the reached results stay visible only while it is open.
    presenter_->resetOutputs();
}

// Other rules: the shown design no longer stands.
void StrapFootingScreen::rulesChoice() {
    lastResult_.reset();
    presenter_->resetOutputs();
}

// A bar whose counts no label can show changes nothing.
void StrapFootingScreen::barChoice(BarBoxOf box, int position) {
    // The bent-bar box is ignored unless the last completed result offered bent bars.
    if (box == BarBoxOf::BentBars && !bentBarChoiceOffered_) return;
    if (!lastResult_) return restoreCaptions(box);
    // count yields the bar counts for a position, or nothing. Only when it yields counts are they
    // shown, the position recorded for the sheet, and the sheet refreshed.
    const auto pick = [&](auto count, auto show, int& shownPosition) {
        if (const auto bars = count(*lastResult_, position)) {
            show(*bars);
            shownPosition = position;
            showSheet();
        }
    };
    StrapFootingPresenter& p = *presenter_;
    switch (box) {
    case BarBoxOf::Footing1:
        return pick(footing::strap_footing1_bars, [&](const footing::FootingBars& bars) { p.showFooting1Bars(bars); },
                    barPositions_.footing1);
    case BarBoxOf::Footing2:
        return pick(footing::strap_footing2_bars, [&](const footing::FootingBars& bars) { p.showFooting2Bars(bars); },
                    barPositions_.footing2);
    case BarBoxOf::BentBars:
        // Reading web->bent_angle relies on the bentBarChoiceOffered_ check above, which holds
        // only when web is set.
        return pick(footing::strap_bent_bars,
                    [&](double count) { p.showBentBars(count, lastResult_->web->bent_angle); }, barPositions_.bent);
    case BarBoxOf::Strap:
        return pick(footing::strap_beam_bars, [&](const footing::StrapBars& bars) { p.showStrapBars(bars); },
                    barPositions_.strap);
    }
}

// Either footing box restores footing 1's headers; the bent-bar box empties
// its text.
void StrapFootingScreen::restoreCaptions(BarBoxOf box) {
    switch (box) {
    case BarBoxOf::Footing1:
    case BarBoxOf::Footing2:
        return presenter_->restoreFootingCaptions();
    case BarBoxOf::Strap:
        return presenter_->restoreStrapCaptions();
    case BarBoxOf::BentBars:
        return presenter_->clearBentBars();
    }
}
