/*
 * Implements the common screen window: the constructor fixes its name, size and white background,
 * and the first showing centres it. Esc and the frame's close box are routed to the cancel button
 * and to the chosen close behaviour instead of QDialog's reject.
 */
#include "ui/shell/screen_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "ui/shell/program_exit.h"
#include "ui/screen/twips.h"

ScreenWindow::ScreenWindow(const QString& objectName, int widthTwips, int heightTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(objectName);
    setModal(false);
    setFixedSize(twipsSize(widthTwips, heightTwips));
    paint_white(*this);
}

void ScreenWindow::setVisible(bool visible) {
    // Centring happens only once, before the first show, so a window the user has moved keeps its
    // place when it is shown again.
    if (visible && !centred_) {
        centred_ = true;
        centreOnScreen();
    }
    QDialog::setVisible(visible);
}

void ScreenWindow::centreOnScreen() {
    const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target) return;
    const QRect available = target->availableGeometry();
    // Example: a 600 by 400 window on an available area centred at (960, 520) moves to (660, 320).
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) cancelButton_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // QDialog would route the close box through reject(); decide here instead.
    event->ignore();
    if (!mayClose()) return;
    if (closeBox_ == CloseBox::EndsProgram) {
        end_program_now();
        return;
    }
    hide();
    emit hiddenByCloseBox();
}

void paint_white(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}
