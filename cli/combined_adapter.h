#pragma once
// The combined footing (two columns on one footing) as the batch runs it.
#include "cli/design_adapter.h"

namespace footing::cli {

DesignAdapter combined_footing_adapter();

}  // namespace footing::cli
