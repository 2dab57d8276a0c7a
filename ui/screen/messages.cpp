/*
 * Routes every message box through one Seam whose standard implementation shows real
 * QMessageBoxes. RecordedMessages instead appends each call to its list and returns at once,
 * giving a preset answer to the save question.
 */
#include "ui/screen/messages.h"

#include <QMessageBox>

namespace {

// Function-local statics are built on first use, so the seam exists whenever messages() or
// replace_messages() is first called.
Seam<Messages>& message_seam() {
    static MessageBoxMessages boxes;
    static Seam<Messages> seam(boxes);
    return seam;
}

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& prompt) {
    QMessageBox box(icon, title, prompt, QMessageBox::Ok, parent);
    // Plain text keeps a prompt that contains '<' or '&' from being read as markup.
    box.setTextFormat(Qt::PlainText);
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

void RecordedMessages::critical(QWidget*, const QString& prompt) {
    entries.append({Kind::Critical, kErrorTitle, prompt});
}

void RecordedMessages::information(QWidget*, const QString& title, const QString& prompt) {
    entries.append({Kind::Information, title, prompt});
}

Messages::SaveAnswer MessageBoxMessages::askToSave(QWidget* parent, const QString& prompt) {
    QMessageBox box(QMessageBox::Question, kUnsavedTitle, prompt,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    // Enter chooses Save.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return SaveAnswer::Save;
        case QMessageBox::Discard: return SaveAnswer::Discard;
        // Escape or closing the box falls here and counts as Cancel.
        default: return SaveAnswer::Cancel;
    }
}

Messages::SaveAnswer RecordedMessages::askToSave(QWidget*, const QString& prompt) {
    entries.append({Kind::Question, kUnsavedTitle, prompt});
    // Returns the preset answer, which is Cancel unless a test sets another.
    return saveAnswer;
}
