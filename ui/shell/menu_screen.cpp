/*
 * Builds the program's menu window. Each of the five footing types is a MenuSketch drawing under a
 * transparent ClickableLabel, and the label's object name is what the navigation table links to a
 * design screen. Around them sit captions, the blinking "NEW", EXIT, the recent-designs button and
 * two signature labels. Two timers run for the window's lifetime: every 200 ms the typewriter's
 * next text becomes the window title, and every 600 ms blink_step swaps the colours of "NEW". The
 * recent-designs QMenu is one object, cleared and refilled from the recent list before each
 * pop-up. Its entries ask the design file hub to open a file rather than opening it here.
 */
#include "ui/shell/menu_screen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "ui/screen/clickable_label.h"
#include "ui/design_files/design_file_dialogs.h"
#include "ui/design_files/design_file_hub.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/messages.h"
#include "ui/sketches/menu_sketch.h"
#include "ui/shell/program_exit.h"
#include "ui/design_files/recent_designs.h"
#include "ui/screen/twips.h"

const QString MenuScreen::kTitle = QStringLiteral("ultimate Vellumor  ....  by eng.\\Tovrane");

namespace {

const QColor kBlinkRed(255, 0, 0);

// Read from the application palette at each call, so the blink compares against the current system
// colour.
QColor system_window_colour() { return QApplication::palette().color(QPalette::Window); }

void set_label_colours(QLabel& label, const QColor& background, const QColor& text) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
}

}  // namespace

// The state lives only in the label's own Window colour, compared exactly. The constructor starts
// it with a red background, so the first step takes the else branch (window-coloured background,
// red text). From then on the two branches alternate.
void blink_step(QLabel& label) {
    const QColor window = system_window_colour();
    if (label.palette().color(QPalette::Window) == window) {
        set_label_colours(label, kBlinkRed, window);
    } else {
        set_label_colours(label, window, kBlinkRed);
    }
}

// The typewriter starts from kTitle. setWindowTitle shows the whole title until the first tick,
// 200 ms later.
MenuScreen::MenuScreen(QWidget* parent)
    : ScreenWindow(QStringLiteral("Form6"), 9855, 7065, parent), typewriter_(kTitle.toStdString()) {
    setWindowTitle(kTitle);
    setCloseBox(CloseBox::EndsProgram);

    using Kind = MenuSketch::Kind;
    // These object names must match the Form6 rows of the navigation table. For a name with no
    // row, Navigator::connectTransitions finds no control and the click does nothing.
    addSketchArea(Kind::AxialIsolated, QStringLiteral("Label3"),
                  QStringLiteral("design of isolated footing due to normal force to achive uniform stress"),
                  twipsRect(120, 120, 3135, 3135));
    addSketchArea(Kind::UniformStressIsolated, QStringLiteral("Label2"),
                  QStringLiteral("design of isolated footing due to normal force and moment to achive uniform stress"),
                  twipsRect(3360, 120, 3135, 3135));
    addSketchArea(Kind::NonUniformStressIsolated, QStringLiteral("Label1"),
                  QStringLiteral("design of isolated footing due to normal force and moment  to achive non uniform stress"),
                  twipsRect(6600, 120, 3135, 3135));
    // Each caption sits 30 twips under its square sketch: 120 + 3135 = 3255 against 3285. Their
    // left edges repeat the sketches'.
    addCaption(QStringLiteral("isolated ( p only )\nuniform stress"), twipsRect(120, 3285, 3135, 480));
    addCaption(QStringLiteral("isolated ( p,m )\nuniform stress"), twipsRect(3360, 3285, 3135, 480));
    addCaption(QStringLiteral("isolated ( p,m )\nnon uniform stress"), twipsRect(6600, 3285, 3135, 480));

    // The strap and combined areas start at 3840, below the captions. addSketchArea draws their
    // captions inside them.
    addSketchArea(Kind::Strap, QStringLiteral("Label9"), QStringLiteral("design of strap footing"),
                  twipsRect(120, 3840, 4815, 2175));
    addSketchArea(Kind::Combined, QStringLiteral("Label10"),
                  QStringLiteral(" design of combined footing "), twipsRect(5040, 3840, 4695, 2175));

    // Its place, 8760..9675 by 3960..4395 twips, lies inside the combined area (5040..9735 by
    // 3840..6015). It is created after that area, so as a later sibling it is drawn on top.
    newLabel_ = new QLabel(QStringLiteral("NEW"), this);
    newLabel_->setObjectName(QStringLiteral("Label25"));
    newLabel_->setTextFormat(Qt::PlainText);
    newLabel_->setAlignment(Qt::AlignCenter);
    newLabel_->setGeometry(twipsRect(8760, 3960, 915, 435));
    QFont newFont = newLabel_->font();
    newFont.setBold(true);
    newFont.setPointSizeF(18);
    newLabel_->setFont(newFont);
    // Without auto-fill the Window colour set by the blink would never be painted, and only the
    // text colour would change.
    newLabel_->setAutoFillBackground(true);
    set_label_colours(*newLabel_, kBlinkRed, QApplication::palette().color(QPalette::WindowText));
    // Clicks on "NEW" belong to the combined-footing area under it.
    newLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* exitButton = new QPushButton(QStringLiteral("EXIT"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    exitButton->setGeometry(twipsRect(120, 6360, 1575, 495));
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, [] { end_program_now(); });
    setCancelButton(exitButton);

    // Right of the signatures, level with EXIT: the one free place. Like
    // "calc. sheet" it takes no focus, so Tab, Enter and Esc stay as they
    // were; Ctrl+O opens its list from the keyboard.
    recentButton_ = new QPushButton(QStringLiteral("recent designs…"), this);
    recentButton_->setObjectName(QStringLiteral("RecentButton"));
    // Right edge 8160 + 1575 = 9735, the same as the sketch areas' right edge (6600 + 3135).
    recentButton_->setGeometry(twipsRect(8160, 6360, 1575, 495));
    recentButton_->setFocusPolicy(Qt::NoFocus);
    recentButton_->setAutoDefault(false);
    recentButton_->setAccessibleName(QStringLiteral("recent designs"));
    recentButton_->setToolTip(QStringLiteral("open a design saved before (Ctrl+O)"));
    fit_caption(*recentButton_);
    // A child of the button, so it is deleted with it. The same menu object is refilled at each
    // pop-up.
    recentMenu_ = new QMenu(recentButton_);
    recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
    // The button and the standard Open shortcut share this. It rebuilds the menu and opens it
    // under the button's bottom-left corner.
    const auto popUp = [this] {
        recentDesignsMenu()->popup(recentButton_->mapToGlobal(QPoint(0, recentButton_->height())));
    };
    connect(recentButton_, &QPushButton::clicked, this, popUp);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, popUp);

    // The signatures name the program's purpose; they are nobody's name.
    auto* signature = new QLabel(QStringLiteral("footing design calculator"), this);
    signature->setObjectName(QStringLiteral("Label38"));
    signature->setTextFormat(Qt::PlainText);
    signature->setAlignment(Qt::AlignCenter);
    // Spans 1920..7935 twips, between EXIT (which ends at 1695) and the recent button (which
    // starts at 8160). The subtitle below uses the same span.
    signature->setGeometry(twipsRect(1920, 6075, 6015, 450));
    QFont signatureFont = signature->font();
    signatureFont.setPointSizeF(15.75);
    signatureFont.setBold(true);
    signatureFont.setItalic(true);
    signature->setFont(signatureFont);

    auto* subtitle = new QLabel(QStringLiteral("isolated, strap and combined footings to the Egyptian code"), this);
    subtitle->setObjectName(QStringLiteral("Label39"));
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setGeometry(twipsRect(1920, 6540, 6015, 330));
    QFont subtitleFont = subtitle->font();
    subtitleFont.setItalic(true);
    subtitle->setFont(subtitleFont);

    // Both animations run from creation to the end of the program.
    auto* titleTimer = new QTimer(this);
    titleTimer->setObjectName(QStringLiteral("Timer2"));
    // Both timers are children of the window, so they stop when it is destroyed.
    titleTimer->setInterval(200);
    connect(titleTimer, &QTimer::timeout, this, &MenuScreen::tickTitle);
    titleTimer->start();

    auto* blinkTimer = new QTimer(this);
    blinkTimer->setObjectName(QStringLiteral("Timer1"));
    blinkTimer->setInterval(600);
    connect(blinkTimer, &QTimer::timeout, this, &MenuScreen::blink);
    blinkTimer->start();
}

// Missing files are dropped before the list is read, so the menu never offers them. The note
// naming them comes up before the menu opens.
QMenu* MenuScreen::recentDesignsMenu() {
    const QStringList dropped = drop_missing_designs();
    if (!dropped.isEmpty())
        messages().information(this, QStringLiteral("recent designs"),
                               QStringLiteral("not found any more, dropped from the recent designs:\n") +
                                   dropped.join(QLatin1Char('\n')));
    // clear() deletes the actions the menu owns, and their connections go with them. Rebuilding
    // therefore never stacks a second open request on an entry.
    recentMenu_->clear();
    const QStringList recent = recent_designs();
    // With no recent designs, one disabled entry explains the empty list. "open…" is still added
    // after the separator.
    if (recent.isEmpty()) recentMenu_->addAction(QStringLiteral("no recent designs"))->setEnabled(false);
    for (const QString& path : recent) {
        QAction* action = recentMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setData(path);
        // path is captured by value, so the entry keeps it after the list changes. Navigator
        // answers with openDesignFile(path, this): on success it hides the menu, because the menu
        // is never the design's screen.
        connect(action, &QAction::triggered, this, [this, path] { emit design_file_hub().openRequested(path, this); });
    }
    recentMenu_->addSeparator();
    connect(recentMenu_->addAction(QStringLiteral("open…")), &QAction::triggered, this, [this] {
        const QStringList recent = recent_designs();
        // The dialog starts in the folder of the most recent design, or in the home folder when
        // the list is empty. A cancelled dialog returns an empty path, and nothing opens.
        const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).absolutePath();
        const QString path = design_file_dialogs().openFileName(this, folder);
        if (!path.isEmpty()) emit design_file_hub().openRequested(path, this);
    });
    return recentMenu_;
}

// Strap, twipsRect(120, 3840, 4815, 2175) is x 8, y 256, 321 by 145 pixels. captionHeight = 145 *
// 22 / 100 = 31, so the caption covers x 10..326 and y 369..397, 29 pixels tall, inside the area's
// bottom strip.
void MenuScreen::addSketchArea(MenuSketch::Kind kind, const QString& name, const QString& toolTip, const QRect& place) {
    auto* sketch = new MenuSketch(kind, this);
    sketch->setGeometry(place);

    if (kind == MenuSketch::Kind::Strap || kind == MenuSketch::Kind::Combined) {
        const int captionHeight = place.height() * 22 / 100;
        addCaption(kind == MenuSketch::Kind::Strap ? QStringLiteral("Strap") : QStringLiteral("Combined"),
                   QRect(place.left() + 2, place.bottom() - captionHeight, place.width() - 4, captionHeight - 2));
    }

    // The transparent area over the sketch takes the click and the tool tip.
    auto* area = new ClickableLabel(this);
    area->setObjectName(name);
    area->setToolTip(toolTip);
    area->setGeometry(place);
}

// Bold at 8.25 pt. The caption ignores the mouse, so clicks on it reach whatever lies beneath.
void MenuScreen::addCaption(const QString& text, const QRect& place) {
    auto* caption = new QLabel(text, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(place);
    QFont font = caption->font();
    font.setBold(true);
    font.setPointSizeF(8.25);
    caption->setFont(font);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The typewriter works on std::string; fromStdString reads it as UTF-8.
void MenuScreen::tickTitle() { setWindowTitle(QString::fromStdString(typewriter_.tick())); }

void MenuScreen::blink() { blink_step(*newLabel_); }
