#pragma once
// The input table of each design (see input_table.h), in the order of the
// schedule's columns: the isolated footings' tick box comes last.
#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/input_table.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"

namespace footing {

InputTable<AxialFootingInput> axial_footing_inputs();
// Both load-and-moment footings (uniform and non-uniform stress) read these.
InputTable<MomentFootingInput> moment_footing_inputs();
InputTable<StrapFootingInput> strap_footing_inputs();
InputTable<CombinedFootingInput> combined_footing_inputs();

}  // namespace footing
