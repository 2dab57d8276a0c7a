#include "ui/strap_footing_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/numbers.h"
#include "ui/bar_box.h"
#include "ui/form_controls.h"
#include "ui/messages.h"
#include "ui/output_reset.h"
#include "ui/sketch_canvas.h"
#include "ui/twips.h"

namespace {

const QColor kLightOrange(255, 192, 128);    // &H0080C0FF&
const QColor kVerdictPink(255, 192, 255);    // &H00FFC0FF&

QString text_of(const std::string& text) { return QString::fromStdString(text); }
QString latin(const char* text) { return QString::fromLatin1(text); }

// The plan sizes a stopped run or a bar pick without a valid design empties.
const char* const kSizeLabels[] = {
    "Label20", "Label23", "Label25", "Label26", "Label27", "Label24", "Label34",
    "Label55", "Label35", "Label36", "Label37", "Label60", "Label38", "Label39",
    "Label61", "Label92", "Label93", "Label89", "Label94",
};

OutputCaptions captions(std::initializer_list<std::pair<const char*, const char*>> entries) {
    OutputCaptions list;
    for (const auto& [label, caption] : entries) list.append({latin(label), latin(caption)});
    return list;
}

OutputCaptions with_sizes_emptied(OutputCaptions list) {
    for (const char* name : kSizeLabels) list.append({latin(name), QString()});
    return list;
}

// After every stopped run. The bar boxes keep their texts.
const OutputCaptions& output_reset() {
    static const OutputCaptions list = [] {
        OutputCaptions l = captions({{"Label47", "As"}, {"Label48", "bars/m"}, {"Label50", "bars/L"},
                                     {"Label51", "bars/B"}, {"Label53", "check of shear"},
                                     {"Label62", "As"}, {"Label63", "bars/m"}, {"Label64", "bars/L"},
                                     {"Label65", "bars/B"}, {"Label59", "check of shear"}});
        l = with_sizes_emptied(l);
        l += captions({{"Label74", "t"}, {"Label70", "b"}, {"Label72", "As"}, {"Label83", ""},
                       {"Label84", ""}, {"Label78", ""}, {"Label79", ""}, {"Label80", ""}});
        return l;
    }();
    return list;
}

// A footing bar pick without a valid design, from either footing box: the
// footing-2 headers already show these texts whenever no design is valid.
const OutputCaptions& footing_captions() {
    static const OutputCaptions list = with_sizes_emptied(
        captions({{"Label47", "As"}, {"Label48", "bars/m"}, {"Label50", "bars/L"},
                  {"Label51", "bars/B"}, {"Label53", "check of shear"}}));
    return list;
}

const OutputCaptions& strap_captions() {
    static const OutputCaptions list = captions({{"Label83", "TOP RFT"}, {"Label84", "BOTTOM RFT"}});
    return list;
}

QLabel* caption(QWidget* frame, const char* text, int left, int top, int width) {
    return make_label(frame, QString(), latin(text), left, top, width, 255);
}

QLabel* boxed(QWidget* frame, const char* name, const char* text, int left, int top, int width, int height = 300) {
    QLabel* label = make_label(frame, latin(name), latin(text), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

BarBox* bar_box(QWidget* frame, const char* name, const char* text, int left, int top, int width) {
    auto* box = new BarBox(latin(text), frame);
    box->setObjectName(latin(name));
    box->setGeometry(twipsRect(left, top, width, 315));
    return box;
}

QGroupBox* inner_frame(QWidget* parent, const char* name, const char* title, int left, int top, int width, int height) {
    return make_frame(parent, latin(name), latin(title), left, top, width, height, kLightOrange);
}

// One input: its caption, then its box to the right.
struct Input {
    const char* caption;
    int box;
    const char* value;
    int left;
    int top;
    int captionWidth;
};

void add_inputs(QWidget* frame, std::initializer_list<Input> inputs) {
    for (const Input& in : inputs) {
        caption(frame, in.caption, in.left, in.top + 25, in.captionWidth);
        make_text_box(frame, QStringLiteral("Text%1").arg(in.box), latin(in.value), in.left + in.captionWidth,
                      in.top, 550, 300);
    }
}

}  // namespace

StrapFootingScreen::StrapFootingScreen(QWidget* parent) : DesignScreen(design_screen_layout(u"Form14"), parent) {
    buildInputFrame();
    buildFootingsFrame();
    buildStrapFrame();
    sketch_ = build_strap_footing_sketch(this);
    connectLiveLabels();

    connect(designButton_, &QPushButton::clicked, this, &StrapFootingScreen::designRun);
    connect(footing1Bars_, &BarBox::picked, this, &StrapFootingScreen::footing1BarChoice);
    connect(footing2Bars_, &BarBox::picked, this, &StrapFootingScreen::footing2BarChoice);
    connect(bentBars_, &BarBox::picked, this, &StrapFootingScreen::bentBarChoice);
    connect(strapBars_, &BarBox::picked, this, &StrapFootingScreen::strapBarChoice);
}

void StrapFootingScreen::buildInputFrame() {
    QGroupBox* input = make_frame(this, QStringLiteral("InputFrame"), QStringLiteral("input data"), 120, 120, 6735,
                                  3855, kFrameGrey);

    QGroupBox* columns = inner_frame(input, "ColumnFrame", "column data", 120, 240, 3315, 1695);
    QGroupBox* column1 = inner_frame(columns, "Column1Frame", "col 1", 60, 240, 1560, 1335);
    QGroupBox* column2 = inner_frame(columns, "Column2Frame", "col 2", 1695, 240, 1560, 1335);
    add_inputs(column1, {{"Pw1  (ton)", 1, "70", 60, 300, 900},
                         {"t1 (cm)", 2, "70", 60, 660, 900},
                         {"b1 (cm)", 3, "30", 60, 1020, 900}});
    add_inputs(column2, {{"Pw2 (ton)", 4, "90", 60, 300, 900},
                         {"t2 (cm)", 5, "90", 60, 660, 900},
                         {"b2 (cm)", 6, "30", 60, 1020, 900}});

    QGroupBox* stresses = inner_frame(input, "StressFrame", "stresses", 3525, 240, 3090, 1695);
    caption(stresses, "stress units (kg/cm2)", 120, 300, 2850)->setAlignment(Qt::AlignCenter);
    add_inputs(stresses, {{" Fy steel", 7, "3600", 60, 720, 960},
                          {" Fy stirrups", 8, "2800", 60, 1200, 960},
                          {"qall ", 9, "1.5", 1740, 720, 720},
                          {"Fcu ", 10, "250", 1740, 1200, 720}});

    QGroupBox* dimensions = inner_frame(input, "DimensionFrame", "dimensions", 120, 2040, 5370, 1695);
    add_inputs(dimensions, {{"distance c.g to c.g (m)", 11, "6", 60, 270, 1935},
                            {"strap thickness (cm)", 12, "120", 60, 615, 1935},
                            {"strap width (cm)", 13, "30", 60, 960, 1935},
                            {"eccentricity (cm)", 17, "100", 60, 1305, 1935},
                            {"R.C footing1 thickness (cm)", 14, "60", 2700, 270, 2070},
                            {"R.C footing2 thickness (cm)", 15, "60", 2700, 615, 2070},
                            {"extension of p.c (cm)", 16, "30", 2700, 960, 2070},
                            {"cover (cm)", 18, "5", 2700, 1305, 2070}});

    designButton_ = make_button(input, QStringLiteral("Command2"), QStringLiteral("DESIGN"), 5610, 2040, 1020, 1695);
    QFont font = designButton_->font();
    font.setFamilies({QStringLiteral("Andalus"), QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    font.setPointSizeF(12.75);
    designButton_->setFont(font);
    fit_caption(*designButton_);  // where the face is missing its substitute may run wider
    designButton_->setDefault(true);
}

void StrapFootingScreen::buildFootingsFrame() {
    QGroupBox* output = make_frame(this, QStringLiteral("FootingsFrame"), QStringLiteral("footings output data"), 120,
                                   4080, 6735, 3375, kFrameGrey);
    buildFootingFrame(inner_frame(output, "Footing1Frame", "footing 1", 120, 240, 3200, 3015), 1);
    buildFootingFrame(inner_frame(output, "Footing2Frame", "footing 2", 3415, 240, 3200, 3015), 2);
}

void StrapFootingScreen::buildFootingFrame(QGroupBox* frame, int footing) {
    // The plan table: PC blinding then RC footing, a header row over the sizes.
    constexpr int kCell = 490, kTableLeft = 120, kHeaderTop = 510, kRow = 300;
    auto* grid = new SketchCanvas(frame);
    grid->setGeometry(twipsRect(kTableLeft, kHeaderTop, 6 * kCell + 15, 2 * kRow + 15));
    grid->rect(0, 0, 6 * kCell, 2 * kRow);
    grid->line(0, kRow, 6 * kCell, kRow);
    for (int i = 1; i < 6; ++i) grid->line(i * kCell, 0, i * kCell, 2 * kRow, Ink{Qt::black, i == 3 ? 2.0 : 1.0});

    if (footing == 1) {
        caption(frame, "P.C", kTableLeft, 255, 3 * kCell)->setAlignment(Qt::AlignCenter);
        caption(frame, "R.C", kTableLeft + 3 * kCell, 255, 3 * kCell)->setAlignment(Qt::AlignCenter);
    }
    const char* headers[] = {"L1", "B1", "t1", "L", "B", "t"};
    const char* sizes1[] = {"Label20", "Label23", "Label24", "Label25", "Label26", "Label27"};
    const char* sizes2[] = {"Label34", "Label35", "Label36", "Label37", "Label38", "Label39"};
    for (int i = 0; i < 6; ++i) {
        caption(frame, headers[i], kTableLeft + i * kCell, kHeaderTop + 25, kCell)->setAlignment(Qt::AlignCenter);
        make_label(frame, latin(footing == 1 ? sizes1[i] : sizes2[i]), QStringLiteral(" "), kTableLeft + i * kCell,
                   kHeaderTop + kRow + 25, kCell, 255)
            ->setAlignment(Qt::AlignCenter);
    }

    const bool first = footing == 1;
    // Two lines leave the box wide enough for its caption.
    QLabel* diameter = make_label(frame, QString(), QStringLiteral("bars diameter (mm)"), 120, 1200, 1140, 420);
    diameter->setWordWrap(true);
    BarBox* bars = bar_box(frame, first ? "Combo1" : "Combo2", "bar diameter mm", 1290, 1260, 1830);
    (first ? footing1Bars_ : footing2Bars_) = bars;
    caption(frame, "As required (cm2)", 120, 1710, 1500);
    boxed(frame, first ? "Label47" : "Label62", first ? " As" : "As", 1680, 1680, 680);
    boxed(frame, first ? "Label48" : "Label63", first ? " bars/m" : "bars/m", 2400, 1680, 680);
    caption(frame, "no. bars/direction", 120, 2130, 1500);
    boxed(frame, first ? "Label50" : "Label64", first ? " bars/L" : "bars/L", 1680, 2100, 680);
    boxed(frame, first ? "Label51" : "Label65", first ? " bars/B" : "bars/B", 2400, 2100, 680);
    QLabel* verdict = make_label(frame, latin(first ? "Label53" : "Label59"), QStringLiteral("check of shear"), 100,
                                 2550, 3000, 315);
    style_result_label(*verdict, kVerdictPink);
}

void StrapFootingScreen::buildStrapFrame() {
    QGroupBox* strap = make_frame(this, QStringLiteral("StrapFrame"), QStringLiteral("strap output data"), 6960, 4920,
                                  6735, 1815);
    caption(strap, "t (cm)", 120, 285, 600);
    boxed(strap, "Label74", " t", 720, 255, 600);
    caption(strap, "b (cm)", 1500, 285, 600);
    boxed(strap, "Label70", " b", 2100, 255, 600);
    caption(strap, "As (cm2)", 2880, 285, 780);
    boxed(strap, "Label72", " As", 3660, 255, 720);

    caption(strap, " diameter (mm)", 120, 675, 1200);
    strapBars_ = bar_box(strap, "Combo4", "d mm", 1320, 645, 1200);
    boxed(strap, "Label83", "TOP RFT", 2640, 645, 1935);
    boxed(strap, "Label84", "BOTTOM RFT", 4680, 645, 1935);

    caption(strap, "stirrups/m", 120, 1065, 870);
    make_text_box(strap, QStringLiteral("Text23"), QStringLiteral("6"), 990, 1035, 270, 285);
    // The bar-diameter sign between the count and the diameter.
    auto* sign = new SketchCanvas(strap);
    sign->setGeometry(twipsRect(1275, 1050, 240, 255));
    sign->ellipse(45, 53, 150, 150, Ink{Qt::black, 1});
    sign->line(15, 233, 225, 23, Ink{Qt::black, 1});
    make_text_box(strap, QStringLiteral("Text24"), QStringLiteral("8"), 1530, 1035, 270, 285);
    caption(strap, "no.branches", 1890, 1065, 900);
    make_text_box(strap, QStringLiteral("Text19"), QStringLiteral("2"), 2790, 1035, 615, 300);
    caption(strap, " bent bar diameter", 3480, 1065, 1440);
    bentBars_ = bar_box(strap, "Combo3", " d mm", 4920, 1035, 1200);

    make_label(strap, QStringLiteral("Label78"), QStringLiteral(" "), 120, 1440, 1860, 285)->setAlignment(Qt::AlignCenter);
    make_label(strap, QStringLiteral("Label79"), QStringLiteral(" "), 2040, 1440, 2280, 285)->setAlignment(Qt::AlignCenter);
    make_label(strap, QStringLiteral("Label80"), QStringLiteral(" "), 4380, 1440, 2235, 285)->setAlignment(Qt::AlignCenter);
}

void StrapFootingScreen::connectLiveLabels() {
    // The texts are copied as typed, without reading a number.
    follow_text(textBox(1), sketch_.load1, QStringLiteral("P1 = "), QStringLiteral(" ton"));
    follow_text(textBox(4), sketch_.load2, QStringLiteral("P2 = "), QStringLiteral(" ton"));
    follow_text(textBox(11), sketch_.spacing, {}, QStringLiteral(" m"));
    connect(textBox(12), &QLineEdit::textChanged, this, [this](const QString& text) {
        sketch_.strapDepth->setText(text);
        label(74)->setText(text);
    });
    follow_text(textBox(13), label(70));
    follow_text(textBox(14), sketch_.footing1Thickness);
    follow_text(textBox(15), sketch_.footing2Thickness);
    follow_text(textBox(16), sketch_.pcThickness);
}

QLineEdit* StrapFootingScreen::textBox(int number) const {
    return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
}

QLabel* StrapFootingScreen::label(int number) const {
    return findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

double StrapFootingScreen::numberIn(int box) const { return number_in(textBox(box)); }

void StrapFootingScreen::designRun() {
    footing::StrapFootingInput in;
    in.P1 = numberIn(1);
    in.t1 = numberIn(2);
    in.b1 = numberIn(3);
    in.P2 = numberIn(4);
    in.t2 = numberIn(5);
    in.b2 = numberIn(6);
    in.fy = numberIn(7);
    in.fy_stirrups = numberIn(8);
    in.q_all = numberIn(9);
    in.fcu = numberIn(10);
    in.spacing = numberIn(11);
    in.strap_thickness = numberIn(12);
    in.strap_width = numberIn(13);
    in.footing1_thickness = numberIn(14);
    in.footing2_thickness = numberIn(15);
    in.pc_extension = numberIn(16);
    in.eccentricity = numberIn(17);
    in.cover = numberIn(18);
    const footing::StirrupData stirrups{numberIn(23), numberIn(24), numberIn(19)};

    const footing::StrapDesignOutcome outcome = footing::run_strap_design(in, stirrups, state_);
    state_ = outcome.state;

    // The results reached stay on screen under the message of a later stop.
    if (outcome.footings) showFootings(*outcome.footings);
    if (outcome.strap) showStrap(*outcome.strap);
    if (outcome.shear) showShear(*outcome.shear);
    if (outcome.message) messages().critical(this, text_of(*outcome.message));
    if (outcome.thickness_to_raise)  // its Change updates the sketch
        findChild<QLineEdit*>(latin(outcome.thickness_to_raise->box))->setText(text_of(outcome.thickness_to_raise->text));
    if (!outcome.completed) resetOutputs();
}

void StrapFootingScreen::showFootings(const footing::StrapFootingResults& r) {
    const footing::FootingPlanTexts& p1 = r.plan1;
    const footing::FootingPlanTexts& p2 = r.plan2;
    label(20)->setText(text_of(p1.pc_L));
    label(23)->setText(text_of(p1.pc_B));
    label(25)->setText(text_of(p1.rc_L));
    label(26)->setText(text_of(p1.rc_B));
    label(27)->setText(text_of(p1.rc_t));
    label(24)->setText(text_of(p1.pc_t));
    label(34)->setText(text_of(p2.pc_L));
    label(35)->setText(text_of(p2.pc_B));
    label(36)->setText(text_of(p2.pc_t));
    label(37)->setText(text_of(p2.rc_L));
    label(38)->setText(text_of(p2.rc_B));
    label(39)->setText(text_of(p2.rc_t));
    const std::pair<QLabel*, const std::string*> sketchSizes[] = {
        {sketch_.pc1Width, &p1.pc_B},  {sketch_.rc1Width, &p1.rc_B},  {sketch_.rc1Length, &p1.rc_L},
        {sketch_.rc2Length, &p2.rc_L}, {sketch_.pc2Length, &p2.pc_L}, {sketch_.rc2Width, &p2.rc_B},
        {sketch_.pc2Width, &p2.pc_B},
    };
    for (const auto& [sketchLabel, text] : sketchSizes) {
        sketchLabel->setText(text_of(*text));
        sketchLabel->show();
    }

    label(53)->setText(text_of(r.footing1.shear_text));
    label(59)->setText(text_of(r.footing2.shear_text));

    label(47)->setText(text_of(r.footing1.As_text));
    footing1Bars_->setShownText(text_of(r.footing1.diameter_text));
    label(48)->setText(text_of(r.footing1.bar_texts.per_metre));
    label(50)->setText(text_of(r.footing1.bar_texts.over_L));
    label(51)->setText(text_of(r.footing1.bar_texts.over_B));
    label(62)->setText(text_of(r.footing2.As_text));
    footing2Bars_->setShownText(text_of(r.footing2.diameter_text));
    label(63)->setText(text_of(r.footing2.bar_texts.per_metre));
    label(64)->setText(text_of(r.footing2.bar_texts.over_L));
    label(65)->setText(text_of(r.footing2.bar_texts.over_B));
}

void StrapFootingScreen::showStrap(const footing::StrapFlexureResults& strap) {
    label(74)->setText(text_of(strap.thickness_text));
    label(70)->setText(text_of(strap.width_text));
    label(72)->setText(text_of(strap.As_text));
    strapBars_->setShownText(text_of(strap.diameter_text));
    label(83)->setText(text_of(strap.top_text));
    label(84)->setText(text_of(strap.bottom_text));
}

void StrapFootingScreen::showShear(const footing::StrapShearResults& shear) {
    label(78)->setText(text_of(shear.verdict_text));
    label(79)->setText(text_of(shear.advice_text));
    label(80)->setText(text_of(shear.bent_text));
    if (shear.bent_diameter_text) bentBars_->setShownText(text_of(*shear.bent_diameter_text));
}

void StrapFootingScreen::resetOutputs() { reset_outputs(*this, output_reset()); }

void StrapFootingScreen::footing1BarChoice(int position) {
    const footing::FootingBarChoice choice = footing::choose_footing1_bars(state_, position);
    if (choice.effect == footing::BarChoiceEffect::RestoreCaptions) reset_outputs(*this, footing_captions());
    if (choice.effect != footing::BarChoiceEffect::Recomputed) return;
    state_ = choice.state;
    label(48)->setText(text_of(choice.texts.per_metre));
    label(50)->setText(text_of(choice.texts.over_L));
    label(51)->setText(text_of(choice.texts.over_B));
}

void StrapFootingScreen::footing2BarChoice(int position) {
    const footing::FootingBarChoice choice = footing::choose_footing2_bars(state_, position);
    if (choice.effect == footing::BarChoiceEffect::RestoreCaptions) reset_outputs(*this, footing_captions());
    if (choice.effect != footing::BarChoiceEffect::Recomputed) return;
    state_ = choice.state;
    label(63)->setText(text_of(choice.texts.per_metre));
    label(64)->setText(text_of(choice.texts.over_L));
    label(65)->setText(text_of(choice.texts.over_B));
}

void StrapFootingScreen::bentBarChoice(int position) {
    const footing::BentBarChoice choice = footing::choose_bent_bars(state_, position);
    if (choice.effect == footing::BarChoiceEffect::RestoreCaptions) label(80)->clear();
    if (choice.effect == footing::BarChoiceEffect::Recomputed) label(80)->setText(text_of(choice.text));
}

void StrapFootingScreen::strapBarChoice(int position) {
    const footing::StrapBarChoice choice = footing::choose_strap_bars(state_, position);
    if (choice.effect == footing::BarChoiceEffect::RestoreCaptions) reset_outputs(*this, strap_captions());
    if (choice.effect != footing::BarChoiceEffect::Recomputed) return;
    state_ = choice.state;
    label(83)->setText(text_of(choice.top_text));
    label(84)->setText(text_of(choice.bottom_text));
}
