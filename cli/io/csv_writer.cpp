/*
 * Builds CSV text in a byte buffer and hands it to the output stream in pieces of about 64 KiB:
 * cell() appends one cell with its separator, end_row() closes the row, and flush() writes
 * whatever is buffered. The constructor marks, in a 256-entry table, the bytes that force quoting,
 * so each cell is checked with one look-up per byte; room() makes sure there is space before any
 * byte is written.
 */
#include "cli/io/csv_writer.h"

#include <cstring>

namespace footing::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

CsvWriter::CsvWriter(std::ostream& out, char separator) : out_(out), separator_(separator) {
    for (char c : {separator, '"', '\n', '\r'}) quoted_[static_cast<unsigned char>(c)] = true;
    buffer_.resize(kBufferBytes);
}

char* CsvWriter::room(std::size_t bytes) {
    if (used_ + bytes > buffer_.size()) {
        flush();
        // The flush has already set used_ to 0, so growing the buffer to a cell's worst-case size
        // means the reservation always fits.
        if (bytes > buffer_.size()) buffer_.resize(bytes);
    }
    return buffer_.data() + used_;
}

void CsvWriter::cell(std::string_view text) {
    // At most a separator, two quotes and every character doubled.
    char* const start = room(2 * text.size() + 3);
    char* out = start;
    if (row_started_) *out++ = separator_;
    row_started_ = true;
    // One pass over the cell, one table look-up per character.
    bool plain = true;
    for (char c : text)
        if (quoted_[static_cast<unsigned char>(c)]) {
            plain = false;
            break;
        }
    if (plain) {
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        out += text.size();
    } else {
        *out++ = '"';
        for (char c : text) {
            if (c == '"') *out++ = '"';
            *out++ = c;
        }
        *out++ = '"';
    }
    used_ += static_cast<std::size_t>(out - start);
}

void CsvWriter::end_row() {
    *room(1) = '\n';
    ++used_;
    row_started_ = false;
    // Rows collect until at least kBufferBytes are used, so a buffer grown for one long cell is
    // still flushed once it passes the usual size.
    if (used_ >= kBufferBytes) flush();
}

void CsvWriter::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

}  // namespace footing::cli
