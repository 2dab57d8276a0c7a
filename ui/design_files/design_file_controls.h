#pragma once
// "save…" and "open…" on a design screen (Ctrl+S, Ctrl+O): the boxes as
// typed, the rule set and the bar picks kept in a design file, and read back
// into the screen, which then designs as if "design" were pressed. The window
// title names the file, with a "*" while the screen differs from it.
//
// A screen integrates it with one call in its constructor, after its own
// controls and connections:
//
//   new DesignFileControls(this, {.design = footing::DesignKind::Axial,
//                                 .boxes = {...},  // in the input table's order
//                                 .rules = rulesBox_, .bars = {...}, .designButton = ...,
//                                 .saveGeometry = ..., .openGeometry = ...});
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "ui/design_files/design_file.h"

class BarBox;
class DesignScreen;
class QAbstractButton;
class QPushButton;
class QWidget;
class RulesBox;

class DesignFileControls : public QObject {
    Q_OBJECT
public:
    struct Parts {
        footing::DesignKind design = footing::DesignKind::Axial;
        // One QLineEdit or QCheckBox per input column of the design, in its order.
        QList<QWidget*> boxes;
        RulesBox* rules = nullptr;
        QList<BarBox*> bars;
        QAbstractButton* designButton = nullptr;
        QRect saveGeometry;  // pixels on the screen
        QRect openGeometry;
    };

    DesignFileControls(DesignScreen* screen, Parts parts);

    // The controls of a screen; nullptr for a screen without them.
    static DesignFileControls* of(QWidget* screen);

    // What a file saved now would hold.
    footing::DesignFile current() const;

    // Writes the file at `path` and makes it the screen's file; a failure
    // (a box the file cannot hold, the disk) is shown and changes nothing.
    bool saveTo(const QString& path);
    // Reads `path`: a design of this screen is shown, a design of another
    // is handed to the screen of its own (design_file_hub()); a fault is
    // shown as a message naming line, column and reason, and changes nothing.
    bool openFrom(const QString& path);
    // Fills the boxes, the rule set and the bars from a file of this design,
    // then designs.
    void show(const footing::DesignFile& file, const QString& path);

    // The screen's file; empty before a save or an open.
    QString filePath() const { return path_; }
    // True while the screen differs from its file.
    bool modified() const;
    // Before the screen is left: with its file changed, asks "Save changes to
    // F7.footing?"; true when the user saved (and the save succeeded) or
    // discarded, or there was nothing to ask.
    bool mayLeave();

    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* openButton() const { return openButton_; }

    // The screen of each design: "Form11" for the axial footing, ...
    static QString formOf(footing::DesignKind design);

private:
    void save();  // to the screen's file, or to one the user names
    void open();  // a file the user names
    void barPicked(int box, int position);
    void forgetBarPicks();
    void refreshTitle();

    DesignScreen* screen_;
    Parts parts_;
    QPushButton* saveButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    // The bar each box was last picked to since the last design, in mm; 0: none.
    std::vector<int> picks_;
    QString path_;
    std::optional<footing::DesignFile> saved_;
};
