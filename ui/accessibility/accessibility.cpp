/*
 * Looks up a screen's accessibility table by the screen's object name and applies it: names and
 * descriptions on controls, output marking on labels, names on unnamed sketch canvases inside
 * frames, a tab chain from the table's order, initial focus on the first control of that chain,
 * and name swaps while the circular option is checked. The tables are built once, on the first
 * lookup, and shared by every later call. Names a screen lacks are skipped at each step, so a
 * table may list widgets the screen does not have.
 */
#include "ui/accessibility/accessibility.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "ui/accessibility/accessibility_table.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/sketches/sketch_canvas.h"

namespace {

template <typename T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

const std::vector<ScreenAccessibility>& tables() {
    // A static local is built once, on first use. The joining order decides which table is found
    // when two share a screen name, because the lookup returns the first match.
    static const std::vector<ScreenAccessibility> all = [] {
        std::vector<ScreenAccessibility> screens = shell_accessibility();
        append(screens, isolated_accessibility());
        screens.push_back(strap_accessibility());
        screens.push_back(combined_accessibility());
        return screens;
    }();
    return all;
}

QString text(const char* latin1) { return QString::fromLatin1(latin1); }

void describe(QWidget& widget, const AccessibleControl& control) {
    widget.setAccessibleName(text(control.name));
    // The description is optional; a null one leaves the widget's description unchanged.
    if (control.description) widget.setAccessibleDescription(text(control.description));
}

QWidget* child(QWidget& screen, const char* objectName) {
    return screen.findChild<QWidget*>(text(objectName));
}

// The option swaps the names of the controls whose meaning it changes (the
// side box becomes the diameter box).
void follow_circular_option(QWidget& screen, const ScreenAccessibility& table) {
    auto* option = screen.findChild<QCheckBox*>(QStringLiteral("Check1"));
    // Without the checkbox, or with no names to swap, nothing is connected.
    if (!option || table.whenCircular.empty()) return;
    // The screen is the connection's context, so the handler goes when the screen does; `table`
    // refers into the static list, which outlives every screen.
    QObject::connect(option, &QCheckBox::toggled, &screen, [&screen, &table](bool circular) {
        for (const AccessibleControl& changed : table.whenCircular) {
            QWidget* widget = child(screen, changed.objectName);
            if (!widget) continue;
            const char* name = changed.name;
            // When unchecked, the name is restored from the table's controls or outputs with the
            // same object name, and the last match wins; if neither list has it, the circular name
            // stays.
            if (!circular) {
                for (const auto* list : {&table.controls, &table.outputs}) {
                    for (const AccessibleControl& control : *list) {
                        if (qstrcmp(control.objectName, changed.objectName) == 0) name = control.name;
                    }
                }
            }
            widget->setAccessibleName(text(name));
        }
    });
}

}  // namespace

std::vector<AccessibleControl> design_screen_buttons(const char* about, const char* back, const char* exit) {
    // The first three object names differ from screen to screen, so the caller supplies them; save
    // and open have fixed names.
    return {
        {about, "about the program"},
        {back, "back to the menu"},
        {exit, "exit the program"},
        {"SaveButton", "save the design to a file", "keeps the inputs, the rule set and the bars in a design file"},
        {"OpenButton", "open a design file", "fills the inputs, the rule set and the bars from a design file and designs"},
    };
}

const ScreenAccessibility* find_screen_accessibility(QStringView screen) {
    for (const ScreenAccessibility& table : tables()) {
        // A linear scan that returns the first table whose screen name matches.
        if (screen == QLatin1StringView(table.screen)) return &table;
    }
    return nullptr;
}

void make_accessible(QWidget& screen) {
    const ScreenAccessibility* table = find_screen_accessibility(screen.objectName());
    // A screen without a table is left untouched.
    if (!table) return;

    for (const AccessibleControl& control : table->controls) {
        if (QWidget* widget = child(screen, control.objectName)) describe(*widget, control);
    }
    for (const AccessibleControl& output : table->outputs) {
        auto* label = screen.findChild<QLabel*>(text(output.objectName));
        if (!label) continue;
        describe(*label, output);
        mark_as_output(*label);
    }
    for (const AccessibleControl& drawing : table->drawingsInFrames) {
        QWidget* frame = child(screen, drawing.objectName);
        if (!frame) continue;
        // Only canvases with an empty object name take the frame's drawing name, so a named canvas
        // keeps its own entry.
        for (SketchCanvas* canvas : frame->findChildren<SketchCanvas*>()) {
            if (canvas->objectName().isEmpty()) describe(*canvas, drawing);
        }
    }

    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    // Links each found widget to the previous found one, skipping missing names; for A, a missing
    // B, and C, the chain is A then C.
    for (const char* name : table->tabOrder) {
        QWidget* next = child(screen, name);
        if (!next) continue;
        if (previous) QWidget::setTabOrder(previous, next);
        if (!first) first = next;
        previous = next;
    }
    // The screen opens with the keyboard on the first control to read or
    // type into; Enter still presses the default button from there.
    if (first) first->setFocus(Qt::OtherFocusReason);
    // Connected last, after the controls' names are set, so only later toggles change them.
    follow_circular_option(screen, *table);
}
