// The captions and accessible names of every input table: each row has
// its own, and each caption row names an input its table has.
#include "display/input_captions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/design_inputs.h"

namespace footing {
namespace {

// Checks both directions: each table row has a caption for the same field with a non-empty, unique
// accessible name, and each caption of the input type names a row of the table unless it is listed
// in not_read.
template <class Input>
void expect_captions_of_every_row(InputTable<Input> table, std::set<std::string_view> not_read = {}) {
    std::set<std::string_view> names;
    for (const InputField<Input>& row : table) {
        SCOPED_TRACE(std::string(row.field));
        const InputCaption& caption = caption_of(row);
        EXPECT_EQ(caption.field, row.field);
        EXPECT_FALSE(caption.accessible_name.empty());
        // insert returns false as its second value when the name is already in the set, which
        // marks a duplicate.
        EXPECT_TRUE(names.insert(caption.accessible_name).second) << "a screen reader could not tell two boxes apart";
    }
    for (const InputCaption& caption : input_captions<Input>())
        EXPECT_TRUE(find_field(table, caption.field) || not_read.count(caption.field)) << caption.field;
}

TEST(InputCaptions, EveryInputOfEveryTableHasItsCaptionAndName) {
    // The axial input type has a caption for Mw but its table has no such row, so Mw is exempted.
    expect_captions_of_every_row(axial_footing_inputs(), {"Mw"});
    expect_captions_of_every_row(moment_footing_inputs());
    expect_captions_of_every_row(strap_footing_inputs());
    expect_captions_of_every_row(combined_footing_inputs());
}

TEST(InputCaptions, ARowWithoutCaptionsHasNone) {
    InputField<AxialFootingInput> added = axial_footing_inputs().front();
    added.field = "surcharge";
    // A field without a caption gets the one shared kNoCaption object, so the check compares
    // addresses.
    EXPECT_EQ(&caption_of(added), &kNoCaption);
}

}  // namespace
}  // namespace footing
