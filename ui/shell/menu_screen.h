#pragma once
// The menu Form6: five clickable sketches of the footing types, the blinking
// "NEW", "EXIT" (Enter and Esc) and the typed title. Closing its window ends
// the program, as EXIT does.
#include "ui/shell/title_typewriter.h"
#include "ui/sketches/menu_sketch.h"
#include "ui/shell/screen_window.h"

class ClickableLabel;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

class MenuScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit MenuScreen(QWidget* parent = nullptr);

    static const QString kTitle;

    // "recent designs…": the last saved or opened design files, each opening
    // its design's screen, then "open…" for any other. Files gone since are
    // dropped from the list with a note. Rebuilt each time it is shown.
    QMenu* recentDesignsMenu();

private:
    void addSketchArea(MenuSketch::Kind kind, const QString& name, const QString& toolTip, const QRect& place);
    void addCaption(const QString& text, const QRect& place);
    void tickTitle();
    void blink();

    footing::TitleTypewriter typewriter_;
    QLabel* newLabel_;
    QPushButton* recentButton_;
    QMenu* recentMenu_;
};

// One blink step of the "NEW" label: red text on the system's window colour
// when its background is that colour, else window-coloured text on red.
void blink_step(QLabel& label);
