/*
 * Holds the fixed routing data that Navigator wires to controls. Each row names a screen, the
 * object name of a control on it, and the show and hide steps a click runs in order. The table and
 * the screen list are function-local statics, built on first use and returned by reference. show
 * and hide each build one step from a Latin-1 screen name.
 */
#include "ui/shell/navigation_table.h"

namespace {

NavigationStep show(const char* screen) { return {NavigationStep::Action::Show, QString::fromLatin1(screen)}; }
NavigationStep hide(const char* screen) { return {NavigationStep::Action::Hide, QString::fromLatin1(screen)}; }

}  // namespace

// Navigator::run takes the steps in row order. hideScreen goes through screenNamed, so hiding a
// screen that was never shown (such as Form21 on the first Command4 of Form11) first creates it,
// hidden. Form90's Command3 hides the design screen, unlike the other Command3 rows, and Form91's
// back shows Form90 again.
const QList<NavigationTransition>& navigation_table() {
    static const QList<NavigationTransition> table = {
        {"Form6", "Label3", {show("Form11"), hide("Form6")}},
        {"Form6", "Label2", {show("Form12"), hide("Form6")}},
        {"Form6", "Label1", {show("Form13"), hide("Form6")}},
        {"Form6", "Label9", {show("Form14"), hide("Form6")}},
        {"Form6", "Label10", {show("Form90"), hide("Form6")}},
        {"Form11", "Command3", {show("Form21")}},
        {"Form11", "Command4", {show("Form6"), hide("Form11"), hide("Form21")}},
        {"Form12", "Command3", {show("Form22")}},
        {"Form12", "Command4", {show("Form6"), hide("Form12"), hide("Form22")}},
        {"Form13", "Command3", {show("Form23")}},
        {"Form13", "Command4", {hide("Form13"), hide("Form23"), show("Form6")}},
        {"Form14", "Command3", {show("Form24")}},
        {"Form14", "Command4", {hide("Form14"), hide("Form24"), show("Form6")}},
        {"Form90", "Command3", {show("Form91"), hide("Form90")}},
        {"Form90", "Command4", {hide("Form90"), show("Form6")}},
        // The about screen of the axial footing returns through the picture screen.
        {"Form21", "Command1", {hide("Form21"), show("Form1")}},
        {"Form22", "Command1", {hide("Form22"), show("Form12")}},
        {"Form23", "Command1", {hide("Form23"), show("Form13")}},
        {"Form24", "Command1", {hide("Form24"), show("Form14")}},
        {"Form91", "Command1", {hide("Form91"), show("Form90")}},
        {"Form1", "Image1", {hide("Form1"), show("Form6")}},
    };
    return table;
}

// Exactly the twelve screens that appear in the table's rows and steps.
const QStringList& screen_names() {
    static const QStringList names = {"Form6",  "Form11", "Form12", "Form13", "Form14", "Form90",
                                      "Form21", "Form22", "Form23", "Form24", "Form91", "Form1"};
    return names;
}
