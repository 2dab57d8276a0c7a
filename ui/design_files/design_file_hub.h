#pragma once
// Where a design file goes when the screen that met it is not its own: the
// menu's recent designs, a design screen given another design's file, and
// `vellumor FILE.footing`. The navigator, which owns the screens, opens it on
// the screen of its design.
#include <QObject>
#include <QString>

class QWidget;

class DesignFileHub : public QObject {
    Q_OBJECT
signals:
    // Open the file at `path` on its design's screen; `from` (may be null) is
    // the screen it was asked from, hidden once the design's screen shows.
    void openRequested(const QString& path, QWidget* from);
};

DesignFileHub& design_file_hub();
