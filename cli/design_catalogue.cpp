/*
 * Keeps the one table of designs and answers every lookup from it: the menu's list, an entry or
 * adapter by kind, and a registry for the batch. A kind's value is its index in kDesigns.
 * design_adapter builds each adapter once and hands out references into a static array.
 * builtin_designs calls each adapter function anew for a registry of its own.
 */
#include "cli/design_catalogue.h"

#include <array>

#include "cli/axial_footing_adapter.h"
#include "cli/combined_adapter.h"
#include "cli/moment_footing_adapter.h"
#include "cli/strap_adapter.h"

namespace footing::cli {
namespace {

constexpr DesignEntry kDesigns[] = {
    {.kind = DesignKind::Axial, .id = "axial", .form = "Form11", .design_button = "Command1",
     .adapter = axial_footing_adapter},
    {.kind = DesignKind::MomentUniform, .id = "moment-uniform", .form = "Form12", .design_button = "Command1",
     .adapter = uniform_stress_footing_adapter},
    {.kind = DesignKind::MomentNonUniform, .id = "moment-nonuniform", .form = "Form13", .design_button = "Command1",
     .adapter = nonuniform_stress_footing_adapter},
    {.kind = DesignKind::Strap, .id = "strap", .form = "Form14", .design_button = "Command2", .bar_boxes = 4,
     .adapter = strap_footing_adapter},
    {.kind = DesignKind::Combined, .id = "combined", .form = "Form90", .design_button = "Command2", .bar_boxes = 4,
     .adapter = combined_footing_adapter},
};

// The entries stand in the order of their kinds, so a kind is its index.
constexpr bool in_kind_order() {
    for (std::size_t k = 0; k < std::size(kDesigns); ++k)
        if (static_cast<std::size_t>(kDesigns[k].kind) != k) return false;
    return true;
}
// Reordering kDesigns or DesignKind without the other stops the build here, instead of letting
// catalogue_entry and design_adapter return another design's entry.
static_assert(in_kind_order());

}  // namespace

std::span<const DesignEntry> design_catalogue() { return kDesigns; }

const DesignEntry& catalogue_entry(DesignKind kind) { return kDesigns[static_cast<std::size_t>(kind)]; }

const DesignAdapter& design_adapter(DesignKind kind) {
    // As a function-local static, the array is built once on the first call, and later calls reuse
    // these copies.
    static const auto adapters = [] {
        std::array<DesignAdapter, std::size(kDesigns)> built;
        for (std::size_t k = 0; k < built.size(); ++k) built[k] = kDesigns[k].adapter();
        return built;
    }();
    return adapters[static_cast<std::size_t>(kind)];
}

DesignRegistry builtin_designs() {
    DesignRegistry registry;
    for (const DesignEntry& design : kDesigns) registry.add(design.adapter());
    return registry;
}

}  // namespace footing::cli
