#pragma once
// The program's designs, each registered once, here: its kind, the name the
// batch and the design files know it by, its screen, and its adapter (the
// input columns from its input table, the schedule from its result table,
// the design press with its checks, the sheet and the drawing builders).
// The batch, the design files, the screens' factory, the benchmarks and the
// scripts (through `batch --help`) iterate this list, so a new design is a
// row here and its screen class on one line of ui/screen/design_screen_factory.cpp.
#include <cstddef>
#include <span>
#include <string_view>

#include "cli/design_registry.h"

namespace footing {

enum class DesignKind { Axial, MomentUniform, MomentNonUniform, Strap, Combined };

}  // namespace footing

namespace footing::cli {

struct DesignEntry {
    DesignKind kind;
    std::string_view id;             // after --design, in a design file's `design` cell
    std::string_view form;           // the objectName of its screen
    std::string_view design_button;  // the objectName of that screen's "design" button
    std::size_t bar_boxes = 1;       // the bar boxes its screen has, one bar cell each
    DesignAdapter (*adapter)() = nullptr;
};

// In the menu's order.
std::span<const DesignEntry> design_catalogue();
const DesignEntry& catalogue_entry(DesignKind kind);
// The adapter of a design, built once for the program's life.
const DesignAdapter& design_adapter(DesignKind kind);

// Every design of the catalogue, as the batch command runs them.
DesignRegistry builtin_designs();

}  // namespace footing::cli
