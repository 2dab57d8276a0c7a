#pragma once
// A CSV file as spreadsheets write it: a header row, comma, semicolon or tab
// separators (whichever the header uses most), quoted cells with doubled
// quotes and with separators or line breaks inside, CRLF, LF or CR line ends,
// an optional UTF-8 byte-order mark and a first line "sep=;" naming the separator. Rows whose cells are all blank (a blank
// line, or ";;;" a spreadsheet writes for an empty row) are left out.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace footing::cli {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct CsvRecord {
    std::size_t line = 0;             // 1-based line of the file where the row starts
    std::vector<std::string> fields;  // the cells, quotes removed
};

struct CsvTable {
    char separator = ',';
    bool byte_order_mark = false;
    bool separator_line = false;     // the file opened with "sep=;", which names the separator
    std::vector<CsvRecord> records;  // the first one is the header; empty for an empty file
};

// Where the text stops being CSV: line and cell (both 1-based).
struct CsvError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;
};

using CsvParse = std::variant<CsvTable, CsvError>;

CsvParse parse_csv(std::string_view text);

}  // namespace footing::cli
