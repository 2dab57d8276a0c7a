#pragma once
// What the three isolated-footing screens share besides their output frame:
// the input frame with its design button, the labels of the sketch that
// follow the inputs and the design, and the circular-column option.
#include <QCheckBox>
#include <QList>
#include <QString>
#include <string_view>

#include "core/input_table.h"
#include "display/input_captions.h"
#include "ui/screen/input_boxes.h"
#include "ui/design_files/design_file.h"
#include "ui/screen/form_controls.h"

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
// The verdict line in the output frame's title strip, right of its title;
// "raise until it passes" in the input frame's, left of "save…".
inline constexpr int kVerdictLeft = 1350;
inline constexpr int kVerdictTop = 3705;
inline constexpr int kVerdictWidth = 4620;
inline constexpr int kRaiseLeft = 1155;
inline constexpr int kRaiseTop = 15;
// "save…" and "open…" side by side at the right of the input frame's title
// strip, above its inner frames: the file keeps what that frame holds.
inline constexpr int kFileButtonsTop = 60;
inline constexpr int kFileButtonWidth = 1020;
inline constexpr int kFileButtonHeight = 300;
inline constexpr int kSaveButtonLeft = 3795;
inline constexpr int kOpenButtonLeft = 4875;

// Where one input stands: its caption and its text box, in twips inside its
// frame (0 column data, 1 stresses, 2 concrete). The caption and the opening
// text come from the design's input table, by `field`.
struct IsolatedInputRow {
    int frame;
    std::string_view field;
    const char* label;
    int labelLeft, labelTop, labelWidth;
    const char* box;  // "Text1", "Text2", ...
    int textLeft, textTop, textWidth, textHeight;
};

// Where the tick box "circular column" stands in Frame2 (twips).
struct IsolatedCheckPlace {
    int left, top, width, height;
};

struct IsolatedInputs {
    QList<QLineEdit*> texts;   // Text1, Text2, ... by number
    QList<QLabel*> captions;   // the caption of each box, by the box's number
    QCheckBox* circular = nullptr;  // Check1
    QPushButton* design = nullptr;  // Command1
    QList<QWidget*> inTableOrder;   // every box, Check1 too, in the input table's order

    QLineEdit* text(int number) const { return texts.at(number - 1); }
    QLabel* caption(int number) const { return captions.at(number - 1); }
};

// The number of a text box from its name: 10 for "Text10".
int text_box_number(const char* box);

// The tick box of the circular column.
inline constexpr const char* kCircularBox = "Check1";

// One input of the frame with its texts looked up in the input table.
struct IsolatedInputBox {
    IsolatedInputRow place;
    QString caption;
    QString value;
};

IsolatedInputs build_isolated_input_frame(QWidget* screen, const QList<IsolatedInputBox>& boxes,
                                          const QString& circularCaption, const IsolatedCheckPlace& check);

// Frame1 "input data" (light grey) with Frame2 "column data", Frame3
// "stresses", Frame4 "concrete", a box for each row, Check1 in Frame2, and
// the default button "design"; captions and texts from `table`.
template <class Input>
IsolatedInputs build_isolated_input_frame(QWidget* screen, footing::InputTable<Input> table,
                                          const QList<IsolatedInputRow>& rows, const IsolatedCheckPlace& check) {
    QList<IsolatedInputBox> boxes;
    for (const IsolatedInputRow& row : rows) {
        const footing::InputField<Input>& field = input_field(table, row.field);
        boxes.push_back({row, table_text(footing::caption_of(field).caption), table_text(field.default_text)});
    }
    IsolatedInputs inputs =
        build_isolated_input_frame(screen, boxes, table_text(footing::caption_of(input_field(table, "circular")).caption), check);
    inputs.inTableOrder.resize(static_cast<qsizetype>(table.size()));
    for (const IsolatedInputRow& row : rows)
        inputs.inTableOrder[input_position(table, row.field)] = inputs.text(text_box_number(row.box));
    inputs.inTableOrder[input_position(table, "circular")] = inputs.circular;
    return inputs;
}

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
// boxes of the input frame, in the input table's order.
void add_isolated_file_controls(DesignScreen* screen, footing::DesignKind design, const IsolatedInputs& inputs,
                                RulesBox* rules, BarBox* bar);
