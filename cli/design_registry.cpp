/*
 * Keeps the adapters in a vector searched in order, so add and find take time linear in the number
 * of designs.
 */
#include "cli/design_registry.h"

#include <utility>

#include "cli/io/text_case.h"

namespace footing::cli {

void DesignRegistry::add(DesignAdapter adapter) {
    for (DesignAdapter& known : adapters_) {
        // Replacement matches the exact-case name while find ignores case, so "Axial" and "axial"
        // can both be kept, and find returns whichever was added first.
        if (known.name == adapter.name) {
            known = std::move(adapter);
            return;
        }
    }
    adapters_.push_back(std::move(adapter));
}

const DesignAdapter* DesignRegistry::find(std::string_view name) const {
    for (const DesignAdapter& known : adapters_)
        if (equal_ignoring_case(known.name, name)) return &known;
    return nullptr;
}

std::vector<std::string> DesignRegistry::names() const {
    std::vector<std::string> result;
    for (const DesignAdapter& known : adapters_) result.push_back(known.name);
    return result;
}

}  // namespace footing::cli
