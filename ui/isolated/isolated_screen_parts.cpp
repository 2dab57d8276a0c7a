/*
 * Builds the input frame shared by the isolated-footing screens and wires its boxes to the sketch,
 * the column option and the file controls. build_isolated_input_frame places each row's caption
 * and text box in the inner frame the row names and files both by the number parsed from the box's
 * name, so text(n) and caption(n) find them later. follow_isolated_inputs and show_column_shape
 * then act on those numbered boxes and the sketch labels. add_isolated_file_controls hands over
 * inputs.inTableOrder, so that list must already be filled when it is called.
 */
#include "ui/isolated/isolated_screen_parts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/design_files/design_file_controls.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/form_controls.h"
#include "ui/sketches/sketch_canvas.h"
#include "ui/screen/twips.h"

// Skips the four characters of "Text" and parses the rest, so "Text10" gives 10; QByteArray::toInt
// returns 0 when the rest is not a number.
int text_box_number(const char* box) { return QByteArray(box).mid(4).toInt(); }

IsolatedInputs build_isolated_input_frame(QWidget* screen, const QList<IsolatedInputBox>& boxes,
                                          const QString& circularCaption, const IsolatedCheckPlace& check) {
    // Frame1 sits at 120,120 twips on the screen; the inner frames' coordinates below are relative
    // to it.
    QGroupBox* input = make_frame(screen, QStringLiteral("Frame1"), QStringLiteral("input data"), 120, 120, 5895, 3495,
                                  kFrameGrey);
    // The array order is the meaning of IsolatedInputRow::frame: 0 column data, 1 stresses, 2
    // concrete.
    QGroupBox* frames[] = {
        make_frame(input, QStringLiteral("Frame2"), QStringLiteral("column data"), 120, 240, 2655, 1695),
        make_frame(input, QStringLiteral("Frame3"), QStringLiteral("stresses"), 2880, 240, 2895, 1695),
        make_frame(input, QStringLiteral("Frame4"), QStringLiteral("concrete"), 120, 2040, 4095, 1335),
    };

    IsolatedInputs inputs;
    // Both lists are sized to the number of boxes and filled by box number rather than by row
    // order, so the box numbers must run from 1 to boxes.size() with none repeated.
    inputs.texts.resize(boxes.size());
    inputs.captions.resize(boxes.size());
    for (const IsolatedInputBox& box : boxes) {
        const IsolatedInputRow& row = box.place;
        QGroupBox* frame = frames[row.frame];
        // A row whose box is "Text7" lands at index 6 of both lists.
        const int number = text_box_number(row.box);
        inputs.captions[number - 1] = make_label(frame, QString::fromLatin1(row.label), box.caption, row.labelLeft,
                                                 row.labelTop, row.labelWidth, 255);
        inputs.texts[number - 1] = make_text_box(frame, QString::fromLatin1(row.box), box.value, row.textLeft,
                                                 row.textTop, row.textWidth, row.textHeight);
    }
    // Text1, the load box, gets its tooltip after the loop, so a box named Text1 must be among the
    // rows.
    inputs.text(1)->setToolTip(QStringLiteral("total working load at foundation level (ton)"));
    // Check1 always goes into Frame2, "column data", wherever the rows put the other boxes.
    inputs.circular = make_check_box(frames[0], QString::fromLatin1(kCircularBox), circularCaption, check.left,
                                     check.top, check.width, check.height);

    // The concrete frame spans 120 to 4215 twips, so the button starts just right of it at 4320,
    // with the same top (2040) and height (1335).
    inputs.design = make_button(input, QStringLiteral("Command1"), QStringLiteral("design"), 4320, 2040, 1455, 1335);
    QFont font = inputs.design->font();
    font.setItalic(true);
    font.setPointSizeF(13.5);
    inputs.design->setFont(font);
    inputs.design->setToolTip(QStringLiteral("click to start design and get results"));
    // Marks the design button as the default push button, which Qt presses on Enter inside a
    // dialog.
    inputs.design->setDefault(true);
    return inputs;
}

void follow_isolated_inputs(const IsolatedInputs& inputs, const IsolatedSketchLabels& sketch) {
    // Only Text1, Text7 and Text8 are followed here; each sketch label copies its box's text, with
    // the load wrapped in the "Pw =" prefix and " ton" suffix.
    follow_text(inputs.text(1), sketch.load, QStringLiteral("Pw ="), QStringLiteral(" ton"));
    follow_text(inputs.text(7), sketch.pcThickness);
    follow_text(inputs.text(8), sketch.rcThickness);
}

void show_column_shape(const IsolatedInputs& inputs, const IsolatedSketchLabels& sketch, SketchCanvas& canvas,
                       const QString& circleShape, bool circular) {
    // Text2 becomes the diameter box for a circular column and the side t for a rectangle.
    inputs.caption(2)->setText(circular ? QStringLiteral("diameter (cm)") : QStringLiteral("t (cm)"));
    // A circle has only its diameter, marked "d" along B, so the mark along L is blanked.
    sketch.columnAlongL->setText(circular ? QString() : QStringLiteral("t"));
    sketch.columnAlongB->setText(circular ? QStringLiteral("d") : QStringLiteral("b"));
    // findChild returns null when no child has that name, so the canvas must hold both Shape1 and
    // the shape named by circleShape.
    canvas.findChild<SketchItem*>(QStringLiteral("Shape1"))->setVisible(!circular);
    canvas.findChild<SketchItem*>(circleShape)->setVisible(circular);
    // Only ticking writes 60; unticking leaves whatever Text2 holds.
    if (circular) inputs.text(2)->setText(QStringLiteral("60"));
    inputs.text(3)->setVisible(!circular);
    inputs.caption(3)->setVisible(!circular);
}

void add_isolated_file_controls(DesignScreen* screen, footing::DesignKind design, const IsolatedInputs& inputs,
                                RulesBox* rules, BarBox* bar) {
    // The save button spans 3795 to 4815 twips and open starts at 4875, leaving a 60-twip gap
    // between them in the title strip.
    new DesignFileControls(
        screen, {.design = design,
                 .boxes = inputs.inTableOrder,
                 .rules = rules,
                 .bars = {bar},
                 .designButton = inputs.design,
                 .saveGeometry = twipsRect(kSaveButtonLeft, kFileButtonsTop, kFileButtonWidth, kFileButtonHeight),
                 .openGeometry = twipsRect(kOpenButtonLeft, kFileButtonsTop, kFileButtonWidth, kFileButtonHeight)});
}
