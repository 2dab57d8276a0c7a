#pragma once
// The five about screens: a title picture, the texts in bold 12 pt and the
// "back" button, which Esc presses.
#include <QStringList>

#include "ui/shell/screen_window.h"

struct AboutScreenLayout {
    QString formName;
    int widthTwips;
    int heightTwips;
    int pictureLeftTwips;   // the picture's top is 120 twips
    int pictureHeightTwips;
    QStringList texts;      // Label1, Label2, ...
    QString backToolTip;
};

// "Form21", "Form22", "Form23", "Form24" or "Form91"; nullptr otherwise.
const AboutScreenLayout* find_about_screen_layout(QStringView formName);

class AboutScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit AboutScreen(const AboutScreenLayout& layout, QWidget* parent = nullptr);
};
