#pragma once
// The window every screen of the program is: a white dialog of fixed size
// (given in twips) with a fixed single border and only a close box, shown
// modelessly and centred on the screen the first time it is shown.
#include <QDialog>

class QAbstractButton;

class ScreenWindow : public QDialog {
    Q_OBJECT
public:
    // What the close box of the frame does; the screens themselves never
    // react to it.
    enum class CloseBox { Hides, EndsProgram };

    ScreenWindow(const QString& objectName, int widthTwips, int heightTwips, QWidget* parent = nullptr);

    // The button Esc presses (the screen's cancel button); none by default,
    // and then Esc does nothing (QDialog would hide the window).
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    void setCloseBox(CloseBox behaviour) { closeBox_ = behaviour; }

    void setVisible(bool visible) override;

signals:
    // The user closed the window through its frame and it is now hidden.
    void hiddenByCloseBox();

protected:
    // Asked before the close box hides the window or ends the program.
    virtual bool mayClose() { return true; }
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreOnScreen();

    QAbstractButton* cancelButton_ = nullptr;
    CloseBox closeBox_ = CloseBox::Hides;
    bool centred_ = false;
};

// A white window background for a screen or a widget on it.
void paint_white(QWidget& widget);
