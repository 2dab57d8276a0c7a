/*
 * Turns a strap-footing run's numbers into the screen's strings. Each footing's plan, rounded
 * steel area, bar counts and shear verdict go through frame_texts. The strap beam's flexure goes
 * through strap_beam_texts, and its shear verdict with the optional web steel goes through
 * strap_shear_texts, which picks one advice line. A stopped run's reason becomes one message,
 * chosen by which variant alternative it holds. No function keeps state; each builds its struct
 * from its arguments alone.
 */
#include "display/strap_footing_texts.h"
#include "display/number_texts.h"

#include "core/numbers.h"

namespace footing {
namespace {

// RoundEven to 2 places comes before PlainNumber formats the value; the footings' and the strap's
// steel areas both use this.
std::string rounded_area(double As) { return PlainNumber(RoundEven(As, 2)); }

// The double spaces around the count are part of the screen text: count 23 with "at top" gives
// "use  23  bars at top".
std::string use_bars(double count, const char* where) { return "use  " + PlainNumber(count) + "  bars " + where; }

template <class Sizes>
StrapFootingPlanTexts plan_texts(const Sizes& s) {
    return {PlainNumber(s.pc_L), PlainNumber(s.pc_B), PlainNumber(s.pc_t),
            PlainNumber(s.rc_L), PlainNumber(s.rc_B), PlainNumber(s.rc_t)};
}

StrapFootingFrameTexts frame_texts(const StrapFootingPlanTexts& plan, const StrapFootingStrip& strip) {
    // The bool sits beside the verdict string so a caller can test the shear result without
    // comparing texts.
    return {plan, rounded_area(strip.steel.section.As), strap_footing_bar_texts(strip.bars),
            strip.shear.safe ? "shear stress is safe " : "shear stress is unsafe ", strip.shear.safe};
}

const char* verdict_text(StrapShearVerdict verdict) {
    switch (verdict) {
        case StrapShearVerdict::Unsafe: return "qu > qumax   un safe";
        case StrapShearVerdict::Safe: return "qu < qcu   safe";
        case StrapShearVerdict::WebSteel: return "qumax >qu > qcu  ok";
    }
    // Reached only for a value outside the three enumerators, and then the verdict is empty.
    return "";
}

constexpr const char* kDimensionShouldBeIncreased = "dimension should be increased";
constexpr const char* kNoNeedForBentBars = "no need for bent bars";

// The strap's sections only: Footing1, Footing2 or StrapBeam.
std::string depth_message(DepthSection section) {
    if (section == DepthSection::Footing1) return "footing 1 depth is unsafe,please increase deapth and redesign";
    if (section == DepthSection::Footing2) return "footing 2 depth is unsafe,please increase deapth and redesign";
    return "strap depth is unsafe,please increase deapth and redesign";
}

}  // namespace

StrapFootingBarTexts strap_footing_bar_texts(const FootingBars& bars) {
    return {PlainNumber(bars.per_metre) + " /m'", PaddedNumber(bars.over_L) + " /L",
            PaddedNumber(bars.over_B) + " /B"};
}

StrapFootingsTexts strap_footings_texts(const StrapFootings& footings) {
    return {frame_texts(plan_texts(footings.sizes1), footings.strip1),
            frame_texts(plan_texts(footings.sizes2), footings.strip2)};
}

StrapBeamBarTexts strap_beam_bar_texts(const StrapBars& bars) {
    return {use_bars(bars.top, "at top"), use_bars(bars.bottom, "at bottom")};
}

StrapBeamTexts strap_beam_texts(const StrapBeamFlexure& flexure) {
    return {PlainNumber(flexure.thickness), PlainNumber(flexure.width), rounded_area(flexure.steel.section.As),
            strap_beam_bar_texts(flexure.bars)};
}

// The count and the angle both pass through PlainNumber: count 4 at angle 60 gives "use  4  bars
// at angle = 60".
std::string strap_bent_bar_text(double count, double bent_angle) {
    return use_bars(count, "at angle = ") + PlainNumber(bent_angle);
}

StrapShearTexts strap_shear_texts(const StrapBeamShear& shear, const std::optional<StrapWebSteel>& web) {
    StrapShearTexts texts;
    texts.verdict = verdict_text(shear.verdict);
    // Unsafe and Safe decide the advice alone; the web steel is consulted only for WebSteel.
    // Without web steel in that case, advice and bent_bars stay empty.
    if (shear.verdict == StrapShearVerdict::Unsafe) {
        texts.advice = kDimensionShouldBeIncreased;
    } else if (shear.verdict == StrapShearVerdict::Safe) {
        texts.advice = kNoNeedForBentBars;
    } else if (web && !web->bent_bars) {
        texts.advice = kNoNeedForBentBars;
    } else if (web) {
        // This is the only branch that fills bent_bars and sets bent_bars_advised; every other
        // branch leaves them empty and false.
        texts.advice = "use bent bars  A=" + PlainNumber(web->bent_As) + " cm2";
        texts.bent_bars = strap_bent_bar_text(web->bent_count, web->bent_angle);
        texts.bent_bars_advised = true;
    }
    return texts;
}

StopMessage strap_stop_message(const StrapStopReason& reason) {
    // DepthNotAdequate is tested first and missing stirrups second. Any other alternative is read
    // as InputError through std::get.
    if (const auto* depth = std::get_if<DepthNotAdequate>(&reason)) return {depth_prompt(depth_message(depth->section), *depth)};
    if (std::holds_alternative<StirrupDataMissing>(reason)) return {"please enter stirrup data"};
    return input_error_message(std::get<InputError>(reason));
}

std::string strap_raised_thickness_text(const DepthNotAdequate& stop) { return PlainNumber(stop.raised); }

}  // namespace footing
