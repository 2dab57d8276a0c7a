#include "cli/builtin_designs.h"

namespace footing::cli {

DesignRegistry builtin_designs() {
    DesignRegistry registry;
    // One line per design, e.g. registry.add(axial_footing_adapter());
    return registry;
}

}  // namespace footing::cli
