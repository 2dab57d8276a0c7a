#pragma once
// The designs the batch command can run, found by the name after --design.
#include <string>
#include <string_view>
#include <vector>

#include "cli/design_adapter.h"

namespace footing::cli {

class DesignRegistry {
public:
    // A later adapter with the same name replaces the earlier one.
    void add(DesignAdapter adapter);
    // By name without regard to case ("Axial" finds "axial").
    const DesignAdapter* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::vector<DesignAdapter> adapters_;
};

}  // namespace footing::cli
