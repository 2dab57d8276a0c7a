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
//   // labels are written (the builder holds copies of what it needs):
//   sheetButton_->setSheet([=](const footing::SheetContext& c) {
//       return footing::axial_footing_sheet(input, outcome, barPosition, c); }, context);
//
// A press must stay quick, so the button builds page 1 alone at once (the
// verdict line reads it) and the whole sheet only when it is opened, or at
// once while its window is showing.
#include <QKeySequence>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "sheet/screen_history.h"
#include "sheet/sheet.h"
#include "sheet/sheet_context.h"
#include "sheet_pdf/sheet_pdf.h"
#include "ui/sketches/widget_sketch.h"

class CalcSheetWindow;

class SheetButton : public QPushButton {
    Q_OBJECT
public:
    // A disabled "calc. sheet" button at `geometry` on `screen`.
    SheetButton(QWidget* screen, const QRect& geometry);

    // The screen's sketch, drawn into every sheet; set once.
    void setSketch(SheetSketch sketch);
    using SheetBuilder = std::function<footing::Sheet(const footing::SheetContext&)>;
    // The sheet of the last run, built by `build` under `context`: enables
    // the button; an open window shows it.
    void setSheet(SheetBuilder build, const footing::SheetContext& context);
    // A sheet already built whole.
    void setSheet(footing::Sheet sheet);

    // The inputs changed since the sheet's design: an open window says so
    // until the next sheet.
    void markStale();

    // The window, once the button has opened it; nullptr before.
    CalcSheetWindow* sheetWindow() const { return window_; }

    // The key that opens the sheet from anywhere on the screen, shown in the tool tip.
    static QKeySequence shortcut();

signals:
    // A new sheet, after a run or a bar pick: its page 1 at least.
    void sheetSet(const footing::Sheet& sheet);

private:
    void open();
    // Puts the screen's corrections ahead of the sheet's history.
    void follow(footing::Sheet& sheet);
    // Enables the button, refreshes a showing window and tells the verdict.
    void announce(const footing::Sheet& pageOne);
    // The whole sheet of the last run, built on the first call.
    const footing::Sheet& wholeSheet();

    SheetBuilder build_;  // empty until the first sheet
    footing::SheetContext context_;
    std::optional<footing::Sheet> whole_;
    bool windowBehind_ = false;  // the window shows an older sheet
    footing::ScreenHistory history_;  // the depth corrections that led to the sheet
    std::vector<footing::SheetTry> historyAhead_;  // what history_ put ahead of the builder's entries
    SheetSketch sketch_;
    CalcSheetWindow* window_ = nullptr;
    bool stale_ = false;
};
