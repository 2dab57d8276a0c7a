#pragma once
// The file dialogs of "save…" and "open…" go through this one interface, so
// tests can answer them instead of blocking on a modal dialog.
#include <QString>

class QWidget;

class DesignFileDialogs {
public:
    virtual ~DesignFileDialogs() = default;
    // The file to save to or to open; an empty text when the user cancels.
    virtual QString saveFileName(QWidget* parent, const QString& suggestedPath) = 0;
    virtual QString openFileName(QWidget* parent, const QString& folder) = 0;
};

// The dialogs in use: QFileDialog unless replaced.
DesignFileDialogs& design_file_dialogs();

// Installs other dialogs and returns the previous ones; nullptr restores the
// Qt dialogs. The caller keeps ownership.
DesignFileDialogs* replace_design_file_dialogs(DesignFileDialogs* replacement);

// The filter of both dialogs: "design files (*.footing)".
QString design_file_filter();
