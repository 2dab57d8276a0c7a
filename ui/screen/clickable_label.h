#pragma once
// A label that reacts to a click (press and release over it), used for the
// transparent areas over the menu's sketches and for pictures that act as a
// button. Like a button it is reached with Tab and pressed with Space; it
// draws a focus frame when the keyboard brought the focus to it.
#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    bool showFocusFrame_ = false;
};
