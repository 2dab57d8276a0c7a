#include "cli/batch_command.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "cli/atomic_file.h"
#include "cli/column_map.h"
#include "cli/correction_loop.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/schedule.h"
#include "cli/text_file.h"

namespace footing::cli {
namespace {

int unusable(std::ostream& err, const std::string& message) {
    err << "vellumor: " << message << '\n';
    return kExitUnusable;
}

std::string located(const std::filesystem::path& file, const CsvError& error) {
    return file.string() + ", line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
           ": " + error.message;
}

// Both names lead to one file (also through links or "./").
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code status;
    if (std::filesystem::exists(a, status) && std::filesystem::exists(b, status))
        return std::filesystem::equivalent(a, b, status);
    return std::filesystem::weakly_canonical(std::filesystem::absolute(a, status), status) ==
           std::filesystem::weakly_canonical(std::filesystem::absolute(b, status), status);
}

// Options that name impossible work, found before the input is read.
std::optional<std::string> refused_work(const BatchOptions& options, const BatchEnvironment& environment) {
    if (options.output && same_file(*options.output, options.input))
        return "--output " + options.output->string() + " is the input file; choose another name";
    std::error_code status;
    if (options.output && std::filesystem::is_directory(*options.output, status))
        return "--output " + options.output->string() + " is a folder; name the schedule file";
    if (!options.sheets) return std::nullopt;
    if (!options.design->writes_sheets())
        return "the " + options.design->name + " design writes no calculation sheets yet";
    if (options.sheet_format == SheetFormat::Pdf && !environment.pdf.can_print(*options.design))
        return "this build cannot print PDF sheets; use --sheet-format html";
    return std::nullopt;
}

struct ReadSchedule {
    CsvTable table;
    std::optional<ColumnMap> columns;
};

// The input read, parsed and its header matched, or the one message saying where it fails.
std::variant<ReadSchedule, std::string> read_schedule(const BatchOptions& options) {
    const std::string file = options.input.string();
    std::string why;
    std::optional<std::string> text = read_text_file(options.input, why);
    if (!text) return "cannot read " + file + ": " + why;

    CsvParse parse = parse_csv(*text);
    if (const CsvError* error = std::get_if<CsvError>(&parse)) return located(options.input, *error);
    ReadSchedule read{std::move(std::get<CsvTable>(parse)), std::nullopt};
    if (read.table.records.empty()) return file + ", line 1: no header row; the file holds no columns";

    auto match = ColumnMap::match(read.table.records.front(), *options.design);
    if (const CsvError* error = std::get_if<CsvError>(&match)) return located(options.input, *error);
    read.columns = std::move(std::get<ColumnMap>(match));
    for (std::size_t row = 1; row < read.table.records.size(); ++row)
        if (std::optional<CsvError> error = read.columns->check_row(read.table.records[row]))
            return located(options.input, *error);
    return read;
}

}  // namespace

int run_batch(const BatchArguments& arguments, const DesignRegistry& designs, BatchEnvironment& environment) {
    std::ostream& err = environment.err;
    auto checked = check_arguments(arguments, designs);
    if (const std::string* usage = std::get_if<std::string>(&checked)) return unusable(err, *usage);
    const BatchOptions& options = std::get<BatchOptions>(checked);
    if (std::optional<std::string> refusal = refused_work(options, environment)) return unusable(err, *refusal);

    auto read = read_schedule(options);
    if (const std::string* problem = std::get_if<std::string>(&read)) return unusable(err, *problem);
    const CsvTable& table = std::get<ReadSchedule>(read).table;
    const ColumnMap& columns = *std::get<ReadSchedule>(read).columns;
    const DesignAdapter& design = *options.design;
    const std::size_t row_count = table.records.size() - 1;

    std::unique_ptr<AtomicFile> file;
    if (options.output) {
        file = std::make_unique<AtomicFile>(*options.output);
        if (!file->is_open()) return unusable(err, file->error());
        if (table.byte_order_mark) file->stream() << kUtf8ByteOrderMark;  // the spreadsheet that wrote it wants it back
    }
    std::optional<SheetFiles> sheets;
    if (options.sheets) {
        std::string why;
        sheets.emplace(*options.sheets, options.sheet_format, environment.pdf, row_count);
        std::filesystem::path avoid_output = options.output ? *options.output : std::filesystem::path();
        if (!sheets->prepare({options.input, avoid_output}, why)) return unusable(err, why);
    }

    CsvWriter writer(file ? file->stream() : environment.out, table.separator);
    write_schedule_header(writer, design);
    Progress progress(err, environment.err_is_terminal && !options.quiet, row_count, environment.clock);
    std::size_t stopped = 0;
    for (std::size_t row = 1; row <= row_count; ++row) {
        const CsvRecord& record = table.records[row];
        const std::string mark = columns.mark(record);
        const RowRun run = run_row(design, columns.inputs(record), options.bar_position);
        if (!run.completed) ++stopped;
        write_schedule_row(writer, mark, run);
        std::string why;
        if (sheets && !sheets->write(design, mark, row, run, options.bar_position, why)) {
            progress.finish();
            return unusable(err, why);
        }
        progress.update(row);
    }
    progress.finish();
    writer.flush();

    if (file && !file->commit()) return unusable(err, file->error());
    if (!file) environment.out.flush();
    if (environment.err_is_terminal && !options.quiet && stopped > 0)
        err << "vellumor: " << stopped << " of " << row_count << " rows did not complete; see their outcome\n";
    return stopped == 0 ? kExitAllCompleted : kExitSomeStopped;
}

}  // namespace footing::cli
