/*
 * Builds the strap footing's result table. One template over the footing number stamps out eleven
 * rows for each of the two footings, and a fixed list adds eleven rows for the strap beam, its
 * bent bars and the totals. These are joined at compile time into one 33-row array. Each row reads
 * its number from the run and its label text from the screen's texts, where a part the run never
 * reached comes back as a null pointer. Bar counts prefer the bar the user picked and fall back to
 * the run's own counts.
 */
#include "display/strap_footing_results.h"

#include <array>

namespace footing {
namespace {

using F = ResultField<StrapFootingRun>;
using V = std::optional<double>;
constexpr ResultCell kVerdict = ResultCell::Verdict;

using T = StrapScreenTexts;
using Frame = StrapFootingFrameTexts;
// The value function of the verdict and advice rows: they show text only, so shown() gives nothing
// for them and their schedule cell comes from the text.
constexpr V no_number(const StrapFootingRun&) { return std::nullopt; }

// A text of a part of the screen's texts, down the members `path`; nothing
// where the run did not reach that part.
template <class Part, class... Members>
const std::string* text_in(const Part* part, Members... path) {
    // A null part is a part of the screen's texts that this run did not fill; the row then leaves
    // its label as it is.
    if (!part) return nullptr;
    // A left fold over .*: text_in(p, &A::x, &B::y) gives &p->x.y, applying each member pointer in
    // turn to the object reached so far.
    return &(*part .* ... .* path);
}

template <int N>
const Frame* frame(const T& t) {
    // Both footings' frames hang off one part, so when that part is absent no footing row of
    // either footing has a text.
    if (!t.footings) return nullptr;
    return N == 1 ? &t.footings->footing1 : &t.footings->footing2;
}

template <int N>
const auto& sizes(const StrapFootingResult& r) {
    // With if constexpr only the branch taken counts toward the deduced return type, so sizes1 and
    // sizes2 need not share a type.
    if constexpr (N == 1) return r.footings.sizes1;
    else return r.footings.sizes2;
}

template <int N>
const StrapFootingStrip& strip(const StrapFootingResult& r) {
    if constexpr (N == 1) return r.footings.strip1;
    else return r.footings.strip2;
}

// The picked bar's counts; the run's own 12 mm counts when the pick cannot be counted.
template <int N>
FootingBars footing_bars(const StrapFootingRun& run) {
    // The core gives nothing when the picked bar cannot be counted for this footing.
    const std::optional<FootingBars> picked =
        N == 1 ? strap_footing1_bars(run.r, run.bar_position) : strap_footing2_bars(run.r, run.bar_position);
    // The fallback always gives a FootingBars, so the three count rows always have a number to
    // show.
    return picked ? *picked : strip<N>(run.r).bars;
}

// The strap's top and bottom bars use the same rule as footing_bars: the picked bar's counts, else
// those of the flexure design.
StrapBars beam_bars(const StrapFootingRun& run) {
    const std::optional<StrapBars> picked = strap_beam_bars(run.r, run.bar_position);
    return picked ? *picked : run.r.flexure.bars;
}

// The picked bar's bent bars, else the run's 12 mm ones; none unless the shear asks for them.
V bent_bars(const StrapFootingRun& run) {
    // A count for the picked bar wins whenever the core gives one.
    if (const V count = strap_bent_bars(run.r, run.bar_position)) return count;
    // Without one, bent bars count only when the web design exists and asked for them; otherwise
    // the row shows no number.
    if (run.r.web && run.r.web->bent_bars) return run.r.web->bent_count;
    return std::nullopt;
}

// A footing's labels, in the order of its rows.
struct FootingLabels {
    // Eleven entries each, one per row that footing_rows builds; names[i] and labels[i] belong to
    // row i.
    std::string_view names[11];
    std::string_view labels[11];
};

// The names also serve as the schedule's columns; the labels are the screen's objectNames, paired
// with the names by position.
constexpr FootingLabels kFooting1{
    {"footing1_pc_L", "footing1_pc_B", "footing1_pc_t", "footing1_rc_L", "footing1_rc_B", "footing1_rc_t",
     "footing1_As", "footing1_bars_per_m", "footing1_bars_L", "footing1_bars_B", "footing1_shear"},
    {"Label20", "Label23", "Label24", "Label25", "Label26", "Label27", "Label47", "Label48", "Label50", "Label51",
     "Label53"}};
constexpr FootingLabels kFooting2{
    {"footing2_pc_L", "footing2_pc_B", "footing2_pc_t", "footing2_rc_L", "footing2_rc_B", "footing2_rc_t",
     "footing2_As", "footing2_bars_per_m", "footing2_bars_L", "footing2_bars_B", "footing2_shear"},
    {"Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label62", "Label63", "Label64", "Label65",
     "Label59"}};

// N is a template argument, not a capture, so each row's lambdas capture nothing and convert to
// the plain function pointers ResultField holds. words must outlive the table, which the string
// literals passed below do.
template <int N>
constexpr std::array<F, 11> footing_rows(const FootingLabels& l, std::string_view words) {
    // The rows follow the order of FootingLabels, so reordering one without the other pairs a row
    // with another row's name and label. Only As is rounded, to 2 decimals: 8.2468 becomes 8.25 on
    // the screen and in the schedule.
    return {{
        F{.name = l.names[0], .symbol = "L1", .meaning = "PC length", .unit = "m",
          .value = [](const StrapFootingRun& run) -> V { return sizes<N>(run.r).pc_L; }, .column = l.names[0],
          .label = l.labels[0],
          .accessible_name = N == 1 ? "footing 1 PC length L1 (m)" : "footing 2 PC length L1 (m)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::plan, &StrapFootingPlanTexts::pc_L); }},
        F{.name = l.names[1], .symbol = "B1", .meaning = "PC width", .unit = "m",
          .value = [](const StrapFootingRun& run) -> V { return sizes<N>(run.r).pc_B; }, .column = l.names[1],
          .label = l.labels[1], .accessible_name = N == 1 ? "footing 1 PC width B1 (m)" : "footing 2 PC width B1 (m)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::plan, &StrapFootingPlanTexts::pc_B); }},
        F{.name = l.names[2], .symbol = "t1", .meaning = "PC thickness", .unit = "m",
          .value = [](const StrapFootingRun& run) -> V { return sizes<N>(run.r).pc_t; }, .column = l.names[2],
          .label = l.labels[2],
          .accessible_name = N == 1 ? "footing 1 PC thickness t1 (m)" : "footing 2 PC thickness t1 (m)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::plan, &StrapFootingPlanTexts::pc_t); }},
        F{.name = l.names[3], .symbol = "L", .meaning = "RC length", .unit = "m",
          .value = [](const StrapFootingRun& run) -> V { return sizes<N>(run.r).rc_L; }, .column = l.names[3],
          .label = l.labels[3], .accessible_name = N == 1 ? "footing 1 RC length L (m)" : "footing 2 RC length L (m)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::plan, &StrapFootingPlanTexts::rc_L); }},
        F{.name = l.names[4], .symbol = "B", .meaning = "RC width", .unit = "m",
          .value = [](const StrapFootingRun& run) -> V { return sizes<N>(run.r).rc_B; }, .column = l.names[4],
          .label = l.labels[4], .accessible_name = N == 1 ? "footing 1 RC width B (m)" : "footing 2 RC width B (m)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::plan, &StrapFootingPlanTexts::rc_B); }},
        F{.name = l.names[5], .symbol = "t", .meaning = "RC thickness", .unit = "m",
          .value = [](const StrapFootingRun& run) -> V { return sizes<N>(run.r).rc_t; }, .column = l.names[5],
          .label = l.labels[5],
          .accessible_name = N == 1 ? "footing 1 RC thickness t (m)" : "footing 2 RC thickness t (m)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::plan, &StrapFootingPlanTexts::rc_t); }},
        F{.name = l.names[6], .symbol = "As", .meaning = words, .unit = "cm2/m", .precision = 2,
          .value = [](const StrapFootingRun& run) -> V { return strip<N>(run.r).steel.section.As; },
          .column = l.names[6], .label = l.labels[6],
          .accessible_name = N == 1 ? "footing 1 required steel As (cm2)" : "footing 2 required steel As (cm2)",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::As); }},
        F{.name = l.names[7], .symbol = "n", .meaning = "bars per metre width",
          .value = [](const StrapFootingRun& run) -> V { return footing_bars<N>(run).per_metre; },
          .column = l.names[7], .label = l.labels[7],
          .accessible_name = N == 1 ? "footing 1 bars per metre" : "footing 2 bars per metre",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::bars, &StrapFootingBarTexts::per_metre); }},
        F{.name = l.names[8], .symbol = "nL", .meaning = "bars spread over the length L",
          .value = [](const StrapFootingRun& run) -> V { return footing_bars<N>(run).over_L; },
          .column = l.names[8], .label = l.labels[8],
          .accessible_name = N == 1 ? "footing 1 bars along L" : "footing 2 bars along L",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::bars, &StrapFootingBarTexts::over_L); }},
        F{.name = l.names[9], .symbol = "nB", .meaning = "bars spread over the width B",
          .value = [](const StrapFootingRun& run) -> V { return footing_bars<N>(run).over_B; },
          .column = l.names[9], .label = l.labels[9],
          .accessible_name = N == 1 ? "footing 1 bars along B" : "footing 2 bars along B",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::bars, &StrapFootingBarTexts::over_B); }},
        F{.name = l.names[10], .meaning = "one-way shear check", .value = no_number, .column = l.names[10],
          .cell = kVerdict, .label = l.labels[10],
          .accessible_name = N == 1 ? "footing 1 check of shear" : "footing 2 check of shear",
          .text = [](const T& t) { return text_in(frame<N>(t), &Frame::shear_verdict); }},
    }};
}

// The strap's thickness and width are in cm, unlike the footings' sizes in m. The three totals at
// the end have no label, so they reach only the schedule.
constexpr std::array<F, 11> kStrapRows{{
    F{.name = "strap_t", .symbol = "ts", .meaning = "strap thickness", .unit = "cm",
      .value = [](const StrapFootingRun& run) -> V { return run.r.flexure.thickness; }, .column = "strap_t",
      .label = "Label74", .accessible_name = "strap thickness t (cm)",
      .text = [](const T& t) { return text_in(t.beam, &StrapBeamTexts::thickness); }},
    F{.name = "strap_b", .symbol = "bs", .meaning = "strap width", .unit = "cm",
      .value = [](const StrapFootingRun& run) -> V { return run.r.flexure.width; }, .column = "strap_b",
      .label = "Label70", .accessible_name = "strap width b (cm)",
      .text = [](const T& t) { return text_in(t.beam, &StrapBeamTexts::width); }},
    F{.name = "strap_As", .symbol = "As", .meaning = "steel area of the strap", .unit = "cm2", .precision = 2,
      .value = [](const StrapFootingRun& run) -> V { return run.r.flexure.steel.section.As; }, .column = "strap_As",
      .label = "Label72", .accessible_name = "strap required steel As (cm2)",
      .text = [](const T& t) { return text_in(t.beam, &StrapBeamTexts::As); }},
    F{.name = "strap_top_bars", .symbol = "n top", .meaning = "top bars of the strap",
      .value = [](const StrapFootingRun& run) -> V { return beam_bars(run).top; }, .column = "strap_top_bars",
      .label = "Label83", .accessible_name = "strap top reinforcement",
      .text = [](const T& t) { return text_in(t.beam, &StrapBeamTexts::bars, &StrapBeamBarTexts::top); }},
    F{.name = "strap_bottom_bars", .symbol = "n bottom", .meaning = "bottom bars of the strap",
      .value = [](const StrapFootingRun& run) -> V { return beam_bars(run).bottom; }, .column = "strap_bottom_bars",
      .label = "Label84", .accessible_name = "strap bottom reinforcement",
      .text = [](const T& t) { return text_in(t.beam, &StrapBeamTexts::bars, &StrapBeamBarTexts::bottom); }},
    F{.name = "strap_shear", .meaning = "shear check of the strap", .value = no_number, .column = "strap_shear",
      .cell = kVerdict, .label = "Label78", .accessible_name = "strap check of shear",
      .text = [](const T& t) { return text_in(t.shear, &StrapShearTexts::verdict); }},
    F{.name = "strap_advice", .meaning = "what the strap's shear asks for", .value = no_number,
      .column = "strap_advice", .cell = ResultCell::Text, .label = "Label79", .accessible_name = "strap shear advice",
      .text = [](const T& t) { return text_in(t.shear, &StrapShearTexts::advice); }},
    F{.name = "bent_bars", .symbol = "n bent", .meaning = "bent bars of the strap", .value = bent_bars,
      .column = "bent_bars", .label = "Label80", .accessible_name = "strap bent bars",
      .text = [](const T& t) { return text_in(t.shear, &StrapShearTexts::bent_bars); }},
    F{.name = "pc_volume", .symbol = "V pc", .meaning = "plain concrete of both footings", .unit = "m3",
      .precision = 3,
      .value = [](const StrapFootingRun& run) -> V {
          // No quantities means the run stopped before they were worked out; the total is then
          // nothing rather than a partial sum.
          if (!run.quantities) return std::nullopt;
          // Shown to 3 decimals: 1.2341 + 0.95 = 2.1841 gives 2.184.
          return run.quantities->pc1 + run.quantities->pc2;
      },
      .column = "pc_volume"},
    F{.name = "rc_volume", .symbol = "V rc", .meaning = "reinforced concrete of both footings and the strap",
      .unit = "m3", .precision = 3,
      .value = [](const StrapFootingRun& run) -> V {
          if (!run.quantities) return std::nullopt;
          // The RC total adds the strap's concrete to that of both footings.
          return run.quantities->rc1 + run.quantities->rc2 + run.quantities->strap;
      },
      .column = "rc_volume"},
    F{.name = "steel_weight", .symbol = "W", .meaning = "steel of both footings and the strap", .unit = "kg",
      .precision = 2,
      .value = [](const StrapFootingRun& run) -> V {
          if (!run.quantities) return std::nullopt;
          // The weight adds the strap's steel to that of both footings, and is rounded to 2
          // decimals.
          return run.quantities->steel1 + run.quantities->steel2 + run.quantities->strap_steel;
      },
      .column = "steel_weight"},
}};

// An immediately invoked constexpr lambda makes the 33 rows one constant array with static
// storage, which the span returned below points at.
constexpr auto kRows = [] {
    // 33 is 11 + 11 + 11. A row added to either builder needs this size raised, or rows[n++]
    // writes past the end.
    std::array<F, 33> rows{};
    std::size_t n = 0;
    // Footing 1's rows come first, then footing 2's, then the strap's; the table's order is this
    // order.
    for (const F& row : footing_rows<1>(kFooting1, "steel area per metre width of footing 1")) rows[n++] = row;
    for (const F& row : footing_rows<2>(kFooting2, "steel area per metre width of footing 2")) rows[n++] = row;
    for (const F& row : kStrapRows) rows[n++] = row;
    return rows;
}();

}  // namespace

// The span views kRows, which lives for the whole program, so it stays valid after the call.
ResultTable<StrapFootingRun> strap_footing_results() { return kRows; }

}  // namespace footing
