// Design files across versions of the input tables: a file saved before an
// input was added still opens and designs as it did, the new input at its
// default for older files and named in a note; a file of a newer version is
// refused. The fixtures are files as the program saved them before design
// files carried a version, with the schedules the batch made of them then.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "core/design_inputs.h"
#include "ui/design_files/design_file.h"

namespace footing {
namespace {

const std::filesystem::path kFixtures = VERSION_FIXTURES;

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

DesignFile opened(const DesignFileRead& read) {
    if (const auto* fault = std::get_if<DesignFileError>(&read)) ADD_FAILURE() << fault->message();
    return std::holds_alternative<DesignFile>(read) ? std::get<DesignFile>(read) : DesignFile{};
}

// The axial table as a later version would have it: a surcharge on the
// footing added in version 2, older files designed without one.
std::vector<DesignColumn> with_surcharge(DesignKind design) {
    std::vector<InputField<AxialFootingInput>> table(axial_footing_inputs().begin(), axial_footing_inputs().end());
    table.push_back({.field = "surcharge",
                     .symbol = "qs",
                     .meaning = "surcharge on the footing",
                     .unit = "t/m2",
                     .default_text = "0.5",
                     .column = "surcharge",
                     .rule = FieldRule::ZeroAllowed,
                     .since = 2,
                     .older_files_default = "0"});
    return design == DesignKind::Axial ? table_columns(InputTable<AxialFootingInput>(table)) : design_columns(design);
}

TEST(DesignFileVersions, FilesSavedBeforeVersionsOpenAndDesignAsTheyDid) {
    for (DesignKind design : design_kinds()) {
        const std::string id(design_id(design));
        SCOPED_TRACE(id);
        const std::filesystem::path file = kFixtures / (id + ".footing");
        const DesignFile read = opened(read_design_file(file));
        EXPECT_EQ(read.design, design);
        EXPECT_EQ(read.version, 1);
        EXPECT_TRUE(read.defaulted.empty());
        EXPECT_EQ(older_file_note(read), "");
        EXPECT_EQ(read.inputs.size(), design_columns(design).size());

        std::ostringstream out, err;
        cli::BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
        cli::BatchArguments arguments;
        arguments.input = file.string();
        arguments.quiet = true;
        cli::run_batch(arguments, cli::builtin_designs(), environment);
        EXPECT_EQ(out.str(), contents(kFixtures / (id + ".schedule.csv"))) << err.str();
    }
}

TEST(DesignFileVersions, SavedFilesCarryTheInputsVersionAndReadBackWhole) {
    const DesignFile read = opened(read_design_file(kFixtures / "strap.footing"));
    const std::string text = design_file_text(read);
    EXPECT_EQ(text.substr(0, text.find('\n')).substr(text.find(",revision")), ",revision,version");
    EXPECT_EQ(text.substr(text.rfind(',')), ",1\n");
    const DesignFile back = opened(read_design_file_text(text));
    EXPECT_EQ(back.inputs, read.inputs);
    EXPECT_EQ(back.bars, read.bars);
    EXPECT_EQ(back.rules, read.rules);
    EXPECT_EQ(back.version, 1);
}

TEST(DesignFileVersions, AnInputAddedLaterTakesItsOlderFilesDefaultAndIsNamed) {
    const std::string old = contents(kFixtures / "axial.footing");
    const DesignFile read = opened(read_design_file_text(old, with_surcharge));
    EXPECT_EQ(read.version, 1);
    const DesignFile today = opened(read_design_file_text(old));
    std::vector<std::string> inputs = today.inputs;
    inputs.push_back("0");
    EXPECT_EQ(read.inputs, inputs);
    EXPECT_EQ(read.defaulted, (std::vector<std::pair<std::string, std::string>>{{"surcharge", "0"}}));
    EXPECT_EQ(older_file_note(read), "the file is of version 1 of the axial design's inputs: surcharge takes 0");

    // Saved again it is of the new version, and its surcharge is its own.
    DesignFile typed = read;
    typed.inputs.back() = "1.5";
    const DesignFile saved = opened(read_design_file_text(design_file_text(typed, with_surcharge), with_surcharge));
    EXPECT_EQ(saved.version, 2);
    EXPECT_EQ(saved.inputs, typed.inputs);
    EXPECT_TRUE(saved.defaulted.empty());
}

TEST(DesignFileVersions, RefusesANewerFileAndAFileOfItsVersionWithoutAnInput) {
    const std::string header = "design,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular,version\n";
    const std::string row = "axial,100,60,30,250,3600,1.25,40,60,5,no,";
    const struct {
        const char* what;
        std::string text;
        DesignColumnsFn columns;
        const char* message;
    } cases[] = {
        {"a newer file", header + row + "2\n", design_columns,
         "line 2, column version: the file is of version 2 of the axial design's inputs, newer than this program "
         "reads (1); open it with a newer vellumor"},
        {"no version", header + row + "two\n", design_columns,
         "line 2, column version: \"two\" is not a version; write 1"},
        {"version 0", header + row + "0\n", design_columns, "line 2, column version: \"0\" is not a version"},
        {"the new input missing from a file of its version", header + row + "2\n", with_surcharge,
         "line 1, column surcharge: missing: every input of the design needs its column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DesignFileRead read = read_design_file_text(c.text, c.columns);
        ASSERT_TRUE(std::holds_alternative<DesignFileError>(read));
        const std::string message = std::get<DesignFileError>(read).message();
        EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << message;
    }
    // An empty version cell, as a spreadsheet may leave it, is the first.
    EXPECT_EQ(opened(read_design_file_text(header + row + "\n")).version, 1);
}

}  // namespace
}  // namespace footing
