#pragma once
// Writing CSV rows a spreadsheet reads back cell for cell: a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled.
#include <ostream>
#include <string>
#include <string_view>

namespace footing::cli {

// Rows are gathered in a buffer and handed to the stream in large pieces;
// flush() (or the destructor) hands over the rest.
class CsvWriter {
public:
    CsvWriter(std::ostream& out, char separator) : out_(out), separator_(separator) {}
    ~CsvWriter() { flush(); }
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void cell(std::string_view text);
    void end_row();
    void flush();

private:
    std::ostream& out_;
    char separator_;
    bool row_started_ = false;
    std::string buffer_;
};

}  // namespace footing::cli
