#pragma once
// SheetButton: "calc. sheet" on a design screen. It is disabled until the
// screen's first design, and opens the screen's calculation-sheet window
// (CalcSheet), which then follows every new design and bar pick. A run the
// screen designed again after a depth stop carries that stop in its sheet's
// correction history.
//
// A screen integrates it with one member and three calls:
//
//   // header:      SheetButton* sheetButton_ = nullptr;
//   // constructor: place it where it covers no control, and name the sketch
//   sheetButton_ = new SheetButton(this, twipsRect(left, top, width, height));
//   sheetButton_->setSketch(widget_sketch(this, sketchRegion));  // canvas + its value labels
//   // after every run (completed or stopped) and every bar pick, once the
//   // labels are written:
//   sheetButton_->setSheet(footing::axial_footing_sheet(input, outcome, barPosition));
#include <QKeySequence>
#include <QPushButton>
#include <optional>

#include "sheet/screen_history.h"
#include "sheet/sheet.h"
#include "sheet_pdf/sheet_pdf.h"
#include "ui/widget_sketch.h"

class CalcSheetWindow;

class SheetButton : public QPushButton {
    Q_OBJECT
public:
    // A disabled "calc. sheet" button at `geometry` on `screen`.
    SheetButton(QWidget* screen, const QRect& geometry);

    // The screen's sketch, drawn into every sheet; set once.
    void setSketch(SheetSketch sketch);
    // The sheet of the last run: enables the button; an open window shows it.
    void setSheet(footing::Sheet sheet);

    // The inputs changed since the sheet's design: an open window says so
    // until the next sheet.
    void markStale();

    // The window, once the button has opened it; nullptr before.
    CalcSheetWindow* sheetWindow() const { return window_; }

    // The key that opens the sheet from anywhere on the screen, shown in the tool tip.
    static QKeySequence shortcut();

signals:
    // A new sheet, after a run or a bar pick.
    void sheetSet(const footing::Sheet& sheet);

private:
    void open();

    std::optional<footing::Sheet> sheet_;
    footing::ScreenHistory history_;  // the depth corrections that led to the sheet
    SheetSketch sketch_;
    CalcSheetWindow* window_ = nullptr;
    bool stale_ = false;
};
