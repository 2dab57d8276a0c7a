#pragma once
// The calculation sheet of one design run as a document: a title block, the
// input table, the steps of the run in sections, the reason a stopped run
// stopped, and a slot for the sketch. It holds finished texts only; the
// renderers (HTML here, PDF in sheet_pdf/) lay it out and know nothing of
// footings.
//
// A per-design builder reads like the hand calculation:
//
//   Sheet sheet("Isolated footing under an axial load");
//   sheet.input("Pw", "working column load", in.Pw, "t");
//   SheetSection& bending = sheet.section("Bending");
//   bending.step("ultimate pressure", "qu = 1.5·Pw/(L·B)",
//                fill("1.5 × {} / ({} × {})", {ShortNumber(in.Pw), FixedNumber(r.L, 2), FixedNumber(r.B, 2)}),
//                r.qu, "t/m²", 3);
//   bending.step("minimum steel", "As,min = 0.15·d", fill("0.15 × {}", {ShortNumber(r.strip.d)}), r.strip.As_min,
//                "cm²/m", 2)
//       .noted("minimum steel governs");
//   SheetSection& checks = sheet.section("Checks");
//   checks.check("one-way shear at d/2", "qsu ≤ qcu", "…",
//                FixedNumber(r.shear.qsu, 3) + " < " + FixedNumber(r.shear.qcu, 3), "N/mm²", r.shear.safe);
//   sheet.figure("elevation and plan");
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing.h"

namespace footing {

// The particulars a user types (the window keeps them) or a batch run gives
// (--project, --job, --designer, --checker, --revision, and per-row columns
// of those names, merged by the caller). Applying writes every field; an
// empty date keeps the day the sheet was made.
struct SheetParticulars {
    std::string project;
    std::string job_number;
    std::string footing_mark;
    std::string designed_by;
    std::string checked_by;
    std::string revision;
    std::string date;  // ISO 8601, e.g. 2026-12-13; empty: the sheet keeps the day it was made
};

// Who designed what, where: the particulars, with the program's name and
// version first. Every page carries it (page N of M is the renderer's).
struct TitleBlock : SheetParticulars {
    std::string program;  // program name, from the build
    std::string version;  // program version, from the build
    std::string design;   // "Isolated footing under an axial load"
};

// One typed input: `Pw | working column load | 100 | t`.
struct InputRow {
    std::string symbol;
    std::string meaning;
    std::string value;
    std::string unit;

    bool operator==(const InputRow&) const = default;
};

// Unsafe rows are the failures (red); Applied marks a rule that changed a
// value (a footing lengthened): no failure, shown in grey italics.
enum class Verdict { None, Safe, Unsafe, Applied };

// The words a check ends in; the colour follows the verdict, not the word.
struct VerdictWords {
    const char* safe;
    const char* unsafe;
};
inline constexpr VerdictWords kSafety{"safe", "unsafe"};
inline constexpr VerdictWords kAdequacy{"adequate", "not adequate"};
inline constexpr VerdictWords kHolds{"holds", "does not hold"};

// One step of the run: what is computed, the formula in symbols, the same
// formula with the numbers put in, and the result with its unit. A check
// adds its verdict; a note says which rule changed the value.
struct SheetRow {
    std::string what;                 // "ultimate pressure"
    std::string formula;              // "qu = 1.5·Pw/(L·B)"
    std::string substituted;          // "1.5 × 100 / (2.20 × 1.90)"
    std::string result;               // "35.885" or "8.12 ≥ 2.2" or "holds"
    std::string unit;                 // "t/m²"; empty for a bare number or a word
    std::optional<double> value;      // the record's number behind `result`
    Verdict verdict = Verdict::None;
    std::string verdict_word;         // "safe", "adequate", ...; empty without a verdict
    std::string note;                 // "minimum steel governs"

    // Adds the note naming the rule that changed the value; returns the row.
    SheetRow& noted(std::string text);
    // Marks the row as a rule that applied (no failure) with its note.
    SheetRow& rule_applied(std::string text);

    // The result and its unit as one text: "35.885 t/m²".
    std::string result_with_unit() const;
};

// A titled group of rows (bending, punching, bars...); `note` is a line
// under the title, e.g. "12 mm bars".
class SheetSection {
public:
    explicit SheetSection(std::string title, std::string note = {});

    const std::string& title() const { return title_; }
    const std::string& note() const { return note_; }
    const std::vector<SheetRow>& rows() const { return rows_; }

    // A computed number, printed with `decimals` fixed decimals.
    SheetRow& step(std::string what, std::string formula, std::string substituted, double value, std::string unit,
                   int decimals = 3);
    // A step whose result is a text ("3.00 × 2.70 m", "no growth needed").
    SheetRow& step(std::string what, std::string formula, std::string substituted, std::string result,
                   std::string unit = {});
    // A check: the comparison it makes as a text, and whether it passed.
    SheetRow& check(std::string what, std::string formula, std::string substituted, std::string result,
                    std::string unit, bool safe, VerdictWords words = kSafety);
    // A rule that applied and changed a value; `result` states the comparison.
    SheetRow& rule(std::string what, std::string formula, std::string substituted, std::string result,
                   std::string unit, std::string applied);
    // A plain result without a formula (counts, weights, volumes).
    SheetRow& item(std::string what, double value, std::string unit, int decimals = 3);
    SheetRow& item(std::string what, std::string result, std::string unit = {});

    // Whether any row has a formula: a section of items only is a two-column list.
    bool has_formulas() const;

    // A section a reader takes out on its own (the bar bending schedule) opens a page.
    void starts_page() { new_page_ = true; }
    bool new_page() const { return new_page_; }

private:
    std::string title_;
    std::string note_;
    std::vector<SheetRow> rows_;
    bool new_page_ = false;
};

// Why a run stopped and what the program corrected before the user designs again.
struct SheetStop {
    std::string reason;      // "C1 = 1.93 < 2.2: depth not adequate"
    std::string correction;  // "RC thickness raised from 60 to 65 cm; design again"
};

// The place of the sketch; a renderer draws the picture it is given there.
struct SheetFigure {
    std::string caption;
};

// One check of the answer on page 1: demand and capacity with their unit,
// the ratio demand/capacity to 2 decimals, the verdict.
struct SummaryCheck {
    std::string name;      // "one-way shear", "punching, column 2"
    std::string demand;    // "0.343"
    std::string capacity;  // "0.980"
    std::string unit;      // "N/mm²"
    std::string ratio;     // "0.35"
    std::string verdict_word;
    Verdict verdict = Verdict::None;  // Safe, Unsafe, or Applied for a failure the design carries (dowels)
    bool governing = false;           // the highest ratio
};

// The answer a sheet opens with: the overall verdict, the checks, and what
// is to be built (plan, thicknesses, bars, quantities) as label and value.
struct SheetSummary {
    std::string verdict;  // "ADEQUATE", "NOT ADEQUATE: shear, punching", "STOPPED: …"
    bool adequate = false;
    std::vector<SummaryCheck> checks;
    std::vector<std::pair<std::string, std::string>> items;  // {"RC footing L × B × tRC", "2.20 × 1.90 × 0.60 m"}
    // A design under the classic rules as the current code sees it (empty
    // otherwise): "Under ECP 203-2007 this design is adequate", and the
    // ratios behind it.
    std::string current_code;
    bool current_code_adequate = false;
    std::string current_code_ratios;  // "one-way shear, footing 1 0.712 > 0.635 N/mm² (1.12); …"
};

// One earlier run corrected before this one: the member, the limit it
// failed with its value, and what was changed.
struct SheetTry {
    std::string member;  // "footing", "strap beam", "PC extension"
    std::string limit;   // "C1 = 2.07 < 2.2"
    std::string change;  // "tRC 25 → 30 cm"
};

// The correction a stopped run made for the next one: its history entry and
// the input row it rewrote, so a screen can tell the next run continues it.
struct SheetCorrection {
    SheetTry entry;
    std::string symbol;  // the input row's symbol, "tRC"
    std::string value;   // its value in the next run, "65"
};

class Sheet;
// The title block as rows of (heading, value) pairs, as every renderer lays
// it out: project and job no.; mark and revision; designed and checked by;
// date and rule set.
std::vector<std::vector<std::pair<std::string, std::string>>> title_rows(const Sheet& sheet);

class Sheet {
public:
    // A sheet of `design`, titled with the program's name and version and dated today.
    explicit Sheet(std::string design);

    TitleBlock title;
    // The rule set the design ran under, "classic".
    std::string rule_set;
    // Lines under the title: the design basis and the units in use.
    std::vector<std::string> basis;
    std::optional<SheetSummary> summary;
    // The runs corrected before this one, oldest first.
    std::vector<SheetTry> history;
    std::vector<InputRow> inputs;
    std::optional<SheetStop> stop;
    // Set when this run stopped with a correction for the next one.
    std::optional<SheetCorrection> correction;
    std::optional<SheetFigure> sketch;
    // The plan and section of a completed run, drawn from its result (empty
    // for a stopped run); renderers show it in place of the sketch.
    Drawing drawing;

    void input(std::string symbol, std::string meaning, double value, std::string unit);
    void input(std::string symbol, std::string meaning, std::string value, std::string unit);

    // Appends a section; the reference stays valid while more are added.
    SheetSection& section(std::string title, std::string note = {});
    const std::deque<SheetSection>& sections() const { return sections_; }

    void stopped(std::string reason, std::string correction = {});
    void figure(std::string caption);

    // Writes the particulars into the title block.
    void apply(const SheetParticulars& particulars);

private:
    std::deque<SheetSection> sections_;
};

}  // namespace footing
