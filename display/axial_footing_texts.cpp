#include "display/axial_footing_texts.h"
#include "display/number_texts.h"

namespace footing {

IsolatedFootingTexts axial_footing_texts(const AxialFootingResult& r) {
    IsolatedFootingTexts texts = isolated_footing_texts(r);
    // The column stands on the footing centre: one cantilever both ways.
    texts.long_projection = PlainNumber(r.x);
    texts.short_projection = texts.long_projection;
    return texts;
}

}  // namespace footing
