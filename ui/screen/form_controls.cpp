/*
 * Builds every design-screen control through one helper that sets its objectName and its geometry
 * from twips, then adds defaults for each kind: plain text for labels, centred text for boxes, and
 * a filled background for frames given a valid colour. Result and sketch labels get their styling
 * afterwards. follow_text keeps a label in step with a box's edits through a signal, with no
 * number parsing in between.
 */
#include "ui/screen/form_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/numbers.h"
#include "ui/screen/twips.h"

namespace {

// Every builder goes through here, so a control never gets a name without its geometry. The place
// is relative to the parent, so a frame's children are placed in the frame's own twips.
template <typename Widget>
Widget* placed(Widget* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

// Setting the palette alone paints nothing. Without setAutoFillBackground(true) the Window colour
// is not drawn behind the widget.
void fill_background(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

QGroupBox* make_frame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                      int width, int height, const QColor& background) {
    auto* frame = placed(new QGroupBox(caption, parent), name, left, top, width, height);
    // A default QColor is invalid, so a frame made without a colour keeps the style's own
    // background.
    if (background.isValid()) fill_background(*frame, background);
    return frame;
}

QLabel* make_label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                   int height) {
    auto* label = placed(new QLabel(caption, parent), name, left, top, width, height);
    // Plain text turns off Qt's rich-text detection, so a caption that looks like markup is shown
    // as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* make_text_box(QWidget* parent, const QString& name, const QString& text, int left, int top,
                         int width, int height) {
    auto* box = placed(new QLineEdit(text, parent), name, left, top, width, height);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QCheckBox* make_check_box(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height) {
    return placed(new QCheckBox(caption, parent), name, left, top, width, height);
}

QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                         int width, int height) {
    return placed(new QPushButton(caption, parent), name, left, top, width, height);
}

// The box text is converted to UTF-8 and handed to the same core reader that parses every design
// input.
double number_in(const QLineEdit* box) { return footing::read_number(box->text().toStdString()); }

QLabel* make_sketch_label(QWidget* screen, const QString& name, const QString& caption, int left, int top,
                          int width) {
    // Every sketch label has a fixed height of 255 twips. Its parent is the screen, not a frame,
    // so left and top are window twips.
    QLabel* label = make_label(screen, name, caption, left, top, width, 255);
    style_sketch_label(*label);
    return label;
}

void follow_text(QLineEdit* box, QLabel* label, const QString& prefix, const QString& suffix) {
    // The label is the connection's context, so the link ends when the label is destroyed. Prefix
    // and suffix are captured by value and never change: typing 120 with "Pw =" and " ton" shows
    // "Pw =120 ton".
    QObject::connect(box, &QLineEdit::textChanged, label,
                     [label, prefix, suffix](const QString& text) { label->setText(prefix + text + suffix); });
}

void style_result_label(QLabel& label, const QColor& background) {
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setFrameShape(QFrame::Box);
    // Auto fill is switched on here, so the background shows even on a label that is otherwise
    // unpainted.
    fill_background(label, background);
}

void style_sketch_label(QLabel& label) {
    label.setAlignment(Qt::AlignCenter);
    // Clicks pass through to the drawing underneath. raise() puts the label above siblings that
    // already exist, so it must be called after the sketch is created.
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
    label.raise();
}
