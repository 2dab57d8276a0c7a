/*
 * Checks how sheet file names are made from row marks: safe_file_stem cleans one mark, and
 * SheetNames hands out unique names with an extension, skips reserved names and compares names
 * without regard to case.
 */
#include "cli/sheet_names.h"

#include <gtest/gtest.h>

namespace footing::cli {
namespace {

TEST(SheetNames, MarksBecomeSafeFileNames) {
    // Each run of disallowed characters becomes one underscore, leading dots and dashes and
    // trailing dots are dropped, device names such as CON and lpt1 get a leading underscore while
    // COM10 does not, and the stem is cut at 80 bytes without splitting a UTF-8 character.
    const std::pair<std::string, std::string> cases[] = {
        {"F3", "F3"},
        {"  F 3 / north ", "F_3_north"},
        {"../../etc/passwd", "etc_passwd"},
        {"C:\\temp\\F1", "C_temp_F1"},
        {"a<b>c:d\"e|f?g*h", "a_b_c_d_e_f_g_h"},
        {".hidden", "hidden"},
        {"--output", "output"},
        {"F1.", "F1"},
        {"tab\there\nline", "tab_here_line"},
        {"Fundament-Süd", "Fundament-Süd"},
        {"\xFF\xFE broken utf8", "broken_utf8"},
        {"CON", "_CON"},
        {"lpt1.f2", "_lpt1.f2"},
        {"COM10", "COM10"},
        {"...", ""},
        {"", ""},
        {std::string(200, 'x'), std::string(80, 'x')},
        {std::string(79, 'x') + "ü", std::string(79, 'x')},  // never half a character
    };
    for (const auto& [mark, stem] : cases) EXPECT_EQ(safe_file_stem(mark), stem) << mark;
}

TEST(SheetNames, EveryRowGetsItsOwnFileAlsoWhereCaseIsIgnored) {
    SheetNames names(120, ".pdf");
    names.reserve("columns.csv");
    const std::string got[] = {
        names.next("F1", 1),  names.next("f1", 2),   names.next("F1", 3), names.next("F1-2", 4),
        names.next("", 5),    names.next("//", 6),   names.next("row-005", 7),
    };
    // f1 clashes with F1 when case is ignored, so it gets -2. The third F1 finds F1 and f1-2 taken
    // and gets -3. F1-2 clashes with f1-2 and gets -2 appended. Empty and "//" marks fall back to
    // the row number, padded to three digits for 120 rows. "row-005" is taken by then, so it gets
    // -2.
    const std::string expected[] = {"F1.pdf", "f1-2.pdf", "F1-3.pdf", "F1-2-2.pdf", "row-005.pdf", "row-006.pdf",
                                    "row-005-2.pdf"};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(got[i], expected[i]) << i;
}

TEST(SheetNames, ReservedNamesAreNeverTaken) {
    SheetNames names(3, ".html");
    names.reserve("F1.HTML");
    // The reserved "F1.HTML" blocks f1.html when case is ignored; with a count of 3, row 3 is
    // written without padding.
    EXPECT_EQ(names.next("f1", 1), "f1-2.html");
    EXPECT_EQ(names.next("", 3), "row-3.html");
}

}  // namespace
}  // namespace footing::cli
