/*
 * Builds the registry of the five designs the batch command can run, each added from its adapter
 * function.
 */
#include "cli/builtin_designs.h"

#include "cli/axial_footing_adapter.h"
#include "cli/moment_footing_adapter.h"
#include "cli/strap_adapter.h"
#include "cli/combined_adapter.h"

namespace footing::cli {

DesignRegistry builtin_designs() {
    DesignRegistry registry;
    // One line per design, e.g. registry.add(axial_footing_adapter());
    registry.add(axial_footing_adapter());
    registry.add(uniform_stress_footing_adapter());
    registry.add(nonuniform_stress_footing_adapter());
    registry.add(strap_footing_adapter());
    registry.add(combined_footing_adapter());
    // Returned by value, so each call builds a fresh registry.
    return registry;
}

}  // namespace footing::cli
