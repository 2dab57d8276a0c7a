/*
 * Reads and writes a design file: a CSV with one header row and one design row. The columns are
 * mark, design, rules and bar, then the chosen design's inputs from the catalogue adapter, the
 * title block and a version. design_file_text writes the row as stored. read_design_file_text
 * checks the header first, then finds the design, refuses foreign or repeated columns, checks the
 * version and reads each input, filling in defaults for inputs newer than the file's version.
 * After that it reads the rules, the bars, the mark and the title block, returning on the first
 * problem with its line and column. read_design_file caps how much it reads before parsing.
 */
#include "ui/design_files/design_file.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/io/atomic_file.h"
#include "cli/bar_cell.h"
#include "cli/io/csv_reader.h"
#include "cli/io/csv_writer.h"
#include "cli/io/flag_text.h"
#include "cli/message_text.h"
#include "cli/io/number_cell.h"
#include "cli/io/text_case.h"
#include "core/bars.h"
#include "display/rule_set_texts.h"

namespace footing {
namespace {

// The columns besides the inputs, in the order they are written.
constexpr std::string_view kMark = "mark";
// The cells of kTitleBlock are written and read in the same order as the DesignFile fields listed
// at both ends of this file.
constexpr std::string_view kDesign = "design";
constexpr std::string_view kRules = "rules";
constexpr std::string_view kBar = "bar";
constexpr std::string_view kTitleBlock[] = {"project", "job", "designed_by", "checked_by", "revision"};
constexpr std::string_view kVersion = "version";

// A file larger than this is no design file; reading stops before it fills memory.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// No pick, or only zeros, gives an empty cell; {16,16,16} gives "16"; {16,0,12} gives "16 - 12".
std::string bars_text(const std::vector<int>& bars) {
    if (bars.empty() || std::all_of(bars.begin(), bars.end(), [](int d) { return d == 0; })) return {};
    if (std::all_of(bars.begin(), bars.end(), [&](int d) { return d == bars.front(); }))
        return std::to_string(bars.front());
    std::string text;
    for (int d : bars) {
        if (!text.empty()) text += ' ';
        text += d == 0 ? std::string("-") : std::to_string(d);
    }
    return text;
}

// "16" for every box, or one diameter (or "-") per box; empty: no pick.
std::optional<std::vector<int>> read_bars(std::string_view text, std::size_t boxes) {
    // A word with no value becomes 0; a single word fills every box, so "16" with four boxes gives
    // four 16s, while two words for four boxes is refused; an empty cell stays an empty list,
    // meaning no pick.
    const std::optional<std::vector<cli::BarWord>> words = cli::read_bar_cell(text);
    if (!words) return std::nullopt;
    const std::vector<int> diameters = bar_diameters();
    std::vector<int> bars;
    for (const cli::BarWord& word : *words) bars.push_back(word ? diameters.at(static_cast<std::size_t>(*word)) : 0);
    if (bars.size() == 1) bars.assign(boxes, bars.front());
    if (!bars.empty() && bars.size() != boxes) return std::nullopt;
    return bars;
}

// The mention of several diameters appears only when the design has more than one bar box.
std::string bars_reason(std::string_view text, std::size_t boxes) {
    std::string list;
    for (int d : bar_diameters()) list += (list.empty() ? "" : ", ") + std::to_string(d);
    return "\"" + cli::printable(text) + "\" is not a bar choice; write one diameter in mm (" + list + ")" +
           (boxes > 1 ? ", or " + std::to_string(boxes) + " of them (- for none) separated by blanks" : "");
}

// Only spaces and tabs are trimmed; a cell with nothing else in it comes back empty.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

DesignFileError fault(std::size_t line, std::string_view column, std::string reason) {
    return {line, std::string(column), std::move(reason)};
}

// A number box's text the batch reads, or why not; a tick box's yes or no.
std::variant<std::string, std::string> read_input(const DesignColumn& column, std::string_view typed,
                                                  char decimal_mark) {
    using Result = std::variant<std::string, std::string>;
    // Both alternatives are strings, so they are told apart by index: 0 holds the text the batch
    // reads, 1 holds the reason it was refused.
    const std::string quoted = "\"" + cli::printable(typed) + "\" is ";
    // Any accepted tick is stored as "yes" or "no", whatever spelling was typed.
    if (column.flag) {
        const std::optional<bool> ticked = cli::read_flag(typed);
        if (!ticked) return Result(std::in_place_index<1>, quoted + "not a tick; write yes or no (true/false, 1/0)");
        return Result(std::in_place_index<0>, *ticked ? "yes" : "no");
    }
    // A blank number cell is refused here, before the number reader sees it.
    if (trimmed(typed).empty()) return Result(std::in_place_index<1>, "empty; type the value");
    auto number = cli::read_number_cell(typed, decimal_mark);
    if (auto* text = std::get_if<std::string>(&number)) return Result(std::in_place_index<0>, std::move(*text));
    return Result(std::in_place_index<1>, quoted + std::get<cli::CellProblem>(number).message);
}

}  // namespace

// The kinds come back in catalogue order, which is also the order the "not a design" message lists
// them.
std::vector<DesignKind> design_kinds() {
    std::vector<DesignKind> kinds;
    for (const cli::DesignEntry& design : cli::design_catalogue()) kinds.push_back(design.kind);
    return kinds;
}

std::string_view design_id(DesignKind design) { return cli::catalogue_entry(design).id; }

// The typed id is trimmed and lower-cased before it is compared, so only catalogue ids written in
// lower case can ever match.
std::optional<DesignKind> design_from_id(std::string_view id) {
    const std::string wanted = cli::lower_ascii(trimmed(id));
    for (const cli::DesignEntry& design : cli::design_catalogue())
        if (design.id == wanted) return design.kind;
    return std::nullopt;
}

std::vector<DesignColumn> design_columns(DesignKind design) {
    std::vector<DesignColumn> columns;
    for (const cli::InputColumn& input : cli::design_adapter(design).inputs)
        columns.push_back({input.name, input.kind == cli::ColumnKind::Flag, input.meaning, input.since,
                           input.older_default});
    return columns;
}

// The highest version among the columns, and never below 1.
int inputs_version(const std::vector<DesignColumn>& columns) {
    int version = 1;
    for (const DesignColumn& column : columns) version = std::max(version, column.since);
    return version;
}

// For example, "cover takes 5" for each input filled with its default for older files; a file that
// needed no defaults gives an empty note.
std::string older_file_note(const DesignFile& file) {
    if (file.defaulted.empty()) return {};
    std::string taken;
    for (const auto& [name, value] : file.defaulted) taken += (taken.empty() ? "" : ", ") + name + " takes " + value;
    return "the file is of version " + std::to_string(file.version) + " of the " + std::string(design_id(file.design)) +
           " design's inputs: " + taken;
}

// Centimetres are turned into whole millimetres: 1.6 becomes 16.5, which truncates to 16.
std::vector<int> bar_diameters() {
    std::vector<int> diameters;
    for (const CatalogueBar& bar : BarCatalogue) diameters.push_back(static_cast<int>(bar.diameter_cm * 10 + 0.5));
    return diameters;
}

std::string DesignFileError::message() const {
    if (line == 0) return reason;  // the file itself: missing, unreadable
    std::string text = "line " + std::to_string(line);
    if (!column.empty()) text += ", column " + column;
    return text + ": " + reason;
}

// The header row, then the one value row in the same column order; missing inputs are written as
// empty cells, and the version is the one the columns reach, not file.version.
std::string design_file_text(const DesignFile& file, DesignColumnsFn columns_of) {
    const std::vector<DesignColumn> columns = columns_of(file.design);
    std::ostringstream out;
    {
        cli::CsvWriter writer(out, ',');
        for (std::string_view name : {kMark, kDesign, kRules, kBar}) writer.cell(name);
        for (const DesignColumn& column : columns) writer.cell(column.name);
        for (std::string_view name : kTitleBlock) writer.cell(name);
        writer.cell(kVersion);
        writer.end_row();

        writer.cell(file.mark);
        writer.cell(design_id(file.design));
        writer.cell(rule_set_id(file.rules));
        writer.cell(bars_text(file.bars));
        for (std::size_t k = 0; k < columns.size(); ++k)
            writer.cell(k < file.inputs.size() ? std::string_view(file.inputs[k]) : std::string_view());
        for (const std::string* field : {&file.project, &file.job, &file.designed_by, &file.checked_by, &file.revision})
            writer.cell(*field);
        writer.cell(std::to_string(inputs_version(columns)));
        writer.end_row();
    }
    return out.str();
}

std::optional<DesignFileError> check_design_inputs(const DesignFile& file) {
    const std::vector<DesignColumn> columns = design_columns(file.design);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::string typed = k < file.inputs.size() ? file.inputs[k] : std::string();
        const auto read = read_input(columns[k], typed, '.');
        if (read.index() == 1) return fault(2, columns[k].name, std::get<1>(read));
    }
    return std::nullopt;
}

DesignFileRead read_design_file_text(std::string_view text, DesignColumnsFn columns_of) {
    // The CSV reader's own error keeps its line and adds the cell number to its reason.
    const cli::CsvParse parse = cli::parse_csv(text);
    if (const auto* error = std::get_if<cli::CsvError>(&parse))
        return fault(error->line, {}, error->message + " (cell " + std::to_string(error->column) + ")");
    const cli::CsvTable& table = std::get<cli::CsvTable>(parse);
    if (table.records.empty()) return fault(1, {}, "the file is empty; a design file holds a header row and one row");
    const cli::CsvRecord& header = table.records.front();

    // Every header cell by its lower-case name; a repeated one is refused.
    std::vector<std::string> names;
    // Names are compared lower-cased and trimmed, so "P1" and " p1" count as the same column and
    // are refused.
    for (std::size_t k = 0; k < header.fields.size(); ++k) {
        std::string name = cli::lower_ascii(trimmed(header.fields[k]));
        if (std::find(names.begin(), names.end(), name) != names.end())
            return fault(header.line, trimmed(header.fields[k]), "the column is named twice");
        names.push_back(std::move(name));
    }
    // Finds the column's position by its lower-cased name, since the stored names are lower-cased.
    const auto index_of = [&](std::string_view name) -> std::optional<std::size_t> {
        const auto found = std::find(names.begin(), names.end(), cli::lower_ascii(name));
        if (found == names.end()) return std::nullopt;
        return static_cast<std::size_t>(found - names.begin());
    };

    // The design must be known first, because it decides which other columns belong in the file.
    const std::optional<std::size_t> designColumn = index_of(kDesign);
    if (!designColumn)
        return fault(header.line, kDesign, "missing: this is no design file (a design file names its design)");
    if (table.records.size() < 2) return fault(header.line + 1, {}, "no design row under the header");
    // A third record means more than one design, which this format does not hold.
    if (table.records.size() > 2)
        return fault(table.records[2].line, {},
                     "a design file holds one design; design a schedule of several with vellumor batch");
    const cli::CsvRecord& row = table.records[1];
    // A short row is allowed: cell gives an empty text for any missing cell.
    if (row.fields.size() > header.fields.size())
        return fault(row.line, {}, "the row has more cells than the header has columns");
    const auto cell = [&](std::size_t k) -> std::string {
        return k < row.fields.size() ? row.fields[k] : std::string();
    };

    DesignFile file;
    const std::string designText = cell(*designColumn);
    const std::optional<DesignKind> design = design_from_id(designText);
    if (!design) {
        std::string list;
        for (DesignKind kind : design_kinds()) list += (list.empty() ? "" : ", ") + std::string(design_id(kind));
        return fault(row.line, kDesign, "\"" + cli::printable(designText) + "\" is not a design (" + list + ")");
    }
    file.design = *design;
    const std::vector<DesignColumn> columns = columns_of(file.design);

    // Only the columns this file type writes: another program's CSV, or a
    // schedule row of another design, is no design of this one.
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string& name = names[k];
        // Any column that is neither a fixed name nor one of this design's inputs stops the read.
        const bool known = name == kMark || name == kDesign || name == kRules || name == kBar || name == kVersion ||
                           std::find(std::begin(kTitleBlock), std::end(kTitleBlock), name) != std::end(kTitleBlock) ||
                           std::any_of(columns.begin(), columns.end(),
                                       [&](const DesignColumn& c) { return cli::lower_ascii(c.name) == name; });
        if (!known)
            return fault(header.line, trimmed(header.fields[k]),
                         "not a column of a " + std::string(design_id(file.design)) + " design file");
    }

    // A file written before an input was added lacks its column and is
    // designed with the input's default for older files; a newer file holds
    // inputs this program cannot design with.
    const int known_version = inputs_version(columns);
    // An empty or missing version cell keeps file.version as it was; "2a", "0" or anything past
    // the known version is refused, so a file of version 4 is refused when the columns reach 3.
    if (const auto k = index_of(kVersion); k && !trimmed(cell(*k)).empty()) {
        const std::string typed = trimmed(cell(*k));
        int version = 0;
        const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), version);
        if (error != std::errc() || end != typed.data() + typed.size() || version < 1)
            return fault(row.line, kVersion,
                         "\"" + cli::printable(cell(*k)) + "\" is not a version; write " +
                             (known_version == 1 ? "1" : "a whole number from 1 to " + std::to_string(known_version)));
        if (version > known_version)
            return fault(row.line, kVersion,
                         "the file is of version " + typed + " of the " + std::string(design_id(file.design)) +
                             " design's inputs, newer than this program reads (" + std::to_string(known_version) +
                             "); open it with a newer vellumor");
        file.version = version;
    }

    // The decimal mark follows the separator the parser found.
    const char decimal_mark = cli::decimal_mark_of(table.separator);
    for (const DesignColumn& column : columns) {
        const std::optional<std::size_t> k = index_of(column.name);
        // A missing column is allowed only when its input is newer than the file's version; any
        // other missing input is an error.
        const bool older = !k && column.since > file.version;
        if (!k && !older) return fault(header.line, column.name, "missing: every input of the design needs its column");
        // The default is written as the tables write numbers, with a point.
        auto read = older ? read_input(column, column.older_files_default, '.')
                          : read_input(column, cell(*k), decimal_mark);
        // A bad default has no cell to point to, so the header line is reported instead.
        if (read.index() == 1) return fault(k ? row.line : header.line, column.name, std::get<1>(read));
        file.inputs.push_back(std::get<0>(std::move(read)));
        // Each default taken is recorded so that older_file_note can report it.
        if (older) file.defaulted.emplace_back(column.name, file.inputs.back());
    }

    // An empty rules cell keeps the default rule set.
    if (const auto k = index_of(kRules); k && !trimmed(cell(*k)).empty()) {
        const std::optional<RuleSet> rules = rule_set_from_text(cell(*k));
        if (!rules)
            return fault(row.line, kRules,
                         "\"" + cli::printable(cell(*k)) + "\" is not a rule set (" + rule_set_id(RuleSet::Classic) +
                             ", " + rule_set_id(RuleSet::Ecp2007) + ")");
        file.rules = *rules;
    }
    // The number of boxes comes from the design's catalogue entry, so a single diameter fills all
    // of them.
    if (const auto k = index_of(kBar)) {
        const std::size_t boxes = cli::catalogue_entry(file.design).bar_boxes;
        const std::optional<std::vector<int>> bars = read_bars(cell(*k), boxes);
        if (!bars) return fault(row.line, kBar, bars_reason(cell(*k), boxes));
        file.bars = *bars;
    }
    // The mark and the title fields are copied as written, without any checks.
    if (const auto k = index_of(kMark)) file.mark = cell(*k);
    std::string* fields[] = {&file.project, &file.job, &file.designed_by, &file.checked_by, &file.revision};
    for (std::size_t f = 0; f < std::size(kTitleBlock); ++f)
        if (const auto k = index_of(kTitleBlock[f])) *fields[f] = cell(*k);
    return file;
}

// Is_directory reports its own problems through the error code, and an open that fails falls
// through to the errno message.
DesignFileRead read_design_file(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return fault(0, {}, "a folder, not a design file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fault(0, {}, std::strerror(errno));
    // At most one byte past the limit is read from any file: a link to an
    // endless device (/dev/zero) ends the read, not the memory.
    std::string text(kLargestFile + 1, '\0');
    // At most the limit plus one byte is read, and gcount then gives the true size.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return fault(0, {}, std::strerror(errno));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Only a read that reached the extra byte can be over the limit.
    if (text.size() > kLargestFile) return fault(0, {}, "too large for a design file");
    return read_design_file_text(text);
}

// Returns the error text, or nothing once commit has succeeded.
std::optional<std::string> write_design_file(const std::filesystem::path& path, const DesignFile& file) {
    cli::AtomicFile out(path);
    if (!out.is_open()) return out.error();
    out.stream() << design_file_text(file);
    if (!out.commit()) return out.error();
    return std::nullopt;
}

}  // namespace footing
