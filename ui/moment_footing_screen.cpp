#include "ui/moment_footing_screen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/inputs.h"
#include "core/numbers.h"
#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/isolated_output_frame.h"
#include "ui/messages.h"
#include "ui/output_reset.h"
#include "ui/sketch_canvas.h"

namespace {

const QColor kInputGrey(224, 224, 224);

const QString kDepthUnsafe = QStringLiteral("depth is unsafe , please increase depth and redesign");

QString text_of(const std::string& text) { return QString::fromStdString(text); }
QString plain(double x) { return text_of(footing::PlainNumber(x)); }
double number_in(const QLineEdit* box) { return footing::read_number(box->text().toStdString()); }

QStringView form_name(MomentFootingKind kind) {
    return kind == MomentFootingKind::UniformStress ? u"Form12" : u"Form13";
}

// After a stopped run or a change of the column shape: the tables emptied,
// the result captions back, and the sketch's dimension labels too.
OutputCaptions reset_captions() {
    return isolated_table_captions() + isolated_result_captions() +
           OutputCaptions{
               {QStringLiteral("Label28"), QStringLiteral("L1")},
               {QStringLiteral("Label27"), QStringLiteral("L")},
               {QStringLiteral("Label25"), QStringLiteral("B1")},
               {QStringLiteral("Label26"), QStringLiteral("B")},
               {QStringLiteral("Label50"), QString()},
               {QStringLiteral("Label51"), QString()},
           };
}

}  // namespace

MomentFootingScreen::MomentFootingScreen(MomentFootingKind kind, QWidget* parent)
    : DesignScreen(design_screen_layout(form_name(kind)), parent), kind_(kind) {
    buildInputFrame();
    bars_ = build_isolated_output_frame(this);
    sketch_ = build_moment_footing_sketch(this, kind);

    // The live sketch labels copy the text as typed, without reading a number.
    connect(textBox(1), &QLineEdit::textChanged, this,
            [this](const QString& text) { sketch_.load->setText(QStringLiteral("Pw =") + text + QStringLiteral(" ton")); });
    connect(textBox(10), &QLineEdit::textChanged, this, [this](const QString& text) {
        sketch_.moment->setText(QStringLiteral("Mw = ") + text + QStringLiteral(" ton.m"));
    });
    connect(textBox(7), &QLineEdit::textChanged, sketch_.pcThickness, &QLabel::setText);
    connect(textBox(8), &QLineEdit::textChanged, sketch_.rcThickness, &QLabel::setText);
    connect(circular_, &QCheckBox::clicked, this, &MomentFootingScreen::circularOption);
    connect(designButton_, &QPushButton::clicked, this, &MomentFootingScreen::designRun);
    connect(bars_, &BarBox::picked, this, &MomentFootingScreen::barChoice);
}

void MomentFootingScreen::buildInputFrame() {
    QGroupBox* input = make_frame(this, QStringLiteral("Frame1"), QStringLiteral("input data"), 120, 120, 5895, 3495, kInputGrey);
    QGroupBox* column = make_frame(input, QStringLiteral("Frame2"), QStringLiteral("column data"), 120, 240, 2655, 1695);
    QGroupBox* stresses = make_frame(input, QStringLiteral("Frame3"), QStringLiteral("stresses"), 2880, 240, 2895, 1695);
    QGroupBox* concrete = make_frame(input, QStringLiteral("Frame4"), QStringLiteral("concrete"), 120, 2040, 4095, 1335);

    struct Row {
        QGroupBox* frame; const char* label; const char* caption; int labelTop; int labelWidth;
        int text; const char* value; int textLeft; int textTop; int textWidth;
    };
    const Row rows[] = {
        {column, "Label2", "Pw (ton)", 240, 1095, 1, "100", 1560, 210, 855},
        {column, "Label42", "Mw (ton.m)", 510, 1095, 10, "10", 1560, 515, 855},
        {column, "Label3", "t  (cm)", 825, 1095, 2, "60", 1560, 805, 855},
        {column, "Label4", "b (cm)", 1125, 1095, 3, "30", 1560, 1110, 855},
        {stresses, "Label5", "Fcu (kg\\cm2)", 375, 1380, 4, "250", 1680, 360, 975},
        {stresses, "Label6", "Fy (kg\\cm2)", 855, 1380, 5, "3600", 1680, 840, 975},
        {stresses, "Label7", "qall (kg\\cm2)", 1335, 1380, 6, "1.25", 1680, 1320, 975},
        {concrete, "Label1", "assume thickness of Pc footing (cm)", 255, 2820, 7, "40", 3120, 240, 735},
        {concrete, "Label8", "assume thickness of Rc footing  (cm)", 615, 2820, 8, "60", 3120, 600, 735},
        {concrete, "Label9", "cover (cm)", 975, 2820, 9, "5", 3120, 960, 735},
    };
    for (const Row& row : rows) {
        make_label(row.frame, QString::fromLatin1(row.label), QString::fromLatin1(row.caption), 240, row.labelTop,
                   row.labelWidth, 255);
        texts_[row.text - 1] = make_text_box(row.frame, QStringLiteral("Text%1").arg(row.text),
                                             QString::fromLatin1(row.value), row.textLeft, row.textTop, row.textWidth, 285);
    }
    textBox(1)->setToolTip(QStringLiteral("total working load at foundation level (ton)"));
    textBox(10)->setToolTip(QStringLiteral(" working moment at foundation level (ton.m)"));
    circular_ = make_check_box(column, QStringLiteral("Check1"), QStringLiteral("circular column"), 240, 1410, 2160, 255);

    designButton_ = make_button(input, QStringLiteral("Command1"), QStringLiteral("design"), 4320, 2040, 1455, 1335);
    QFont font = designButton_->font();
    font.setItalic(true);
    font.setPointSizeF(13.5);
    designButton_->setFont(font);
    designButton_->setToolTip(QStringLiteral("click to start design and get results"));
    designButton_->setDefault(true);
}

QLabel* MomentFootingScreen::label(int number) const {
    return findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

void MomentFootingScreen::designRun() {
    footing::MomentFootingInput in;
    in.Mw = number_in(textBox(10));
    in.Pw = number_in(textBox(1));
    in.t = number_in(textBox(2));
    in.b = number_in(textBox(3));
    in.Fcu = number_in(textBox(4));
    in.Fy = number_in(textBox(5));
    in.qall = number_in(textBox(6));
    in.t1 = number_in(textBox(7));
    in.tRC = number_in(textBox(8));
    in.cover = number_in(textBox(9));
    in.circular = circular_->isChecked();

    const footing::MomentFootingResult r = kind_ == MomentFootingKind::UniformStress
                                               ? footing::design_uniform_stress_footing(in, state_)
                                               : footing::design_nonuniform_stress_footing(in, state_);
    switch (r.outcome) {
    case footing::MomentFootingOutcome::InputError:
        messages().critical(this, QString::fromLatin1(footing::kInputDataError));
        resetOutputs();
        return;
    case footing::MomentFootingOutcome::DepthFailure:
        messages().critical(this, kDepthUnsafe);
        textBox(8)->setText(plain(number_in(textBox(8)) + 5));  // its Change updates Label24
        resetOutputs();
        return;
    case footing::MomentFootingOutcome::Completed:
        writeResults(r);
        return;
    }
}

void MomentFootingScreen::writeResults(const footing::MomentFootingResult& r) {
    label(43)->setText(plain(r.L1));
    sketch_.pcLength->setText(plain(r.L1));
    label(44)->setText(plain(r.B1));
    sketch_.pcWidth->setText(plain(r.B1));
    label(45)->setText(plain(r.t1 / 100));
    sketch_.pcThickness->setText(plain(r.t1));
    label(46)->setText(plain(r.L));
    sketch_.rcLength->setText(plain(r.L));
    sketch_.rcWidth->setText(plain(r.B));
    label(47)->setText(plain(r.B));
    label(48)->setText(plain(r.tRC / 100));
    sketch_.rcThickness->setText(plain(r.tRC));
    sketch_.projectionRight->setText(plain(r.shown_x_long));
    sketch_.projectionLeft->setText(plain(r.shown_x_short));

    label(35)->setText(plain(r.V_pc) + QStringLiteral("  m3 of pc"));
    label(36)->setText(plain(r.V_rc) + QStringLiteral("  m3 of Rc"));
    label(32)->setText(QString::fromLatin1(footing::shear_verdict(r)));
    label(33)->setText(QString::fromLatin1(footing::punching_verdict(r)));
    label(34)->setText(text_of(footing::bearing_verdict(r)));
    label(19)->setText(plain(footing::RoundEven(r.As, 2)));
    bars_->setShownText(QString::fromLatin1(footing::BarCatalogue[0].text));
    barChoice(0);
}

void MomentFootingScreen::circularOption(bool ticked) {
    state_.DesignValid = false;
    resetOutputs();
    label(3)->setText(ticked ? QStringLiteral("diameter (cm)") : QStringLiteral("t (cm)"));
    sketch_.columnAlongB->setText(ticked ? QStringLiteral("d") : QStringLiteral("b"));
    sketch_.columnAlongL->setText(ticked ? QString() : QStringLiteral("t"));
    sketch_.canvas->findChild<SketchItem*>(QStringLiteral("Shape1"))->setVisible(!ticked);
    sketch_.canvas->findChild<SketchItem*>(QStringLiteral("Shape29"))->setVisible(ticked);
    if (ticked) textBox(2)->setText(QStringLiteral("60"));
    // The hidden side keeps its text and is still checked by the next run.
    textBox(3)->setVisible(!ticked);
    label(4)->setVisible(!ticked);
}

void MomentFootingScreen::barChoice(int position) {
    if (!state_.DesignValid) {
        reset_outputs(*this, isolated_result_captions());
        return;
    }
    const footing::IsolatedBarTexts texts =
        footing::isolated_bar_texts(state_.As, position, state_.L, state_.B, state_.cover, state_.tRC);
    label(21)->setText(text_of(texts.per_metre));
    label(20)->setText(text_of(texts.over_L));
    label(22)->setText(text_of(texts.over_B));
    label(37)->setText(text_of(texts.weight));
}

void MomentFootingScreen::resetOutputs() { reset_outputs(*this, reset_captions()); }
