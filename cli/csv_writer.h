#pragma once
// Writing CSV rows a spreadsheet reads back cell for cell: a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled.
#include <ostream>
#include <string_view>

namespace footing::cli {

class CsvWriter {
public:
    CsvWriter(std::ostream& out, char separator) : out_(out), separator_(separator) {}

    void cell(std::string_view text);
    void end_row();

private:
    std::ostream& out_;
    char separator_;
    bool row_started_ = false;
};

}  // namespace footing::cli
