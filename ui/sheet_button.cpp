#include "ui/sheet_button.h"

#include <QShortcut>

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
    // The button takes no focus, so the keyboard reaches it by its shortcut.
    setToolTip(QStringLiteral("open the calculation sheet of the last design (%1)")
                   .arg(shortcut().toString(QKeySequence::NativeText)));
    connect(new QShortcut(shortcut(), screen), &QShortcut::activated, this, [this] {
        if (isEnabled()) click();
    });
}

QKeySequence SheetButton::shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

void SheetButton::setSketch(SheetSketch sketch) {
    sketch_ = std::move(sketch);
    if (window_) window_->setSketch(sketch_);
}

void SheetButton::setSheet(footing::Sheet sheet) {
    history_.follow(sheet);
    sheet_ = std::move(sheet);
    stale_ = false;
    setEnabled(true);
    if (window_) window_->setSheet(*sheet_);
    emit sheetSet(*sheet_);
}

void SheetButton::markStale() {
    if (stale_ || !sheet_) return;
    stale_ = true;
    if (window_) window_->setStale(true);
}

void SheetButton::open() {
    if (!sheet_) return;
    if (!window_) {
        // One window per screen, owned by it; it lives as long as the screen.
        window_ = new CalcSheetWindow(window());
        window_->setSketch(sketch_);
        window_->setSheet(*sheet_);
        window_->setStale(stale_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
