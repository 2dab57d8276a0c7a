#include "ui/axial_footing_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/inputs.h"
#include "core/isolated_footing.h"
#include "ui/bar_box.h"
#include "ui/design_screen_layout.h"
#include "ui/form_controls.h"
#include "ui/isolated_output_frame.h"
#include "ui/messages.h"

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
    inputs_ = build_isolated_input_frame(this, kInputRows, 120, 1350, 2415, 255);
    bars_ = build_isolated_output_frame(this);
    sketch_ = build_axial_footing_sketch(this);

    follow_isolated_inputs(inputs_, sketch_.labels);
    connect(inputs_.circular, &QCheckBox::clicked, this, &AxialFootingScreen::circularOption);
    connect(inputs_.design, &QPushButton::clicked, this, &AxialFootingScreen::designRun);
    connect(bars_, &BarBox::picked, this, &AxialFootingScreen::barChoice);
}

void AxialFootingScreen::designRun() {
    footing::AxialFootingInput in;
    in.Pw = number_in(inputs_.text(1));
    in.t = number_in(inputs_.text(2));
    in.b = number_in(inputs_.text(3));
    in.fcu = number_in(inputs_.text(4));
    in.fy = number_in(inputs_.text(5));
    in.qall = number_in(inputs_.text(6));
    in.t1 = number_in(inputs_.text(7));
    in.tRC = number_in(inputs_.text(8));
    in.cover = number_in(inputs_.text(9));
    in.circular = inputs_.circular->isChecked();
    designValid_ = false;

    const footing::AxialFootingOutcome outcome = footing::design_axial_footing(in);

    if (std::holds_alternative<footing::AxialInputError>(outcome)) {
        messages().critical(this, QString::fromLatin1(footing::kInputDataError));
        resetResults();
        return;
    }
    if (std::holds_alternative<footing::AxialDepthUnsafe>(outcome)) {
        messages().critical(this, QString::fromLatin1(footing::kDepthUnsafe));
        inputs_.text(8)->setText(plain_number(number_in(inputs_.text(8)) + 5));  // its Change updates Label24
        resetResults();
        return;
    }
    writeResults(std::get<footing::AxialFootingResult>(outcome));
}

void AxialFootingScreen::writeResults(const footing::AxialFootingResult& r) {
    write_isolated_plan(*this, sketch_.labels, {r.L1, r.B1, r.t1, r.L, r.B, r.tRC});
    sketch_.labels.projectionLeft->setText(plain_number(r.x));
    sketch_.labels.projectionRight->setText(plain_number(r.x));

    designValid_ = true;
    As_req_ = r.As_req;
    L_ = r.L;
    B_ = r.B;
    cover_ = r.cover;
    tRC_ = r.tRC;

    write_isolated_checks(*this, {r.V_pc, r.V_rc, QString::fromLatin1(footing::shear_verdict(r)),
                                  QString::fromLatin1(footing::punching_verdict(r)),
                                  QString::fromStdString(footing::bearing_verdict(r)), r.As_req});
    barChoice(0);
}

void AxialFootingScreen::circularOption(bool ticked) {
    resetResults();
    show_column_shape(*this, inputs_, sketch_.labels, *sketch_.canvas, QStringLiteral("Shape28"), ticked);
    designValid_ = false;
}

void AxialFootingScreen::barChoice(int position) {
    if (!designValid_) {
        reset_outputs(*this, kCaptions);
        return;
    }
    write_isolated_bar_texts(*this, footing::isolated_bar_texts(As_req_, position, L_, B_, cover_, tRC_));
}

void AxialFootingScreen::resetResults() { reset_outputs(*this, reset_captions()); }
