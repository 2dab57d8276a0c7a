/*
 * Navigator owns every screen, creating each by name on first need and deleting them all when it
 * is destroyed. screenNamed creates a screen, makes it accessible, stores it in screens_, wires
 * its controls to their rows of the navigation table and watches its close box. A click runs its
 * row's show and hide steps in order. A request from the design file hub reads the file, shows the
 * design's screen with the file in it and hides the screen that asked.
 */
#include "ui/shell/navigator.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <filesystem>

#include "ui/shell/about_screen.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/screen/clickable_label.h"
#include "ui/design_files/design_file_controls.h"
#include "ui/design_files/design_file_hub.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"
#include "ui/shell/menu_screen.h"
#include "ui/screen/messages.h"
#include "ui/shell/navigation_table.h"
#include "ui/shell/picture_screen.h"

Navigator::Navigator(QObject* parent) : QObject(parent) {
    // In place before the first control is described to a screen reader.
    install_accessible_interfaces();
    connect(&design_file_hub(), &DesignFileHub::openRequested, this,
            [this](const QString& path, QWidget* from) { openDesignFile(path, from); });
}

Navigator::~Navigator() {
    // Screens made in create get no parent, so nothing else deletes them.
    for (auto& [name, screen] : screens_) delete screen;
}

// Only the menu is created here; every other screen waits for its first show or hide.
void Navigator::start() { showScreen(QStringLiteral("Form6")); }

// An unknown name makes this do nothing.
void Navigator::showScreen(const QString& name) {
    QWidget* target = screenNamed(name);
    if (!target) return;
    // A newly shown window comes up on top by itself; a visible one is brought forward.
    const bool alreadyVisible = target->isVisible();
    target->show();
    // show() leaves an already visible window where it is in the stack, hence the explicit raise.
    if (alreadyVisible) target->raise();
    target->activateWindow();
}

void Navigator::hideScreen(const QString& name) {
    if (QWidget* target = screenNamed(name)) target->hide();
}

// A lookup only; unlike screenNamed it never creates a screen.
QWidget* Navigator::existingScreen(const QString& name) const {
    const auto found = screens_.find(name);
    return found == screens_.end() ? nullptr : found->second;
}

// Each screen is wired once, when it is created. connectTransitions relies on the constructor
// having already made the controls it looks up by object name. Only ScreenWindow subclasses report
// a close-box hide.
QWidget* Navigator::screenNamed(const QString& name) {
    if (QWidget* existing = existingScreen(name)) return existing;
    QWidget* created = create(name);
    if (!created) return nullptr;
    make_accessible(*created);
    screens_[name] = created;
    connectTransitions(created);
    if (auto* window = qobject_cast<ScreenWindow*>(created)) {
        connect(window, &ScreenWindow::hiddenByCloseBox, this, &Navigator::keepSomethingVisible);
    }
    return created;
}

// The fixed names come first, then the design factory, then the about layouts. Any other name
// gives nullptr, so nothing is stored for it.
QWidget* Navigator::create(const QString& name) {
    if (name == u"Form6") return new MenuScreen;
    if (name == u"Form1") return new PictureScreen;
    if (DesignScreen* design = create_design_screen(name)) return design;
    if (const AboutScreenLayout* about = find_about_screen_layout(name)) return new AboutScreen(*about);
    return nullptr;
}

bool Navigator::openDesignFile(const QString& path, QWidget* from) {
    // The path goes through UTF-16, so file names outside Latin-1 keep their characters.
    const footing::DesignFileRead read = footing::read_design_file(std::filesystem::path(path.toStdU16String()));
    if (const auto* fault = std::get_if<footing::DesignFileError>(&read)) {
        // existingScreen does not create the menu, so the message may have no parent if the menu
        // was never made.
        QWidget* parent = from ? from : existingScreen(QStringLiteral("Form6"));
        messages().critical(parent, QStringLiteral("%1 cannot be opened: %2")
                                        .arg(QFileInfo(path).fileName(), QString::fromStdString(fault->message())));
        return false;
    }
    const footing::DesignFile& file = std::get<footing::DesignFile>(read);
    const QString form = DesignFileControls::formOf(file.design);
    DesignFileControls* controls = DesignFileControls::of(screenNamed(form));
    // A screen without file controls fails quietly, with no message.
    if (!controls) return false;
    showScreen(form);
    controls->show(file, path);
    // Opening a file onto the screen that asked keeps that screen shown. From the menu, the menu
    // is hidden.
    if (from && from != existingScreen(form)) from->hide();
    return true;
}

void Navigator::connectTransitions(QWidget* screen) {
    for (const NavigationTransition& transition : navigation_table()) {
        if (transition.screen != screen->objectName()) continue;
        QObject* control = screen->findChild<QObject*>(transition.control);
        // A missing control leaves findChild with nullptr, every cast fails, and the row is
        // connected to nothing.
        const QList<NavigationStep> steps = transition.steps;
        // "back" leaves a design screen: unsaved work is asked about first.
        auto* design = qobject_cast<DesignScreen*>(screen);
        // The design's back button runs its steps only when mayLeave agrees. Any other button or
        // clickable area runs them at once.
        if (design && transition.control == design->layout().back.objectName) {
            connect(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this, [this, design, steps] {
                if (design->mayLeave()) run(steps);
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, [this, steps] { run(steps); });
        } else if (auto* area = qobject_cast<ClickableLabel*>(control)) {
            connect(area, &ClickableLabel::clicked, this, [this, steps] { run(steps); });
        }
    }
}

void Navigator::run(const QList<NavigationStep>& steps) {
    for (const NavigationStep& step : steps) {
        if (step.action == NavigationStep::Action::Show) {
            showScreen(step.screen);
        } else {
            hideScreen(step.screen);
        }
    }
}

// Closing a window through its frame hides it; when that leaves nothing of
// the program on the screen, the menu comes back rather than a process
// running without a window.
void Navigator::keepSomethingVisible() {
    // Looks only at screens already created. The menu comes back only when none of them is
    // visible.
    for (const auto& [name, screen] : screens_) {
        if (screen->isVisible()) return;
    }
    showScreen(QStringLiteral("Form6"));
}
