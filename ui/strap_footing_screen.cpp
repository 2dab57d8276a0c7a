/*
 * Builds Form14's frames, input boxes, result labels, bar boxes and sketch in twips, then wires
 * them to the design. A press of DESIGN reads every box, runs the strap design under the chosen
 * rules and keeps both the input and the outcome. It then either shows the result or handles the
 * stop. The kept result, the bent-bar flag and each box's bar position decide what a later bar
 * pick does. They also feed every rebuild of the calculation sheet. A change of rules drops the
 * kept result.
 */
#include "ui/strap_footing_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "display/strap_footing_texts.h"
#include "ui/bar_box.h"
#include "ui/design_file_controls.h"
#include "ui/form_controls.h"
#include "ui/messages.h"
#include "ui/rules_box.h"
#include "ui/sheet_button.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"

namespace {

const QColor kLightOrange(255, 192, 128);    // &H0080C0FF&
const QColor kVerdictPink(255, 192, 255);    // &H00FFC0FF&

// Names and captions here are plain 8-bit literals, so they are read as Latin-1.
QString latin(const char* text) { return QString::fromLatin1(text); }

// A caption has no object name and a fixed height of 255 twips.
QLabel* caption(QWidget* frame, const char* text, int left, int top, int width) {
    return make_label(frame, QString(), latin(text), left, top, width, 255);
}

// A boxed value is a centred, framed label. It is 300 twips high unless the caller gives another
// height.
QLabel* boxed(QWidget* frame, const char* name, const char* text, int left, int top, int width, int height = 300) {
    QLabel* label = make_label(frame, latin(name), latin(text), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

// Every bar box is 315 twips high. Its caption text is passed to the BarBox and its object name is
// set separately.
BarBox* bar_box(QWidget* frame, const char* name, const char* text, int left, int top, int width) {
    auto* box = new BarBox(latin(text), frame);
    box->setObjectName(latin(name));
    box->setGeometry(twipsRect(left, top, width, 315));
    return box;
}

// Each inner frame gets the light-orange background, while the outer frames pass their own colour
// to make_frame.
QGroupBox* inner_frame(QWidget* parent, const char* name, const char* title, int left, int top, int width, int height) {
    return make_frame(parent, latin(name), latin(title), left, top, width, height, kLightOrange);
}

// One input: its caption, then its box to the right.
struct Input {
    const char* caption;
    const char* box;
    const char* value;
    int left;
    int top;
    int captionWidth;
    QLineEdit** made;
};

// Each created box is written through the entry's pointer, so the caller's InputBoxes fields are
// filled in. The layout matches row() in strap_input_places: caption 25 lower, then a 550 × 300
// box at left + captionWidth.
void add_inputs(QWidget* frame, std::initializer_list<Input> inputs) {
    for (const Input& in : inputs) {
        caption(frame, in.caption, in.left, in.top + 25, in.captionWidth);
        *in.made = make_text_box(frame, latin(in.box), latin(in.value), in.left + in.captionWidth, in.top, 550, 300);
    }
}

// The thickness a failed depth check raises: the strap's sections are
// Footing1, Footing2 and StrapBeam.
QLineEdit* thickness_box(footing::DepthSection section, QLineEdit* footing1, QLineEdit* footing2, QLineEdit* strap) {
    // Any section other than the two footings gets the strap thickness box.
    if (section == footing::DepthSection::Footing1) return footing1;
    if (section == footing::DepthSection::Footing2) return footing2;
    return strap;
}

}  // namespace

// The order matters here. The footing and strap frames fill footing1_, footing2_, strap_ and the
// stirrup boxes. The sketch must exist before the presenter takes all four, and before
// connectLiveLabels points the boxes at its labels.
StrapFootingScreen::StrapFootingScreen(QWidget* parent) : DesignScreen(design_screen_layout(u"Form14"), parent) {
    buildInputFrame();
    buildFootingsFrame();
    strap_ = buildStrapFrame();
    sketch_ = build_strap_footing_sketch(this);
    presenter_ = std::make_unique<StrapFootingPresenter>(footing1_, footing2_, strap_, sketch_);
    connectLiveLabels();
    // Right of the strap's As box, over the TOP RFT box's column: free space
    // inside the strap frame.
    sheetButton_ = new SheetButton(this, twipsRect(11640, 5160, 1935, 330));
    // The sheet button gets a copy of the sketch area, taken from the canvas geometry as it stands
    // now.
    sheetButton_->setSketch(widget_sketch(this, sketch_.canvas->geometry()));
    // Above the sheet button, in the strip between the sketch and the strap frame's first row.
    rulesBox_ = new RulesBox(this, objectName(), twipsRect(11640, 4740, 1935, 330));
    // A change of rules drops the shown design; see rulesChoice.
    connect(rulesBox_, &RulesBox::rulesChanged, this, &StrapFootingScreen::rulesChoice);

    connect(designButton_, &QPushButton::clicked, this, &StrapFootingScreen::designRun);
    // Each of the four bar boxes reports the picked position to its own handler.
    connect(footing1_.barBox, &BarBox::picked, this, &StrapFootingScreen::footing1BarChoice);
    connect(footing2_.barBox, &BarBox::picked, this, &StrapFootingScreen::footing2BarChoice);
    connect(strap_.bentBarBox, &BarBox::picked, this, &StrapFootingScreen::bentBarChoice);
    connect(strap_.barBox, &BarBox::picked, this, &StrapFootingScreen::strapBarChoice);

    const InputBoxes& b = boxes_;
    // The file controls are given every input box, including the three stirrup boxes from the
    // strap frame, along with the rules box, the four bar boxes and the design button.
    new DesignFileControls(
        this, {.design = footing::DesignKind::Strap,
               .boxes = {b.P1, b.t1, b.b1, b.P2, b.t2, b.b2, b.fy, b.fyStirrups, b.qall, b.fcu, b.spacing,
                         b.strapThickness, b.strapWidth, b.footing1Thickness, b.footing2Thickness, b.pcExtension,
                         b.eccentricity, b.cover, b.stirrupsPerMetre, b.stirrupDiameter, b.stirrupBranches},
               .rules = rulesBox_,
               .bars = {footing1_.barBox, footing2_.barBox, strap_.barBox, strap_.bentBarBox},
               .designButton = designButton_,
               // At the right of the input frame's title strip, above its inner frames.
               .saveGeometry = twipsRect(4635, 60, 1020, 300),
               .openGeometry = twipsRect(5715, 60, 1020, 300)});
}

StrapFootingScreen::~StrapFootingScreen() = default;

void StrapFootingScreen::buildInputFrame() {
    // The outer input frame holds three inner frames (columns, stresses, dimensions) and the
    // DESIGN button. All coordinates are twips relative to the frame they are placed in.
    QGroupBox* input = make_frame(this, QStringLiteral("InputFrame"), QStringLiteral("input data"), 120, 120, 6735,
                                  3855, kFrameGrey);
    InputBoxes& b = boxes_;

    QGroupBox* columns = inner_frame(input, "ColumnFrame", "column data", 120, 240, 3315, 1695);
    QGroupBox* column1 = inner_frame(columns, "Column1Frame", "col 1", 60, 240, 1560, 1335);
    QGroupBox* column2 = inner_frame(columns, "Column2Frame", "col 2", 1695, 240, 1560, 1335);
    // Every box starts with a filled-in value, so DESIGN can run without typing.
    add_inputs(column1, {{"Pw1  (ton)", "Text1", "70", 60, 300, 900, &b.P1},
                         {"t1 (cm)", "Text2", "70", 60, 660, 900, &b.t1},
                         {"b1 (cm)", "Text3", "30", 60, 1020, 900, &b.b1}});
    add_inputs(column2, {{"Pw2 (ton)", "Text4", "90", 60, 300, 900, &b.P2},
                         {"t2 (cm)", "Text5", "90", 60, 660, 900, &b.t2},
                         {"b2 (cm)", "Text6", "30", 60, 1020, 900, &b.b2}});

    QGroupBox* stresses = inner_frame(input, "StressFrame", "stresses", 3525, 240, 3090, 1695);
    // The centred unit caption spans the frame's width above its two columns of stresses.
    caption(stresses, "stress units (kg/cm2)", 120, 300, 2850)->setAlignment(Qt::AlignCenter);
    add_inputs(stresses, {{" Fy steel", "Text7", "3600", 60, 720, 960, &b.fy},
                          {" Fy stirrups", "Text8", "2800", 60, 1200, 960, &b.fyStirrups},
                          {"qall ", "Text9", "1.5", 1740, 720, 720, &b.qall},
                          {"Fcu ", "Text10", "250", 1740, 1200, 720, &b.fcu}});

    QGroupBox* dimensions = inner_frame(input, "DimensionFrame", "dimensions", 120, 2040, 5370, 1695);
    add_inputs(dimensions, {{"distance c.g to c.g (m)", "Text11", "6", 60, 270, 1935, &b.spacing},
                            {"strap thickness (cm)", "Text12", "120", 60, 615, 1935, &b.strapThickness},
                            {"strap width (cm)", "Text13", "30", 60, 960, 1935, &b.strapWidth},
                            {"eccentricity (cm)", "Text17", "100", 60, 1305, 1935, &b.eccentricity},
                            {"R.C footing1 thickness (cm)", "Text14", "60", 2700, 270, 2070, &b.footing1Thickness},
                            {"R.C footing2 thickness (cm)", "Text15", "60", 2700, 615, 2070, &b.footing2Thickness},
                            {"extension of p.c (cm)", "Text16", "30", 2700, 960, 2070, &b.pcExtension},
                            {"cover (cm)", "Text18", "5", 2700, 1305, 2070, &b.cover}});

    // The button has the same top and height as the dimensions frame, so it fills the space to
    // that frame's right.
    designButton_ = make_button(input, QStringLiteral("Command2"), QStringLiteral("DESIGN"), 5610, 2040, 1020, 1695);
    QFont font = designButton_->font();
    // The families are tried in order when the first face is missing.
    font.setFamilies({QStringLiteral("Andalus"), QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    font.setPointSizeF(12.75);
    designButton_->setFont(font);
    fit_caption(*designButton_);  // where the face is missing its substitute may run wider
    // As the default button, DESIGN is pressed by Enter in the form.
    designButton_->setDefault(true);
}

void StrapFootingScreen::buildFootingsFrame() {
    QGroupBox* output = make_frame(this, QStringLiteral("FootingsFrame"), QStringLiteral("footings output data"), 120,
                                   4080, 6735, 3375, kFrameGrey);
    // The two footing frames are 3200 wide and stand side by side. The second starts at 3415 = 120
    // + 3200 + 95.
    footing1_ = buildFootingFrame(inner_frame(output, "Footing1Frame", "footing 1", 120, 240, 3200, 3015), 1);
    footing2_ = buildFootingFrame(inner_frame(output, "Footing2Frame", "footing 2", 3415, 240, 3200, 3015), 2);
}

StrapFootingFrameLabels StrapFootingScreen::buildFootingFrame(QGroupBox* frame, int footing) {
    // The plan table: PC blinding then RC footing, a header row over the sizes.
    constexpr int kCell = 490, kTableLeft = 120, kHeaderTop = 510, kRow = 300;
    // The grid is 6 × 490 = 2940 wide and 2 × 300 high. The canvas is 15 twips larger each way so
    // the right and bottom border lines are not cut off.
    auto* grid = new SketchCanvas(frame);
    grid->setGeometry(twipsRect(kTableLeft, kHeaderTop, 6 * kCell + 15, 2 * kRow + 15));
    grid->rect(0, 0, 6 * kCell, 2 * kRow);
    grid->line(0, kRow, 6 * kCell, kRow);
    // The divider after the third column is drawn twice as thick, splitting the PC half (L1, B1,
    // t1) from the RC half (L, B, t).
    for (int i = 1; i < 6; ++i) grid->line(i * kCell, 0, i * kCell, 2 * kRow, Ink{Qt::black, i == 3 ? 2.0 : 1.0});

    const bool first = footing == 1;
    // The P.C and R.C headings stand only over footing 1's table; footing 2 has only the column
    // headers.
    if (first) {
        caption(frame, "P.C", kTableLeft, 255, 3 * kCell)->setAlignment(Qt::AlignCenter);
        caption(frame, "R.C", kTableLeft + 3 * kCell, 255, 3 * kCell)->setAlignment(Qt::AlignCenter);
    }
    StrapFootingFrameLabels out;
    const char* headers[] = {"L1", "B1", "t1", "L", "B", "t"};
    const char* sizes1[] = {"Label20", "Label23", "Label24", "Label25", "Label26", "Label27"};
    const char* sizes2[] = {"Label34", "Label35", "Label36", "Label37", "Label38", "Label39"};
    // These pointers to the returned struct's fields let one loop create the six size labels in
    // header order.
    QLabel** sizes[] = {&out.pcLength, &out.pcWidth, &out.pcThickness, &out.rcLength, &out.rcWidth, &out.rcThickness};
    for (int i = 0; i < 6; ++i) {
        caption(frame, headers[i], kTableLeft + i * kCell, kHeaderTop + 25, kCell)->setAlignment(Qt::AlignCenter);
        *sizes[i] = make_label(frame, latin(first ? sizes1[i] : sizes2[i]), QStringLiteral(" "),
                               kTableLeft + i * kCell, kHeaderTop + kRow + 25, kCell, 255);
        (*sizes[i])->setAlignment(Qt::AlignCenter);
    }

    // Two lines leave the box wide enough for its caption.
    QLabel* diameter = make_label(frame, QString(), QStringLiteral("bars diameter (mm)"), 120, 1200, 1140, 420);
    diameter->setWordWrap(true);
    // The footing number picks each control's object name, and for footing 1 a leading space in
    // the placeholder captions.
    out.barBox = bar_box(frame, first ? "Combo1" : "Combo2", "bar diameter mm", 1290, 1260, 1830);
    caption(frame, "As required (cm2)", 120, 1710, 1500);
    out.As = boxed(frame, first ? "Label47" : "Label62", first ? " As" : "As", 1680, 1680, 680);
    out.barsPerMetre = boxed(frame, first ? "Label48" : "Label63", first ? " bars/m" : "bars/m", 2400, 1680, 680);
    caption(frame, "no. bars/direction", 120, 2130, 1500);
    out.barsOverL = boxed(frame, first ? "Label50" : "Label64", first ? " bars/L" : "bars/L", 1680, 2100, 680);
    out.barsOverB = boxed(frame, first ? "Label51" : "Label65", first ? " bars/B" : "bars/B", 2400, 2100, 680);
    // The shear verdict spans nearly the whole frame width and is styled in pink as a result
    // label.
    out.shearVerdict = make_label(frame, latin(first ? "Label53" : "Label59"), QStringLiteral("check of shear"), 100,
                                  2550, 3000, 315);
    style_result_label(*out.shearVerdict, kVerdictPink);
    return out;
}

StrapBeamLabels StrapFootingScreen::buildStrapFrame() {
    // The strap frame sits to the right of the footings frame.
    QGroupBox* strap = make_frame(this, QStringLiteral("StrapFrame"), QStringLiteral("strap output data"), 6960, 4920,
                                  6735, 1815);
    StrapBeamLabels out;
    // The first row holds t, b and As. The second holds the main bar box with the top and bottom
    // bar labels. The third holds the stirrup inputs and the bent-bar box. The fourth holds the
    // three shear labels.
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

    caption(strap, "stirrups/m", 120, 1065, 870);
    // The stirrup input boxes live in this output frame, but they are stored in boxes_ like the
    // other inputs. They must exist before connectLiveLabels, readInput and the file controls use
    // them.
    boxes_.stirrupsPerMetre = make_text_box(strap, QStringLiteral("Text23"), QStringLiteral("6"), 990, 1035, 270, 285);
    // The bar-diameter sign between the count and the diameter.
    auto* sign = new SketchCanvas(strap);
    sign->setGeometry(twipsRect(1275, 1050, 240, 255));
    // The sign is a circle crossed by a diagonal line, drawn between the stirrup count and the
    // diameter box.
    sign->ellipse(45, 53, 150, 150, Ink{Qt::black, 1});
    sign->line(15, 233, 225, 23, Ink{Qt::black, 1});
    boxes_.stirrupDiameter = make_text_box(strap, QStringLiteral("Text24"), QStringLiteral("8"), 1530, 1035, 270, 285);
    caption(strap, "no.branches", 1890, 1065, 900);
    boxes_.stirrupBranches = make_text_box(strap, QStringLiteral("Text19"), QStringLiteral("2"), 2790, 1035, 615, 300);
    caption(strap, " bent bar diameter", 3480, 1065, 1440);
    out.bentBarBox = bar_box(strap, "Combo3", " d mm", 4920, 1035, 1200);

    // The three shear labels start as a single space; the presenter fills them after a run.
    out.shearVerdict = make_label(strap, QStringLiteral("Label78"), QStringLiteral(" "), 120, 1440, 1860, 285);
    out.shearAdvice = make_label(strap, QStringLiteral("Label79"), QStringLiteral(" "), 2040, 1440, 2280, 285);
    out.bentBars = make_label(strap, QStringLiteral("Label80"), QStringLiteral(" "), 4380, 1440, 2235, 285);
    for (QLabel* label : {out.shearVerdict, out.shearAdvice, out.bentBars}) label->setAlignment(Qt::AlignCenter);
    return out;
}

void StrapFootingScreen::connectLiveLabels() {
    // The texts are copied as typed, without reading a number.
    follow_text(boxes_.P1, sketch_.load1, QStringLiteral("P1 = "), QStringLiteral(" ton"));
    follow_text(boxes_.P2, sketch_.load2, QStringLiteral("P2 = "), QStringLiteral(" ton"));
    follow_text(boxes_.spacing, sketch_.spacing, {}, QStringLiteral(" m"));
    // The strap thickness feeds two labels, the sketch depth and the strap's t box, so it needs
    // its own handler rather than a single follow_text.
    connect(boxes_.strapThickness, &QLineEdit::textChanged, this, [this](const QString& text) {
        sketch_.strapDepth->setText(text);
        strap_.thickness->setText(text);
    });
    follow_text(boxes_.strapWidth, strap_.width);
    follow_text(boxes_.footing1Thickness, sketch_.footing1Thickness);
    follow_text(boxes_.footing2Thickness, sketch_.footing2Thickness);
    follow_text(boxes_.pcExtension, sketch_.pcThickness);
}

footing::StrapFootingInput StrapFootingScreen::readInput() const {
    const InputBoxes& b = boxes_;
    footing::StrapFootingInput in;
    // Each field is read with number_in. How that function treats a blank or non-numeric box
    // depends on its own code.
    in.P1 = number_in(b.P1);
    in.t1 = number_in(b.t1);
    in.b1 = number_in(b.b1);
    in.P2 = number_in(b.P2);
    in.t2 = number_in(b.t2);
    in.b2 = number_in(b.b2);
    in.fy = number_in(b.fy);
    in.fy_stirrups = number_in(b.fyStirrups);
    in.qall = number_in(b.qall);
    in.fcu = number_in(b.fcu);
    in.spacing = number_in(b.spacing);
    in.strap_thickness = number_in(b.strapThickness);
    in.strap_width = number_in(b.strapWidth);
    in.footing1_thickness = number_in(b.footing1Thickness);
    in.footing2_thickness = number_in(b.footing2Thickness);
    in.pc_extension = number_in(b.pcExtension);
    in.eccentricity = number_in(b.eccentricity);
    in.cover = number_in(b.cover);
    in.stirrups_per_metre = number_in(b.stirrupsPerMetre);
    in.stirrup_diameter = number_in(b.stirrupDiameter);
    in.stirrup_branches = number_in(b.stirrupBranches);
    return in;
}

void StrapFootingScreen::designRun() {
    // The input and the outcome are kept before branching, so the calculation sheet covers stopped
    // runs as well as finished ones.
    lastInput_ = readInput();
    const footing::StrapFootingOutcome outcome = footing::design_strap_footing(lastInput_, rulesBox_->rules());
    lastOutcome_ = outcome;
    // Every run shows its bars in the first catalogue bar.
    barPositions_ = {};
    // The outcome holds either a stop or a full result.
    if (const auto* stop = std::get_if<footing::StrapFootingStop>(&outcome)) {
        stopped(*stop);
        updateSheet();
        return;
    }
    lastResult_ = std::get<footing::StrapFootingResult>(outcome);
    const std::optional<footing::StrapWebSteel>& web = lastResult_->web;
    // The bent-bar box is live only when the result carries web steel that calls for bent bars.
    bentBarChoiceOffered_ = web && web->bent_bars;
    // The presenter shows the result first, then the sheet is rebuilt from the same kept outcome.
    presenter_->showResult(*lastResult_);
    updateSheet();
}

void StrapFootingScreen::updateSheet() {
    // Before the first run there is no outcome, so the sheet button keeps whatever it had.
    if (lastOutcome_)
        sheetButton_->setSheet(footing::strap_footing_sheet(lastInput_, *lastOutcome_, barPositions_,
                                                            footing::SheetContext{rulesBox_->ruleSet(), {}}));
}

void StrapFootingScreen::stopped(const footing::StrapFootingStop& stop) {
    // Dropping the result makes every bar pick restore captions instead of counting bars.
    lastResult_.reset();
    // A stop after the strap's shear verdict leaves no bent bars to choose.
    if (stop.shear) bentBarChoiceOffered_ = false;
    // The results reached stay on screen under the message.
    presenter_->showReached(stop);
    const footing::StopMessage message = footing::strap_stop_message(stop.reason);
    messages().critical(this, QString::fromStdString(message.prompt));
    // On a depth stop, the raised thickness text goes into the box for the failing section. The
    // textChanged connections then update the sketch, and the strap's t label too.
    if (const auto* depth = std::get_if<footing::DepthNotAdequate>(&stop.reason)) {
        // Its Change updates the sketch.
        thickness_box(depth->section, boxes_.footing1Thickness, boxes_.footing2Thickness, boxes_.strapThickness)
            ->setText(QString::fromStdString(footing::strap_raised_thickness_text(*depth)));
    }
    presenter_->resetOutputs();
}

// Other rules: the shown design no longer stands.
void StrapFootingScreen::rulesChoice() {
    // Only the result is dropped. lastInput_ and lastOutcome_ stay, so the sheet still shows the
    // last run.
    lastResult_.reset();
    presenter_->resetOutputs();
}

void StrapFootingScreen::footing1BarChoice(int position) {
    // With no result, a pick restores the footing captions. If a result exists but
    // strap_footing1_bars returns nothing, the shown bars and the recorded position stay as they
    // were.
    if (!lastResult_) {
        presenter_->restoreFootingCaptions();
    } else if (const auto bars = footing::strap_footing1_bars(*lastResult_, position)) {
        presenter_->showFooting1Bars(*bars);
        // The recorded position makes the next sheet show the bar that this box now shows.
        barPositions_.footing1 = position;
        updateSheet();
    }
}

void StrapFootingScreen::footing2BarChoice(int position) {
    if (!lastResult_) {
        presenter_->restoreFootingCaptions();
    } else if (const auto bars = footing::strap_footing2_bars(*lastResult_, position)) {
        presenter_->showFooting2Bars(*bars);
        barPositions_.footing2 = position;
        updateSheet();
    }
}

void StrapFootingScreen::bentBarChoice(int position) {
    // This check comes before the result check. When bent bars are not offered, a pick does
    // nothing at all, not even clear the bent-bar label.
    if (!bentBarChoiceOffered_) return;
    if (!lastResult_) {
        presenter_->clearBentBars();
    } else if (const auto count = footing::strap_bent_bars(*lastResult_, position)) {
        // web can be dereferenced here because lastResult_ comes only from designRun, which set
        // the flag from this same result's web. So the flag being true means web is present.
        presenter_->showBentBars(*count, lastResult_->web->bent_angle);
        barPositions_.bent = position;
        updateSheet();
    }
}

void StrapFootingScreen::strapBarChoice(int position) {
    // The strap's main bars work like the footings' bars: restore captions without a result, and
    // record the position only on a successful count.
    if (!lastResult_) {
        presenter_->restoreStrapCaptions();
    } else if (const auto bars = footing::strap_beam_bars(*lastResult_, position)) {
        presenter_->showStrapBars(*bars);
        barPositions_.strap = position;
        updateSheet();
    }
}
