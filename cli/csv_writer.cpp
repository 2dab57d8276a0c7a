#include "cli/csv_writer.h"

namespace footing::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

void CsvWriter::cell(std::string_view text) {
    if (row_started_) buffer_.push_back(separator_);
    row_started_ = true;
    // One pass over the cell: find_first_of with a set searches the cell once per character.
    bool plain = true;
    for (char c : text) plain = plain && c != separator_ && c != '"' && c != '\n' && c != '\r';
    if (plain) {
        buffer_.append(text);
        return;
    }
    buffer_.push_back('"');
    for (char c : text) {
        if (c == '"') buffer_.push_back('"');
        buffer_.push_back(c);
    }
    buffer_.push_back('"');
}

void CsvWriter::end_row() {
    buffer_.push_back('\n');
    row_started_ = false;
    if (buffer_.size() >= kBufferBytes) flush();
}

void CsvWriter::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

}  // namespace footing::cli
