#pragma once
// What the three isolated-footing screens share besides their output frame:
// the input frame with its design button, the labels of the sketch that
// follow the inputs and the design, and the circular-column option.
#include <QCheckBox>
#include <QList>
#include <QString>

#include "core/input_table.h"
#include "ui/design_file.h"
#include "ui/form_controls.h"

class BarBox;
class DesignScreen;
class QCheckBox;
class RulesBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class SketchCanvas;

// The "calc. sheet" button of the isolated screens (twips): under the
// sketch and over the signature, where no control of the layout lies.
inline constexpr int kSheetButtonLeft = 6540;
inline constexpr int kSheetButtonTop = 5820;
// The rule-set box, right of the sheet button above the signatures.
inline constexpr int kRulesBoxLeft = 8265;
inline constexpr int kRulesBoxTop = 5835;
// "save…" and "open…" side by side at the right of the input frame's title
// strip, above its inner frames: the file keeps what that frame holds.
inline constexpr int kFileButtonsTop = 60;
inline constexpr int kFileButtonWidth = 1020;
inline constexpr int kFileButtonHeight = 300;
inline constexpr int kSaveButtonLeft = 3795;
inline constexpr int kOpenButtonLeft = 4875;

// One caption with its text box `Text<number>`, in twips inside its frame
// (0 column data, 1 stresses, 2 concrete).
struct IsolatedInputRow {
    int frame;
    const char* label;
    const char* caption;
    int labelLeft, labelTop, labelWidth;
    int number;
    const char* value;
    int textLeft, textTop, textWidth, textHeight;
};

struct IsolatedInputs {
    QList<QLineEdit*> texts;   // Text1, Text2, ... by number
    QList<QLabel*> captions;   // the caption of each box, by the box's number
    QCheckBox* circular = nullptr;  // Check1
    QPushButton* design = nullptr;  // Command1

    QLineEdit* text(int number) const { return texts.at(number - 1); }
    QLabel* caption(int number) const { return captions.at(number - 1); }
};

// The typed inputs of an isolated screen, read by its design's input table:
// the boxes Text1, Text2, ... hold the table's number fields in order, the
// moment (a later box) is Text10, and Check1 the tick box.
template <class Input>
Input read_isolated_input(footing::InputTable<Input> table, const IsolatedInputs& inputs) {
    Input in;
    int box = 1;
    for (const footing::InputField<Input>& row : table) {
        if (row.rule == footing::FieldRule::Flag) {
            row.set(in, inputs.circular->isChecked());
            continue;
        }
        const int number = row.field == "Mw" ? 10 : box++;
        row.set(in, number_in(inputs.text(number)));
    }
    return in;
}

// Frame1 "input data" (light grey) with Frame2 "column data", Frame3
// "stresses", Frame4 "concrete", the rows, Check1 at `checkLeft, checkTop`
// in Frame2, and the default button "design".
IsolatedInputs build_isolated_input_frame(QWidget* screen, const QList<IsolatedInputRow>& rows, int checkLeft,
                                          int checkTop, int checkWidth, int checkHeight);

// The labels of the sketch that follow the inputs and the results.
struct IsolatedSketchLabels {
    QLabel* load = nullptr;             // Label31
    QLabel* pcThickness = nullptr;      // Label23
    QLabel* rcThickness = nullptr;      // Label24
    QLabel* pcLength = nullptr;         // Label28
    QLabel* rcLength = nullptr;         // Label27
    QLabel* pcWidth = nullptr;          // Label25
    QLabel* rcWidth = nullptr;          // Label26
    QLabel* projectionLeft = nullptr;   // Label42 on Form11, Label51 on Form12/13
    QLabel* projectionRight = nullptr;  // Label50
    QLabel* columnAlongL = nullptr;     // Label30
    QLabel* columnAlongB = nullptr;     // Label29
};

// Label31 follows Text1, Label23 Text7 and Label24 Text8, copying the text as typed.
void follow_isolated_inputs(const IsolatedInputs& inputs, const IsolatedSketchLabels& sketch);

// Swaps the column between its rectangle and its circle: the side caption,
// the plan marks, the shapes, "60" into Text2 when ticked, and Text3 with
// Label4 hidden (the hidden side keeps its text and is still checked).
void show_column_shape(const IsolatedInputs& inputs, const IsolatedSketchLabels& sketch, SketchCanvas& canvas,
                       const QString& circleShape, bool circular);

// "save…" and "open…" with Ctrl+S and Ctrl+O (DesignFileControls) over the
// boxes of the input frame, in the design's column order.
void add_isolated_file_controls(DesignScreen* screen, footing::DesignKind design, const IsolatedInputs& inputs,
                                RulesBox* rules, BarBox* bar);
