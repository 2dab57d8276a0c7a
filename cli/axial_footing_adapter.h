#pragma once
// The isolated footing under an axial load in the batch: "--design axial".
#include "cli/design_adapter.h"

namespace footing::cli {

DesignAdapter axial_footing_adapter();

}  // namespace footing::cli
