/*
 * Builds the combined-footing screen's widgets at twip positions, with each control named so that
 * it can be found again through findChild. After the design is pressed, designRun passes the raw
 * box texts and the shared state_ to run_combined_design. It then applies what comes back in a
 * fixed order: the message, any corrected input box, the output texts, the colours, the
 * visibilities and finally the sketch layout. A pick in any of the four bar boxes sends that box
 * and position, together with the same state_, to bar_choice_texts and writes only the texts it
 * returns. Every write goes by object name, so the names given here must match the ones the core
 * writes to.
 */
#include "ui/combined_footing_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/messages.h"
#include "ui/twips.h"

namespace {

// Backgrounds for the input frames, the output boxes and the three check verdicts.
const QColor kLightOrange(255, 192, 128);  // &H0080C0FF&
const QColor kPaleOrange(255, 224, 192);   // &H00C0E0FF&
const QColor kVerdictPink(255, 128, 255);  // &H00FF80FF&

// Object names and captions here are plain byte strings, so they are read as Latin-1.
QString latin(const char* text) { return QString::fromLatin1(text); }
QString text_of(const std::string& text) { return QString::fromStdString(text); }

// The colour only shows once auto-fill is on, since without it the widget paints nothing under its
// contents.
void fill(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// An output box: pale orange, centred, framed.
QLabel* make_output(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
    // The output boxes start blank or with a placeholder, and the design later fills them by name
    // through writeTexts.
    QLabel* label = make_label(parent, latin(name), latin(caption), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    fill(*label, kPaleOrange);
    return label;
}

// A caption too long for one line beside its box goes on two.
void wrapped(QLabel* caption) { caption->setWordWrap(true); }

// Every bar box is 315 twips high; only the width differs, 1455 in the steel frame and 735 in the
// beams.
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

// Order matters here: the input boxes must exist before follow_text binds to them, and the design
// button and all four bar boxes must exist before the connections below, which would otherwise
// connect null pointers.
CombinedFootingScreen::CombinedFootingScreen(QWidget* parent)
    : DesignScreen(design_screen_layout(u"Form90"), parent) {
    buildInputFrame();
    buildOutputFrame();
    // Each array gives, in the order buildBeamFrame expects, the frame, its caption, the width
    // output, the As output, the bar box and the bars-over-width output.
    const char* const beam1[6] = {"Frame9", " Beam 1 ", "Label43", "Label44", "Combo3", "Label42"};
    const char* const beam2[6] = {"Frame10", " Beam 2 ", "Label17", "Label16", "Combo4", "Label12"};
    // The two beam frames stack at screen tops 4440 and 6240, both 1695 twips high.
    buildBeamFrame(1, 4440, beam1, beam1Bars_);
    buildBeamFrame(2, 6240, beam2, beam2Bars_);
    buildCheckLabels();
    sketch_ = build_combined_footing_sketch(this);

    // The sketch labels copy the box texts as typed, without reading a number.
    follow_text(textBox(1), sketch_.load1, QStringLiteral("P1 = "), QStringLiteral(" ton"));
    follow_text(textBox(4), sketch_.load2, QStringLiteral("P2 = "), QStringLiteral(" ton"));
    follow_text(textBox(11), sketch_.spacing, {}, QStringLiteral(" m"));
    follow_text(textBox(14), sketch_.rcThickness);
    follow_text(textBox(16), sketch_.pcThickness);

    connect(designButton_, &QPushButton::clicked, this, &CombinedFootingScreen::designRun);
    // Each bar box is paired with its enum so that one lambda can serve all four and still tell
    // the core which box was picked.
    const struct {
        BarBox* box;
        footing::CombinedBarBox which;
    } boxes[] = {{topBars_, footing::CombinedBarBox::Top},
                 {bottomBars_, footing::CombinedBarBox::Bottom},
                 {beam1Bars_, footing::CombinedBarBox::Beam1},
                 {beam2Bars_, footing::CombinedBarBox::Beam2}};
    // The enum is captured by value, so each connection keeps its own box even though the loop
    // variable goes away.
    for (const auto& b : boxes)
        connect(b.box, &BarBox::picked, this, [this, which = b.which](int position) { barChoice(which, position); });
}

void CombinedFootingScreen::buildInputFrame() {
    // Every geometry is in twips and relative to the parent frame; the column frames sit inside
    // Frame2, which sits inside Frame1.
    QGroupBox* input = make_frame(this, "Frame1", "input data", 120, 120, 5535, 4215, kFrameGrey);
    QGroupBox* column = make_frame(input, "Frame2", "column data", 120, 240, 3975, 1695, kLightOrange);
    QGroupBox* column1 = make_frame(column, "Frame3", "col 1", 120, 240, 1815, 1335, kLightOrange);
    QGroupBox* column2 = make_frame(column, "Frame4", "col 2", 2040, 240, 1815, 1335, kLightOrange);
    QGroupBox* dimensions = make_frame(input, "Frame5", "dimensions", 120, 2040, 3135, 2055, kLightOrange);
    QGroupBox* stresses = make_frame(input, "Frame6", "stresses", 3360, 2040, 2055, 2055, kLightOrange);

    // The column boxes stand on the screen itself, over their frames, whose
    // tops are this far down the screen.
    constexpr int kColumnTop = 120 + 240 + 240;

    // One caption and its box: captionParent and boxParent differ only for the column rows, whose
    // boxes belong to the screen.
    struct Row {
        QWidget* captionParent;
        const char* caption;
        const char* captionName;
        int captionLeft;
        int captionWidth;
        QWidget* boxParent;
        int text;
        int left;
        int top;
        const char* value;
        int boxTop;  // the box's top in the caption's frame
    };
    // The Text numbers become the object names that textBox and typedInputs look up, and value is
    // the figure each box starts with.
    const Row rows[] = {
        {column1, "Pw1  (ton)", "Label1", 90, 960, this, 1, 1440, 840, "80", 840 - kColumnTop},
        {column1, "t1 (cm)", "Label2", 90, 960, this, 2, 1440, 1185, "50", 1185 - kColumnTop},
        {column1, "b1 (cm)", "Label3", 90, 960, this, 3, 1440, 1530, "30", 1530 - kColumnTop},
        {column2, "Pw2 (ton)", "Label4", 90, 960, this, 4, 3360, 840, "160", 840 - kColumnTop},
        {column2, "t2 (cm)", "Label5", 90, 960, this, 5, 3360, 1185, "75", 1185 - kColumnTop},
        {column2, "b2 (cm)", "Label6", 90, 960, this, 6, 3360, 1530, "30", 1530 - kColumnTop},
        {stresses, "Fy  (kg/cm2)", "Label7", 90, 1200, stresses, 7, 1320, 427, "3600", 427},
        {stresses, "qall  (kg/cm2)", "Label8", 90, 1200, stresses, 9, 1320, 967, "1.137", 967},
        {stresses, "Fcu  (kg/cm2)", "Label9", 90, 1200, stresses, 10, 1320, 1507, "250", 1507},
        {dimensions, "R.C footing1 thickness (cm)", "Label10", 90, 2280, dimensions, 14, 2400, 240, "65", 240},
        {dimensions, "distance c.g to c.g (m)", "Label11", 90, 2280, dimensions, 11, 2400, 600, "4", 600},
        {dimensions, "extension of p.c (cm)", "Label13", 90, 2280, dimensions, 16, 2400, 960, "40", 960},
        {dimensions, "eccentricity ex  (cm)", "Label14", 90, 2280, dimensions, 17, 2400, 1320, "50", 1320},
        {dimensions, "cover (cm)", "Label15", 90, 2280, dimensions, 18, 2400, 1680, "5", 1680},
    };
    // The caption sits 30 twips below its box's top in its own frame; for Label1 that is 840 − 600
    // + 30 = 270 inside Frame3.
    for (const Row& row : rows) {
        make_label(row.captionParent, latin(row.captionName), latin(row.caption), row.captionLeft, row.boxTop + 30,
                   row.captionWidth, 255);
        // Each box is 550 by 300 twips and is named Text followed by its number.
        make_text_box(row.boxParent, QStringLiteral("Text%1").arg(row.text), latin(row.value), row.left, row.top, 550,
                      300);
    }

    // The DESIGN button fills the right of Frame1 beside the column frame, at the same height of
    // 1695.
    designButton_ = make_button(input, "Command2", "DESIGN", 4155, 240, 1260, 1695);
    QFont font = designButton_->font();
    font.setFamily(QStringLiteral("Andalus"));
    font.setPointSizeF(12.75);
    designButton_->setFont(font);
    designButton_->setToolTip(QStringLiteral("  click to start design  "));
    designButton_->setDefault(true);
}

void CombinedFootingScreen::buildOutputFrame() {
    QGroupBox* output = make_frame(this, "Frame7", "footing output data", 120, 4440, 3430, 3495, kFrameGrey);
    QGroupBox* steel = make_frame(output, "Frame8", " dim.,Rft. ", 120, 240, 3220, 3135, kLightOrange);

    // PC and RC plans: two captions over a grid of six boxes.
    make_label(steel, "Label18", "P.C                             R.C", 720, 210, 2400, 255);
    // The runs of spaces line each caption up over its column of output boxes below.
    make_label(steel, "Label19", "L1       B1       t1          L         B         t", 270, 495, 2900, 255);
    const struct {
        const char* name;
        int left;
        int width;
    } plan[] = {{"Label20", 330, 450}, {"Label23", 810, 450},  {"Label24", 1290, 450},
                {"Label25", 1890, 465}, {"Label26", 2385, 450}, {"Label27", 2850, 330}};
    // Six plan outputs in one row at 840: three under P.C and three under R.C, all filled later by
    // name.
    for (const auto& box : plan) make_output(steel, box.name, "", box.left, 840, box.width, 285);

    wrapped(make_label(steel, "Label22", "top bars diam.  (mm)", 120, 1380, 1500, 435));
    // The steel boxes list the whole catalogue, while the beam boxes list only the bare diameters.
    topBars_ = make_bar_box(steel, "Combo1", BarBox::catalogueTexts(), "top bars  mm", 1680, 1440, 1455);
    wrapped(make_label(steel, "Label33", "bot. bars diam. (mm)", 120, 1860, 1500, 435));
    bottomBars_ = make_bar_box(steel, "Combo2", BarBox::catalogueTexts(), "bot. bars mm", 1665, 1920, 1455);

    make_label(steel, "Label38", "As. top  (cm2)", 120, 2400, 1500, 255);
    make_output(steel, "Label47", "As", 1665, 2400, 675, 255);
    make_output(steel, "Label48", "bars/m'", 2445, 2400, 675, 255);
    make_label(steel, "Label39", "As bot.  (cm2)", 120, 2760, 1500, 255);
    make_output(steel, "Label50", "As", 1665, 2760, 675, 255);
    make_output(steel, "Label51", "bars/m'", 2445, 2760, 675, 255);
}

// names: frame, its caption, width, As, bar box, bars over the width.
void CombinedFootingScreen::buildBeamFrame(int number, int top, const char* const names[6], BarBox*& bars) {
    QGroupBox* beam = make_frame(this, latin(names[0]), latin(names[1]), 3600, top, 2055, 1695, kLightOrange);
    const char* captions[2][3] = {{"Label40", "Label41", "Label45"}, {"Label46", "Label49", "Label52"}};
    make_label(beam, latin(captions[number - 1][0]), QStringLiteral("width (m)"), 80, 270, 1140, 255);
    make_label(beam, latin(captions[number - 1][1]), QStringLiteral("As (cm2)"), 80, 610, 1140, 255);
    wrapped(make_label(beam, latin(captions[number - 1][2]), QStringLiteral("bars diam (mm)"), 80, 860, 1160, 435));
    make_output(beam, names[2], "", 1260, 240, 735, 255);
    make_output(beam, names[3], "", 1260, 580, 735, 255);
    // The beam box offers the six diameters, with " mm" as its caption.
    bars = make_bar_box(beam, names[4], beam_bar_entries(), " mm", 1260, 920, 735);
    make_output(beam, names[5], "", 420, 1320, 1215, 255);
}

// The three verdict labels run across the bottom at 8040, each 1800 twips wide and pink until the
// design writes to them.
void CombinedFootingScreen::buildCheckLabels() {
    const struct {
        const char* name;
        const char* caption;
        int left;
    } checks[] = {{"Label53", "check of shear", 120}, {"Label21", "check of punch", 1987}, {"Label28", "check of bearing", 3855}};
    for (const auto& check : checks) {
        QLabel* label = make_label(this, latin(check.name), latin(check.caption), check.left, 8040, 1800, 300);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        fill(*label, kVerdictPink);
    }
}

// Looked up by object name among all descendants, because the column boxes hang on the screen and
// the other boxes hang in frames; every caller expects the box to exist.
QLineEdit* CombinedFootingScreen::textBox(int number) const {
    return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
}

// The texts go to the core unparsed, exactly as typed; reading and checking the numbers is left to
// the core.
footing::CombinedInputTexts CombinedFootingScreen::typedInputs() const {
    const auto typed = [this](int number) { return textBox(number)->text().toStdString(); };
    footing::CombinedInputTexts in;
    in.P1 = typed(1);
    in.t1 = typed(2);
    in.b1 = typed(3);
    in.P2 = typed(4);
    in.t2 = typed(5);
    in.b2 = typed(6);
    in.fy = typed(7);
    in.q_all = typed(9);
    in.fcu = typed(10);
    in.spacing = typed(11);
    in.thickness = typed(14);
    in.pc_extension = typed(16);
    in.ex = typed(17);
    in.cover = typed(18);
    return in;
}

// Both the design run and the bar picks read and update state_, so a pick works from the last
// design run.
void CombinedFootingScreen::designRun() {
    const footing::CombinedDesignOutcome outcome = footing::run_combined_design(typedInputs(), state_);

    // An information message shows the core's title and prompt, while any other icon shows only
    // the prompt as a critical message.
    if (outcome.message) {
        const QString prompt = text_of(outcome.message->prompt);
        if (outcome.message->icon == footing::MessageIcon::Information)
            messages().information(this, text_of(outcome.message->title), prompt);
        else
            messages().critical(this, prompt);
    }
    // Through the box's Change, so a raised thickness reaches Label99 too.
    if (outcome.correction) findChild<QLineEdit*>(text_of(outcome.correction->box))->setText(text_of(outcome.correction->text));
    // Texts first, then colours and visibility, so that a label can be shown with its new text and
    // colour already in place.
    writeTexts(outcome.texts);
    writeColours(outcome.colours);
    writeVisibilities(outcome.visibilities);
    if (outcome.sketch) show_sketch_layout(sketch_, *outcome.sketch);
}

// Only the texts change on a pick; colours, visibility and the sketch stay as the last design left
// them.
void CombinedFootingScreen::barChoice(footing::CombinedBarBox box, int position) {
    writeTexts(footing::bar_choice_texts(box, position, state_));
}

// A name that is not a bar box is taken to be a label.
void CombinedFootingScreen::writeTexts(const std::vector<footing::TextWrite>& texts) {
    for (const footing::TextWrite& write : texts) {
        const QString name = text_of(write.control);
        // The bar boxes show the program's text without taking it for a pick.
        if (auto* box = findChild<BarBox*>(name))
            box->setShownText(text_of(write.text));
        else
            findChild<QLabel*>(name)->setText(text_of(write.text));
    }
}

// Each colour is rebuilt from its red, green and blue parts and painted through fill, like the
// fixed colours.
void CombinedFootingScreen::writeColours(const std::vector<footing::ColourWrite>& colours) {
    for (const footing::ColourWrite& write : colours)
        fill(*findChild<QLabel*>(text_of(write.label)), QColor(write.back.red, write.back.green, write.back.blue));
}

// Named controls can be of any widget type here, so frames and boxes can be hidden too.
void CombinedFootingScreen::writeVisibilities(const std::vector<footing::VisibilityWrite>& visibilities) {
    for (const footing::VisibilityWrite& write : visibilities)
        findChild<QWidget*>(text_of(write.control))->setVisible(write.visible);
}
