#pragma once
// The words a user reads for each input of the input tables: the caption
// beside its box on the screen, as it stands, and what a screen reader says
// for the box. Keyed by the table's field, so core/ keeps only names,
// symbols, units and meanings.
#include <span>
#include <string_view>

#include "core/axial_footing.h"
#include "core/combined_footing.h"
#include "core/input_table.h"
#include "core/moment_footing.h"
#include "core/strap_footing.h"

namespace footing {

struct InputCaption {
    std::string_view field;            // the input table's field: "Pw"
    std::string_view caption;          // beside the box; empty: the box has none of its own
    std::string_view accessible_name;  // what a screen reader says for the box
};

using InputCaptions = std::span<const InputCaption>;

// The captions of the inputs of one input record (both load-and-moment
// designs share theirs).
template <class Input>
InputCaptions input_captions();
template <>
InputCaptions input_captions<AxialFootingInput>();
template <>
InputCaptions input_captions<MomentFootingInput>();
template <>
InputCaptions input_captions<StrapFootingInput>();
template <>
InputCaptions input_captions<CombinedFootingInput>();

inline constexpr InputCaption kNoCaption{};

// The captions of a row of the input table; every row has its own (a test
// holds every table to that), kNoCaption is for a row added to a copy.
template <class Input>
const InputCaption& caption_of(const InputField<Input>& row) {
    for (const InputCaption& caption : input_captions<Input>())
        if (caption.field == row.field) return caption;
    return kNoCaption;
}

}  // namespace footing
