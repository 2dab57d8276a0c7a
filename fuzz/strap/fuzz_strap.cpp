// The strap footing screen on raw typed texts: every box read as the screen
// reads it, the design run, every bar choice, every text the screen shows.
//
// Input: one line per box, in the order of kBoxes below (the 18 boxes of the
// input frame, then the three stirrup boxes of the strap frame).
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/bars.h"
#include "core/numbers.h"
#include "core/strap_footing.h"
#include "display/strap_footing_texts.h"
#include "fuzz_support.h"
#include "sheet/sheet_html.h"
#include "sheet/strap_footing_sheet.h"

namespace {

using namespace footing;

// Box (object name on the screen) -> field of the design's input.
struct Box {
    // Object name of the screen box, used only as the place named when a read gives NaN.
    const char* name;
    // Pointer to the member of StrapFootingInput that the read value is written through, so one
    // loop fills every field.
    double StrapFootingInput::*field;
};

// The nth input line goes to the nth entry, so this order, not the box names' numbers, fixes the
// line layout: the last three lines are Text23, Text24 and then Text19. The count of 21 is also
// how many texts split_texts is asked for.
constexpr std::array<Box, 21> kBoxes{{
    {"Text1", &StrapFootingInput::P1},
    {"Text2", &StrapFootingInput::t1},
    {"Text3", &StrapFootingInput::b1},
    {"Text4", &StrapFootingInput::P2},
    {"Text5", &StrapFootingInput::t2},
    {"Text6", &StrapFootingInput::b2},
    {"Text7", &StrapFootingInput::fy},
    {"Text8", &StrapFootingInput::fy_stirrups},
    {"Text9", &StrapFootingInput::qall},
    {"Text10", &StrapFootingInput::fcu},
    {"Text11", &StrapFootingInput::spacing},
    {"Text12", &StrapFootingInput::strap_thickness},
    {"Text13", &StrapFootingInput::strap_width},
    {"Text14", &StrapFootingInput::footing1_thickness},
    {"Text15", &StrapFootingInput::footing2_thickness},
    {"Text16", &StrapFootingInput::pc_extension},
    {"Text17", &StrapFootingInput::eccentricity},
    {"Text18", &StrapFootingInput::cover},
    {"Text23", &StrapFootingInput::stirrups_per_metre},
    {"Text24", &StrapFootingInput::stirrup_diameter},
    {"Text19", &StrapFootingInput::stirrup_branches},
}};

// ------------------------------------------------------------ the numbers
// finite(): a value a sheet row may show, of any sign (forces, moments,
// stresses, intermediates before a rule corrects them).
// length(), count(), area(): finite and not negative.

void finite(double v, const char* what) { fuzz::require_finite(v, what); }
// length, count and area run the same check; the three names only say at each call what kind of
// number is checked.
void length(double v, const char* what) { fuzz::require_not_negative(v, what); }
void count(double v, const char* what) { fuzz::require_not_negative(v, what); }
void area(double v, const char* what) { fuzz::require_not_negative(v, what); }

// Shared by both footing strips and the strap beam's flexure, so any sign change in the section
// design is caught in all three places.
void check_section_steel(const StrapSectionSteel& s) {
    finite(s.section.depth_coefficient, "steel.section.depth_coefficient");
    finite(s.section.neutral_axis_ratio, "steel.section.neutral_axis_ratio");
    finite(s.section.lever_factor, "steel.section.lever_factor");
    area(s.section.As_flexure, "steel.section.As_flexure");
    area(s.As_min, "steel.As_min");
    area(s.section.As, "steel.section.As");
}

// Bar counts of a footing strip, checked both on the run's own bars and on each bar re-chosen in
// choose_every_bar.
void check_footing_bars(const FootingBars& b) {
    count(b.per_metre, "bars.per_metre");
    count(b.over_L, "bars.over_L");
    count(b.over_B, "bars.over_B");
}

// Top and bottom bar counts of the strap beam, used for the run's own bars and for every re-chosen
// bar.
void check_strap_bars(const StrapBars& b) {
    count(b.top, "bars.top");
    count(b.bottom, "bars.bottom");
}

// Strip thickness, cover and effective depth must not be negative; the moment and the shear
// stresses may take any finite sign.
void check_strip(const StrapFootingStrip& s) {
    length(s.thickness, "strip.thickness");
    length(s.cover, "strip.cover");
    length(s.d, "strip.d");
    finite(s.Mu, "strip.Mu");
    check_section_steel(s.steel);
    finite(s.shear.qsu, "strip.shear.qsu");
    finite(s.shear.qcu, "strip.shear.qcu");
    check_footing_bars(s.bars);
}

// Reactions may be of any sign, so only finiteness is required of them; each footing's sizes are
// then checked before its strip.
void check_footings(const StrapFootings& f) {
    finite(f.reactions.R1_exact, "R1_exact");
    finite(f.reactions.R1, "R1");
    finite(f.reactions.R2, "R2");

    const ExteriorFootingSizes& s1 = f.sizes1;
    length(s1.pc_L_required, "sizes1.pc_L_required");
    length(s1.pc_B_required, "sizes1.pc_B_required");
    length(s1.pc_B_rounded, "sizes1.pc_B_rounded");
    finite(s1.rc_B_from_pc, "sizes1.rc_B_from_pc");  // before the least width: may fall below 0
    length(s1.minimum_B, "sizes1.minimum_B");
    length(s1.pc_L, "sizes1.pc_L");
    length(s1.pc_B, "sizes1.pc_B");
    length(s1.rc_L, "sizes1.rc_L");
    length(s1.rc_B, "sizes1.rc_B");
    length(s1.pc_t, "sizes1.pc_t");
    length(s1.rc_t, "sizes1.rc_t");
    length(s1.cantilever, "sizes1.cantilever");
    finite(s1.qu, "sizes1.qu");
    check_strip(f.strip1);

    const InteriorFootingSizes& s2 = f.sizes2;
    area(s2.area_required, "sizes2.area_required");
    area(s2.area, "sizes2.area");
    // Before the 5 cm steps: a column far longer one way can leave a side below 0.
    finite(s2.pc_L_required, "sizes2.pc_L_required");
    finite(s2.pc_B_required, "sizes2.pc_B_required");
    finite(s2.pc_L_rounded, "sizes2.pc_L_rounded");
    finite(s2.pc_B_rounded, "sizes2.pc_B_rounded");
    // The number of growth steps is checked like a bar count: not negative.
    count(s2.area_steps, "sizes2.area_steps");
    length(s2.pc_L_grown, "sizes2.pc_L_grown");
    length(s2.pc_B_grown, "sizes2.pc_B_grown");
    finite(s2.rc_L_from_pc, "sizes2.rc_L_from_pc");  // before the least length
    finite(s2.rc_B_from_pc, "sizes2.rc_B_from_pc");
    length(s2.minimum_L, "sizes2.minimum_L");
    length(s2.pc_L, "sizes2.pc_L");
    length(s2.pc_B, "sizes2.pc_B");
    length(s2.rc_L, "sizes2.rc_L");
    length(s2.rc_B, "sizes2.rc_B");
    length(s2.pc_t, "sizes2.pc_t");
    length(s2.rc_t, "sizes2.rc_t");
    length(s2.cantilever, "sizes2.cantilever");
    finite(s2.qu, "sizes2.qu");
    check_strip(f.strip2);
}

// Pu1, w1 and Mmax may be of any sign; x0, ds and the section sizes must not be negative.
void check_flexure(const StrapBeamFlexure& f) {
    length(f.thickness, "flexure.thickness");
    length(f.width, "flexure.width");
    finite(f.Pu1, "flexure.Pu1");
    finite(f.w1, "flexure.w1");
    length(f.x0, "flexure.x0");
    finite(f.Mmax, "flexure.Mmax");
    length(f.ds, "flexure.ds");
    check_section_steel(f.steel);
    check_strap_bars(f.bars);
}

// Every shear value only has to be finite, since forces at either column may act either way.
void check_shear(const StrapBeamShear& s) {
    finite(s.Q1, "shear.Q1");
    finite(s.Pu2, "shear.Pu2");
    finite(s.w2, "shear.w2");
    finite(s.Q2, "shear.Q2");
    finite(s.Qc, "shear.Qc");
    finite(s.qu, "shear.qu");
    finite(s.qcu, "shear.qcu");
    finite(s.qumax, "shear.qumax");
}

// Trigonometric terms and stresses need only be finite; spacing, areas and the bent-bar count must
// not be negative.
void check_web(const StrapWebSteel& w) {
    length(w.s, "web.s");
    area(w.a_s, "web.a_s");
    finite(w.q_su, "web.q_su");
    finite(w.q_st, "web.q_st");
    finite(w.q_b, "web.q_b");
    finite(w.span_ratio, "web.span_ratio");
    finite(w.bent_angle, "web.bent_angle");
    finite(w.sine, "web.sine");
    finite(w.cosine, "web.cosine");
    area(w.A, "web.A");
    area(w.bent_As, "web.bent_As");
    count(w.bent_count, "web.bent_count");
}

// Every number of a completed result, field by field.
void check_strap_result(const StrapFootingResult& r) {
    // Footings, flexure and shear are checked in run order; web steel is checked whenever present,
    // whatever the verdict.
    check_footings(r.footings);
    check_flexure(r.flexure);
    check_shear(r.shear);
    // Only the one direction is required: a WebSteel verdict needs web steel, but web steel under
    // another verdict is not an error here.
    if (r.shear.verdict == StrapShearVerdict::WebSteel && !r.web)
        fuzz::broken("a completed result holds its web steel under the WebSteel verdict", "web");
    if (r.web) check_web(*r.web);
}

// -------------------------------------------------------------- the texts

void shown(const std::string& text) { fuzz::require_shown_finite(text); }

void show_bar_texts(const StrapFootingBarTexts& t) {
    shown(t.per_metre);
    shown(t.over_L);
    shown(t.over_B);
}

void show_beam_bar_texts(const StrapBeamBarTexts& t) {
    shown(t.top);
    shown(t.bottom);
}

// Walks the eight plan, steel and verdict strings of one footing frame through pointers, then its
// three bar texts.
void show_frame(const StrapFootingFrameTexts& t) {
    for (const std::string* text : {&t.plan.pc_L, &t.plan.pc_B, &t.plan.pc_t, &t.plan.rc_L, &t.plan.rc_B,
                                    &t.plan.rc_t, &t.As, &t.shear_verdict})
        shown(*text);
    show_bar_texts(t.bars);
}

// Builds the texts from the footings alone, so the same call serves a completed result and a stop
// that reached the footings.
void show_footings(const StrapFootings& f) {
    const StrapFootingsTexts texts = strap_footings_texts(f);
    show_frame(texts.footing1);
    show_frame(texts.footing2);
}

void show_flexure(const StrapBeamFlexure& f) {
    const StrapBeamTexts texts = strap_beam_texts(f);
    shown(texts.thickness);
    shown(texts.width);
    shown(texts.As);
    show_beam_bar_texts(texts.bars);
}

// Stops pass no web steel, so the shear texts must also hold up without it.
void show_shear(const StrapBeamShear& s, const std::optional<StrapWebSteel>& web) {
    const StrapShearTexts texts = strap_shear_texts(s, web);
    shown(texts.verdict);
    shown(texts.advice);
    shown(texts.bent_bars);
}

// ------------------------------------------------------------ bar choices

constexpr int kOutside[] = {-1, static_cast<int>(BarCatalogue.size())};

// A bar choice counts only if every count it yields is one a label can show.
void require_in_range(double n, const char* what) {
    if (!bar_count_in_range(n)) fuzz::broken("a bar choice gives whole counts a label can show", what);
}

// Tries every catalogue position. A position that yields nothing is skipped; a position that
// yields bars must give non-negative, in-range counts and showable texts.
void choose_every_bar(const StrapFootingResult& r) {
    for (int position = 0; position < static_cast<int>(BarCatalogue.size()); ++position) {
        // Both footings are tried at each position through one loop over their two optional
        // results.
        for (const auto& bars : {strap_footing1_bars(r, position), strap_footing2_bars(r, position)}) {
            if (!bars) continue;
            check_footing_bars(*bars);
            require_in_range(bars->per_metre, "per_metre");
            require_in_range(bars->over_L, "over_L");
            require_in_range(bars->over_B, "over_B");
            show_bar_texts(strap_footing_bar_texts(*bars));
        }
        if (const auto bars = strap_beam_bars(r, position)) {
            check_strap_bars(*bars);
            require_in_range(bars->top, "top");
            require_in_range(bars->bottom, "bottom");
            show_beam_bar_texts(strap_beam_bar_texts(*bars));
        }
        if (const auto bent = strap_bent_bars(r, position)) {
            // Bent bars at any position are allowed only when the run held web steel that advised
            // them.
            if (!r.web || !r.web->bent_bars) fuzz::broken("bent bars only where the run advised them", "bent");
            count(*bent, "bent count");
            require_in_range(*bent, "bent count");
            // The bent-bar text also carries the run's own bent angle, so that angle must give a
            // showable text too.
            shown(strap_bent_bar_text(*bent, r.web->bent_angle));
        }
    }
    // Choosing the first bar again shows what the run showed.
    const auto same = [](const FootingBars& a, const std::optional<FootingBars>& b) {
        // Exact equality: position 0 must reproduce the run's counts bit for bit, not merely round
        // to the same label.
        return b && a.per_metre == b->per_metre && a.over_L == b->over_L && a.over_B == b->over_B;
    };
    const std::optional<StrapBars> strap = strap_beam_bars(r, 0);
    // Position 0 is the run's own choice: both footings, the beam and, where advised, the bent-bar
    // count must match what the run stored.
    if (!same(r.footings.strip1.bars, strap_footing1_bars(r, 0)) ||
        !same(r.footings.strip2.bars, strap_footing2_bars(r, 0)) ||
        !(strap && strap->top == r.flexure.bars.top && strap->bottom == r.flexure.bars.bottom) ||
        (r.web && r.web->bent_bars && strap_bent_bars(r, 0) != r.web->bent_count))
        fuzz::broken("the first bar chosen again shows the run's own bars", "position 0");

    // One step before the first position and one past the last must both yield no bars for every
    // member.
    for (int position : kOutside) {
        if (strap_footing1_bars(r, position) || strap_footing2_bars(r, position) || strap_beam_bars(r, position) ||
            strap_bent_bars(r, position))
            fuzz::broken("nothing for a position outside the catalogue", std::to_string(position));
    }
}

// ------------------------------------------------------------------ stops

// What a stop carries and the correction it writes back.
void check_stop(const StrapFootingStop& stop) {
    // A variant left valueless by an exception would match no outcome the screen handles.
    if (stop.reason.valueless_by_exception()) fuzz::broken("the run ends in one of its outcomes", "stop reason");
    // Reached parts come in run order.
    if ((stop.flexure && !stop.footings) || (stop.shear && !stop.flexure))
        fuzz::broken("a stop carries what it reached in run order", "reached");
    // A request for stirrup data is only valid once the shear was reached and asked for web steel.
    if (std::holds_alternative<StirrupDataMissing>(stop.reason) &&
        !(stop.shear && stop.shear->verdict == StrapShearVerdict::WebSteel))
        fuzz::broken("stirrup data are asked for under the WebSteel verdict only", "stirrups");

    // A stop's parts are checked field by field like a completed result, but only as far as the
    // run reached.
    if (stop.footings) check_footings(*stop.footings);
    if (stop.flexure) check_flexure(*stop.flexure);
    if (stop.shear) check_shear(*stop.shear);

    // The screen shows what was reached, then the message.
    if (stop.footings) show_footings(*stop.footings);
    // The flexure is shown only if the stop reached it; its texts must hold up without the shear
    // that follows.
    if (stop.flexure) show_flexure(*stop.flexure);
    // A stop holds no web steel, so the shear is shown as a stop would show it.
    if (stop.shear) show_shear(*stop.shear, std::nullopt);
    // The stop's reason alone picks the message; an empty title or prompt would give a blank
    // dialog.
    const StopMessage message = strap_stop_message(stop.reason);
    if (message.prompt.empty() || message.title.empty()) fuzz::broken("every stop shows a message", "prompt");
    shown(message.prompt);
    shown(message.title);

    // A depth stop writes a raised thickness back into its box. The value numbers, the correction
    // text and its read-back must all be sound.
    if (const auto* depth = std::get_if<DepthNotAdequate>(&stop.reason)) {
        for (double v : {depth->C1, depth->thickness, depth->raised})
            if (!std::isfinite(v)) fuzz::broken("a depth stop carries only finite numbers", std::to_string(v));
        // The correction is the text the box is given, read back below exactly as the next run
        // would read it.
        const std::string correction = strap_raised_thickness_text(*depth);
        shown(correction);
        // The next run reads the corrected box: it must design a thicker section,
        // or the same message would come back for ever.
        if (!(read_number(correction) > depth->thickness))
            fuzz::broken("a depth correction makes the next run thicker", correction);
    }
}

// The calculation sheet of a completed or stopped run, at every bar position.
void check_sheet(const StrapFootingInput& in, const StrapFootingOutcome& outcome) {
    // Renders the sheet as HTML at six bar positions, for completed and stopped runs alike; every
    // number the HTML shows must be finite.
    for (int position = 0; position < 6; ++position)
        fuzz::require_shown_finite(render_html(strap_footing_sheet(in, outcome, position)));
}

}  // namespace

// Input bytes are split into one text per box, read as the screen reads them, designed, and then
// every result, text, bar choice and sheet is checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // split_texts always yields kBoxes.size() texts, so the index below stays in range whatever
    // the input holds.
    const std::vector<std::string> texts = fuzz::split_texts(data, size, kBoxes.size());
    StrapFootingInput in;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        // A NaN is reported before it could be stored, so the design never sees one through a box.
        const double value = read_number(texts[i]);
        if (std::isnan(value)) fuzz::broken("read_number never returns NaN", kBoxes[i].name);
        // Writes through the member pointer, so the box-to-field map in kBoxes is the only place
        // the layout lives.
        in.*kBoxes[i].field = value;
    }

    // An odd length designs under the current code's rules.
    const StrapFootingOutcome outcome = design_strap_footing(in, size % 2 ? ecp2007_rules() : classic_rules());
    // A valueless outcome would match neither branch below.
    if (outcome.valueless_by_exception()) fuzz::broken("the run ends in one of its outcomes", "outcome");

    // A completed result is checked, shown and re-chosen at every bar position; any other outcome
    // is taken as a stop.
    if (const auto* result = std::get_if<StrapFootingResult>(&outcome)) {
        check_strap_result(*result);
        show_footings(result->footings);
        show_flexure(result->flexure);
        show_shear(result->shear, result->web);
        choose_every_bar(*result);
    } else {
        check_stop(std::get<StrapFootingStop>(outcome));
    }
    // The sheet is rendered for both kinds of outcome, after the screen checks.
    check_sheet(in, outcome);
    return 0;
}
