/*
 * Gives output labels and click areas their own screen-reader descriptions through a factory that
 * Qt's accessibility calls for each object it describes. mark_as_output sets a dynamic property on
 * a label and drops any description Qt has cached, so the factory's next call sees the property
 * and builds an AccessibleOutputLabel. That label reports its current text as its value and as
 * read-only text. A ClickableLabel becomes a button whose press action emits clicked.
 * install_accessible_interfaces registers the factory once and must run before controls are first
 * described.
 */
#include "ui/accessibility/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>

#include "ui/screen/clickable_label.h"

namespace {

// Dynamic property shared by mark_as_output and is_output; a label without it reads as false.
constexpr const char* kOutputProperty = "accessibleOutput";

// An output label: static text whose value is what it shows, readable as
// text (offsets, characters) without a caret or a selection.
class AccessibleOutputLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleOutputLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Hands out the text interface so readers can query characters; every other interface type
    // falls back to the widget's.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return shown();
        return QAccessibleWidget::text(kind);
    }

    // Offsets index the shown text: on "12.5", start 1 and end 3 give "2.".
    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    // Each character's rect is in screen coordinates: x is the contents' left edge plus the
    // advance of the text before it, the width is that character's advance, and the height is the
    // whole label's; offset 2 of "12.5" starts after the width of "12". Offsets out of range give
    // an empty rect.
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size()) return {};
        const QFontMetrics metrics(label()->font());
        const QPoint topLeft = label()->mapToGlobal(QPoint(label()->contentsRect().left(), 0));
        return {topLeft + QPoint(metrics.horizontalAdvance(all.left(offset)), 0),
                QSize(metrics.horizontalAdvance(all.at(offset)), label()->height())};
    }
    // The label has no caret, selection or point lookup, so these report none and ignore any
    // change.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString shown() const { return label()->text(); }
};

// A click area: a button whose press is the click.
class AccessibleClickArea : public QAccessibleWidget {
public:
    explicit AccessibleClickArea(ClickableLabel* area) : QAccessibleWidget(area, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing emits the area's clicked signal, as a mouse click does; any other action name does
    // nothing.
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ClickableLabel*>(widget())->clicked();
    }
};

// Qt passes the object's class name; returning nullptr leaves the object to Qt's default
// description, which is what an unmarked label gets.
QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1StringView("ClickableLabel")) {
        return new AccessibleClickArea(static_cast<ClickableLabel*>(object));
    }
    if (className == QLatin1StringView("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        if (is_output(*label)) return new AccessibleOutputLabel(label);
    }
    return nullptr;
}

}  // namespace

void mark_as_output(QLabel& label) {
    label.setProperty(kOutputProperty, true);
    // Qt describes a label as soon as its text is first set and keeps that
    // description; the next question must build the output's instead.
    if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&label)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
}

bool is_output(const QLabel& label) { return label.property(kOutputProperty).toBool(); }

void install_accessible_interfaces() {
    // A static local makes the registration run once, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&describe);
        return true;
    }();
    (void)installed;
}
