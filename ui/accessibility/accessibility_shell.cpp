// What the menu, the picture screen and the five about screens announce.
#include "ui/accessibility/accessibility_table.h"

namespace {

// Every about screen gets the same table: the back button Command1 and the title picture, with
// only the back button in the Tab order.
ScreenAccessibility about(const char* screen) {
    return {
        .screen = screen,
        .controls =
            {
                {"Command1", "back"},
                {"TitlePicture", "title picture",
                 "a footing in section under its column, with the program's name: reinforced-concrete footings, "
                 "ultimate limit state design"},
            },
        .tabOrder = {"Command1"},
    };
}

}  // namespace

// Tables for the menu Form6, the start screen Form1 and the five about screens that about()
// builds. On Form1 the start picture is the only control and the only Tab stop, and the about
// screens differ only in their screen name.
std::vector<ScreenAccessibility> shell_accessibility() {
    return {
        {
            .screen = "Form6",
            .controls =
                {
                    {"Label3", "isolated footing under an axial load, uniform stress"},
                    {"Label2", "isolated footing under a load and a moment, uniform stress"},
                    {"Label1", "isolated footing under a load and a moment, non-uniform stress"},
                    {"Label9", "strap footing"},
                    {"Label10", "combined footing"},
                    {"Command1", "exit the program"},
                    {"RecentButton", "recent designs", "the design files last saved or opened, and open…"},
                },
            .tabOrder = {"Label3", "Label2", "Label1", "Label9", "Label10", "Command1"},
        },
        {
            .screen = "Form1",
            .controls =
                {
                    {"Image1", "start picture",
                     "the program's name over a footing in section: design of reinforced-concrete footings to the "
                     "Egyptian code; pressing it shows the menu"},
                },
            .tabOrder = {"Image1"},
        },
        about("Form21"),
        about("Form22"),
        about("Form23"),
        about("Form24"),
        about("Form91"),
    };
}
