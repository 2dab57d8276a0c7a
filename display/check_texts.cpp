/*
 * Turns the checks of core/design_checks.h into the words a sheet and a schedule show. A check's
 * name joins a kind name and a member name from the lookup tables below, and its verdict word is
 * chosen by its kind and by that kind's own flag. The overall verdict walks verdict.failed in
 * order and groups the failures by short kind name, with the members each failed at. verdict_cell
 * lowers the capitals of that text's leading verdict, governing_cell adds the governing check's
 * ratio, and the current-code texts list only the failed kinds, under the rule set name of
 * RuleSet::Ecp2007.
 */
#include "display/check_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "display/rule_set_texts.h"

namespace footing {
namespace {

// The member half of a check's name; the return after the switch gives an empty string for a value
// outside the listed members.
const char* member_name(CheckMember member) {
    switch (member) {
        case CheckMember::Footing: return "footing";
        case CheckMember::Footing1: return "footing 1";
        case CheckMember::Footing2: return "footing 2";
        case CheckMember::StrapBeam: return "strap beam";
        case CheckMember::StrapTop: return "strap top bars";
        case CheckMember::StrapBottom: return "strap bottom bars";
        case CheckMember::Longitudinal: return "along L";
        case CheckMember::LongitudinalTop: return "top bars along L";
        case CheckMember::LongitudinalBottom: return "bottom bars along L";
        case CheckMember::Transverse: return "bars across B";
        case CheckMember::Column1: return "column 1";
        case CheckMember::Column2: return "column 2";
        case CheckMember::Beam1: return "beam under column 1";
        case CheckMember::Beam2: return "beam under column 2";
    }
    return "";
}

// The full kind names, used by check_name; the verdict lines group by kind_short_name instead.
const char* kind_name(CheckKind kind) {
    switch (kind) {
        case CheckKind::Depth: return "depth C1";
        case CheckKind::OneWayShear: return "one-way shear";
        case CheckKind::Punching: return "punching";
        case CheckKind::Bearing: return "bearing";
        case CheckKind::StrapShear: return "shear";
        case CheckKind::BarSpacing: return "bar spacing";
        case CheckKind::BarLayers: return "bars per layer";
        case CheckKind::Ductility: return "ductility ξ";
        case CheckKind::MinimumSteel: return "minimum steel";
        case CheckKind::Contact: return "soil contact";
    }
    return "";
}

// Short names for the verdict lines. OneWayShear and StrapShear both map to "shear", so a failed
// one-way shear and a failed strap shear fall into one group in overall_verdict_text and into one
// entry in current_code_verdict.
const char* kind_short_name(CheckKind kind) {
    switch (kind) {
        case CheckKind::Depth: return "depth";
        case CheckKind::OneWayShear: return "shear";
        case CheckKind::Punching: return "punching";
        case CheckKind::Bearing: return "bearing";
        case CheckKind::StrapShear: return "shear";
        case CheckKind::BarSpacing: return "bar spacing";
        case CheckKind::BarLayers: return "bar fit";
        case CheckKind::Ductility: return "ductility";
        case CheckKind::MinimumSteel: return "minimum steel";
        case CheckKind::Contact: return "contact";
    }
    return "";
}

// Two decimals, so 0.8666 gives "0.87"; an infinite or NaN ratio gives a dash rather than the
// "inf" or "nan" printf would write.
std::string ratio_text(double ratio) {
    if (!std::isfinite(ratio)) return "—";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", ratio);
    return buffer;
}

}  // namespace

std::string check_name(const DesignCheck& check) {
    // A lone footing's member goes without saying; the mesh is its bars.
    if (check.member == CheckMember::Footing)
        return check.kind == CheckKind::BarSpacing ? "bar spacing, mesh" : kind_name(check.kind);
    // Any other member follows the kind after a comma: Punching at Column2 gives "punching, column
    // 2".
    return std::string(kind_name(check.kind)) + ", " + member_name(check.member);
}

// The word depends on the kind first, then on pass, and for some kinds on one more flag: remedied
// for bearing, web_steel for strap shear, too_wide for bar spacing, layers for bar layers. No
// other flag is read for a kind.
std::string check_verdict_word(const DesignCheck& check) {
    switch (check.kind) {
        case CheckKind::Depth:
        case CheckKind::Ductility:
        case CheckKind::MinimumSteel:
        case CheckKind::Contact: return check.pass ? "adequate" : "not adequate";
        case CheckKind::Bearing:
            if (!check.pass) return "unsafe";
            return check.remedied ? "safe with dowels" : "safe";
        case CheckKind::StrapShear:
            if (!check.pass) return "section too small";
            return check.web_steel ? "web steel needed" : "carried by the concrete";
        case CheckKind::BarSpacing:
            if (check.pass) return "fits";
            return check.too_wide ? "bars too far apart: use a smaller bar" : "bars do not fit: use a larger bar";
        case CheckKind::BarLayers:
            // Only a layer count of exactly 1 reads as one layer; any other count that passes is
            // worded as two layers.
            if (check.pass) return check.layers == 1 ? "fits in one layer" : "fits in two layers";
            return "bars do not fit: use a larger bar or a wider beam";
        case CheckKind::OneWayShear:
        case CheckKind::Punching: return check.pass ? "safe" : "unsafe";
    }
    return "";
}

std::string check_unit_text(CheckUnit unit) {
    switch (unit) {
        case CheckUnit::None: return "";
        case CheckUnit::NPerMm2: return "N/mm²";
        case CheckUnit::KgPerCm2: return "kg/cm²";
        case CheckUnit::Mm: return "mm";
        case CheckUnit::Bars: return "bars";
        case CheckUnit::Cm2PerM: return "cm²/m";
        case CheckUnit::M: return "m";
        case CheckUnit::KN: return "kN";
    }
    return "";
}

std::string overall_verdict_text(const DesignChecks& checks, const CheckVerdict& verdict) {
    if (verdict.adequate) return "ADEQUATE";
    // The failed checks by kind, in order, each with the members it failed at:
    // "NOT ADEQUATE: shear, punching (column 1, column 2)".
    std::vector<std::pair<std::string, std::vector<std::string>>> kinds;
    // Failures in this order: one-way shear at Footing1, punching at Column1, strap shear at
    // StrapBeam, punching at Column2, give "NOT ADEQUATE: shear (footing 1, strap beam), punching
    // (column 1, column 2)".
    for (std::size_t i : verdict.failed) {
        const DesignCheck& c = checks[i];
        const std::string kind = kind_short_name(c.kind);
        auto at = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
        // A new kind is appended at the end, so the groups keep the order of each kind's first
        // failure in verdict.failed.
        if (at == kinds.end()) at = kinds.insert(kinds.end(), {kind, {}});
        // A lone footing adds no member name, so a kind that failed only there is printed bare.
        if (c.member != CheckMember::Footing) at->second.push_back(member_name(c.member));
    }
    std::string text = "NOT ADEQUATE: ";
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (k > 0) text += ", ";
        text += kinds[k].first;
        const std::vector<std::string>& members = kinds[k].second;
        // A kind with no named member gets no brackets: "NOT ADEQUATE: punching".
        if (members.empty()) continue;
        text += " (";
        for (std::size_t m = 0; m < members.size(); ++m) text += (m > 0 ? ", " : "") + members[m];
        text += ")";
    }
    return text;
}

std::string verdict_cell(const DesignChecks& checks, const CheckVerdict& verdict) {
    // Only the verdict itself is in capitals on the sheet; the members keep
    // their symbols ("along L").
    std::string text = overall_verdict_text(checks, verdict);
    // The text up to the first colon, or all of it when there is none, as with "ADEQUATE", is
    // lowered: "NOT ADEQUATE: punching (column 1)" becomes "not adequate: punching (column 1)".
    // Only ASCII capitals before the colon change.
    const std::size_t words = std::min(text.find(':'), text.size());
    for (std::size_t i = 0; i < words; ++i)
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
    return text;
}

std::string governing_cell(const DesignChecks& checks, const CheckVerdict& verdict) {
    // Without a governing index the cell is empty.
    if (!verdict.governing) return {};
    const DesignCheck& c = checks[*verdict.governing];
    // A check with no capacity (bars that overlap) governs without a ratio: its name alone.
    if (!std::isfinite(c.ratio())) return check_name(c);
    // Punching at column 1 with a ratio of 0.8666 gives "punching, column 1 0.87".
    return check_name(c) + " " + ratio_text(c.ratio());
}

// Unlike overall_verdict_text: only the distinct short kind names, in order of first failure, with
// no members and in lower case from the start.
std::string current_code_verdict(const DesignChecks& checks, const CheckVerdict& verdict) {
    if (verdict.adequate) return "adequate";
    std::vector<std::string> kinds;
    for (std::size_t i : verdict.failed) {
        const std::string kind = kind_short_name(checks[i].kind);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    std::string text = "not adequate: ";
    for (std::size_t k = 0; k < kinds.size(); ++k) text += (k > 0 ? ", " : "") + kinds[k];
    return text;
}

std::string current_code_line(const DesignChecks& checks, const CheckVerdict& verdict) {
    // The line always names RuleSet::Ecp2007, whatever rules the design itself was made under.
    return "Under " + rule_set_name(RuleSet::Ecp2007) + " this design is " + current_code_verdict(checks, verdict);
}

}  // namespace footing
