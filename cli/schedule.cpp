#include "cli/schedule.h"

#include "cli/column_map.h"

namespace footing::cli {

void write_schedule_header(CsvWriter& writer, const DesignAdapter& design) {
    writer.cell(kMarkColumn);
    for (const InputColumn& column : design.inputs) writer.cell(column.name);
    writer.cell("outcome");
    writer.cell("corrections");
    for (const std::string& column : design.results) writer.cell(column);
    writer.end_row();
}

void write_schedule_row(CsvWriter& writer, std::string_view mark, const RowRun& run) {
    writer.cell(mark);
    for (const std::string& text : run.inputs) writer.cell(text);
    writer.cell(run.outcome);
    writer.cell(run.corrections);
    for (const std::string& text : run.cells) writer.cell(text);
    writer.end_row();
}

}  // namespace footing::cli
