#pragma once
// The isolated footings under a load and a moment in the batch:
// "--design moment-uniform" and "--design moment-nonuniform".
#include "cli/design_adapter.h"

namespace footing::cli {

DesignAdapter uniform_stress_footing_adapter();
DesignAdapter nonuniform_stress_footing_adapter();

}  // namespace footing::cli
