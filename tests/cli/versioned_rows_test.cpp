// Rows of design files across versions of the input tables: a row written
// before an input was added is designed with that input's default for older
// files, said on standard error; a row of a newer version refuses the file.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

const std::string kAxial = "design,Pw,t,b,fcu,fy,qall,t1,tRC,cover,circular";
const std::string kRow = "axial,100,60,30,250,3600,1.25,40,60,5,no";

// The designs as a later version would have them: the axial footing with a
// surcharge added in version 2, older files designed without one.
DesignRegistry with_surcharge() {
    DesignRegistry designs = builtin_designs();
    DesignAdapter axial = *designs.find("axial");
    axial.inputs.push_back({"surcharge", "0.5", ColumnKind::Number, "t/m2", "qs", "surcharge on the footing",
                            FieldRule::ZeroAllowed, {}, 2, "0"});
    designs.add(std::move(axial));
    return designs;
}

TEST(VersionedRows, OlderRowsTakeTheirDefaultsAndNewerOnesAreRefused) {
    const struct {
        const char* what;
        bool surcharge;  // the designs of version 2
        std::string csv;
        int exit;
        const char* err;  // what standard error holds
        const char* out;  // what the schedule's row holds
    } cases[] = {
        {"a newer row", false, kAxial + ",version\n" + kRow + ",2\n", kExitUnusable,
         "columns.csv, line 2, column 12: the row is of version 2 of the axial design's inputs, newer than this "
         "program reads (1); design it with a newer vellumor",
         ""},
        {"a row of today", false, kAxial + ",version\n" + kRow + ",1\n", kExitAllAdequate, "", ",1,classic,completed,"},
        {"another program's version text, carried", false, kAxial + ",Version\n" + kRow + ",rev B\n",
         kExitAllAdequate, "", ",rev B,classic,completed,"},
        {"an older file", true, kAxial + "\n" + kRow + "\n", kExitAllAdequate,
         "the axial design's rows, of version 1 of its inputs, take the inputs added since at their defaults for "
         "older files: surcharge = 0",
         ",no,0,classic,completed,"},
        {"a row of the new version without the new column", true, kAxial + ",version\n" + kRow + ",2\n",
         kExitUnusable, "the axial design needs the columns surcharge", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        std::ostringstream out, err;
        BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
        BatchArguments arguments;
        arguments.input = folder.write("columns.csv", c.csv).string();
        arguments.quiet = true;
        const DesignRegistry designs = c.surcharge ? with_surcharge() : builtin_designs();
        EXPECT_EQ(run_batch(arguments, designs, environment), c.exit) << err.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace footing::cli
