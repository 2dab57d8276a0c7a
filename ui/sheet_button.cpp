#include "ui/sheet_button.h"

#include "ui/calc_sheet_window.h"
#include "ui/design_screen.h"

SheetButton::SheetButton(QWidget* screen, const QRect& geometry) : QPushButton(QStringLiteral("calc. sheet"), screen) {
    setObjectName(QStringLiteral("SheetButton"));
    setGeometry(geometry);
    setEnabled(false);
    // Never takes the focus: clicking it finishes no edit on the screen, and
    // Tab and Enter go through the screen's controls as before.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    fit_caption(*this);
    connect(this, &QPushButton::clicked, this, &SheetButton::open);
}

void SheetButton::setSketch(SheetSketch sketch) {
    sketch_ = std::move(sketch);
    if (window_) window_->setSketch(sketch_);
}

void SheetButton::setSheet(footing::Sheet sheet) {
    history_.follow(sheet);
    sheet_ = std::move(sheet);
    setEnabled(true);
    if (window_) window_->setSheet(*sheet_);
}

void SheetButton::open() {
    if (!sheet_) return;
    if (!window_) {
        // One window per screen, owned by it; it lives as long as the screen.
        window_ = new CalcSheetWindow(window());
        window_->setSketch(sketch_);
        window_->setSheet(*sheet_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
