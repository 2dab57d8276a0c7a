/*
 * Builds one fixed footing sheet that several test files compare their output against. `spaced`
 * turns each no-break space back into a plain one, so expected strings can be written with
 * ordinary spaces. `sample_sheet` fills the sheet in the order a builder would. It adds the title,
 * a basis line and five inputs, then numbered sections of steps and checks, an optional strip
 * section, an items section, and last the figure caption. The punching check is the sheet's one
 * failed row. The items section is numbered 4 only while `extra_steps` is 0.
 */
#pragma once
// A hand-made sheet of the axial isolated footing's worked example, as a
// per-design builder would make it, for the renderer and window tests.
// `extra_steps` appends a long section so that the sheet spans pages.
#include <string>

#include "sheet/sheet.h"
#include "sheet/sheet_text.h"

// `text` with the no-break spaces that bind a number to its unit made plain,
// so expectations read as the sheet looks.
inline std::string spaced(std::string text) {
    // The search restarts one byte past each replacement, because the multi-byte mark has just
    // become a single space. For example, "8.25", the mark, then "cm²/m" becomes "8.25 cm²/m".
    const std::string nbsp = footing::kNoBreakSpace;
    for (std::size_t at = text.find(nbsp); at != std::string::npos; at = text.find(nbsp, at + 1))
        text.replace(at, nbsp.size(), " ");
    return text;
}

// Each call builds a new sheet, so a test may change or stop its copy without affecting other
// tests.
inline footing::Sheet sample_sheet(int extra_steps = 0) {
    using footing::FixedNumber;
    using footing::fill;
    footing::Sheet sheet("Isolated footing under an axial load");
    sheet.basis.push_back("Ultimate limit state. Loads in t, stresses in N/mm² unless stated (1 t = 10 kN).");
    sheet.input("Pw", "working column load", 100, "t");
    sheet.input("t × b", "column sides (along L × along B)", "60 × 30", "cm");
    sheet.input("fcu, fy", "concrete cube strength, steel yield stress", "250, 3600", "kg/cm²");
    sheet.input("qall", "allowable soil pressure", 1.25, "kg/cm²");
    sheet.input("t1, tRC, cover", "PC thickness, RC thickness, cover", "40, 60, 5", "cm");

    footing::SheetSection& pc = sheet.section("Plain-concrete footing");
    // The step arguments are the description, the formula, the substituted numbers, the recorded
    // value, the unit and the decimals it prints with. Here 8.0 prints as "8.00".
    pc.step("required area", "A = Pw / (10·qall)", "100 / (10 × 1.25)", 8.0, "m²", 2);
    pc.step("first sides", "L1 = √A + (t − b)/200, B1 = √A − (t − b)/200, up to 5 cm", "√8 ± 0.15",
            "3.00 × 2.70", "m");
    // A check that passes with the kHolds word shows "holds" after its result, not "safe".
    pc.check("area check", "L1·B1 ≥ A", "8.10 ≥ 8.00", "no growth needed", {}, true, footing::kHolds);

    footing::SheetSection& bending = sheet.section("Bending");
    // `fill` puts the three numbers into the {} places in order, giving "1.5 × 100 / (2.20 ×
    // 1.90)". The value keeps every digit but prints as "35.885 t/m²".
    bending.step("ultimate pressure", "qu = 1.5·Pw / (L·B)", fill("1.5 × {} / ({} × {})", {"100", "2.20", "1.90"}),
                 35.885167464, "t/m²", 3);
    bending.step("moment per metre", "Mu = qu·x²/2", "35.885 × 0.800² / 2", 11.483253589, "t.m/m", 3);
    bending.check("depth check", "C1 = d / √(1000·Mu/fcu) ≥ 2.2", "55 / √(1000 × 11.483 / 250)", "8.12 ≥ 2.2", {},
                  true, footing::kAdequacy);
    bending.step("steel", "As = 100000·Mu / (fy·d·jf)", "100000 × 11.483 / (3600 × 55 × 0.826)", 7.02, "cm²/m", 2);
    // The note is shown under the result as a rule line.
    bending.step("minimum steel", "As,min = 0.15·d", "0.15 × 55", 8.25, "cm²/m", 2).noted("minimum steel governs");

    footing::SheetSection& checks = sheet.section("Checks");
    checks.check("one-way shear at d/2", "qsu = qu·(x − d/200)/(d/100)/100", "35.885 × 0.525 / 0.55 / 100",
                 "0.343 < qcu = 0.980", "N/mm²", true);
    // This check fails. The renderer tests expect exactly one failed row and an "unsafe" word on
    // it.
    checks.check("punching at d/2", "qpu = 10·(1.5·Pw − qu·Ap/10⁴)/(p·d/10⁴)/1000", "Ap = 9775 cm², p = 400 cm",
                 "1.522 > qpcu = 1.286", "N/mm²", false);

    // This section is only added when asked for. With it, the reinforcement section becomes number
    // 5, not 4.
    if (extra_steps > 0) {
        footing::SheetSection& more = sheet.section("Strip by strip", "the strips of a long footing");
        // Strip i has x = 0.05·i m. So the value is 35.885·(0.05·i)²/2. For i = 2, x prints as
        // "0.10" and the value is 35.885 × 0.01 / 2 = 0.179425, shown as 0.179.
        for (int i = 1; i <= extra_steps; ++i)
            more.step("moment at strip " + std::to_string(i), "Mu,i = qu·xi²/2",
                      fill("35.885 × {}² / 2", {FixedNumber(0.05 * i, 2)}), 35.885 * 0.0025 * i * i / 2, "t.m/m",
                      3);
    }

    // This section holds only items, so the renderer gives it the two-column table with no formula
    // column.
    footing::SheetSection& bars = sheet.section("Reinforcement and quantities", "12 mm bars");
    bars.item("bars per metre, both directions", "8");
    bars.item("bars over L, over B", "17, 15");
    bars.item("steel weight", 86.95, "kg", 2);
    bars.item("PC volume, RC volume", "3.240, 2.508", "m³");
    // The caption also becomes the picture's alt text when a picture is passed to the renderer.
    sheet.figure("elevation and plan");
    return sheet;
}
