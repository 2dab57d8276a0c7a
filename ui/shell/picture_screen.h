#pragma once
// The picture screen Form1: a borderless window without a task-bar entry,
// filled by one picture (Image1) that acts as a button.
#include "ui/shell/screen_window.h"

class ClickableLabel;

class PictureScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit PictureScreen(QWidget* parent = nullptr);

    ClickableLabel* picture() const { return picture_; }

private:
    ClickableLabel* picture_;
};
