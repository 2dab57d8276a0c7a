#include "cli/csv_writer.h"

namespace footing::cli {

void CsvWriter::cell(std::string_view text) {
    if (row_started_) out_.put(separator_);
    row_started_ = true;
    const char specials[] = {separator_, '"', '\n', '\r'};
    if (text.find_first_of(std::string_view(specials, sizeof specials)) == std::string_view::npos) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    out_.put('"');
    for (char c : text) {
        if (c == '"') out_.put('"');
        out_.put(c);
    }
    out_.put('"');
}

void CsvWriter::end_row() {
    out_.put('\n');
    row_started_ = false;
}

}  // namespace footing::cli
