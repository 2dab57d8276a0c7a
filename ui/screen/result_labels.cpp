/*
 * Finds a result control by objectName and sets its accessible name. It writes a result string
 * into the control, choosing between a BarBox and a plain QLabel by the widget's actual type.
 */
#include "ui/screen/result_labels.h"

#include <QLabel>

#include "ui/screen/bar_box.h"

namespace {

QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QWidget* named_result_label(QWidget* screen, std::string_view objectName, std::string_view accessibleName) {
    // The search is for a QWidget, not a QLabel, so a BarBox standing where a label would be is
    // found too.
    auto* label = screen->findChild<QWidget*>(text_of(objectName));
    if (!label) {
        qWarning("%s has no result label %s", qPrintable(screen->objectName()), qPrintable(text_of(objectName)));
        return nullptr;
    }
    label->setAccessibleName(text_of(accessibleName));
    return label;
}

void write_result_text(QWidget* label, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // A widget that is neither type is left unchanged.
    if (auto* box = qobject_cast<BarBox*>(label)) box->setShownText(shown);
    else if (auto* plain = qobject_cast<QLabel*>(label)) plain->setText(shown);
}
