#pragma once
// What the five design screens share and where each puts it: size, title
// animation, the exit / about / back buttons and the two signature labels.
#include <QColor>
#include <QString>
#include <QStringView>

struct TwipsPlace {
    int left, top, width, height;
};

struct CommonButtonLayout {
    QString objectName;  // "Command2" or "Command1" for exit, ...
    QString caption;
    TwipsPlace place;
};

struct SignatureLayout {
    QString objectName;  // documented name, or a descriptive one where the
                         // screen's Label38/Label39 are result labels
    TwipsPlace place;
    double pointSize;
    bool bold;
    QColor background;   // invalid: transparent
    QString text;
};

struct DesignScreenLayout {
    QString formName;
    int widthTwips;
    int heightTwips;
    QString title;          // typed by the title animation
    QString firstCaption;   // the caption until the first tick
    int titleIntervalMs;
    CommonButtonLayout exit;   // the cancel button: Esc presses it
    QString exitToolTip;
    CommonButtonLayout about;  // question-mark pointer
    CommonButtonLayout back;
    SignatureLayout signatures[2];
};

// "Form11", "Form12", "Form13", "Form14" or "Form90"; nullptr otherwise.
const DesignScreenLayout* find_design_screen_layout(QStringView formName);

// The layout of one of the five design screens (the name must be one of them).
const DesignScreenLayout& design_screen_layout(QStringView formName);
