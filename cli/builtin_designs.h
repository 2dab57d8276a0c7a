#pragma once
// The five designs of the program as the batch command runs them.
#include "cli/design_registry.h"

namespace footing::cli {

// The names --design accepts, in the menu's order.
inline constexpr const char* kDesignNames[] = {"axial", "moment-uniform", "moment-nonuniform", "strap", "combined"};

DesignRegistry builtin_designs();

}  // namespace footing::cli
