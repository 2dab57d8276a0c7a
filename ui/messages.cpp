#include "ui/messages.h"

#include <QMessageBox>

namespace {

MessageBoxMessages& message_boxes() {
    static MessageBoxMessages boxes;
    return boxes;
}

Messages*& current_messages() {
    static Messages* current = &message_boxes();
    return current;
}

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& prompt) {
    QMessageBox box(icon, title, prompt, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

Messages& messages() { return *current_messages(); }

Messages* replace_messages(Messages* replacement) {
    Messages* previous = current_messages();
    current_messages() = replacement ? replacement : &message_boxes();
    return previous;
}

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
