#pragma once
// Writing CSV rows a spreadsheet reads back cell for cell: a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled.
#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace footing::cli {

// Rows are gathered in a buffer and handed to the stream in large pieces;
// flush() (or the destructor) hands over the rest.
class CsvWriter {
public:
    CsvWriter(std::ostream& out, char separator);
    ~CsvWriter() { flush(); }
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void cell(std::string_view text);
    void end_row();
    void flush();

private:
    std::ostream& out_;
    char separator_;
    char* room(std::size_t bytes);  // where `bytes` more fit, after a flush when they do not

    bool row_started_ = false;
    std::string buffer_;  // its first used_ bytes are written rows
    std::size_t used_ = 0;
    std::array<bool, 256> quoted_{};  // the characters that make a cell quoted
};

}  // namespace footing::cli
