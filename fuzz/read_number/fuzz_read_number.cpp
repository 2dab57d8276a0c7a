// read_number on raw typed texts: never NaN, and the box's value survives the
// round trip through the number text a label would show.
#include <cmath>

#include "core/numbers.h"
#include "display/number_texts.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = footing::read_number(text);
    if (std::isnan(value)) fuzz::broken("read_number never returns NaN", text);
    if (std::isfinite(value)) {
        fuzz::require_shown_finite(footing::PlainNumber(value));
        fuzz::require_shown_finite(footing::PaddedNumber(value));
        if (std::isnan(footing::RoundEven(value, 2))) fuzz::broken("RoundEven never returns NaN", text);
    }
    return 0;
}
