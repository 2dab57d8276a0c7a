/*
 * Puts the Qt file dialogs behind the DesignFileDialogs interface through a seam.
 * design_file_dialogs() returns whatever the seam holds now, and replace_design_file_dialogs()
 * swaps it, so a test can install its own answers.
 */
#include "ui/design_files/design_file_dialogs.h"

#include <QFileDialog>

#include "ui/screen/seam.h"

namespace {

class QtDesignFileDialogs : public DesignFileDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& suggestedPath) override {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("save the design"), suggestedPath,
                                            design_file_filter());
    }
    QString openFileName(QWidget* parent, const QString& folder) override {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("open a design"), folder, design_file_filter());
    }
};

QtDesignFileDialogs qt_dialogs;
Seam<DesignFileDialogs> seam(qt_dialogs);

}  // namespace

DesignFileDialogs& design_file_dialogs() { return seam.current(); }

DesignFileDialogs* replace_design_file_dialogs(DesignFileDialogs* replacement) {
    DesignFileDialogs* previous = seam.replace(replacement);
    // The standard Qt object is reported as nullptr, so a caller that hands the result back
    // restores the Qt dialogs.
    return seam.isStandard(previous) ? nullptr : previous;
}

QString design_file_filter() { return QStringLiteral("design files (*.footing)"); }
