/*
 * Keeps one window for each form name, makes it on its first request and reuses it after that, and
 * deletes them all with itself. A newly made window gets its accessibility, its place in the map
 * and its transitions from the navigation table. A ScreenWindow also reports when its close box
 * hides it. A transition runs its steps in order, showing or hiding windows by name.
 */
#include "ui/navigator.h"

#include <QAbstractButton>

#include "ui/about_screen.h"
#include "ui/accessibility.h"
#include "ui/accessible_interfaces.h"
#include "ui/clickable_label.h"
#include "ui/design_screen.h"
#include "ui/design_screen_factory.h"
#include "ui/menu_screen.h"
#include "ui/navigation_table.h"
#include "ui/picture_screen.h"

Navigator::Navigator(QObject* parent) : QObject(parent) {
    // In place before the first control is described to a screen reader.
    install_accessible_interfaces();
}

// Every stored window, visible or not, is deleted with the navigator.
Navigator::~Navigator() {
    for (auto& [name, screen] : screens_) delete screen;
}

void Navigator::start() { showScreen(QStringLiteral("Form6")); }

// An unknown name shows nothing.
void Navigator::showScreen(const QString& name) {
    QWidget* target = screenNamed(name);
    if (!target) return;
    // A newly shown window comes up on top by itself; a visible one is brought forward.
    const bool alreadyVisible = target->isVisible();
    target->show();
    if (alreadyVisible) target->raise();
    target->activateWindow();
}

void Navigator::hideScreen(const QString& name) {
    if (QWidget* target = screenNamed(name)) target->hide();
}

QWidget* Navigator::existingScreen(const QString& name) const {
    const auto found = screens_.find(name);
    return found == screens_.end() ? nullptr : found->second;
}

// A name that create() cannot make is not stored, so each later request tries it again.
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

// Names are tried in this order: the menu, the picture, the design screens, then the about
// layouts.
QWidget* Navigator::create(const QString& name) {
    if (name == u"Form6") return new MenuScreen;
    if (name == u"Form1") return new PictureScreen;
    if (DesignScreen* design = create_design_screen(name)) return design;
    if (const AboutScreenLayout* about = find_about_screen_layout(name)) return new AboutScreen(*about);
    return nullptr;
}

void Navigator::connectTransitions(QWidget* screen) {
    for (const NavigationTransition& transition : navigation_table()) {
        // A control that is missing by that name, or is of another type, connects nothing. Each
        // handler gets its own copy of the steps.
        if (transition.screen != screen->objectName()) continue;
        QObject* control = screen->findChild<QObject*>(transition.control);
        const QList<NavigationStep> steps = transition.steps;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, [this, steps] { run(steps); });
        } else if (auto* area = qobject_cast<ClickableLabel*>(control)) {
            connect(area, &ClickableLabel::clicked, this, [this, steps] { run(steps); });
        }
    }
}

// A Hide step for a window not yet made creates that window first, then hides it.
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
    // Only windows already made are checked.
    for (const auto& [name, screen] : screens_) {
        if (screen->isVisible()) return;
    }
    showScreen(QStringLiteral("Form6"));
}
