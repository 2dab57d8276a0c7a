#pragma once
// CalcSheet: the calculation sheet of a design screen's last run in its own
// modeless, resizable window. The user types the project, job number,
// footing mark, revision, designer and checker (remembered between program
// runs) into the title block,
// reads the sheet with its sketch, and prints it or saves it as PDF or HTML.
// A design screen does not create it directly: see SheetButton.
#include <QDialog>
#include <optional>

#include "sheet/sheet.h"
#include "sheet_pdf/sheet_pdf.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class SheetView;

class CalcSheetWindow : public QDialog {
    Q_OBJECT
public:
    explicit CalcSheetWindow(QWidget* parent = nullptr);

    // Shows `sheet` (the fields fill its title block) with the sketch; an
    // open window follows at once and keeps its scroll position.
    void setSheet(footing::Sheet sheet);
    // The drawing of the figure slot, painted afresh with every sheet.
    void setSketch(SheetSketch sketch);
    // The screen's inputs changed since the sheet's design: the window says
    // its sheet is of the last design, until the next sheet.
    void setStale(bool stale);
    bool isStale() const { return stale_; }

    // The sheet as shown, the typed particulars in its title block.
    std::optional<footing::Sheet> shownSheet() const;

    // What the buttons do; each asks through sheet_dialogs().
    void print();
    void savePdf();
    void saveHtml();
    void saveDxf();

private:
    QLineEdit* addField(const QString& caption, const QString& objectName, const QString& key);
    void takeSketch();
    void showSheet();
    QString suggestedPath(const QString& suffix) const;
    // Asks for a file name (adding `suffix` when it has none) and remembers its folder.
    QString askPath(const QString& caption, const QString& suffix, const QString& filter);

    QLineEdit* project_ = nullptr;      // project
    QLineEdit* jobNumber_ = nullptr;    // jobNumber
    QLineEdit* footingMark_ = nullptr;  // footingMark
    QLineEdit* revision_ = nullptr;     // revision
    QLineEdit* designedBy_ = nullptr;   // designedBy
    QLineEdit* checkedBy_ = nullptr;    // checkedBy
    QPushButton* printButton_ = nullptr;
    QPushButton* savePdfButton_ = nullptr;
    QPushButton* saveHtmlButton_ = nullptr;
    QPushButton* saveDxfButton_ = nullptr;
    SheetView* view_ = nullptr;         // sheetView
    QLabel* staleNote_ = nullptr;       // StaleNote
    bool stale_ = false;

    std::optional<footing::Sheet> sheet_;
    SheetSketch sketch_;
};
