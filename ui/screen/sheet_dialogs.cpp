/*
 * A Seam sends file and print requests to Qt's own dialogs by default. ScriptedSheetDialogs
 * records what it was asked and answers with preset values, so a test never blocks.
 */
#include "ui/screen/sheet_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Namespace-scope objects in one file are initialised in order, so qtDialogs exists before seam
// stores its address.
QtSheetDialogs qtDialogs;
Seam<SheetDialogs> seam(qtDialogs);

}  // namespace

SheetDialogs& sheet_dialogs() { return seam.current(); }

SheetDialogs* replace_sheet_dialogs(SheetDialogs* replacement) { return seam.replace(replacement); }

QString QtSheetDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

bool QtSheetDialogs::setUpPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString ScriptedSheetDialogs::saveFileName(QWidget*, const QString&, const QString& suggestedPath, const QString&) {
    suggestedPaths << suggestedPath;
    // An empty savePath answers as a cancelled file dialog does.
    return savePath;
}

bool ScriptedSheetDialogs::setUpPrinter(QWidget*, QPrinter& printer) {
    ++printRequests;
    // An empty printPath refuses the print. Otherwise the printer is pointed at a PDF file, so a
    // test can print without a device.
    if (printPath.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printPath);
    return true;
}
