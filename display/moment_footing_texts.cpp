/*
 * Completes the shared isolated-footing texts with the two projections along L.
 */
#include "display/moment_footing_texts.h"
#include "display/number_texts.h"

namespace footing {

IsolatedFootingTexts moment_footing_texts(const MomentFootingInput& in, const MomentFootingResult& r) {
    IsolatedFootingTexts texts = isolated_footing_texts(r);
    const double shown_long = RoundEven(r.x_long, 2);
    texts.long_projection = PlainNumber(shown_long);
    // L 2.2, t 40 and x_long 0.904 show a long projection of 0.9 and a short one of 2.2 - 0.4 -
    // 0.9 = 0.9.
    texts.short_projection = PlainNumber(RoundEven(r.L - in.t / 100 - shown_long, 2));
    return texts;
}

}  // namespace footing
