// The batch's CSV reader on raw bytes: it never crashes, and when it refuses
// a file it says where (a line and a cell inside the file) and why.
#include <algorithm>

#include "cli/csv_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const footing::cli::CsvParse parse = footing::cli::parse_csv(text);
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
