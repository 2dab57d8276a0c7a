#include "ui/axial_footing_screen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/axial_footing.h"
#include "core/inputs.h"
#include "core/numbers.h"
#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/twips.h"
#include "ui/form_controls.h"
#include "ui/isolated_output_frame.h"
#include "ui/messages.h"
#include "ui/sketch_canvas.h"

namespace {

const QColor kInputGrey(224, 224, 224);

const QString kDepthUnsafe = QStringLiteral("depth is unsafe , please increase depth and redesign");

QString text_of(const std::string& text) { return QString::fromStdString(text); }
QString plain(double x) { return text_of(footing::PlainNumber(x)); }
double number_in(const QLineEdit* box) { return footing::read_number(box->text().toStdString()); }

// What a bar pick writes back when no completed run stands behind the screen.
const OutputCaptions kCaptions = isolated_result_captions() + OutputCaptions{
    {QStringLiteral("Label28"), QStringLiteral("L1")},
    {QStringLiteral("Label27"), QStringLiteral("L")},
    {QStringLiteral("Label25"), QStringLiteral("B1")},
    {QStringLiteral("Label26"), QStringLiteral("B")},
    {QStringLiteral("Label42"), QString()},
    {QStringLiteral("Label50"), QString()},
};

// The reset after a stopped run or a change of the column shape also empties
// the PC and RC tables.
OutputCaptions reset_captions() { return isolated_table_captions() + kCaptions; }

}  // namespace

AxialFootingScreen::AxialFootingScreen(QWidget* parent) : DesignScreen(design_screen_layout(u"Form11"), parent) {
    buildInputFrame();
    bars_ = build_isolated_output_frame(this);
    sketch_ = build_axial_footing_sketch(this);

    // The live sketch labels copy the text as typed, without reading a number.
    connect(textBox(1), &QLineEdit::textChanged, this,
            [this](const QString& text) { sketch_.load->setText(QStringLiteral("Pw =") + text + QStringLiteral(" ton")); });
    connect(textBox(7), &QLineEdit::textChanged, sketch_.pcThickness, &QLabel::setText);
    connect(textBox(8), &QLineEdit::textChanged, sketch_.rcThickness, &QLabel::setText);
    connect(circular_, &QCheckBox::clicked, this, &AxialFootingScreen::circularOption);
    connect(designButton_, &QPushButton::clicked, this, &AxialFootingScreen::designRun);
    connect(bars_, &BarBox::picked, this, &AxialFootingScreen::barChoice);
}

void AxialFootingScreen::buildInputFrame() {
    QGroupBox* input = make_frame(this, QStringLiteral("Frame1"), QStringLiteral("input data"), 120, 120, 5895, 3495, kInputGrey);
    QGroupBox* column = make_frame(input, QStringLiteral("Frame2"), QStringLiteral("column data"), 120, 240, 2655, 1695);
    QGroupBox* stresses = make_frame(input, QStringLiteral("Frame3"), QStringLiteral("stresses"), 2880, 240, 2895, 1695);
    QGroupBox* concrete = make_frame(input, QStringLiteral("Frame4"), QStringLiteral("concrete"), 120, 2040, 4095, 1335);

    struct Row { QGroupBox* frame; const char* label; const char* caption; int text; const char* value; int top; int labelWidth; };
    const Row rows[] = {
        {column, "Label2", "Pw (ton)", 1, "100", 300, 1215},
        {column, "Label3", "t  (cm)", 2, "60", 660, 1215},
        {column, "Label4", "b (cm)", 3, "30", 1020, 1215},
        {stresses, "Label5", "Fcu (kg\\cm2)", 4, "250", 330, 1455},
        {stresses, "Label6", "Fy (kg\\cm2)", 5, "3600", 780, 1455},
        {stresses, "Label7", "qall (kg\\cm2)", 6, "1.25", 1230, 1455},
        {concrete, "Label1", "assume thickness of Pc footing (cm)", 7, "40", 270, 2895},
        {concrete, "Label8", "assume thickness of Rc footing  (cm)", 8, "60", 630, 2895},
        {concrete, "Label9", "cover (cm)", 9, "5", 975, 2895},
    };
    for (const Row& row : rows) {
        make_label(row.frame, QString::fromLatin1(row.label), QString::fromLatin1(row.caption), 120, row.top + 30,
                   row.labelWidth, 255);
        const int textLeft = 120 + row.labelWidth + 60;
        const int textWidth = row.frame->width() * 15 - textLeft - 120;
        texts_[row.text - 1] = make_text_box(row.frame, QStringLiteral("Text%1").arg(row.text),
                                             QString::fromLatin1(row.value), textLeft, row.top, textWidth, 315);
    }
    textBox(1)->setToolTip(QStringLiteral("total working load at foundation level (ton)"));
    circular_ = make_check_box(column, QStringLiteral("Check1"), QStringLiteral("circular column"), 120, 1350, 2415, 255);

    designButton_ = make_button(input, QStringLiteral("Command1"), QStringLiteral("design"), 4320, 2040, 1455, 1335);
    QFont font = designButton_->font();
    font.setItalic(true);
    font.setPointSizeF(13.5);
    designButton_->setFont(font);
    designButton_->setToolTip(QStringLiteral("click to start design and get results"));
    designButton_->setDefault(true);
}

QLabel* AxialFootingScreen::label(int number) const {
    return findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

void AxialFootingScreen::designRun() {
    footing::AxialFootingInput in;
    in.Pw = number_in(textBox(1));
    in.t = number_in(textBox(2));
    in.b = number_in(textBox(3));
    in.fcu = number_in(textBox(4));
    in.fy = number_in(textBox(5));
    in.qall = number_in(textBox(6));
    in.t1 = number_in(textBox(7));
    in.tRC = number_in(textBox(8));
    in.cover = number_in(textBox(9));
    in.circular = circular_->isChecked();
    if (footing::check_axial_inputs(in)) {
        cover_ = in.cover;
        tRC_ = in.tRC;
    }
    designValid_ = false;

    const footing::AxialFootingOutcome outcome = footing::design_axial_footing(in);

    if (std::holds_alternative<footing::AxialInputError>(outcome)) {
        messages().critical(this, QString::fromLatin1(footing::kInputDataError));
        resetResults();
        return;
    }
    if (std::holds_alternative<footing::AxialDepthUnsafe>(outcome)) {
        messages().critical(this, kDepthUnsafe);
        textBox(8)->setText(plain(number_in(textBox(8)) + 5));  // its Change updates Label24
        resetResults();
        return;
    }

    const auto& r = std::get<footing::AxialFootingResult>(outcome);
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
    sketch_.projectionLeft->setText(plain(r.x));
    sketch_.projectionRight->setText(plain(r.x));

    designValid_ = true;
    As_req_ = r.As_req;
    L_ = r.L;
    B_ = r.B;

    label(35)->setText(plain(r.V_pc) + QStringLiteral("  m3 of pc"));
    label(36)->setText(plain(r.V_rc) + QStringLiteral("  m3 of Rc"));
    label(32)->setText(QString::fromLatin1(footing::shear_verdict(r)));
    label(33)->setText(QString::fromLatin1(footing::punching_verdict(r)));
    label(34)->setText(text_of(footing::bearing_verdict(r)));
    label(19)->setText(plain(footing::RoundEven(r.As_req, 2)));
    bars_->setShownText(QString::fromLatin1(footing::BarCatalogue[0].text));
    barChoice(0);
}

void AxialFootingScreen::circularOption(bool ticked) {
    label(3)->setText(ticked ? QStringLiteral("diameter (cm)") : QStringLiteral("t (cm)"));
    sketch_.columnAlongL->setText(ticked ? QString() : QStringLiteral("t"));
    sketch_.columnAlongB->setText(ticked ? QStringLiteral("d") : QStringLiteral("b"));
    sketch_.canvas->findChild<SketchItem*>(QStringLiteral("Shape1"))->setVisible(!ticked);
    sketch_.canvas->findChild<SketchItem*>(QStringLiteral("Shape28"))->setVisible(ticked);
    resetResults();
    if (ticked) textBox(2)->setText(QStringLiteral("60"));
    // The hidden side keeps its text and is still checked by the next run.
    textBox(3)->setVisible(!ticked);
    label(4)->setVisible(!ticked);
    designValid_ = false;
}

void AxialFootingScreen::barChoice(int position) {
    if (!designValid_) {
        restoreCaptions();
        return;
    }
    const footing::IsolatedBarTexts texts = footing::isolated_bar_texts(As_req_, position, L_, B_, cover_, tRC_);
    label(21)->setText(text_of(texts.per_metre));
    label(20)->setText(text_of(texts.over_L));
    label(22)->setText(text_of(texts.over_B));
    label(37)->setText(text_of(texts.weight));
}

void AxialFootingScreen::resetResults() { reset_outputs(*this, reset_captions()); }

void AxialFootingScreen::restoreCaptions() { reset_outputs(*this, kCaptions); }
