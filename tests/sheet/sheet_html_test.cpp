/*
 * Checks that `render_html` turns a sheet into a complete printable HTML document. It escapes
 * every user or builder text, including the picture's source. It numbers the sections and gives
 * each table a head row. It marks each check with a coloured verdict and each failed check with a
 * failed row. It shows the stop banner and the image only when they are set, and prints the
 * kNoValue text in place of any non-finite number. Most tests search `body_of`, which strips the
 * style sheet and turns no-break spaces into plain ones, so expected text can hold ordinary
 * spaces.
 */
#include "sheet/sheet_html.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>

#include "sample_sheet.h"

namespace {

using footing::render_html;
using footing::Sheet;

// Counts matches that do not overlap: the search resumes after the whole match. So "aaaa" holds
// "aa" twice, not three times.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The body of the document, without the style sheet.
std::string body_of(const std::string& html) { return spaced(html.substr(html.find("<body>"))); }

// The five markup characters become entities. Multi-byte UTF-8 text such as "·" and "≥" passes
// through byte for byte.
TEST(SheetHtml, EscapesEveryCharacterThatCouldOpenMarkup) {
    EXPECT_EQ(footing::escape_html(R"(a<b>&"c'd)"), "a&lt;b&gt;&amp;&quot;c&#39;d");
    EXPECT_EQ(footing::escape_html("qu = 1.5·Pw ≥ 2.2"), "qu = 1.5·Pw ≥ 2.2");
}

// Every text a user or a builder can put on the sheet carries "<x" with its
// own number: none may reach the document unescaped.
TEST(SheetHtml, EveryTextOfTheSheetIsEscaped) {
    // Each text is tagged "<x" plus its own number, so a failing expectation names the exact field
    // that escaped raw.
    Sheet sheet("<x1>");
    // The seven particulars of the title block. The later tests read the first, third, fourth and
    // seventh as project, footing mark, designer and date.
    sheet.apply({"<x2>", "<x34>", "<x3>", "<x4>", "<x35>", "<x36>", "<x5>"});
    sheet.rule_set = "<x37>";
    footing::SheetSummary summary;
    summary.verdict = "<x38>";
    summary.checks.push_back({"<x39>", "<x40>", "<x41>", "<x42>", "<x43>", "<x44>", footing::Verdict::Unsafe, true});
    summary.items.emplace_back("<x45>", "<x46>");
    sheet.summary = summary;
    sheet.history.push_back({"<x47>", "<x48>", "<x49>"});
    sheet.basis.push_back("<x6>");
    sheet.input("<x7>", "<x8>", "<x9>", "<x10>");
    footing::SheetSection& s = sheet.section("<x11>", "<x12>");
    s.step("<x13>", "<x14>", "<x15>", "<x16>", "<x17>").noted("<x18>");
    s.check("<x19>", "<x20>", "<x21>", "<x22>", "<x23>", false, {"<x24>", "<x25>"});
    sheet.section("<x26>").item("<x27>", "<x28>", "<x29>");
    sheet.stopped("<x30>", "<x31>");
    sheet.figure("<x32>");

    // The picture source opens with a quote and a close-angle bracket, so the image attribute must
    // be escaped as well.
    const std::string html = render_html(sheet, {"\"><x33>", 10, 10});
    // A single search for "<x" shows that no tagged text reached the output raw.
    EXPECT_EQ(html.find("<x"), std::string::npos);
    for (int n = 1; n <= 49; ++n) {
        if (n == 24) continue;  // the word of a passed check is not shown for a failed one
        EXPECT_NE(html.find("&lt;x" + std::to_string(n) + "&gt;"), std::string::npos) << "text " << n;
    }
}

// An A4 document with a UTF-8 charset and a title that names the program. Its body holds the
// particulars, the inputs and the sections numbered from 1.
TEST(SheetHtml, ADocumentWithTitleInputsAndNumberedSections) {
    Sheet sheet = sample_sheet();
    sheet.apply({"Clinic", "", "F1", "R. Engineer", "", "", "2026-12-13"});
    const std::string html = render_html(sheet);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("@page { size: A4 portrait"), std::string::npos);
    EXPECT_NE(html.find("<title>Footing calculator"), std::string::npos);
    const std::string body = body_of(html);
    for (const char* text : {"Isolated footing under an axial load", "Clinic", "F1", "R. Engineer", "2026-12-13",
                             "working column load", "60 × 30", "1. Plain-concrete footing", "2. Bending",
                             "3. Checks", "4. Reinforcement and quantities", "12 mm bars",
                             "qu = 1.5·Pw / (L·B)", "1.5 × 100 / (2.20 × 1.90)", "35.885 t/m²", "86.95 kg"})
        EXPECT_NE(body.find(text), std::string::npos) << text;
    // Every table repeats its head row on a new printed page.
    EXPECT_EQ(count(body, "<thead>"), 1 + sheet.sections().size());
    // "</html>\n" is 8 characters, so the document must end exactly there, with nothing after it.
    EXPECT_EQ(html.find("</html>\n"), html.size() - 8);
}

TEST(SheetHtml, ChecksEndInAColouredVerdictAndRulesAreNoted) {
    const std::string body = body_of(render_html(sample_sheet()));
    // The result text, the unit, a colon, and then the verdict word in a span whose class gives
    // its colour.
    EXPECT_NE(body.find("0.343 &lt; qcu = 0.980 N/mm²: <span class=\"verdict safe\">safe</span>"), std::string::npos);
    EXPECT_NE(body.find("<tr class=\"failed\">"), std::string::npos);
    EXPECT_NE(body.find("1.522 &gt; qpcu = 1.286 N/mm²: <span class=\"verdict unsafe\">unsafe</span>"),
              std::string::npos);
    // Only the punching check of the sample fails.
    EXPECT_EQ(count(body, "<tr class=\"failed\">"), 1u);
    // A step's note follows its result after a line break, in a span of class "rule".
    EXPECT_NE(body.find("8.25 cm²/m<br><span class=\"rule\">minimum steel governs</span>"), std::string::npos);
    EXPECT_NE(body.find("no growth needed: <span class=\"verdict safe\">holds</span>"), std::string::npos);
}

TEST(SheetHtml, ASectionOfItemsIsATwoColumnList) {
    const std::string body = body_of(render_html(sample_sheet()));
    const std::string items = body.substr(body.find("4. Reinforcement"));
    // Items get a 60/40 header of Item and Result, and no Formula column anywhere in the section.
    EXPECT_NE(items.find("<th width=\"60%\">Item</th><th width=\"40%\">Result</th></tr>"), std::string::npos);
    EXPECT_EQ(items.find("Formula"), std::string::npos);
    EXPECT_NE(items.find("<tr><td>bars over L, over B</td><td>17, 15</td></tr>"), std::string::npos);
}

TEST(SheetHtml, AStoppedRunShowsItsReasonAndCorrection) {
    Sheet sheet = sample_sheet();
    // A sheet never stopped shows no banner.
    EXPECT_EQ(render_html(sheet).find("Design stopped"), std::string::npos);
    sheet.stopped("C1 = 1.93 < 2.2: depth not adequate", "RC thickness raised from 60 to 65 cm; design again");
    const std::string body = body_of(render_html(sheet));
    // The banner shows the escaped reason, then the correction with "Corrected: " in front.
    EXPECT_NE(body.find("<div class=\"stop\">\n<h2>Design stopped</h2>"
                        "<p class=\"reason\">C1 = 1.93 &lt; 2.2: depth not adequate</p>"
                        "<p class=\"correction\">Corrected: RC thickness raised from 60 to 65 cm; design again</p>"),
              std::string::npos);
}

// The image needs both a picture passed to the renderer and a sketch on the sheet. The sketch is
// the caption set by `figure`.
TEST(SheetHtml, TheSketchIsDrawnOnlyWhenAPictureIsGiven) {
    const Sheet sheet = sample_sheet();
    EXPECT_EQ(body_of(render_html(sheet)).find("<img"), std::string::npos);
    const std::string body = body_of(render_html(sheet, {"data:image/png;base64,AAAA", 640, 480}));
    EXPECT_NE(body.find("<img src=\"data:image/png;base64,AAAA\" alt=\"elevation and plan\" width=\"640\" "
                        "height=\"480\">"),
              std::string::npos);
    EXPECT_NE(body.find("<p class=\"caption\">elevation and plan</p>"), std::string::npos);
    Sheet without = sample_sheet();
    without.sketch.reset();
    // With the sketch cleared, a picture alone draws nothing. Width and height are left to their
    // defaults here.
    EXPECT_EQ(render_html(without, {"sketch.png"}).find("<img"), std::string::npos);
}

TEST(SheetHtml, NonFiniteValuesNeverReachTheDocument) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    Sheet sheet("d");
    sheet.input("tRC", "RC thickness", kInf, "cm");
    footing::SheetSection& s = sheet.section("Bending");
    s.step("moment", "Mu = qu·x²/2", "…", kNaN, "t.m/m");
    s.step("steel", "As = …", "…", -kInf, "cm²/m", 2);
    s.item("weight", kInf, "kg");
    const std::string body = body_of(render_html(sheet));
    // The word-boundary pattern catches "nan", "inf" and "infinity" in any letter case.
    EXPECT_FALSE(std::regex_search(body, std::regex(R"(\b(nan|inf|infinity)\b)", std::regex::icase)));
    // There are four non-finite values: the infinite input, the NaN step, the minus-infinity step
    // and the infinite item. Each prints as kNoValue once.
    EXPECT_EQ(count(body, footing::kNoValue), 4u);
}

}  // namespace
