#pragma once
// The strap footing (Form14) as the batch command runs it.
#include "cli/design_adapter.h"

namespace footing::cli {

DesignAdapter strap_footing_adapter();

}  // namespace footing::cli
