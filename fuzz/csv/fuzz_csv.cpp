// The batch's CSV reader on raw bytes: it never crashes, and when it refuses
// a file it says where (a line and a cell inside the file) and why.
#include <algorithm>
#include <vector>

#include "cli/io/csv_reader.h"
#include "fuzz_support.h"

namespace {

// The rows of a stream fed `block` bytes at a time (the batch reads files so),
// or its error; the same as the whole text read at once.
void require_same_in_blocks(std::string_view text, const footing::cli::CsvParse& whole, std::size_t block) {
    std::string_view rest = text;
    footing::cli::CsvStream stream([&rest, block](char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, block, rest.size()});
        std::copy_n(rest.data(), n, buffer);
        rest.remove_prefix(n);
        return static_cast<std::ptrdiff_t>(n);
    });
    stream.start();
    std::vector<footing::cli::CsvRecord> records;
    footing::cli::CsvRecord record;
    for (footing::cli::CsvStream::Next next; (next = stream.next(record)) != footing::cli::CsvStream::Next::End;) {
        if (next == footing::cli::CsvStream::Next::Error) {
            const auto* error = std::get_if<footing::cli::CsvError>(&whole);
            if (!error || error->line != stream.error().line || error->column != stream.error().column)
                fuzz::broken("a stream read in blocks refuses where the whole text does", text);
            return;
        }
        records.push_back(record);
    }
    const auto* table = std::get_if<footing::cli::CsvTable>(&whole);
    bool same = table && table->records.size() == records.size() && table->separator == stream.separator();
    for (std::size_t k = 0; same && k < records.size(); ++k)
        same = records[k].line == table->records[k].line && records[k].fields == table->records[k].fields;
    if (!same) fuzz::broken("a stream read in blocks gives the rows of the whole text", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const footing::cli::CsvParse parse = footing::cli::parse_csv(text);
    require_same_in_blocks(text, parse, size % 7 + 1);
    if (const auto* error = std::get_if<footing::cli::CsvError>(&parse)) {
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                                  static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) + 1;
        if (error->message.empty()) fuzz::broken("a refused file says why", text);
        if (error->line < 1 || error->line > lines || error->column < 1) fuzz::broken("an error points into the file", text);
        return 0;
    }
    const auto& table = std::get<footing::cli::CsvTable>(parse);
    if (table.separator != ',' && table.separator != ';' && table.separator != '\t')
        fuzz::broken("the separator is comma, semicolon or tab", text);
    std::size_t previous_line = 0;
    for (const footing::cli::CsvRecord& record : table.records) {
        if (record.line <= previous_line && previous_line != 0) fuzz::broken("rows keep the file's order", text);
        previous_line = record.line;
    }
    return 0;
}
