#pragma once
// The pictures of the about screens and of the picture screen, painted here:
// a reinforced-concrete footing in section with the program's name.
#include <QPixmap>
#include <QSize>

enum class TitlePictureKind { AboutBanner, StartPicture };

// The picture at the given logical size, sharp on high-DPI screens.
QPixmap paint_title_picture(QSize size, TitlePictureKind kind, qreal devicePixelRatio = 1.0);
