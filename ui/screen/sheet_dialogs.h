#pragma once
// The file and print dialogs of the calculation sheet go through this one
// interface, so tests can answer them instead of blocking on a modal dialog.
#include <QString>
#include <QStringList>

#include "ui/screen/seam.h"

class QPrinter;
class QWidget;

class SheetDialogs {
public:
    virtual ~SheetDialogs() = default;
    // The file to save to, or an empty text when the user cancels.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                 const QString& filter) = 0;
    // Lets the user pick and set up a printer; false when cancelled.
    virtual bool setUpPrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The dialogs in use: QFileDialog and QPrintDialog unless replaced.
SheetDialogs& sheet_dialogs();

// Installs other dialogs and returns the previous ones; nullptr restores the
// Qt dialogs. The caller keeps ownership.
SheetDialogs* replace_sheet_dialogs(SheetDialogs* replacement);

// QFileDialog::getSaveFileName and QPrintDialog.
class QtSheetDialogs : public SheetDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;
    bool setUpPrinter(QWidget* parent, QPrinter& printer) override;
};

// Answers at once: saves to `savePath` (empty: cancel) and "prints" into the
// PDF file `printPath` (empty: cancel), recording what was asked.
class ScriptedSheetDialogs : public SheetDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;
    bool setUpPrinter(QWidget* parent, QPrinter& printer) override;

    QString savePath;
    QString printPath;
    QStringList suggestedPaths;
    int printRequests = 0;
};

// Replaces the dialogs for the lifetime of the guard.
using ScopedSheetDialogs = ScopedReplacement<SheetDialogs, replace_sheet_dialogs>;
