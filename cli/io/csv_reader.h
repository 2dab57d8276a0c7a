#pragma once
// A CSV file as spreadsheets write it: a header row, comma, semicolon or tab
// separators (whichever the header uses most), quoted cells with doubled
// quotes and with separators or line breaks inside, CRLF, LF or CR line ends,
// an optional UTF-8 byte-order mark and a first line "sep=;" naming the separator. Rows whose cells are all blank (a blank
// line, or ";;;" a spreadsheet writes for an empty row) are left out.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace footing::cli {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct CsvRecord {
    std::size_t line = 0;             // 1-based line of the file where the row starts
    std::vector<std::string> fields;  // the cells, quotes removed
    std::vector<bool> quoted = {};    // per cell: it opened with a quote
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

// The same reading one row at a time from a source of bytes, holding only
// the row being read (and the unread rest of one block): memory stays flat
// whatever the length of the file.
class CsvStream {
public:
    // Up to `size` bytes into `buffer`; 0 at the end, -1 when the read fails.
    using Source = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

    // `limit`: more bytes than this are refused as too large a file.
    explicit CsvStream(Source source, std::size_t limit = static_cast<std::size_t>(-1));

    // Reads up to the end of the header line: the byte-order mark, a "sep="
    // line and the separator. False when the source cannot be read (read_error()).
    bool start();

    char separator() const { return separator_; }
    bool byte_order_mark() const { return byte_order_mark_; }
    bool separator_line() const { return separator_line_; }
    // The file's first bytes (up to 4), for its encoding.
    std::string_view head() const { return head_; }

    enum class Next { Record, End, Error };
    // The next row with a cell that is not blank, into `record` (its cells'
    // storage reused). Error: a quote never closed (error()) or a failed read
    // (read_error()).
    Next next(CsvRecord& record);

    const CsvError& error() const { return error_; }
    const std::string& read_error() const { return read_error_; }

private:
    bool fill();  // one more block; false at the end or on a failed read
    int try_record(CsvRecord& record);

    Source source_;
    std::size_t limit_;
    std::size_t total_ = 0;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool end_ = false;
    std::size_t line_ = 1;
    char separator_ = ',';
    bool byte_order_mark_ = false;
    bool separator_line_ = false;
    std::string head_;
    CsvError error_;
    std::string read_error_;
};

}  // namespace footing::cli
