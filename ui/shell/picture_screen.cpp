/*
 * Builds the picture screen: a frameless tool window that one clickable label fills completely,
 * showing the start picture painted at the window's size and pixel ratio.
 */
#include "ui/shell/picture_screen.h"

#include "ui/screen/clickable_label.h"
#include "ui/shell/title_picture.h"

PictureScreen::PictureScreen(QWidget* parent) : ScreenWindow(QStringLiteral("Form1"), 10980, 7335, parent) {
    // A tool window gets no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    picture_ = new ClickableLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setToolTip(QStringLiteral(" click to start"));
    picture_->setGeometry(rect());
    picture_->setPixmap(paint_title_picture(size(), TitlePictureKind::StartPicture, devicePixelRatioF()));
}
