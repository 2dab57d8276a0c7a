#pragma once
// Builders for the controls of the design screens, each placed in twips
// relative to its parent and carrying its documented objectName.
#include <QColor>
#include <QString>

// Frame colours shared by the screens: &H00E0E0E0& grey and an orange-brown.
inline const QColor kFrameGrey(224, 224, 224);
inline const QColor kFrameOrangeBrown(232, 176, 112);

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A frame with a caption; a valid background fills it.
QGroupBox* make_frame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                      int width, int height, const QColor& background = {});

// A label that shows its text literally (runs of blanks, '<' and '&').
QLabel* make_label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                   int width, int height);

// A text box showing its text centred.
QLineEdit* make_text_box(QWidget* parent, const QString& name, const QString& text, int left, int top,
                         int width, int height);

QCheckBox* make_check_box(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height);

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                         int width, int height);

// The label copies the box's text as typed, between a prefix and a suffix,
// without reading it as a number ("Pw =" + '120' + " ton").
void follow_text(QLineEdit* box, QLabel* label, const QString& prefix = {}, const QString& suffix = {});

// The number a text box holds, read as every design reads its inputs.
double number_in(const QLineEdit* box);

// A transparent label over a sketch, 255 twips high, placed in window twips.
QLabel* make_sketch_label(QWidget* screen, const QString& name, const QString& caption, int left, int top,
                          int width);

// A result label of the checks and quantities: bold, centred, on a background.
void style_result_label(QLabel& label, const QColor& background);

// A label drawn over a sketch: transparent, centred, in front of the drawing.
void style_sketch_label(QLabel& label);
