#include "ui/screen/bar_box.h"
#include "display/number_texts.h"

#include <QEvent>
#include <QLineEdit>

#include "core/bars.h"

// QComboBox also emits `activated` when editing finishes (Return, Enter or
// the focus leaving) on a text equal to an entry. All of those arrive while
// the line edit handles an event, so an activation seen then is typing.
class PickGuardLineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool isHandlingEvent() const { return depth_ > 0; }

protected:
    bool event(QEvent* e) override {
        ++depth_;
        const bool handled = QLineEdit::event(e);
        --depth_;
        return handled;
    }

private:
    int depth_ = 0;
};

BarBox::BarBox(const QString& caption, QWidget* parent)
    : BarBox(catalogueTexts(), caption, parent) {}

BarBox::BarBox(const QStringList& entries, const QString& caption, QWidget* parent)
    : QComboBox(parent), edit_(new PickGuardLineEdit(this)) {
    setLineEdit(edit_);
    // Typed text stays as typed: no inline completion to an entry.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(entries);
    setShownText(caption);
    connect(this, &QComboBox::activated, this, &BarBox::onActivated);
    // After the combo box's own handling of the finished edit.
    connect(edit_, &QLineEdit::editingFinished, this, &BarBox::dropTypedText);
}

QStringList BarBox::catalogueTexts() {
    QStringList texts;
    for (std::size_t i = 0; i < footing::BarCatalogue.size(); ++i)
        texts << QString::fromStdString(footing::BarCaption(static_cast<int>(i)));
    return texts;
}

void BarBox::setShownText(const QString& text) {
    // Keeping the index in step also keeps the focus leaving the box from
    // taking the shown text for an edit of another entry.
    shown_ = text;
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
}

void BarBox::onActivated(int position) {
    if (position < 0 || edit_->isHandlingEvent()) return;
    shown_ = itemText(position);
    emit picked(position);
}

void BarBox::dropTypedText() {
    if (edit_->text() != shown_) setShownText(shown_);
}
