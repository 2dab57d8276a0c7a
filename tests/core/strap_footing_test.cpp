/*
 * Runs the whole strap footing design from the default input with small changes and checks the
 * outcome. A completed result is flattened by the add_ helpers into a map from dotted field names
 * to doubles, and expect_record compares that map with tables written as a worked example prints
 * them. Stops are checked for their reason, the numbers they carry, and which of footings, flexure
 * and shear they reached. Bar choices are recomputed from a finished result for each bar position.
 * A seeded sweep over extreme inputs requires every run to stop or complete with finite, positive
 * values.
 */
#include "core/strap_footing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "strap_defaults.h"

namespace footing {
namespace {

using test::default_strap_input;

using InputChange = std::function<void(StrapFootingInput&)>;
// Changes nothing, so run(kDefaults) designs the defaults themselves.
const InputChange kDefaults = [](StrapFootingInput&) {};

// Each run starts from a fresh default input, so one case's change never leaks into the next.
StrapFootingOutcome run(const InputChange& change) {
    StrapFootingInput in = default_strap_input();
    change(in);
    return design_strap_footing(in);
}

// ------------------------------------------------------ the record, by name

using Record = std::map<std::string, double>;

// Keys are prefixed, such as "sizes1.", so that tables can name a field by its path. Booleans are
// stored as 1 or 0.
void add_sizes(Record& r, const std::string& at, const ExteriorFootingSizes& s) {
    r[at + "pc_L_required"] = s.pc_L_required;
    r[at + "pc_B_required"] = s.pc_B_required;
    r[at + "pc_B_rounded"] = s.pc_B_rounded;
    r[at + "rc_B_from_pc"] = s.rc_B_from_pc;
    r[at + "minimum_B"] = s.minimum_B;
    r[at + "minimum_B_governs"] = s.minimum_B_governs;
    r[at + "pc_L"] = s.pc_L;
    r[at + "pc_B"] = s.pc_B;
    r[at + "rc_L"] = s.rc_L;
    r[at + "rc_B"] = s.rc_B;
    r[at + "pc_t"] = s.pc_t;
    r[at + "rc_t"] = s.rc_t;
    r[at + "cantilever"] = s.cantilever;
    r[at + "qu"] = s.qu;
}

// The interior footing records more steps than the exterior one. The required area gives sides
// that are rounded, then grown area_steps times until they cover the area, then checked against a
// minimum length along the strap.
void add_sizes(Record& r, const std::string& at, const InteriorFootingSizes& s) {
    r[at + "area_required"] = s.area_required;
    r[at + "area"] = s.area;
    r[at + "pc_L_required"] = s.pc_L_required;
    r[at + "pc_B_required"] = s.pc_B_required;
    r[at + "pc_L_rounded"] = s.pc_L_rounded;
    r[at + "pc_B_rounded"] = s.pc_B_rounded;
    r[at + "area_steps"] = s.area_steps;
    r[at + "pc_L_grown"] = s.pc_L_grown;
    r[at + "pc_B_grown"] = s.pc_B_grown;
    r[at + "rc_L_from_pc"] = s.rc_L_from_pc;
    r[at + "rc_B_from_pc"] = s.rc_B_from_pc;
    r[at + "minimum_L"] = s.minimum_L;
    r[at + "minimum_L_governs"] = s.minimum_L_governs;
    r[at + "pc_L"] = s.pc_L;
    r[at + "pc_B"] = s.pc_B;
    r[at + "rc_L"] = s.rc_L;
    r[at + "rc_B"] = s.rc_B;
    r[at + "pc_t"] = s.pc_t;
    r[at + "rc_t"] = s.rc_t;
    r[at + "cantilever"] = s.cantilever;
    r[at + "qu"] = s.qu;
}

// C1 is the section's depth coefficient, and As is the kept area after the minimum is applied, not
// the flexural area.
void add_steel(Record& r, const std::string& at, const StrapSectionSteel& s) {
    r[at + "C1"] = s.section.depth_coefficient;
    r[at + "neutral_axis_ratio"] = s.section.neutral_axis_ratio;
    r[at + "lever_factor"] = s.section.lever_factor;
    r[at + "As_calculated"] = s.section.As_flexure;
    r[at + "As_min"] = s.As_min;
    r[at + "minimum_governs"] = s.minimum_steel_governs;
    r[at + "As"] = s.section.As;
}

void add_strip(Record& r, const std::string& at, const StrapFootingStrip& s) {
    r[at + "thickness"] = s.thickness;
    r[at + "cover"] = s.cover;
    r[at + "d"] = s.d;
    r[at + "Mu"] = s.Mu;
    add_steel(r, at + "steel.", s.steel);
    // Stored inverted, so 1 means the shear section lies on the footing.
    r[at + "shear_section_on_footing"] = !s.shear.section_beyond_edge;
    r[at + "qsu"] = s.shear.qsu;
    r[at + "qcu"] = s.shear.qcu;
    r[at + "shear_safe"] = s.shear.safe;
    r[at + "bars.per_metre"] = s.bars.per_metre;
    r[at + "bars.over_L"] = s.bars.over_L;
    r[at + "bars.over_B"] = s.bars.over_B;
}

// The keys built here and in the other add_ helpers are exactly the names kDefaultRecord must
// list.
void add_footings(Record& r, const StrapFootings& f) {
    r["R1_exact"] = f.reactions.R1_exact;
    r["R1"] = f.reactions.R1;
    r["R2"] = f.reactions.R2;
    add_sizes(r, "sizes1.", f.sizes1);
    add_strip(r, "strip1.", f.strip1);
    add_sizes(r, "sizes2.", f.sizes2);
    add_strip(r, "strip2.", f.strip2);
}

void add_flexure(Record& r, const StrapBeamFlexure& f) {
    r["flexure.thickness"] = f.thickness;
    r["flexure.width"] = f.width;
    r["flexure.Pu1"] = f.Pu1;
    r["flexure.w1"] = f.w1;
    r["flexure.x0"] = f.x0;
    r["flexure.Mmax"] = f.Mmax;
    r["flexure.ds"] = f.ds;
    add_steel(r, "flexure.steel.", f.steel);
    r["flexure.bars.top"] = f.bars.top;
    r["flexure.bars.bottom"] = f.bars.bottom;
}

// In the tables the verdict appears as its underlying number: 2 with web steel, 1 when the
// concrete carries the shear, and 0 when the strap must grow.
void add_shear(Record& r, const StrapBeamShear& s) {
    r["shear.Q1"] = s.Q1;
    r["shear.Pu2"] = s.Pu2;
    r["shear.w2"] = s.w2;
    r["shear.Q2"] = s.Q2;
    r["shear.footing1_governs"] = s.footing1_governs;
    r["shear.Qc"] = s.Qc;
    r["shear.qu"] = s.qu;
    r["shear.qcu"] = s.qcu;
    r["shear.qumax"] = s.qumax;
    r["shear.verdict"] = static_cast<double>(s.verdict);
}

void add_web(Record& r, const StrapWebSteel& w) {
    r["web.s"] = w.s;
    r["web.a_s"] = w.a_s;
    r["web.q_su"] = w.q_su;
    r["web.q_st"] = w.q_st;
    r["web.bent_bars"] = w.bent_bars;
    r["web.q_b"] = w.q_b;
    r["web.span_ratio"] = w.span_ratio;
    r["web.bent_angle"] = w.bent_angle;
    r["web.sine"] = w.sine;
    r["web.cosine"] = w.cosine;
    r["web.both_legs"] = w.both_legs;
    r["web.A"] = w.A;
    r["web.bent_As"] = w.bent_As;
    r["web.bent_count"] = w.bent_count;
}

// Web keys appear only when the result holds web steel. For a result without it, any web field
// asked of expect_record fails as missing.
Record record_of(const StrapFootingResult& result) {
    Record r;
    add_footings(r, result.footings);
    add_flexure(r, result.flexure);
    add_shear(r, result.shear);
    if (result.web) add_web(r, *result.web);
    return r;
}

// An expected value as a worked example prints it: it matches to half a unit
// of its last written digit ("31.1111" within 0.00005); a value written
// without a decimal point matches exactly, to the last bits of a double.
struct Expected {
    // The dotted key, as the add_ helpers build it, such as "strip1.steel.As".
    const char* field;
    const char* value;
};

void expect_record(const Record& actual, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.field);
        const auto found = actual.find(e.field);
        // An ASSERT in a void helper returns from this call only, so one missing field ends the
        // check of that table but not the test.
        ASSERT_NE(found, actual.end()) << "no field " << e.field;
        const double value = std::strtod(e.value, nullptr);
        const char* point = std::strchr(e.value, '.');
        // "5.6000" has four decimals, so its tolerance is 0.00005. "84" has no decimal point, so
        // its tolerance is 1e-12 times its size, or 1e-12 for values below 1.
        const double tolerance =
            point ? 0.5 * std::pow(10.0, -static_cast<double>(std::strlen(point + 1))) : 1e-12 * std::max(1.0, std::fabs(value));
        EXPECT_NEAR(found->second, value, tolerance) << e.field << " = " << e.value;
    }
}

StrapFootingResult completed(const StrapFootingOutcome& outcome) {
    const auto* result = std::get_if<StrapFootingResult>(&outcome);
    // EXPECT rather than ASSERT: a stopped run is reported, and an empty result goes back so the
    // caller's checks still run and report against it.
    EXPECT_NE(result, nullptr) << "the run stopped";
    return result ? *result : StrapFootingResult{};
}

// --------------------------------------------------------- worked examples

// Every field of the default design, as the worked example computes it.
const std::vector<Expected> kDefaultRecord = {
    {"R1_exact", "84"}, {"R1", "84"}, {"R2", "76"},
    // Footing 1: 2.7 long from the eccentricity, 2.074 rounded to 2.1 wide,
    // RC 1.5 wide after the PC projections.
    {"sizes1.pc_L_required", "2.7"}, {"sizes1.pc_B_required", "2.0741"}, {"sizes1.pc_B_rounded", "2.1"},
    {"sizes1.rc_B_from_pc", "1.5"}, {"sizes1.minimum_B", "90"}, {"sizes1.minimum_B_governs", "0"},
    {"sizes1.pc_L", "2.7"}, {"sizes1.pc_B", "2.1"}, {"sizes1.rc_L", "2.7"}, {"sizes1.rc_B", "1.5"},
    {"sizes1.pc_t", "0.3"}, {"sizes1.rc_t", "0.6"}, {"sizes1.cantilever", "0.6"}, {"sizes1.qu", "31.1111"},
    {"strip1.thickness", "60"}, {"strip1.cover", "5"}, {"strip1.d", "55"}, {"strip1.Mu", "5.6000"},
    {"strip1.steel.C1", "11.62"}, {"strip1.steel.neutral_axis_ratio", "0.125"},
    {"strip1.steel.lever_factor", "0.8261"}, {"strip1.steel.As_calculated", "3.42"},
    {"strip1.steel.As_min", "8.25"}, {"strip1.steel.minimum_governs", "1"}, {"strip1.steel.As", "8.25"},
    {"strip1.shear_section_on_footing", "1"}, {"strip1.qsu", "0.18"}, {"strip1.qcu", "0.980"},
    {"strip1.shear_safe", "1"}, {"strip1.bars.per_metre", "8"}, {"strip1.bars.over_L", "21"},
    {"strip1.bars.over_B", "12"},
    // Footing 2: area 5.07, sides 2.55 x 1.95 grown once to 2.6 x 2.0.
    {"sizes2.area_required", "5.0667"}, {"sizes2.area", "5.07"}, {"sizes2.pc_L_required", "2.5517"},
    {"sizes2.pc_B_required", "1.9517"}, {"sizes2.pc_L_rounded", "2.55"}, {"sizes2.pc_B_rounded", "1.95"},
    {"sizes2.area_steps", "1"}, {"sizes2.pc_L_grown", "2.6"}, {"sizes2.pc_B_grown", "2.0"},
    {"sizes2.rc_L_from_pc", "2.0"}, {"sizes2.rc_B_from_pc", "1.4"},
    {"sizes2.minimum_L", "150"}, {"sizes2.minimum_L_governs", "0"}, {"sizes2.pc_L", "2.6"},
    {"sizes2.pc_B", "2.0"}, {"sizes2.rc_L", "2.0"}, {"sizes2.rc_B", "1.4"}, {"sizes2.pc_t", "0.3"},
    {"sizes2.rc_t", "0.6"}, {"sizes2.cantilever", "0.55"}, {"sizes2.qu", "40.7143"},
    {"strip2.thickness", "60"}, {"strip2.cover", "5"}, {"strip2.d", "55"}, {"strip2.Mu", "6.158"},
    {"strip2.steel.C1", "11.08"}, {"strip2.steel.neutral_axis_ratio", "0.125"},
    {"strip2.steel.lever_factor", "0.8261"}, {"strip2.steel.As_calculated", "3.76"},
    {"strip2.steel.As_min", "8.25"}, {"strip2.steel.minimum_governs", "1"}, {"strip2.steel.As", "8.25"},
    {"strip2.shear_section_on_footing", "1"}, {"strip2.qsu", "0.20"}, {"strip2.qcu", "0.980"},
    {"strip2.shear_safe", "1"}, {"strip2.bars.per_metre", "8"}, {"strip2.bars.over_L", "16"},
    {"strip2.bars.over_B", "11"},
    // Strap: x0 = 2.25, Mmax = 81.375, 23 top and 5 bottom bars.
    {"flexure.thickness", "120"}, {"flexure.width", "30"}, {"flexure.Pu1", "105"}, {"flexure.w1", "46.6667"},
    {"flexure.x0", "2.25"}, {"flexure.Mmax", "81.375"}, {"flexure.ds", "115"}, {"flexure.steel.C1", "3.49"},
    {"flexure.steel.neutral_axis_ratio", "0.256"}, {"flexure.steel.lever_factor", "0.7806"},
    {"flexure.steel.As_calculated", "25.18"}, {"flexure.steel.As_min", "5.175"},
    {"flexure.steel.minimum_governs", "0"}, {"flexure.steel.As", "25.18"}, {"flexure.bars.top", "23"},
    {"flexure.bars.bottom", "5"},
    // Shear: footing 1's side governs; qcu < qu < qumax.
    {"shear.Q1", "72.33"}, {"shear.Pu2", "135"}, {"shear.w2", "57.0"}, {"shear.Q2", "52.35"},
    {"shear.footing1_governs", "1"}, {"shear.Qc", "45.5"}, {"shear.qu", "13.19"}, {"shear.qcu", "9.68"},
    {"shear.qumax", "28.40"}, {"shear.verdict", "2"},
    // 6 stirrups of 8 mm, 2 legs: q_st 4.90 below q_su 8.35; 600/115 < 7 gives 60 degrees.
    {"web.s", "16.667"}, {"web.a_s", "0.5029"}, {"web.q_su", "8.35"}, {"web.q_st", "4.90"},
    {"web.bent_bars", "1"}, {"web.q_b", "3.45"}, {"web.span_ratio", "5.22"}, {"web.bent_angle", "60"},
    {"web.sine", "0.8660254"}, {"web.cosine", "0.5"}, {"web.both_legs", "0"}, {"web.A", "4.390"},
    {"web.bent_As", "4.39"}, {"web.bent_count", "4"},
};

// The sorted table names must equal the map's keys, which std::map keeps sorted. A record field
// missing from the table, a duplicate name or a stray name therefore fails here.
TEST(StrapRun, DefaultDesignRecordsEveryStep) {
    const Record actual = record_of(completed(run(kDefaults)));
    std::vector<std::string> listed;
    for (const Expected& e : kDefaultRecord) listed.push_back(e.field);
    std::vector<std::string> fields;
    for (const auto& [field, value] : actual) fields.push_back(field);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, fields);  // the table pins every field of the record
    // The tolerances apply here, so the unrounded 25.1819 steel matches the printed "25.18".
    expect_record(actual, kDefaultRecord);
    // The kept steel is the unrounded area, for later bar choices.
    EXPECT_NE(completed(run(kDefaults)).flexure.steel.section.As, 25.18);
}

// Each example lists only the fields its change moves, along with whether web steel is expected.
struct WorkedExample {
    std::string name;
    InputChange change;
    std::vector<Expected> expected;
    bool web;  // web steel designed
};

TEST(StrapRun, WorkedExamplesOfTheStrapAndFootings) {
    const std::vector<WorkedExample> cases = {
        // 900/115 = 7.8 depths: 45 degree bars.
        {"spacing 9 m", [](StrapFootingInput& in) { in.spacing = 9; },
         {{"R1", "78.75"}, {"R2", "81.25"}, {"shear.verdict", "2"}, {"web.span_ratio", "7.83"},
          {"web.bent_angle", "45"}, {"web.sine", "0.7071067"}, {"web.cosine", "0.7071067"},
          {"web.both_legs", "0"}, {"web.bent_As", "7.06"}, {"web.bent_count", "7"}},
         true},
        // The concrete carries the shear: no web steel.
        {"strap width 60", [](StrapFootingInput& in) { in.strap_width = 60; },
         {{"shear.qu", "6.59"}, {"shear.verdict", "1"}, {"flexure.steel.neutral_axis_ratio", "0.125"},
          {"flexure.steel.As_min", "10.35"}},
         false},
        // q_b beyond qcu: the bars are counted over sine + cosine.
        {"strap width 15", [](StrapFootingInput& in) { in.strap_width = 15; },
         {{"flexure.steel.As", "29.85"}, {"flexure.bars.top", "27"}, {"flexure.bars.bottom", "6"},
          {"shear.qu", "26.38"}, {"shear.verdict", "2"}, {"web.q_b", "11.74"}, {"web.both_legs", "1"},
          {"web.bent_As", "4.74"}, {"web.bent_count", "5"}, {"web.bent_angle", "60"}},
         true},
        // qu beyond qumax: the strap must grow; the run still completes.
        {"strap width 12", [](StrapFootingInput& in) { in.strap_width = 12; },
         {{"shear.qu", "32.97"}, {"shear.verdict", "0"}, {"flexure.steel.As", "35.19"}},
         false},
        {"20 stirrups of 10 mm",
         [](StrapFootingInput& in) { in.stirrups_per_metre = 20; in.stirrup_diameter = 10; },
         {{"web.s", "5"}, {"web.q_st", "25.51"}, {"web.q_su", "8.35"}, {"web.bent_bars", "0"},
          {"web.bent_As", "0"}, {"web.bent_count", "0"}},
         true},
        // Footing 1 held to b1 + thickness across the strap, footing 2 to
        // t2 + thickness along it (its B following unrounded).
        {"footing thicknesses 200",
         [](StrapFootingInput& in) { in.footing1_thickness = 200; in.footing2_thickness = 200; },
         {{"sizes1.minimum_B", "230"}, {"sizes1.minimum_B_governs", "1"}, {"sizes1.rc_B_from_pc", "1.5"},
          {"sizes1.rc_B", "2.3"}, {"sizes1.pc_B", "2.9"}, {"sizes1.pc_L", "2.7"}, {"sizes1.rc_L", "2.7"},
          {"sizes1.cantilever", "1.0"}, {"sizes2.minimum_L", "290"}, {"sizes2.minimum_L_governs", "1"},
          {"sizes2.rc_L_from_pc", "2.0"}, {"sizes2.rc_L", "2.9"}, {"sizes2.rc_B", "2.3"}, {"sizes2.pc_L", "3.5"},
          {"sizes2.pc_B", "2.9"}, {"sizes2.cantilever", "1.0"}, {"strip1.steel.As", "29.25"},
          {"strip1.bars.per_metre", "26"}, {"strip1.bars.over_L", "68"}, {"strip1.bars.over_B", "58"},
          {"strip2.bars.over_L", "73"}, {"strip2.bars.over_B", "58"}},
         true},
        // Without cover the minimum is 0.15 of the whole thickness.
        {"cover 0", [](StrapFootingInput& in) { in.cover = 0; },
         {{"strip1.d", "60"}, {"strip1.steel.As_min", "9"}, {"strip1.steel.As", "9"}, {"flexure.ds", "120"}},
         true},
        // 70*7/6 = 81.666... is rounded before R2 is taken from it.
        {"spacing 7 m", [](StrapFootingInput& in) { in.spacing = 7; },
         {{"R1_exact", "81.6667"}, {"R1", "81.67"}, {"R2", "78.33"}},
         true},
    };
    for (const WorkedExample& c : cases) {
        SCOPED_TRACE(c.name);
        const StrapFootingResult result = completed(run(c.change));
        // Web steel is absent both when the concrete carries the shear (width 60) and when qu
        // exceeds qumax (width 12). The flag is therefore checked apart from the fields.
        EXPECT_EQ(result.web.has_value(), c.web);
        expect_record(record_of(result), c.expected);
    }
}

TEST(StrapRun, PlanInvariants) {
    // Footing 1 has no PC beyond it along the strap; the PC projects
    // pc_extension/100 on each side where it projects; the plan carries its area.
    for (const InputChange& change : std::vector<InputChange>{
             kDefaults, [](StrapFootingInput& in) { in.footing2_thickness = 200; },
             [](StrapFootingInput& in) { in.t2 = 600; }, [](StrapFootingInput& in) { in.pc_extension = 80; }}) {
        StrapFootingInput in = default_strap_input();
        change(in);
        const StrapFootings f = completed(design_strap_footing(in)).footings;
        EXPECT_EQ(f.sizes1.rc_L, f.sizes1.pc_L);
        // pc_extension is in cm and the sizes are in m, hence the /100. The default 30 cm gives
        // 1.5 + 0.6 = 2.1 for footing 1's PC width.
        EXPECT_NEAR(f.sizes1.pc_B, f.sizes1.rc_B + 2 * in.pc_extension / 100, 1e-9);
        EXPECT_NEAR(f.sizes2.pc_L, f.sizes2.rc_L + 2 * in.pc_extension / 100, 1e-9);
        EXPECT_NEAR(f.sizes2.pc_B, f.sizes2.rc_B + 2 * in.pc_extension / 100, 1e-9);
        // Rounding alone may fall short: 2.55 * 1.95 = 4.97 is below 5.07, so one step grows the
        // sides to 2.6 * 2.0 = 5.2.
        EXPECT_GE(f.sizes2.pc_L_grown * f.sizes2.pc_B_grown, f.sizes2.area);
        // qu is 1.5 times the reaction over the RC plan area. For the defaults that is
        // 1.5*84/(2.7*1.5) = 31.1111 and 1.5*76/(2.0*1.4) = 40.7143.
        EXPECT_DOUBLE_EQ(f.sizes1.qu, 1.5 * f.reactions.R1 / (f.sizes1.rc_L * f.sizes1.rc_B));
        EXPECT_DOUBLE_EQ(f.sizes2.qu, 1.5 * f.reactions.R2 / (f.sizes2.rc_L * f.sizes2.rc_B));
    }
}

// ------------------------------------------------------------------- stops

enum class Kind { Input, Depth, Stirrups };

// Depth and stirrup stops are told apart; every other reason, InputError included, counts as
// Input.
Kind kind_of(const StrapStopReason& reason) {
    if (std::holds_alternative<DepthNotAdequate>(reason)) return Kind::Depth;
    if (std::holds_alternative<StirrupDataMissing>(reason)) return Kind::Stirrups;
    return Kind::Input;
}

// thickness, raised and C1 are compared only for depth stops. footings, flexure and shear say
// which partial results the stop must carry.
struct StopCase {
    std::string name;
    InputChange change;
    Kind kind;
    DepthSection section;  // when Kind::Depth
    double thickness, raised, C1;
    bool footings, flexure, shear;  // reached before the stop
};

TEST(StrapRun, StopsCarryTheirNumbersAndWhatTheyReached) {
    const auto depth = Kind::Depth;
    const auto input = Kind::Input;
    // Fills the section field of cases that are not depth stops; it is never compared for them.
    const auto any = DepthSection::Footing;
    const std::vector<StopCase> cases = {
        {"input error", [](StrapFootingInput& in) { in.P1 = 0; }, input, any, 0, 0, 0, false, false, false},
        {"footing 1 thin", [](StrapFootingInput& in) { in.footing1_thickness = 15; },
         depth, DepthSection::Footing1, 15, 20, 2.11, false, false, false},
        {"footing 1 thin, decimal", [](StrapFootingInput& in) { in.footing1_thickness = 14.5; },
         depth, DepthSection::Footing1, 14.5, 19.5, 2.01, false, false, false},
        {"footing 2 thin", [](StrapFootingInput& in) { in.footing2_thickness = 15; },
         depth, DepthSection::Footing2, 15, 20, 2.01, false, false, false},
        // No effective depth is a depth failure too.
        {"footing 1 thickness equal to the cover", [](StrapFootingInput& in) { in.footing1_thickness = 5; },
         depth, DepthSection::Footing1, 5, 10, 0, false, false, false},
        {"footing 2 thinner than the cover", [](StrapFootingInput& in) { in.footing2_thickness = 4; },
         depth, DepthSection::Footing2, 4, 9, -0.2, false, false, false},
        // The footing results were shown before the strap failed.
        {"strap thickness 40", [](StrapFootingInput& in) { in.strap_thickness = 40; },
         depth, DepthSection::StrapBeam, 40, 45, 1.06, true, false, false},
        {"strap thickness equal to the cover", [](StrapFootingInput& in) { in.strap_thickness = 5; },
         depth, DepthSection::StrapBeam, 5, 10, 0, true, false, false},
        // The middle shear verdict is reached before the stirrups are read.
        {"no stirrups per metre", [](StrapFootingInput& in) { in.stirrups_per_metre = 0; },
         Kind::Stirrups, any, 0, 0, 0, true, true, true},
        {"no stirrup branches", [](StrapFootingInput& in) { in.stirrup_branches = 0; },
         Kind::Stirrups, any, 0, 0, 0, true, true, true},
        {"negative stirrup diameter", [](StrapFootingInput& in) { in.stirrup_diameter = -8; },
         Kind::Stirrups, any, 0, 0, 0, true, true, true},
        {"infinite stirrup diameter",
         [](StrapFootingInput& in) { in.stirrup_diameter = std::numeric_limits<double>::infinity(); },
         input, any, 0, 0, 0, true, true, true},
        {"eccentricity at the spacing", [](StrapFootingInput& in) { in.eccentricity = 600; },
         input, any, 0, 0, 0, false, false, false},
        {"R2 negative", [](StrapFootingInput& in) { in.eccentricity = 500; }, input, any, 0, 0, 0, false, false, false},
        // A cover wider than half of footing 2 leaves its bars no length.
        {"cover beyond the footing",
         [](StrapFootingInput& in) {
             // The thicknesses rise with the cover, so each effective depth stays positive (300 -
             // 150 and 400 - 150). The stop then comes from the bar length and not from a depth
             // check.
             in.cover = 150; in.footing1_thickness = 300; in.footing2_thickness = 300; in.strap_thickness = 400;
         },
         input, any, 0, 0, 0, false, false, false},
        // A 10 m column 1 would leave no positive strap moment, but its footing
        // already reaches past footing 2: the overlap stops the run first.
        {"no strap moment", [](StrapFootingInput& in) { in.t1 = 1000; in.P2 = 500; },
         input, any, 0, 0, 0, false, false, false},
        // d = 1 - 1E+308 cm over a 5 mm cantilever overflows the depth coefficient.
        {"cover at the end of the number range",
         [](StrapFootingInput& in) { in.b1 = 149; in.footing1_thickness = 1; in.cover = 1e308; },
         input, any, 0, 0, 0, false, false, false},
    };
    // For each case, the stop's reason must be of the expected kind, and it must carry exactly the
    // partial results listed.
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StrapFootingOutcome outcome = run(c.change);
        const auto* stop = std::get_if<StrapFootingStop>(&outcome);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(kind_of(stop->reason), c.kind);
        if (const auto* d = std::get_if<DepthNotAdequate>(&stop->reason)) {
            EXPECT_EQ(d->section, c.section);
            EXPECT_EQ(d->thickness, c.thickness);
            // In these cases the raise is the failed thickness plus 5: 15 to 20, 14.5 to 19.5, 5
            // to 10. A thickness equal to the cover gives d = 0 and C1 0, and one below it gives a
            // negative C1.
            EXPECT_EQ(d->raised, c.raised);
            EXPECT_NEAR(d->C1, c.C1, 0.005);
            // Whatever the case, the C1 of a depth stop lies below the same 2.2 edge that
            // DesignSection tests.
            EXPECT_LT(d->C1, 2.2);
        }
        if (const auto* s = std::get_if<StirrupDataMissing>(&stop->reason)) {
            // The stop must echo the three stirrup inputs as given, so the immediately invoked
            // lambda rebuilds the changed input to compare with.
            const StrapFootingInput in = [&] { StrapFootingInput i = default_strap_input(); c.change(i); return i; }();
            EXPECT_EQ(s->stirrups_per_metre, in.stirrups_per_metre);
            EXPECT_EQ(s->stirrup_diameter, in.stirrup_diameter);
            EXPECT_EQ(s->stirrup_branches, in.stirrup_branches);
        }
        EXPECT_EQ(stop->footings.has_value(), c.footings);
        EXPECT_EQ(stop->flexure.has_value(), c.flexure);
        ASSERT_EQ(stop->shear.has_value(), c.shear);
        // In these cases the stops that carry a shear verdict are the stirrup stops, and their
        // verdict must be WebSteel.
        if (stop->shear) {
            EXPECT_EQ(stop->shear->verdict, StrapShearVerdict::WebSteel);
        }
    }
}

// A footing side that rounds below the column it carries, and a thickness
// raise lost in rounding, end as input errors.
TEST(StrapRun, FootingShorterThanItsColumnOrALostRaiseIsAnInputError) {
    struct Case {
        std::string name;
        InputChange change;
        bool footings;  // reached before the stop
    };
    // Every case stops with InputError and without flexure. Only the strap case reaches its
    // footings first, because both footings are designed before the strap's depth check.
    const std::vector<Case> cases = {
        // (150.5 + 0.4)/100 = 1.509 m rounds down to 1.5 m under a 1.505 m column.
        {"footing 1 held to its least width",
         [](StrapFootingInput& in) { in.b1 = 150.5; in.footing1_thickness = 0.4; }, false},
        // 2*(0.1 + 60.5/2)/100 = 0.607 m rounds down to 0.6 m under a 0.605 m column.
        {"footing 1 length", [](StrapFootingInput& in) { in.t1 = 60.5; in.eccentricity = 0.1; }, false},
        {"footing 1 length, column far longer",
         [](StrapFootingInput& in) { in.t1 = 220.59; in.eccentricity = 1e-300; }, false},
        // (120.5 + 0.4)/100 = 1.209 m rounds down to 1.2 m under a 1.205 m column.
        {"footing 2 held to its least length",
         [](StrapFootingInput& in) { in.t2 = 120.5; in.footing2_thickness = 0.4; in.pc_extension = 80; }, false},
        {"footing 1 column wider than its footing",
         [](StrapFootingInput& in) { in.b1 = 195.3; in.footing1_thickness = 0.01; in.cover = 0; }, false},
        // 1E+17 + 5 is 1E+17: the same message would come back for ever.
        {"footing 1 raise lost",
         [](StrapFootingInput& in) { in.footing1_thickness = 1e17; in.cover = 2e17; }, false},
        {"footing 2 raise lost",
         [](StrapFootingInput& in) {
             // Footing 1 at 3E+17 with cover 2E+17 keeps a positive depth, so footing 2's lost
             // raise is the one that stops the run.
             in.footing1_thickness = 3e17; in.footing2_thickness = 1e17; in.cover = 2e17;
         },
         false},
        // A strap 1E-300 cm wide is too shallow at any depth.
        {"strap raise lost", [](StrapFootingInput& in) { in.strap_thickness = 1e17; in.strap_width = 1e-300; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StrapFootingOutcome outcome = run(c.change);
        const auto* stop = std::get_if<StrapFootingStop>(&outcome);
        ASSERT_NE(stop, nullptr);
        EXPECT_TRUE(std::holds_alternative<InputError>(stop->reason));
        EXPECT_EQ(stop->footings.has_value(), c.footings);
        EXPECT_FALSE(stop->flexure.has_value());
    }
    // An ordinary raise stays: each thin footing grows by 5 cm a run until it suffices.
    StrapFootingInput in = default_strap_input();
    // 5 cm equals the cover, so the depth starts at zero.
    in.footing1_thickness = 5;
    std::vector<double> raises;
    // Each raised thickness is fed back as the next input. The run completes at 20, which breaks
    // the loop, and the cap of 10 runs bounds it otherwise.
    for (int runs = 0; runs < 10; ++runs) {
        const StrapFootingOutcome outcome = design_strap_footing(in);
        const auto* stop = std::get_if<StrapFootingStop>(&outcome);
        if (!stop) break;
        const auto* depth = std::get_if<DepthNotAdequate>(&stop->reason);
        ASSERT_NE(depth, nullptr);
        raises.push_back(depth->raised);
        in.footing1_thickness = depth->raised;
    }
    EXPECT_EQ(raises, (std::vector<double>{10, 15, 20}));
}

// Footings that meet or overlap leave the strap no clear length: an input
// error that names the remedy, before either footing is designed.
TEST(StrapRun, FootingsThatOverlapAreAnInputError) {
    struct Case {
        std::string name;
        InputChange change;
        bool overlap;
    };
    const std::vector<Case> cases = {
        {"defaults: 2.65 m clear", kDefaults, false},
        {"column 1 900 cm long, footing 1 past footing 2", [](StrapFootingInput& in) { in.t1 = 900; }, true},
        {"footing 1 too thin as well: the overlap first",
         [](StrapFootingInput& in) { in.t1 = 900; in.footing1_thickness = 5; }, true},
        {"columns 2 m apart", [](StrapFootingInput& in) { in.spacing = 2; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StrapFootingOutcome outcome = run(c.change);
        const auto* stop = std::get_if<StrapFootingStop>(&outcome);
        // error is null for a completed run or for another kind of stop, so the comparison then
        // expects no overlap.
        const auto* error = stop ? std::get_if<InputError>(&stop->reason) : nullptr;
        EXPECT_EQ(error && error->reason == InputErrorReason::FootingsOverlap, c.overlap);
        if (c.overlap) {
            // An overlap stop carries no footings, because it comes before either footing is
            // designed.
            EXPECT_FALSE(stop->footings.has_value());
        }
    }
}

// ------------------------------------------------------------- bar choices

TEST(StrapBarChoice, RecomputedFromTheResult) {
    // Every position is recomputed from the same default result, and position 0 must reproduce the
    // counts in kDefaultRecord. Results with no bent bars advised (strap width 60, strap width 12,
    // or stirrups enough for the shear) return none for any bar.
    const StrapFootingResult result = completed(run(kDefaults));
    struct Case {
        int position;
        FootingBars footing1, footing2;
        StrapBars strap;
        double bent;
    };
    const std::vector<Case> cases = {
        {0, {8, 21, 12}, {8, 16, 11}, {23, 5}, 4},
        // 8.25/2.011 = 4.1 per metre, raised to 5; 4.39/2.011 = 2.18 bent bars.
        {1, {5, 13, 7}, {5, 10, 7}, {13, 3}, 3},
        // 25.18/6.16 = 4.09 top bars; 0.71 of a bent bar, raised to 2.
        {5, {5, 13, 7}, {5, 10, 7}, {5, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const std::optional<FootingBars> f1 = strap_footing1_bars(result, c.position);
        const std::optional<FootingBars> f2 = strap_footing2_bars(result, c.position);
        const std::optional<StrapBars> strap = strap_beam_bars(result, c.position);
        ASSERT_TRUE(f1 && f2 && strap);
        EXPECT_EQ((std::vector<double>{f1->per_metre, f1->over_L, f1->over_B}),
                  (std::vector<double>{c.footing1.per_metre, c.footing1.over_L, c.footing1.over_B}));
        EXPECT_EQ((std::vector<double>{f2->per_metre, f2->over_L, f2->over_B}),
                  (std::vector<double>{c.footing2.per_metre, c.footing2.over_L, c.footing2.over_B}));
        EXPECT_EQ(strap->top, c.strap.top);
        EXPECT_EQ(strap->bottom, c.strap.bottom);
        EXPECT_EQ(strap_bent_bars(result, c.position), std::optional<double>(c.bent));
    }
    // Positions run 0 to 5, as the sweep below uses them, so -1 and 6 give an empty optional from
    // each choice.
    for (int outside : {-1, 6}) {
        EXPECT_FALSE(strap_footing1_bars(result, outside));
        EXPECT_FALSE(strap_footing2_bars(result, outside));
        EXPECT_FALSE(strap_beam_bars(result, outside));
        EXPECT_FALSE(strap_bent_bars(result, outside));
    }
    // No bent bars advised: nothing to count, whichever bar.
    for (const InputChange& change : std::vector<InputChange>{
             [](StrapFootingInput& in) { in.strap_width = 60; }, [](StrapFootingInput& in) { in.strap_width = 12; },
             [](StrapFootingInput& in) { in.stirrups_per_metre = 20; in.stirrup_diameter = 10; }})
        EXPECT_FALSE(strap_bent_bars(completed(run(change)), 0));
}

// --------------------------------------------------------------- hostility

bool sound(double v) { return std::isfinite(v); }
// A count must be finite, at least 1, and no larger than INT32_MAX; sound alone accepts any finite
// value.
bool sound_count(double n) { return std::isfinite(n) && n >= 1 && n <= INT32_MAX; }

// The ASSERT stops at the first unsound field and names it with its value.
void expect_sound(const Record& record) {
    for (const auto& [field, value] : record) ASSERT_TRUE(sound(value)) << field << " = " << value;
}

// Each run overwrites three randomly drawn fields with values from tiny to infinite. Any outcome
// is allowed, but every number it carries must be finite, and the footings must be positive and no
// smaller than their columns.
TEST(StrapRun, AnyInputsEndInAnOrderlyWay) {
    // Fields drawn from extremes and ordinary values: the run stops or
    // completes with finite numbers, positive sizes and counts in range.
    const double values[] = {1e-300, 1e-3, 0.5, 1, 7, 60, 150, 3600, 1e6, 1e17, 1e300,
                             std::numeric_limits<double>::infinity()};
    // The draw below takes indices modulo this count, so it follows the values array.
    constexpr int kValues = sizeof values / sizeof values[0];
    // A fixed seed makes the 20000 runs the same every time, so a failure can be replayed from the
    // run number in SCOPED_TRACE.
    std::uint64_t seed = 12345;
    const auto next = [&] {
        // A 64-bit linear congruential step, wrapping modulo 2^64. The shift keeps the top 31
        // bits, since the low bits of such a generator repeat with short periods.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    int completions = 0;
    for (int run_number = 0; run_number < 20000; ++run_number) {
        StrapFootingInput in = default_strap_input();
        // The 21 input fields by address. A drawn index modulo 21 picks one to overwrite, so the
        // 21 in the draw must match this list.
        double* fields[] = {&in.P1, &in.t1, &in.b1, &in.P2, &in.t2, &in.b2, &in.fy, &in.fy_stirrups, &in.qall,
                            &in.fcu, &in.spacing, &in.strap_thickness, &in.strap_width, &in.footing1_thickness,
                            &in.footing2_thickness, &in.pc_extension, &in.eccentricity, &in.cover,
                            &in.stirrups_per_metre, &in.stirrup_diameter, &in.stirrup_branches};
        // A few fields at a time, so that runs get past the early checks.
        for (int k = 0; k < 3; ++k) *fields[next() % 21] = values[next() % kValues];
        SCOPED_TRACE("run " + std::to_string(run_number));
        const StrapFootingOutcome outcome = design_strap_footing(in);
        Record record;
        const StrapFootings* footings = nullptr;
        if (const auto* result = std::get_if<StrapFootingResult>(&outcome)) {
            ++completions;
            record = record_of(*result);
            footings = &result->footings;
            // For each of the six positions, both footings must give bar counts in range and the
            // strap must give a choice. Bent bars may be absent, but any count given must be in
            // range.
            for (int position = 0; position < 6; ++position) {
                for (const auto& bars : {strap_footing1_bars(*result, position), strap_footing2_bars(*result, position)}) {
                    ASSERT_TRUE(bars);
                    ASSERT_TRUE(sound_count(bars->per_metre) && sound_count(bars->over_L) && sound_count(bars->over_B));
                }
                ASSERT_TRUE(strap_beam_bars(*result, position));
                if (const auto bent = strap_bent_bars(*result, position)) {
                    ASSERT_TRUE(sound_count(*bent));
                }
            }
        } else {
            // A stop keeps whatever it reached, and those partial records go through the same
            // finiteness check.
            const StrapFootingStop& stop = std::get<StrapFootingStop>(outcome);
            if (stop.footings) {
                add_footings(record, *stop.footings);
                footings = &*stop.footings;
            }
            if (stop.flexure) add_flexure(record, *stop.flexure);
            if (stop.shear) add_shear(record, *stop.shear);
            if (const auto* d = std::get_if<DepthNotAdequate>(&stop.reason)) {
                // A depth far below 0 (a cover of 1E+300) can take C1 to -inf:
                // still a failed depth check, never NaN.
                ASSERT_TRUE(d->C1 < 2.2 && sound(d->thickness) && sound(d->raised));
                // The suggested thickness must exceed the failed one, so following the suggestion
                // changes the input.
                ASSERT_GT(d->raised, d->thickness);
            }
        }
        expect_sound(record);
        // Footings from a result or a stop must have positive sizes, pressures and steel. Their RC
        // sides in m must be no smaller than the column sides in cm over 100.
        if (footings) {
            const StrapFootings& f = *footings;
            for (double v : {f.reactions.R1, f.reactions.R2, f.sizes1.pc_L, f.sizes1.pc_B, f.sizes1.rc_L, f.sizes1.rc_B,
                             f.sizes2.pc_L, f.sizes2.pc_B, f.sizes2.rc_L, f.sizes2.rc_B, f.sizes1.cantilever,
                             f.sizes2.cantilever, f.sizes1.qu, f.sizes2.qu, f.strip1.steel.section.As, f.strip2.steel.section.As})
                ASSERT_GT(v, 0);
            ASSERT_GE(f.sizes1.rc_L, in.t1 / 100);
            ASSERT_GE(f.sizes1.rc_B, in.b1 / 100);
            ASSERT_GE(f.sizes2.rc_L, in.t2 / 100);
            ASSERT_GE(f.sizes2.rc_B, in.b2 / 100);
        }
    }
    // More than 100 of the 20000 runs must complete, so that the result checks above are not left
    // unreached because of early stops.
    EXPECT_GT(completions, 100);  // the draw reaches the end of the run often
}

}  // namespace
}  // namespace footing
