/*
 * Runs the batch. It checks the arguments and outputs, then reads the input CSV once to match its
 * header, find the designs its rows use and count the rows. A second read designs each row and
 * writes it to every schedule output, with sheets and drawings beside it. Schedule carries what
 * the first pass learns into the second; ScheduleInput lets both passes start from the first byte,
 * and ScheduleOutput keeps each file target in a temporary until the end. Outputs, sheets and
 * drawings are put in place only after every row was written, and each refusal returns the
 * unusable exit code with one message.
 */
#include "cli/batch_command.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "cli/io/atomic_file.h"
#include "cli/column_map.h"
#include "cli/correction_loop.h"
#include "cli/io/csv_reader.h"
#include "cli/io/flag_text.h"
#include "cli/message_text.h"
#include "cli/io/number_cell.h"
#include "cli/fitting_bar.h"
#include "cli/row_bar.h"
#include "cli/run_summary.h"
#include "cli/schedule.h"
#include "cli/io/temporary_files.h"
#include "cli/io/text_case.h"
#include "cli/io/text_file.h"
#include "cli/io/utf8_text.h"
#include "cli/worker_pool.h"
#include "cli/row_inputs.h"
#include "cli/xlsx_schedule.h"
#include "display/rule_set_texts.h"
#include "drawing/drawing_files.h"

namespace footing::cli {
namespace {

constexpr std::size_t kCellMessages = 20;  // cell errors told on standard error; the schedule holds them all
constexpr std::size_t kWarningMessages = 100;  // warned rows told one by one on standard error

// Every refusal goes through here: the message is passed through printable() and the result is
// kExitUnusable, so a caller can return it directly.
int unusable(std::ostream& err, const std::string& message) {
    err << "vellumor: " << printable(message) << '\n';
    return kExitUnusable;
}

// Builds "file, line L, column C: message" from a CSV error.
std::string located(const std::filesystem::path& file, const CsvError& error) {
    return file.string() + ", line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
           ": " + error.message;
}

// An absent --output and "-" both mean the standard output.
bool is_standard_output(const std::optional<std::filesystem::path>& output) { return !output || *output == "-"; }

// Only a .xlsx extension, in any letter case, selects the workbook; every other name is written as
// CSV.
bool wants_workbook(const std::optional<std::filesystem::path>& output) {
    return output && equal_ignoring_case(output->extension().string(), ".xlsx");
}

// Both names lead to one file (through links or "./" too), compared as files.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    // When both exist the file system compares them; otherwise the names are resolved through
    // links and made absolute, so an output not yet created still matches the same path spelled
    // another way.
    std::error_code status;
    if (std::filesystem::exists(a, status) && std::filesystem::exists(b, status))
        return std::filesystem::equivalent(a, b, status);
    return std::filesystem::weakly_canonical(std::filesystem::absolute(followed_links(a), status), status) ==
           std::filesystem::weakly_canonical(std::filesystem::absolute(followed_links(b), status), status);
}

// Every --output; nothing stands for the standard output.
std::vector<std::optional<std::filesystem::path>> outputs_of(const BatchOptions& options) {
    // The first --output comes first, so index k matches the order in which the outputs are opened
    // and written.
    std::vector<std::optional<std::filesystem::path>> outputs{options.output};
    outputs.insert(outputs.end(), options.more_outputs.begin(), options.more_outputs.end());
    return outputs;
}

// Checks each output before anything is read: at most one standard output, no output naming the
// input or a folder, and no file named twice. Each output is compared with every earlier one, so
// three file outputs cost three comparisons.
std::optional<std::string> refused_output(const BatchOptions& options) {
    int standard = 0;
    const auto outputs = outputs_of(options);
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const std::optional<std::filesystem::path>& output = outputs[k];
        if (is_standard_output(output)) {
            if (++standard > 1) return "the standard output takes one schedule; name a file for the other --output";
            continue;
        }
        if (same_file(*output, options.input))
            return "--output " + output->string() + " is the input file; choose another name";
        std::error_code status;
        if (std::filesystem::is_directory(*output, status))
            return "--output " + output->string() + " is a folder; name the schedule file";
        for (std::size_t earlier = 0; earlier < k; ++earlier)
            if (!is_standard_output(outputs[earlier]) && same_file(*outputs[earlier], *output))
                return "--output " + output->string() + " is given twice";
    }
    return std::nullopt;
}

// The input file as rows, read from its start for each pass: a regular file
// streamed from the disk each time, anything else (a pipe) read once and held.
class ScheduleInput {
public:
    // Remembers the path and checks it once: a folder is refused, and a failed open is reported
    // with errno's text when errno is set.
    bool open(const std::filesystem::path& file, std::string& why) {
        file_ = file;
        std::error_code status;
        if (std::filesystem::is_directory(file, status)) return (why = "it is a folder", false);
        // A regular file is only probed here, so an unreadable file fails before the run starts;
        // each pass reopens it.
        if (std::filesystem::is_regular_file(file, status)) {
            std::unique_ptr<std::FILE, int (*)(std::FILE*)> probe(std::fopen(file.c_str(), "rb"), &std::fclose);
            if (!probe) return (why = errno ? std::strerror(errno) : "it cannot be opened", false);
            return true;
        }
        // Anything else, such as a pipe, can be read only once, so its whole text is held for both
        // passes.
        text_ = read_text_file(file, why);
        return text_.has_value();
    }

    // A stream from the file's first byte; nothing with `why` set when it cannot be opened.
    std::unique_ptr<CsvStream> stream(std::string& why) const {
        if (text_) {
            // The remaining text is shared with the reader lambda, which copies at most `size`
            // bytes a call and returns 0 once it is empty; each stream gets its own view, so both
            // passes start at the first byte.
            auto rest = std::make_shared<std::string_view>(*text_);
            return std::make_unique<CsvStream>([rest](char* buffer, std::size_t size) {
                const std::size_t n = std::min(size, rest->size());
                std::copy_n(rest->data(), n, buffer);
                rest->remove_prefix(n);
                return static_cast<std::ptrdiff_t>(n);
            });
        }
        errno = 0;
        std::shared_ptr<std::FILE> handle(std::fopen(file_.c_str(), "rb"), [](std::FILE* f) {
            if (f) std::fclose(f);
        });
        if (!handle) return (why = errno ? std::strerror(errno) : "it cannot be opened", nullptr);
        return std::make_unique<CsvStream>(
            [handle](char* buffer, std::size_t size) {
                const std::size_t got = std::fread(buffer, 1, size, handle.get());
                // A read of zero bytes means the end unless the file's error flag is set, which is
                // reported as -1.
                return got == 0 && std::ferror(handle.get()) ? std::ptrdiff_t{-1} : static_cast<std::ptrdiff_t>(got);
            },
            kInputLimitBytes);
    }

private:
    std::filesystem::path file_;
    std::optional<std::string> text_;
};

// A cell that is not UTF-8, as in a file saved in a Windows code page: no
// output can carry its bytes, so the file is refused with the way to save it.
std::optional<CsvError> non_utf8_cell(const CsvRecord& record) {
    // Columns in the error count from 1, so a bad first field (k = 0) is reported as column 1.
    for (std::size_t k = 0; k < record.fields.size(); ++k)
        if (first_non_utf8(record.fields[k]) != std::string::npos)
            return CsvError{record.line, k + 1,
                            "\"" + printable(record.fields[k]) +
                                "\" is not UTF-8 text (the file is likely in a Windows code page); save as CSV UTF-8 "
                                "and run again"};
    return std::nullopt;
}

// What the first pass learns of the file: its form, its header matched, the
// designs its rows use and how many rows it has; the marks only when sheets
// or drawings need their names before anything is written.
struct Schedule {
    ScheduleInput input;
    char separator = ',';
    bool byte_order_mark = false;
    bool separator_line = false;
    // Empty only until the header is matched; read_schedule returns an error rather than leave it
    // empty.
    std::optional<ColumnMap> columns;
    std::vector<const DesignAdapter*> used;  // in the order the rows first use them
    std::vector<int> newest_version;         // per design used, the newest version of its rows' inputs
    // Data rows after the header; the second pass expects exactly this many and treats any
    // difference as a changed input.
    std::size_t rows = 0;
    // One per row in row order, each empty when the file has no mark column.
    std::vector<std::string> marks;
};

// The design of a row: its design cell, or --design; an error naming the cell otherwise.
std::variant<const DesignAdapter*, CsvError> row_design(const CsvRecord& record, const ColumnMap& columns,
                                                        const BatchOptions& options, const DesignRegistry& designs) {
    const DesignAdapter* design = options.design;
    // Without a design column every row takes --design, which may be null here; read_schedule
    // refuses that case right after the header.
    if (!columns.design()) return design;
    const std::string_view named = trim_blanks(cell_or_empty(record, *columns.design()));
    // A blank cell keeps --design; a named one replaces it and becomes null when no registered
    // design has that name.
    if (!named.empty()) design = designs.find(named);
    // The design column counted from 1, as the error reports it.
    const std::size_t column = *columns.design() + 1;
    if (!named.empty() && !design)
        return CsvError{record.line, column,
                        "unknown design \"" + std::string(named) + "\"; the design column takes " + design_choices()};
    if (!design) return CsvError{record.line, column, "no design; name it (" + design_choices() + ") or give --design"};
    return design;
}

// A stream past the header's form; the problem as the run reports it otherwise.
std::variant<std::unique_ptr<CsvStream>, std::string> started(const ScheduleInput& input, const std::string& file) {
    // Each step's failure comes back as the text the run prints, so callers only test which
    // alternative they got.
    std::string why;
    std::unique_ptr<CsvStream> stream = input.stream(why);
    if (!stream) return "cannot read " + file + ": " + why;
    if (!stream->start()) return "cannot read " + file + ": " + stream->read_error();
    if (std::optional<std::string> problem = encoding_problem(stream->head())) return file + ": " + *problem;
    return stream;
}

std::string stream_problem(const CsvStream& stream, const std::filesystem::path& file) {
    // A failure to read the source takes precedence over a CSV syntax error.
    if (!stream.read_error().empty()) return "cannot read " + file.string() + ": " + stream.read_error();
    return located(file, stream.error());
}

std::variant<Schedule, std::string> read_schedule(const BatchOptions& options, const DesignRegistry& designs,
                                                  bool with_marks) {
    const std::string file = options.input.string();
    Schedule read;
    std::string why;
    if (!read.input.open(options.input, why)) return "cannot read " + file + ": " + why;
    auto opened = started(read.input, file);
    if (const std::string* problem = std::get_if<std::string>(&opened)) return *problem;
    CsvStream& stream = *std::get<std::unique_ptr<CsvStream>>(opened);
    // The separator, byte order mark and "sep=" line are kept so the CSV schedule is written in
    // the input's own form.
    read.separator = stream.separator();
    read.byte_order_mark = stream.byte_order_mark();
    read.separator_line = stream.separator_line();

    CsvRecord record;
    const CsvStream::Next first = stream.next(record);
    if (first == CsvStream::Next::Error) return stream_problem(stream, options.input);
    if (first == CsvStream::Next::End) return file + ", line 1: no header row; the file holds no columns";
    if (std::optional<CsvError> error = non_utf8_cell(record)) return located(options.input, *error);
    auto match = ColumnMap::match(record, designs);
    if (const CsvError* error = std::get_if<CsvError>(&match)) return located(options.input, *error);
    read.columns = std::move(std::get<ColumnMap>(match));
    const ColumnMap& columns = *read.columns;
    // With neither a design column nor --design no row could be designed, so the run stops before
    // the rows are read.
    if (!columns.design() && !options.design)
        return "--design is required: " + design_choices() + " (or a design column in the file)";

    while (true) {
        const CsvStream::Next next = stream.next(record);
        if (next == CsvStream::Next::Error) return stream_problem(stream, options.input);
        if (next == CsvStream::Next::End) break;
        ++read.rows;
        if (std::optional<CsvError> error = non_utf8_cell(record)) return located(options.input, *error);
        auto design = row_design(record, columns, options, designs);
        if (const CsvError* error = std::get_if<CsvError>(&design)) return located(options.input, *error);
        const DesignAdapter* used = std::get<const DesignAdapter*>(design);
        // The design's index in `used`, equal to its size when the design is new; newest_version
        // then grows in step, starting at version 1.
        const std::size_t place = static_cast<std::size_t>(std::find(read.used.begin(), read.used.end(), used) -
                                                           read.used.begin());
        if (place == read.used.size()) {
            read.used.push_back(used);
            read.newest_version.push_back(1);
        }
        // A design file of a newer version holds inputs this program cannot design with.
        const int version = row_version(record, columns);
        if (version > used->inputs_version())
            return located(options.input,
                           {record.line, *columns.version() + 1,
                            "the row is of version " + std::to_string(version) + " of the " + used->name +
                                " design's inputs, newer than this program reads (" +
                                std::to_string(used->inputs_version()) + "); design it with a newer vellumor"});
        // The newest version per design decides which later-added inputs the file must have as
        // columns.
        read.newest_version[place] = std::max(read.newest_version[place], version);
        if (with_marks) read.marks.push_back(columns.mark() ? cell_or_empty(record, *columns.mark()) : std::string());
    }
    return read;
}

// The inputs a design reads that the file has no column for, "Pw = 100, t = 60",
// but for those added after `version`, the newest of the design's rows.
std::string missing_columns(const ColumnMap& columns, const DesignAdapter& design, bool with_defaults, int version) {
    std::string missing;
    const auto cells = columns.cells_of(design);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // A present column, or an input added after the newest row's version, is not reported;
        // with version 1, an input with since = 2 is skipped here and named by
        // older_files_defaults instead.
        if (cells[k] || design.inputs[k].since > version) continue;
        if (!missing.empty()) missing += ", ";
        missing += design.inputs[k].name;
        if (with_defaults) missing += " = " + design.inputs[k].default_text;
    }
    return missing;
}

// The inputs added after `version`, the newest of the design's rows, that the
// file has no column for, with what the rows take: "surcharge = 0".
std::string older_files_defaults(const ColumnMap& columns, const DesignAdapter& design, int version) {
    std::string taken;
    const auto cells = columns.cells_of(design);
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (!cells[k] && design.inputs[k].since > version)
            taken += (taken.empty() ? "" : ", ") + design.inputs[k].name + " = " + design.inputs[k].older_default;
    return taken;
}

// The rules of a row: its rules cell when it names a set, --rules when the
// cell is empty or the file has no rules column; a problem naming the cell otherwise.
struct RowRules {
    RuleSet rules = RuleSet::Classic;
    std::string shown;    // the id, or the cell as typed when it names no set
    std::string problem;  // "line 4, column rules: ..."
};

RowRules row_rules(const CsvRecord& record, const ColumnMap& columns, RuleSet given) {
    RowRules row{given, rule_set_id(given), {}};
    if (!columns.rules()) return row;
    const std::string& typed = cell_or_empty(record, *columns.rules());
    if (trim_blanks(typed).empty()) return row;
    if (const std::optional<RuleSet> named = rule_set_from_text(typed)) {
        row.rules = *named;
        row.shown = rule_set_id(*named);
        return row;
    }
    // An unknown name keeps --rules in `rules` but shows the cell as typed, and the problem stops
    // only this row instead of the whole run.
    row.shown = typed;
    row.problem = "line " + std::to_string(record.line) + ", column " + kRulesColumn + ": \"" + printable(typed) +
                  "\" is not a rule set; write " + rule_set_choices();
    return row;
}

// Where the schedule is written: a file (its temporary until the end), the
// standard output, and a workbook built aside and copied in at the end.
class ScheduleOutput {
public:
    bool open(const std::optional<std::filesystem::path>& target, const Schedule& table, BatchEnvironment& environment,
              std::string& error) {
        // The workbook choice follows the target's extension, even though a file target is written
        // through a temporary.
        workbook_ = wants_workbook(target);
        if (workbook_) workbook_name_ = target->string();
        // A file target is written into an AtomicFile's temporary, so the target stays untouched
        // until commit().
        if (!is_standard_output(target)) {
            file_ = std::make_unique<AtomicFile>(*target);
            if (!file_->is_open()) return (error = file_->error(), false);
        }
        std::ostream& out = file_ ? file_->stream() : environment.out;
        const char mark = decimal_mark_of(table.separator);
        if (workbook_) {
            sink_ = xlsx_schedule(out, table.rows, error);
            // A null sink is a failure; the writer's reason is prefixed with the workbook's name.
            return sink_ != nullptr || (error = named(error), false);
        }
        if (table.byte_order_mark) out << kUtf8ByteOrderMark;  // the spreadsheet that wrote it wants it back
        if (table.separator_line) out << "sep=" << table.separator << '\n';
        sink_ = csv_schedule(out, table.separator, mark);
        return true;
    }

    ScheduleSink& sink() { return *sink_; }

    // A write already failed (a closed pipe, a full disk, a cell the workbook
    // cannot hold): the run can stop, finish() says why.
    bool failed(const BatchEnvironment& environment) {
        if (file_) return sink_->failed() || !file_->stream();
        // write_errno_ starts at -1, so only the errno of the first failure seen is captured.
        if (!environment.out && write_errno_ < 0) write_errno_ = errno;  // the reason, before a later call clears it
        return sink_->failed() || !environment.out;
    }

    // Everything written whole and flushed, devices and the standard output
    // included; a file still without its name.
    bool finish(BatchEnvironment& environment, std::string& error) {
        if (!sink_->finish(error)) return (error = named(error), false);
        if (file_) return file_->written() || (error = file_->error(), false);
        errno = 0;
        environment.out.flush();
        if (!environment.out) {
            // The errno saved at the first failed write is preferred to the one from this flush,
            // since later calls may have changed it.
            const int reason = write_errno_ > 0 ? write_errno_ : errno;
            error = std::string("cannot write the schedule to the standard output: ") +
                    (reason ? std::strerror(reason) : "the write failed");
            return false;
        }
        return true;
    }

    // Only a file target has a temporary to rename; the standard output was flushed in finish().
    bool commit(std::string& error) {
        if (file_ && !file_->commit()) return (error = file_->error(), false);
        return true;
    }

private:
    // The workbook writer gives the reason; the message names the file it was for.
    std::string named(const std::string& reason) const {
        return workbook_ ? "cannot write the workbook " + workbook_name_ + ": " + reason : reason;
    }

    bool workbook_ = false;
    std::string workbook_name_;
    std::unique_ptr<AtomicFile> file_;
    std::unique_ptr<ScheduleSink> sink_;
    int write_errno_ = -1;  // why the standard output failed, when it did
};

}  // namespace

int run_batch(const BatchArguments& arguments, const DesignRegistry& designs, BatchEnvironment& environment) {
    std::ostream& err = environment.err;
    auto checked = check_arguments(arguments, designs);
    if (const std::string* usage = std::get_if<std::string>(&checked)) return unusable(err, *usage);
    const BatchOptions& options = std::get<BatchOptions>(checked);
    // Outputs are refused before the input is read, so a clash costs no pass over the file.
    if (std::optional<std::string> refusal = refused_output(options)) return unusable(err, *refusal);

    // Marks are collected only when sheets or drawings need them to name their files.
    auto read = read_schedule(options, designs, options.sheets || options.drawings);
    if (const std::string* problem = std::get_if<std::string>(&read)) return unusable(err, *problem);
    Schedule& schedule = std::get<Schedule>(read);
    const ColumnMap& columns = *schedule.columns;
    const std::size_t row_count = schedule.rows;
    // One decimal mark, from the input's separator, is used both to read row cells and to lay out
    // the schedule.
    const char decimal_mark = decimal_mark_of(schedule.separator);
    // A workbook output is refused when the first pass counted more rows than kWorkbookRows,
    // before anything is written.
    for (const auto& output : outputs_of(options))
        if (wants_workbook(output) && row_count > kWorkbookRows)
            return unusable(err, options.input.string() + " has " + std::to_string(row_count) +
                                     " rows, more than a worksheet holds (" + std::to_string(kWorkbookRows) +
                                     "); write the schedule as CSV, or split the file");

    // Every design's missing columns in one message, so one edit of the file mends them all.
    std::string missing_of_all;
    std::string older_notes;
    for (std::size_t place = 0; place < schedule.used.size(); ++place) {
        const DesignAdapter* design = schedule.used[place];
        const int version = schedule.newest_version[place];
        // Per design, the newest row version decides which inputs count as missing and which take
        // their older-file defaults.
        if (const std::string older = older_files_defaults(columns, *design, version); !older.empty())
            older_notes += "vellumor: the " + design->name + " design's rows, of version " + std::to_string(version) +
                           " of its inputs, take the inputs added since at their defaults for older files: " + older +
                           '\n';
        const std::string missing = missing_columns(columns, *design, options.defaults, version);
        if (missing.empty()) continue;
        // With --defaults a missing column takes its default and is only noted; without it every
        // design's gaps are gathered and the run stops.
        if (options.defaults) {
            err << "vellumor: --defaults: the " << design->name << " design takes " << missing << '\n';
            continue;
        }
        if (!missing_of_all.empty()) missing_of_all += "; ";
        missing_of_all += "the " + design->name + " design needs the columns " + missing;
    }
    if (!missing_of_all.empty())
        return unusable(err, options.input.string() + ": " + missing_of_all +
                                 "; add them, or give --defaults to take the screen's opening values");
    // The older-file notes are printed only once the columns are known to be complete.
    err << older_notes;
    // Every design used must write sheets, and a PDF request is refused when the environment's PDF
    // printer cannot print that design.
    if (options.sheets) {
        for (const DesignAdapter* design : schedule.used) {
            if (!design->writes_sheets()) return unusable(err, "the " + design->name + " design writes no calculation sheets yet");
            if (options.sheet_format == SheetFormat::Pdf && !environment.pdf.can_print(*design))
                return unusable(err, "this build cannot print PDF sheets; use --sheet-format html");
        }
    }

    if (options.drawings)
        for (const DesignAdapter* design : schedule.used)
            if (!design->drawing) return unusable(err, "the " + design->name + " design draws nothing yet");

    remove_temporaries_on_signals();
    // A reader that closed its end (`| head`) makes a write fail with EPIPE,
    // reported and cleaned up like any failed write, instead of killing the run.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> marks = std::move(schedule.marks);
    std::vector<std::filesystem::path> keep{options.input};
    for (const auto& output : outputs_of(options))
        if (!is_standard_output(output)) keep.push_back(*output);
    std::optional<SheetFiles> sheets;
    if (options.sheets) {
        sheets.emplace(*options.sheets, options.sheet_format, environment.pdf, options.overwrite);
        sheets->set_particulars(options.particulars);
        std::string why;
        if (!sheets->prepare(marks, keep, why)) return unusable(err, why);
    }
    std::optional<SheetFiles> drawings;
    if (options.drawings) {
        drawings.emplace(*options.drawings, ".dxf", options.overwrite, "drawing", "--drawings");
        std::string why;
        if (!drawings->prepare(marks, keep, why)) return unusable(err, why);
    }
    std::vector<std::unique_ptr<ScheduleOutput>> outputs;
    std::string why;
    for (const auto& target : outputs_of(options)) {
        // Every output is opened, with its temporary created, before the second pass, so an output
        // that cannot be created stops the run before any row is designed.
        outputs.push_back(std::make_unique<ScheduleOutput>());
        if (!outputs.back()->open(target, schedule, environment, why)) return unusable(err, why);
    }

    const ScheduleLayout layout(columns, schedule.used,
                                {options.screen_texts, options.sheets.has_value(), decimal_mark, options.drawings.has_value()});
    // One layout serves all outputs; its header goes to each before any row.
    for (const auto& output : outputs) output->sink().header(layout.header());
    std::vector<std::vector<std::optional<std::size_t>>> cells_of;
    // cells_of[place] maps a design's inputs to the file's columns, worked out once per design
    // instead of per row.
    for (const DesignAdapter* design : schedule.used) cells_of.push_back(columns.cells_of(*design));

    // The second pass: every row designed and written as it is read.
    auto reopened = started(schedule.input, options.input.string());
    if (const std::string* problem = std::get_if<std::string>(&reopened)) return unusable(err, *problem);
    CsvStream& stream = *std::get<std::unique_ptr<CsvStream>>(reopened);
    const std::string changed = "the input " + options.input.string() + " changed during the run; nothing was written";
    CsvRecord record;
    // The second pass first meets the header again; its absence means the file changed between
    // passes.
    if (stream.next(record) != CsvStream::Next::Record) return unusable(err, changed);

    // Sheets on a few threads beside the rows (the pool is closed before the
    // sheets' folder is cleaned up on any early return).
    std::optional<WorkerPool> pool;
    // A pool runs only with sheets, more than one job and more than one row; otherwise sheets are
    // written on this thread.
    if (sheets && options.jobs > 1 && row_count > 1) pool.emplace(options.jobs);

    Progress progress(err, environment.err_is_terminal && !options.quiet, row_count, environment.clock);
    RunSummary summary;
    std::size_t cell_errors = 0;
    ScheduleRow cells;  // one row's cells, their storage reused
    for (std::size_t row = 1; row <= row_count; ++row) {
        const CsvStream::Next next = stream.next(record);
        // A missing record gets an empty error, so the check below treats it as a changed file.
        const auto row_design_read =
            next == CsvStream::Next::Record ? row_design(record, columns, options, designs)
                                            : std::variant<const DesignAdapter*, CsvError>(CsvError{});
        const DesignAdapter* const* known = std::get_if<const DesignAdapter*>(&row_design_read);
        // Each of the rows counted in the first pass must again be a record, of a design the first
        // pass found, in UTF-8; anything else means the file changed.
        if (!known || std::find(schedule.used.begin(), schedule.used.end(), *known) == schedule.used.end() ||
            non_utf8_cell(record)) {
            progress.finish();
            return unusable(err, changed);
        }
        const DesignAdapter& design = **known;
        std::size_t place = 0;
        while (schedule.used[place] != &design) ++place;
        static const std::string no_mark;
        // A static empty string lets `mark` be a reference in both cases.
        const std::string& mark = columns.mark() ? cell_or_empty(record, *columns.mark()) : no_mark;

        RowInputs inputs = row_inputs(record, design, cells_of[place], decimal_mark, row_version(record, columns));
        // A stray cell's problem replaces one from the input cells; the rules and bar problems are
        // taken only when none came before, so a row reports one problem.
        if (std::optional<std::string> stray = columns.stray_cells(record, design, cells_of[place], schedule.separator))
            inputs.problem = std::move(*stray);
        RowRules rules = row_rules(record, columns, options.rules);
        if (inputs.problem.empty()) inputs.problem = std::move(rules.problem);
        RowBar bar = row_bar(record, columns, options.bar_position, options.bar_auto);
        if (inputs.problem.empty()) inputs.problem = std::move(bar.problem);
        RowRun run;
        RowNotes notes;
        notes.rules = std::move(rules.shown);
        if (inputs.problem.empty()) {
            // The values typed are warned of, not those the corrections raised.
            notes.warnings = plausibility_warnings(design, inputs.texts, decimal_mark);
            // With an automatic bar the fitting run picks the position and its reason, and that
            // position is the one the sheet, drawing and bar list use.
            if (bar.automatic) {
                FittingBarRun fitted = run_row_fitting_bar(design, inputs.texts, rules.rules);
                run = std::move(fitted.run);
                run.bar_reason = std::move(fitted.reason);
                bar.position = fitted.position;
            } else {
                run = run_row(design, std::move(inputs.texts), bar.position, rules.rules);
            }
            if (sheets) {
                const SheetParticulars particulars = columns.particulars_of(record, options.particulars);
                if (pool) {
                    // The sheet is made from its own copy of the row while the next rows are designed.
                    pool->run(row - 1, [&sheets, &design, row, mark = std::string(mark), copy = run,
                                        position = bar.position, particulars](std::string& error) {
                        return sheets->write(design, mark, row - 1, copy, position, error, &particulars);
                    });
                    // A failed sheet job stops the row loop; pool->finish() reports its message
                    // after the loop.
                    if (pool->failed()) break;
                } else if (!sheets->write(design, mark, row - 1, run, bar.position, why, &particulars)) {
                    progress.finish();
                    return unusable(err, why);
                }
                // The sheet's name is noted even while its pool job may still be running.
                notes.sheet = sheets->name(row - 1);
            }
            // Drawings are made only for completed runs, and an empty drawing writes no file and
            // no note.
            if (drawings && run.completed) {
                const SheetRequest request{mark, run.inputs, bar.position, run.outcome, run.corrections, run.rules};
                const Drawing drawing = design.drawing(request);
                if (!drawing.empty()) {
                    if (!drawings->write_file(row - 1, [&](const std::filesystem::path& file) { return write_dxf(drawing, file); },
                                              why)) {
                        progress.finish();
                        return unusable(err, why);
                    }
                    notes.drawing = drawings->name(row - 1);
                }
            }
        } else {
            // A row with a problem is not designed: its outcome shows the problem and its result
            // cells are sized to the design's results, so the layout still writes a full row.
            run.inputs = std::move(inputs.texts);
            run.outcome = inputs.problem;
            run.cells.resize(design.results.size());
            // Only the first kCellMessages problems are printed; the rest are counted and summed
            // up after the loop.
            if (++cell_errors <= kCellMessages) {
                progress.finish();
                err << "vellumor: " << options.input.string() << ", " << inputs.problem << '\n';
            }
        }
        // Stopped and not adequate exclude each other, while a warned row is counted in addition
        // to either.
        if (!run.completed) summary.add(RunSummary::Kind::Stopped, mark, row);
        else if (!run.adequate) summary.add(RunSummary::Kind::NotAdequate, mark, row);
        if (!notes.warnings.empty()) {
            summary.add(RunSummary::Kind::Warned, mark, row);
            if (summary.count(RunSummary::Kind::Warned) <= kWarningMessages) {
                progress.finish();
                err << "vellumor: " << options.input.string() << ", line " << record.line
                    << (mark.empty() ? std::string() : ", " + printable(mark)) << ": " << notes.warnings << '\n';
            }
        }
        // The same reused cells are filled once by the layout and handed to every output.
        layout.row(record, design, run, notes, cells);
        for (const auto& output : outputs) output->sink().row(cells);
        // A bar list is built only when some output lists bars; a row without a mark is labelled
        // by its number, as "row 7".
        if (run.completed && design.bar_list &&
            std::any_of(outputs.begin(), outputs.end(), [](const auto& output) { return output->sink().lists_bars(); })) {
            const SheetRequest request{mark, run.inputs, bar.position, run.outcome, run.corrections, run.rules};
            if (const std::optional<BarList> list = design.bar_list(request))
                for (const auto& output : outputs)
                    if (output->sink().lists_bars()) output->sink().bars(mark.empty() ? "row " + std::to_string(row) : mark, *list);
        }
        progress.update(row);
        if (std::any_of(outputs.begin(), outputs.end(), [&](const auto& output) { return output->failed(environment); }))
            break;  // reported by finish() below; the rows left would go nowhere
    }
    progress.finish();
    // The pool is finished before the outputs, so every sheet job has ended and a failed one stops
    // the run before any output is finished.
    if (pool) {
        if (const std::optional<std::string> failure = pool->finish()) return unusable(err, *failure);
    }
    // Nothing is put in place before every output was written whole; a
    // failure while moving in takes back what was moved.
    for (const auto& output : outputs)
        if (!output->finish(environment, why)) return unusable(err, why);
    // After the counted rows the stream must be at its end; a row added since the first pass means
    // the file changed.
    if (stream.next(record) != CsvStream::Next::End) return unusable(err, changed);
    // With 25 cell errors, 20 are printed and this line adds "5 more cells".
    if (cell_errors > kCellMessages)
        err << "vellumor: " << cell_errors - kCellMessages << " more cells hold no number; see the outcome column\n";
    if (const std::size_t warned = summary.count(RunSummary::Kind::Warned); warned > kWarningMessages)
        err << "vellumor: " << warned - kWarningMessages << " more rows are warned; see the warnings column\n";
    // Commits run sheets, then drawings, then schedules; a later failure rolls back the sheet and
    // drawing commits made before it.
    if (sheets && !sheets->commit(why)) return unusable(err, why);
    if (drawings && !drawings->commit(why)) {
        if (sheets) sheets->roll_back();
        return unusable(err, why);
    }
    for (const auto& output : outputs)
        if (!output->commit(why)) {
            if (sheets) sheets->roll_back();
            if (drawings) drawings->roll_back();
            return unusable(err, why);
        }
    // The summary line is printed only after every commit succeeded.
    if (const std::optional<std::string> line = summary.line(row_count)) err << "vellumor: " << *line << '\n';
    // Stopped and not adequate rows count against the exit code; warned rows count only with
    // --strict.
    const std::size_t failed = summary.count(RunSummary::Kind::Stopped) + summary.count(RunSummary::Kind::NotAdequate) +
                               (options.strict ? summary.count(RunSummary::Kind::Warned) : 0);
    return failed == 0 ? kExitAllAdequate : kExitSomeStopped;
}

// Prints a tab-separated table of a design's input columns with their rules, then the columns
// every design also reads; an unknown design is refused.
int print_columns(const std::string& name, const DesignRegistry& designs, std::ostream& out, std::ostream& err) {
    const DesignAdapter* design = designs.find(name);
    if (!design) return unusable(err, "unknown design \"" + name + "\"; --columns takes " + design_choices());
    out << "The " << design->name << " design reads these columns (any order; a unit may follow the name, \"Pw (t)\"):\n";
    out << "column\tsymbol\tunit\tdefault\trule\tmeaning\n";
    for (const InputColumn& column : design->inputs) {
        // Any rule other than the three named prints as "any".
        const char* rule = column.rule == FieldRule::Positive      ? "> 0"
                           : column.rule == FieldRule::ZeroAllowed ? ">= 0"
                           : column.rule == FieldRule::Flag        ? "yes/no"
                                                                   : "any";
        out << column.name << '\t' << column.symbol << '\t' << column.unit << '\t' << column.default_text << '\t'
            << rule << '\t' << column.meaning << '\n';
    }
    out << "Also read: mark (the footing's name), design (to mix designs in one file), rules (" << rule_set_choices()
        << ", per row),\nbar (the row's bar in mm, or auto; a blank cell takes --bar),\n"
           "project, job, designer, checker, revision (the title block of the row's sheet; a blank cell "
           "takes --project, --job, ...).\nOther columns are carried.\n";
    return 0;
}

}  // namespace footing::cli
