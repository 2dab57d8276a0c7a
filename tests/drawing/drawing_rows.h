/*
 * Builds the drawing rows: for each rule set, variants of the isolated, strap and combined worked
 * examples are designed, corrected and designed again until no correction applies, then drawn. The
 * rows namespace holds the redesign loop and one correction per design kind; each correction edits
 * the input in place, so a row is drawn from the same input its final outcome was designed from.
 * One counter gives bar positions across all rows, cycling through six.
 */
#pragma once
// A table of rows of every design, at and away from the worked examples,
// each designed under both rule sets as the batch designs a row (a failed
// depth check raises its thickness, a PC past ex sets ex to 0, and the run
// is designed again) and drawn with a bar of its own. The label tests and
// the DXF read-back both go through it.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "worked_examples.h"

namespace footing::test {

namespace rows {

// Designs `in` again after each correction `correct` makes to it (false: none
// to make), at most 100 times, as the batch does.
template <class Input, class Outcome>
Outcome corrected(Input& in, const std::function<Outcome(const Input&)>& design,
                  const std::function<bool(Input&, const Outcome&)>& correct) {
    // `in` is taken by reference, so every correction stays in the caller's input; after 100
    // corrections the last outcome is returned as it stands, stopped or not.
    Outcome outcome = design(in);
    for (int press = 0; press < 100 && correct(in, outcome); ++press) outcome = design(in);
    return outcome;
}

template <class Input, class Outcome>
bool raise_tRC(Input& in, const Outcome& outcome) {
    // Only a depth stop is corrected: its raised thickness replaces tRC and true asks for another
    // design; a result or any other stop ends the loop.
    const auto* depth = std::get_if<DepthNotAdequate>(&outcome);
    if (depth) in.tRC = depth->raised;
    return depth != nullptr;
}

inline bool correct_strap(StrapFootingInput& in, const StrapFootingOutcome& outcome) {
    const auto* stop = std::get_if<StrapFootingStop>(&outcome);
    // A strap stop holds its reason inside StrapFootingStop, so the depth stop is looked up one
    // level down; a result has no stop and ends the loop.
    const auto* depth = stop ? std::get_if<DepthNotAdequate>(&stop->reason) : nullptr;
    if (!depth) return false;
    // The stop names the section that failed: footing 1, footing 2, or otherwise the strap beam
    // gets the raised thickness.
    double& thickness = depth->section == DepthSection::Footing1   ? in.footing1_thickness
                        : depth->section == DepthSection::Footing2 ? in.footing2_thickness
                                                                   : in.strap_thickness;
    thickness = depth->raised;
    return true;
}

inline bool correct_combined(CombinedFootingInput& in, const CombinedFootingOutcome& outcome) {
    // A PC extension past ex takes the outcome's corrected ex and is designed again before any
    // depth stop is handled, each correction on its own pass.
    if (const auto* past = std::get_if<PcExtensionPastEx>(&outcome)) {
        in.ex = past->corrected_ex;
        return true;
    }
    return raise_tRC(in, outcome);
}

template <class Input>
using Change = std::function<void(Input&)>;

template <class Input>
struct Variant {
    const char* name;
    Change<Input> change;
};

}  // namespace rows

struct DrawingRow {
    std::string name;  // "strap/short strap/ECP 203-2007"
    Drawing drawing;   // empty when the row stopped
};

inline std::vector<DrawingRow> drawing_rows() {
    using namespace rows;
    const std::vector<Variant<MomentFootingInput>> isolated{
        {"example", [](auto&) {}},
        {"column wider than long", [](auto& in) { in.t = 30, in.b = 60; }},
        {"circular column", [](auto& in) { in.circular = true; }},
        {"light load", [](auto& in) { in.Pw = 20, in.Mw = 1; }},
        {"heavy load", [](auto& in) { in.Pw = 600, in.Mw = 60, in.t = 90; }},
        {"strong soil", [](auto& in) { in.qall = 4; }},
        {"large moment", [](auto& in) { in.Mw = 60; }},
        {"long column, no cover", [](auto& in) { in.t = 120, in.b = 25, in.cover = 0; }},
    };
    const std::vector<Variant<StrapFootingInput>> straps{
        {"example", [](auto&) {}},
        {"short strap", [](auto& in) { in.spacing = 4.5; }},  // at 2.5 m the footings overlap
        {"long strap", [](auto& in) { in.spacing = 14, in.strap_thickness = 200; }},
        {"heavy edge column", [](auto& in) { in.P1 = 250, in.t1 = 120; }},
        {"light columns", [](auto& in) { in.P1 = 15, in.P2 = 20; }},
        {"wide column 1", [](auto& in) { in.t1 = 300; }},
        {"footings of two thicknesses", [](auto& in) { in.footing1_thickness = 90; }},
    };
    const std::vector<Variant<CombinedFootingInput>> combined{
        {"example", [](auto&) {}},
        {"flush with column 1", [](auto& in) { in.ex = 0; }},
        {"short spacing", [](auto& in) { in.spacing = 1.5; }},
        {"long spacing", [](auto& in) { in.spacing = 9; }},
        {"heavy columns", [](auto& in) { in.P1 = 250, in.P2 = 400; }},
        {"light columns", [](auto& in) { in.P1 = 15, in.P2 = 25; }},
        {"large columns", [](auto& in) { in.t1 = 120, in.t2 = 150, in.b1 = 60, in.b2 = 60; }},
    };
    std::vector<DrawingRow> out;
    // One counter runs over every design and both rule sets, and each drawing takes bar++ % 6, so
    // the 7th drawing (counter 6) uses position 0 again.
    int bar = 0;
    for (RuleSet set : {RuleSet::Classic, RuleSet::Ecp2007}) {
        const Rules& r = rules_of(set);
        // The rule-set label ends each row name, so one variant under both sets gives two distinct
        // names.
        const std::string rules = set == RuleSet::Classic ? "classic" : "ECP 203-2007";
        for (const auto& [name, change] : isolated) {
            MomentFootingInput m = moment_example();
            change(m);
            AxialFootingInput a = axial_example();
            // Only the fields shared with the moment variant are copied; the axial blinding and RC
            // thicknesses stay at the axial example's values.
            a.Pw = m.Pw, a.t = m.t, a.b = m.b, a.qall = m.qall, a.cover = m.cover, a.circular = m.circular;
            // Each design gets its own copy, because a correction raises tRC in place and one
            // design's raise must not carry into another's.
            MomentFootingInput u = m, n = m;
            // The template arguments are given explicitly because a lambda is not deduced as a
            // std::function.
            const auto axial = corrected<AxialFootingInput, AxialFootingOutcome>(
                a, [&](const AxialFootingInput& in) { return design_axial_footing(in, r); }, raise_tRC<AxialFootingInput, AxialFootingOutcome>);
            const auto uniform = corrected<MomentFootingInput, MomentFootingOutcome>(
                u, [&](const MomentFootingInput& in) { return design_uniform_stress_footing(in, r); },
                raise_tRC<MomentFootingInput, MomentFootingOutcome>);
            const auto nonuniform = corrected<MomentFootingInput, MomentFootingOutcome>(
                n, [&](const MomentFootingInput& in) { return design_nonuniform_stress_footing(in, r); },
                raise_tRC<MomentFootingInput, MomentFootingOutcome>);
            // A run that still stops is drawn anyway, giving an empty drawing, so the row stays in
            // the table and checks that expect a drawing report it by name.
            out.push_back({"axial/" + std::string(name) + "/" + rules, draw_axial_footing(a, axial, bar++ % 6)});
            out.push_back({"uniform/" + std::string(name) + "/" + rules, draw_uniform_stress_footing(u, uniform, bar++ % 6)});
            out.push_back({"nonuniform/" + std::string(name) + "/" + rules,
                           draw_nonuniform_stress_footing(n, nonuniform, bar++ % 6)});
        }
        for (const auto& [name, change] : straps) {
            StrapFootingInput in = strap_example();
            change(in);
            const auto outcome = corrected<StrapFootingInput, StrapFootingOutcome>(
                in, [&](const StrapFootingInput& i) { return design_strap_footing(i, r); }, correct_strap);
            out.push_back({"strap/" + std::string(name) + "/" + rules, draw_strap_footing(in, outcome, bar++ % 6)});
        }
        for (const auto& [name, change] : combined) {
            CombinedFootingInput in = combined_example();
            change(in);
            const auto outcome = corrected<CombinedFootingInput, CombinedFootingOutcome>(
                in, [&](const CombinedFootingInput& i) { return design_combined_footing(i, r); }, correct_combined);
            out.push_back({"combined/" + std::string(name) + "/" + rules, draw_combined_footing(in, outcome, bar++ % 6)});
        }
    }
    return out;
}

}  // namespace footing::test
