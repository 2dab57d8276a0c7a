#pragma once
// Writes fixed texts into result labels, as a screen does when it clears
// its results or restores their captions.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

struct OutputCaption {
    QString label;    // objectName of a QLabel under the screen
    QString caption;  // the text it shows after the reset; may be empty
};

using OutputCaptions = QList<OutputCaption>;

// Sets each label's text; returns the names no QLabel under `root` carries
// (a slip in a screen's list), which are also reported as warnings.
QStringList reset_outputs(const QWidget& root, const OutputCaptions& captions);
