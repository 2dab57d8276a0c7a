#pragma once
// What a screen reader announces for the controls of one screen and the
// order in which Tab walks them, keyed by the controls' documented
// objectNames. A name is built from the control's caption and unit
// ("column load Pw (ton)"); an output label and a drawing also say what
// they show. The tab order is the reading order of the inputs, frame by
// frame, each frame down its columns from left to right, then the design
// button, the bar boxes and the buttons along the bottom.
#include <QStringView>
#include <vector>

struct AccessibleControl {
    const char* objectName;
    const char* name;
    const char* description = nullptr;  // an output or a drawing: what it shows
};

struct ScreenAccessibility {
    const char* screen = nullptr;
    std::vector<AccessibleControl> controls = {};
    // Output labels; each also gets a description.
    std::vector<AccessibleControl> outputs = {};
    // Drawings without a documented name, each found as the drawing that
    // stands inside the named frame.
    std::vector<AccessibleControl> drawingsInFrames = {};
    std::vector<const char*> tabOrder = {};
    // Names that hold while the option "circular column" (Check1) is ticked.
    std::vector<AccessibleControl> whenCircular = {};
};

// The tables of the twelve screens, by screen; nullptr for an unknown name.
const ScreenAccessibility* find_screen_accessibility(QStringView screen);

// The tables, one function per family of screens.
std::vector<ScreenAccessibility> shell_accessibility();
std::vector<ScreenAccessibility> isolated_accessibility();
ScreenAccessibility strap_accessibility();
ScreenAccessibility combined_accessibility();
