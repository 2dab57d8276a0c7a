#include "ui/screen/sheet_button.h"

#include <QShortcut>

#include "ui/screen/calc_sheet_window.h"
#include "ui/screen/design_screen.h"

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

void SheetButton::setSheet(SheetBuilder build, const footing::SheetContext& context) {
    footing::SheetContext pageOne = context;
    pageOne.page_one_only = true;
    footing::Sheet first = build(pageOne);
    build_ = std::move(build);
    context_ = context;
    whole_.reset();
    follow(first);
    announce(first);
}

void SheetButton::setSheet(footing::Sheet sheet) {
    // A sheet built whole stands for its own page 1.
    setSheet([sheet = std::move(sheet)](const footing::SheetContext&) { return sheet; }, footing::SheetContext{});
}

void SheetButton::follow(footing::Sheet& sheet) {
    const auto written = static_cast<std::ptrdiff_t>(sheet.history.size());
    history_.follow(sheet);
    historyAhead_.assign(sheet.history.begin(), sheet.history.end() - written);
}

void SheetButton::announce(const footing::Sheet& pageOne) {
    stale_ = false;
    setEnabled(true);
    windowBehind_ = window_ != nullptr;
    if (window_ && window_->isVisible()) {
        window_->setSheet(wholeSheet());
        windowBehind_ = false;
    }
    emit sheetSet(pageOne);
}

const footing::Sheet& SheetButton::wholeSheet() {
    if (!whole_) {
        footing::Sheet sheet = build_(context_);
        sheet.history.insert(sheet.history.begin(), historyAhead_.begin(), historyAhead_.end());
        whole_ = std::move(sheet);
    }
    return *whole_;
}

void SheetButton::markStale() {
    if (stale_ || !build_) return;
    stale_ = true;
    if (window_) window_->setStale(true);
}

void SheetButton::open() {
    if (!build_) return;
    if (!window_) {
        // One window per screen, owned by it; it lives as long as the screen.
        window_ = new CalcSheetWindow(window());
        window_->setSketch(sketch_);
        windowBehind_ = true;
    }
    if (windowBehind_) {
        window_->setSheet(wholeSheet());
        window_->setStale(stale_);
        windowBehind_ = false;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
