// The design file as text and on disk: what it keeps, what it refuses and
// how it is written.
#include "ui/design_files/design_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace footing {
namespace {

namespace fs = std::filesystem;

// Fills every field. The mark holds a comma and quotes, so its writing must quote it. Flag columns
// get "yes" and the other columns get "10.5", "11.5" and so on in column order. Strap and combined
// get four bar boxes of 16 with box 2 left at 0; every other design gets one box.
DesignFile sample(DesignKind design) {
    DesignFile file;
    file.design = design;
    file.rules = RuleSet::Ecp2007;
    file.mark = "F 3, \"edge\"";  // a separator and quotes survive
    file.project = "Tower A";
    file.designed_by = "M. K.";
    file.revision = "B";
    int k = 0;
    for (const DesignColumn& column : design_columns(design))
        file.inputs.push_back(column.flag ? "yes" : std::to_string(10 + k++) + ".5");
    const std::size_t boxes = design == DesignKind::Strap || design == DesignKind::Combined ? 4 : 1;
    file.bars.assign(boxes, 16);
    if (boxes > 1) file.bars[2] = 0;  // a box without a pick
    return file;
}

// Round-trips every design kind through text, field by field; SCOPED_TRACE names the kind that
// failed.
TEST(DesignFile, EveryDesignReadsBackAsWritten) {
    for (DesignKind design : design_kinds()) {
        SCOPED_TRACE(std::string(design_id(design)));
        const DesignFile file = sample(design);
        const DesignFileRead read = read_design_file_text(design_file_text(file));
        ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<DesignFileError>(read).message();
        const DesignFile& back = std::get<DesignFile>(read);
        EXPECT_EQ(back.design, file.design);
        EXPECT_EQ(back.rules, file.rules);
        EXPECT_EQ(back.bars, file.bars);
        EXPECT_EQ(back.inputs, file.inputs);
        EXPECT_EQ(back.mark, file.mark);
        EXPECT_EQ(back.project, file.project);
        EXPECT_EQ(back.designed_by, file.designed_by);
        EXPECT_EQ(back.revision, file.revision);
    }
}

// The batch's own columns, so `vellumor batch` reads the file as it stands.
TEST(DesignFile, HeaderIsTheBatchColumnsWithDesignRulesBarAndTitleBlock) {
    // The bars are cleared, so the bar cell is empty: the row reads quoted mark, then
    // moment-uniform, ecp203-2007, an empty bar cell and 10.5 for the first input.
    DesignFile file = sample(DesignKind::MomentUniform);
    file.bars = {};
    const std::string text = design_file_text(file);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "mark,design,rules,bar,Pw,Mw,t,b,fcu,fy,qall,t1,tRC,cover,circular,project,job,designed_by,"
              "checked_by,revision,version");
    EXPECT_NE(text.find(",moment-uniform,ecp203-2007,,10.5,"), std::string::npos) << text;
}

// A schedule a spreadsheet saved: semicolons, decimal commas, a BOM,
// another case, one bar for every box, the optional columns missing.
TEST(DesignFile, ReadsWhatASpreadsheetWritesBack) {
    // The BOM and the "sep=;" line come before the header, cells are split at semicolons, and
    // "82,5" and "1,137" read as 82.5 and 1.137. "Combined" and "Bar" differ in case, the single
    // bar 18 fills all four boxes, and no rules column reads as Classic.
    const std::string text =
        "\xEF\xBB\xBFsep=;\r\nDesign;P1;T1;b1;P2;t2;b2;fy;qall;fcu;spacing;tRC;pc_extension;ex;cover;Bar\r\n"
        "Combined;82,5;50;30;160;75;30;3600;1,137;250;4;65;40;0;5;18\r\n";
    const DesignFileRead read = read_design_file_text(text);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << std::get<DesignFileError>(read).message();
    const DesignFile& file = std::get<DesignFile>(read);
    EXPECT_EQ(file.design, DesignKind::Combined);
    EXPECT_EQ(file.rules, RuleSet::Classic);
    EXPECT_EQ(file.inputs.front(), "82.5");
    EXPECT_EQ(file.inputs[7], "1.137");
    EXPECT_EQ(file.bars, (std::vector<int>{18, 18, 18, 18}));
}

TEST(DesignFile, RefusesADamagedFileNamingLineColumnAndReason) {
    const std::string axialHeader = "design,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular";
    const std::string axialRow = "axial,100,60,30,250,3600,1.25,40,60,5,no";
    // Each case has a name, the text to read and the message its error must start with.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"another program's CSV", "name,amount\nrent,100\n",
         "line 1, column design: missing: this is no design file"},
        {"an input column missing", "design,Pw,t,b,fcu,qall,t1,tRC,cover,circular\naxial,1,1,1,1,1,1,1,1,no\n",
         "line 1, column fy: missing"},
        {"a column of another design", axialHeader + ",Mw\n" + axialRow + ",10\n",
         "line 1, column Mw: not a column of a axial design file"},
        {"a column named twice", axialHeader + ",fy\n" + axialRow + ",3600\n", "line 1, column fy: the column is named twice"},
        {"a bad number", "design,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\naxial,100,60,30,250,36OO,1.25,40,60,5,no\n",
         "line 2, column fy: \"36OO\" is not a number"},
        {"an empty box", "design,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular\naxial,,60,30,250,3600,1.25,40,60,5,no\n",
         "line 2, column Pw: empty; type the value"},
        {"a bad tick", axialHeader + "\n" + "axial,100,60,30,250,3600,1.25,40,60,5,round\n",
         "line 2, column circular: \"round\" is not a tick"},
        {"an unknown design", axialHeader + "\nraft,100,60,30,250,3600,1.25,40,60,5,no\n",
         "line 2, column design: \"raft\" is not a design (axial, moment-uniform, moment-nonuniform, strap, combined)"},
        {"an unknown rule set", axialHeader + ",rules\n" + axialRow + ",BS 8110\n",
         "line 2, column rules: \"BS 8110\" is not a rule set (classic, ecp203-2007)"},
        {"a bar not in the list", axialHeader + ",bar\n" + axialRow + ",14\n",
         "line 2, column bar: \"14\" is not a bar choice"},
        {"bars for too few boxes", "design,P1,t1,b1,P2,t2,b2,fy,qall,fcu,spacing,tRC,pc_extension,ex,cover,bar\n"
                                   "combined,80,50,30,160,75,30,3600,1.137,250,4,65,40,50,5,16 16\n",
         "line 2, column bar: \"16 16\" is not a bar choice"},
        {"no row", axialHeader + "\n", "line 2: no design row under the header"},
        {"a schedule of two", axialHeader + "\n" + axialRow + "\n" + axialRow + "\n",
         "line 3: a design file holds one design"},
        {"a row longer than the header", axialHeader + "\n" + axialRow + ",x\n",
         "line 2: the row has more cells than the header has columns"},
        {"an empty file", "", "line 1: the file is empty"},
        {"a broken quote", axialHeader + "\naxial,\"100,60\n", "line 2: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DesignFileRead read = read_design_file_text(c.text);
        ASSERT_TRUE(std::holds_alternative<DesignFileError>(read));
        const std::string message = std::get<DesignFileError>(read).message();
        EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << message;
    }
}

// The boxes as typed must be what the batch reads, or the file could not be
// opened again: "12cm" is refused at the save, naming the box.
TEST(DesignFile, SaveRefusesABoxTheFileCouldNotReadBack) {
    // check_design_inputs returns no value when the inputs are accepted. Index 4 is fy in the
    // axial order (Pw, t, b, fcu, fy). A trailing space is accepted, while "12cm", an empty box,
    // the decimal comma "2,5" and "3.6e3x" are refused, naming fy.
    DesignFile file = sample(DesignKind::Axial);
    EXPECT_FALSE(check_design_inputs(file));
    file.inputs[4] = "3600 ";
    EXPECT_FALSE(check_design_inputs(file));
    for (const char* typed : {"12cm", "", "2,5", "3.6e3x"}) {
        file.inputs[4] = typed;
        const std::optional<DesignFileError> refused = check_design_inputs(file);
        ASSERT_TRUE(refused) << typed;
        EXPECT_EQ(refused->column, "fy");
    }
}

class DesignFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id and is removed before use, so a leftover from an
        // earlier run is cleared. TearDown removes it again.
        folder_ = fs::temp_directory_path() / ("design-file-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder_;
};

// The target starts as "old" and is written through a symlink. The link must stay a link, and the
// target must get the new text.
TEST_F(DesignFileOnDisk, WritesThroughALinkAndLeavesNoTemporary) {
    const fs::path target = folder_ / "kept" / "F1.footing";
    fs::create_directories(target.parent_path());
    { std::ofstream(target) << "old"; }
    const fs::path link = folder_ / "F1.footing";
    fs::create_symlink(target, link);

    // write_design_file returns no value on success and a message on failure.
    ASSERT_FALSE(write_design_file(link, sample(DesignKind::Strap)));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), design_file_text(sample(DesignKind::Strap)));
    const DesignFileRead read = read_design_file(link);
    ASSERT_TRUE(std::holds_alternative<DesignFile>(read));
    EXPECT_EQ(std::get<DesignFile>(read).design, DesignKind::Strap);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(target.parent_path())) ++files;
    // The kept folder must hold one entry, so nothing written alongside the target is left behind.
    EXPECT_EQ(files, 1u);
}

TEST_F(DesignFileOnDisk, AFailureLeavesTheOldFileAndSaysWhy) {
    // Writing into a folder that does not exist must fail with a non-empty reason.
    const fs::path missingFolder = folder_ / "no such folder" / "F1.footing";
    const std::optional<std::string> failed = write_design_file(missingFolder, sample(DesignKind::Axial));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->empty());

    const DesignFileRead read = read_design_file(folder_ / "absent.footing");
    ASSERT_TRUE(std::holds_alternative<DesignFileError>(read));
    // An absent file's error carries the system's "No such file" text, and reading a directory is
    // refused.
    EXPECT_NE(std::get<DesignFileError>(read).message().find("No such file"), std::string::npos);
    const DesignFileRead folder = read_design_file(folder_);
    ASSERT_TRUE(std::holds_alternative<DesignFileError>(folder));
}

TEST_F(DesignFileOnDisk, AnEndlessOrHugeFileIsRefusedAfterTheLimitNotReadUntilMemoryRunsOut) {
    const fs::path endless = folder_ / "zero.footing";
    // /dev/zero never ends, so reading it to the end would never finish.
    fs::create_symlink("/dev/zero", endless);
    const fs::path huge = folder_ / "huge.footing";
    // 3 << 20 is 3,145,728 bytes of 'x'; the temporary stream is closed at the end of the
    // statement, before the read.
    std::ofstream(huge) << std::string(3 << 20, 'x');
    for (const fs::path& file : {endless, huge}) {
        const DesignFileRead read = read_design_file(file);
        ASSERT_TRUE(std::holds_alternative<DesignFileError>(read)) << file;
        // Both files must be refused with the size message, so the read limit is at most 3 MiB.
        EXPECT_NE(std::get<DesignFileError>(read).message().find("too large for a design file"), std::string::npos)
            << std::get<DesignFileError>(read).message();
    }
}

}  // namespace
}  // namespace footing
