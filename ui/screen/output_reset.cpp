/*
 * Looks each listed label up by objectName anywhere below the root and overwrites its text. A
 * missing name is collected and logged, and the remaining labels are still reset.
 */
#include "ui/screen/output_reset.h"

#include <QLabel>
#include <QWidget>
#include <QtDebug>

QStringList reset_outputs(const QWidget& root, const OutputCaptions& captions) {
    QStringList missing;
    for (const OutputCaption& entry : captions) {
        if (auto* label = root.findChild<QLabel*>(entry.label)) {
            label->setText(entry.caption);
        } else {
            missing << entry.label;
            qWarning("reset_outputs: no label %s under %s", qPrintable(entry.label),
                     qPrintable(root.objectName()));
        }
    }
    return missing;
}
