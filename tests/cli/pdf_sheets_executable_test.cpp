// PDF sheets from the command line with no display at all: the program starts
// its own offscreen platform and writes sheets a PDF reader can read, both
// from a sheet document and from a design's HTML sheet.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "temp_folder.h"

namespace {

using footing::cli::testing::TempFolder;

int run_without_display(const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(FAKE_VELLUMOR_EXECUTABLE) + "' " + arguments + " </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string pdf_text(const std::filesystem::path& pdf) {
    const std::filesystem::path text = pdf.string() + ".txt";
    const std::string command = "pdftotext '" + pdf.string() + "' '" + text.string() + "'";
    if (std::system(command.c_str()) != 0) return "(pdftotext failed on " + pdf.string() + ")";
    return TempFolder::read(text);
}

TEST(PdfSheets, EveryRowGetsAReadablePdfWithoutADisplay) {
    struct Case {
        const char* design;
        const char* marker;  // a text only that design's sheet holds
    };
    for (const Case& c : {Case{"fake-pad", "Stand-in pad footing"}}) {
        SCOPED_TRACE(c.design);
        TempFolder folder;
        const auto input = folder.write("in.csv", "mark;P;t\nF1;100;40\nF2;100;25\n");
        const std::string arguments = std::string("batch --quiet --design ") + c.design + " '" + input.string() +
                                      "' --output '" + (folder / "out.csv").string() + "' --sheets '" +
                                      (folder / "sheets").string() + "'";
        ASSERT_EQ(run_without_display(arguments + " --defaults"), 0);
        for (const char* mark : {"F1", "F2"}) {
            const std::filesystem::path pdf = folder / "sheets" / (std::string(mark) + ".pdf");
            EXPECT_EQ(TempFolder::read(pdf).rfind("%PDF", 0), 0u) << pdf;
            const std::string text = pdf_text(pdf);
            EXPECT_NE(text.find(mark), std::string::npos) << text;
            EXPECT_NE(text.find("completed"), std::string::npos) << text;
        }
        EXPECT_NE(pdf_text(folder / "sheets" / "F2.pdf").find(c.marker), std::string::npos);
    }
}

}  // namespace
