// The catalogue is the one list of designs: every host that iterates it (the
// batch, the design files, the screens, the benchmarks) finds each design
// whole, and a new output of a design is one row of its result table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "cli/axial_footing_adapter.h"
#include "cli/batch_command.h"
#include "cli/design_catalogue.h"
#include "cli/io/csv_reader.h"
#include "temp_folder.h"

namespace footing::cli {
namespace {

TEST(DesignCatalogue, EveryDesignIsWholeAndKnownToTheBatchByItsId) {
    const DesignRegistry batch = builtin_designs();
    std::set<std::string_view> ids, forms;
    for (const DesignEntry& design : design_catalogue()) {
        SCOPED_TRACE(std::string(design.id));
        EXPECT_TRUE(ids.insert(design.id).second);
        EXPECT_TRUE(forms.insert(design.form).second);
        EXPECT_EQ(&catalogue_entry(design.kind), &design);
        const DesignAdapter& adapter = design_adapter(design.kind);
        EXPECT_EQ(adapter.name, design.id);
        EXPECT_FALSE(adapter.inputs.empty());
        EXPECT_FALSE(adapter.results.empty());
        EXPECT_FALSE(adapter.schedule.empty());
        EXPECT_TRUE(adapter.press);
        EXPECT_TRUE(adapter.writes_sheets());
        EXPECT_TRUE(adapter.drawing);
        EXPECT_TRUE(adapter.bar_list);
        const DesignAdapter* run = batch.find(design.id);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->name, design.id);
    }
    EXPECT_EQ(batch.names().size(), design_catalogue().size());
}

// The schedule of one row of screen defaults, as header -> cell.
std::map<std::string, std::string> schedule_of(const DesignAdapter& design) {
    DesignRegistry designs;
    designs.add(design);
    testing::TempFolder folder;
    std::string header, row;
    for (const InputColumn& input : design.inputs) {
        header += (header.empty() ? "" : ",") + input.name;
        row += (row.empty() ? "" : ",") + input.default_text;
    }
    BatchArguments arguments;
    arguments.input = folder.write("columns.csv", header + "\n" + row + "\n").string();
    arguments.design = design.name;
    std::ostringstream out, err;
    BatchEnvironment environment{out, err, false, {}, [] { return 0.0; }};
    EXPECT_EQ(run_batch(arguments, designs, environment), 0) << err.str();
    const CsvParse parse = parse_csv(out.str());
    const CsvTable& table = std::get<CsvTable>(parse);
    std::map<std::string, std::string> cells;
    for (std::size_t k = 0; k < table.records.at(0).fields.size(); ++k)
        cells[table.records[0].fields[k]] = table.records.at(1).fields.at(k);
    return cells;
}

// What a maintainer writes to add the plan area to the axial footing's
// schedule: one row, in a copy of the table here.
TEST(ResultTables, ANewOutputIsOneRowOfItsTable) {
    static const std::vector<ResultField<AxialFootingRun>> with_area = [] {
        const ResultTable<AxialFootingRun> today = axial_footing_results();
        std::vector<ResultField<AxialFootingRun>> rows(today.begin(), today.end());
        rows.push_back({.symbol = "A", .meaning = "RC footing plan area", .unit = "m2", .precision = 2,
                        .value = [](const AxialFootingRun& run) -> std::optional<double> { return run.r.L * run.r.B; },
                        .column = "rc_area"});
        return rows;
    }();
    const std::map<std::string, std::string> today = schedule_of(axial_footing_adapter());
    const std::map<std::string, std::string> grown = schedule_of(axial_footing_adapter(with_area));
    EXPECT_FALSE(today.contains("rc_area [m2]"));
    ASSERT_TRUE(grown.contains("rc_area [m2]"));
    // The new cell is L x B rounded to the row's 2 digits; no other cell moves.
    const double area = std::stod(today.at("rc_L [m]")) * std::stod(today.at("rc_B [m]"));
    EXPECT_NEAR(std::stod(grown.at("rc_area [m2]")), area, 0.005);
    for (const auto& [column, cell] : today) EXPECT_EQ(grown.at(column), cell) << column;
}

}  // namespace
}  // namespace footing::cli
