// The whole batch on a fuzzed column schedule, in memory (no files written):
// the first byte picks the design among every registered one (and the
// stand-in design when it is linked in), the rest is the CSV file. Every row
// ends "completed" or with a message, every cell the design takes is a
// number as typed, and no schedule cell shows nan or inf.
#include <sstream>

#include "cli/design_catalogue.h"
#include "cli/column_map.h"
#include "cli/correction_loop.h"
#include "cli/io/csv_reader.h"
#include "cli/io/csv_writer.h"
#include "cli/io/number_cell.h"
#include "cli/row_inputs.h"
#include "cli/schedule.h"
#include "core/bars.h"
#include "display/rule_set_texts.h"
#include "fuzz_support.h"
#ifdef FUZZ_WITH_FAKE_DESIGN
#include "fake_design.h"
#endif

namespace {

using namespace footing::cli;

const std::vector<DesignAdapter>& designs() {
    static const std::vector<DesignAdapter> all = [] {
        std::vector<DesignAdapter> list;
        const DesignRegistry registry = builtin_designs();
        for (const std::string& name : registry.names()) list.push_back(*registry.find(name));
#ifdef FUZZ_WITH_FAKE_DESIGN
        list.push_back(testing::fake_pad_design());
#endif
        return list;
    }();
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || designs().empty()) return 0;
    const DesignAdapter& design = designs()[data[0] % designs().size()];
    const int bar_position = (data[0] / 16) % static_cast<int>(footing::BarCatalogue.size());
    const footing::RuleSet rules = (data[0] & 8) ? footing::RuleSet::Ecp2007 : footing::RuleSet::Classic;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    CsvParse parse = parse_csv(text);
    if (!std::holds_alternative<CsvTable>(parse)) return 0;
    const CsvTable& table = std::get<CsvTable>(parse);
    if (table.records.empty()) return 0;
    DesignRegistry registry;
    registry.add(design);
    auto match = ColumnMap::match(table.records.front(), registry);
    if (!std::holds_alternative<ColumnMap>(match)) return 0;
    const ColumnMap& columns = std::get<ColumnMap>(match);
    const auto cells = columns.cells_of(design);
    const char mark = decimal_mark_of(table.separator);

    std::ostringstream schedule;
    const auto sink = csv_schedule(schedule, table.separator, mark);
    const ScheduleLayout layout(columns, {registry.find(design.name)}, {bool(data[0] & 1), false, mark});
    sink->header(layout.header());
    ScheduleRow shown;  // reused row by row, as the batch does
    for (std::size_t row = 1; row < table.records.size(); ++row) {
        const CsvRecord& record = table.records[row];
        if (columns.stray_cells(record, design, cells, table.separator)) continue;  // the row stops naming its cells
        const RowInputs typed = row_inputs(record, design, cells, mark);
        if (!typed.problem.empty()) continue;  // the row stops naming its cell
        for (std::size_t k = 0; k < typed.texts.size(); ++k)
            if (design.inputs[k].kind == ColumnKind::Number &&
                !std::holds_alternative<std::string>(read_number_cell(typed.texts[k], '.')))
                fuzz::broken("a number cell is taken as a number", typed.texts[k]);
        for (const std::string& cell : record.fields)
            if (is_number_text(cell) != std::holds_alternative<std::string>(read_number_cell(cell, '.')))
                fuzz::broken("the quick number check agrees with the reading", cell);
        const RowRun run = run_row(design, typed.texts, bar_position, rules);
        if (run.completed != (run.outcome == kCompleted)) fuzz::broken("the outcome says completed exactly when it is", run.outcome);
        if (run.outcome.empty()) fuzz::broken("a row that stops says why", text);
        for (const std::string& cell : run.cells) fuzz::require_shown_finite(cell);
        // A correction's new text is the program's; the typed text beside it may hold anything.
        for (std::size_t box = 0; box < typed.texts.size() && box < run.inputs.size(); ++box)
            if (run.inputs[box] != typed.texts[box]) fuzz::require_shown_finite(run.inputs[box]);
        RowNotes notes;
        notes.rules = footing::rule_set_id(rules);
        notes.warnings = plausibility_warnings(design, run.inputs, mark);
        layout.row(record, design, run, notes, shown);
        sink->row(shown);
    }
    std::string error;
    sink->finish(error);
    return 0;
}
