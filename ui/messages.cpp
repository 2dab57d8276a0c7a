/*
 * Routes critical and information messages through a replaceable Messages object. By default the
 * seam holds a MessageBoxMessages that shows a modal box for each call, and replace_messages can
 * swap in another implementation such as RecordedMessages, which only appends each call to
 * entries.
 */
#include "ui/messages.h"

#include <QMessageBox>

namespace {

// Both statics are built on first use, and the seam starts on boxes, which lives until the program
// ends.
Seam<Messages>& message_seam() {
    static MessageBoxMessages boxes;
    static Seam<Messages> seam(boxes);
    return seam;
}

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& prompt) {
    QMessageBox box(icon, title, prompt, QMessageBox::Ok, parent);
    // Plain text, so a prompt is never read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    // exec blocks until the user closes the box.
    box.exec();
}

}  // namespace

Messages& messages() { return message_seam().current(); }

Messages* replace_messages(Messages* replacement) { return message_seam().replace(replacement); }

void MessageBoxMessages::critical(QWidget* parent, const QString& prompt) {
    show_box(QMessageBox::Critical, parent, kErrorTitle, prompt);
}

void MessageBoxMessages::information(QWidget* parent, const QString& title, const QString& prompt) {
    show_box(QMessageBox::Information, parent, title, prompt);
}

// The parent is ignored, and the recorded title is kErrorTitle, the same one the box would show.
void RecordedMessages::critical(QWidget*, const QString& prompt) {
    entries.append({Kind::Critical, kErrorTitle, prompt});
}

void RecordedMessages::information(QWidget*, const QString& title, const QString& prompt) {
    entries.append({Kind::Information, title, prompt});
}
