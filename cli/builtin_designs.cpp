#include "cli/builtin_designs.h"

#include "cli/combined_adapter.h"

namespace footing::cli {

DesignRegistry builtin_designs() {
    DesignRegistry registry;
    // One line per design, e.g. registry.add(axial_footing_adapter());
    registry.add(combined_footing_adapter());
    return registry;
}

}  // namespace footing::cli
