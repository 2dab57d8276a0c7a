#include "cli/io/csv_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <array>
#include <optional>
#include <utility>

#include "cli/io/text_case.h"

namespace footing::cli {
namespace {

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// The separator the header row uses most; a comma when it uses none
// (a header of one column) or on a tie with the comma.
char detect_separator(std::string_view text) {
    constexpr std::array<char, 3> candidates{',', ';', '\t'};
    std::array<std::size_t, 3> counts{};
    bool quoted = false;
    bool seen_cell_text = false;  // leading blank lines do not end the header
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (is_line_end(c)) {
            if (seen_cell_text) break;
            continue;
        }
        if (c != ' ') seen_cell_text = true;
        for (std::size_t k = 0; k < candidates.size(); ++k)
            if (c == candidates[k]) ++counts[k];
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < candidates.size(); ++k)
        if (counts[k] > counts[best]) best = k;
    return candidates[best];
}

bool all_blank(const std::vector<std::string>& fields) {
    for (const std::string& field : fields)
        if (!trim_blanks(field).empty()) return false;
    return true;
}

// Whether the text holds the whole header line: the line end after the first
// line with cell text, outside quotes (what detect_separator reads).
bool holds_header_line(std::string_view text) {
    bool quoted = false;
    bool seen_cell_text = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (is_line_end(c)) {
            if (seen_cell_text) return true;
            continue;
        }
        if (c != ' ') seen_cell_text = true;
    }
    return false;
}

// "sep=;" alone on the first line, as spreadsheets write it to name the separator.
std::optional<char> named_separator(std::string_view text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (line.size() != 5 || !equal_ignoring_case(line.substr(0, 4), "sep=")) return std::nullopt;
    const char separator = line[4];
    if (separator == ',' || separator == ';' || separator == '\t' || separator == '|') return separator;
    return std::nullopt;
}

}  // namespace

CsvStream::CsvStream(Source source, std::size_t limit) : source_(std::move(source)), limit_(limit) {}

bool CsvStream::fill() {
    if (end_ || !read_error_.empty()) return false;
    // Drop what is read, so the buffer holds one row and one block at most.
    if (pos_ > 0 && pos_ * 2 >= buffer_.size()) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    const std::size_t old_size = buffer_.size();
    buffer_.resize(old_size + kBlock);
    errno = 0;
    const std::ptrdiff_t got = source_(buffer_.data() + old_size, kBlock);
    buffer_.resize(old_size + static_cast<std::size_t>(std::max<std::ptrdiff_t>(got, 0)));
    if (got < 0) {
        read_error_ = errno ? std::strerror(errno) : "a read failed";
        return false;
    }
    if (got == 0) {
        end_ = true;
        return false;
    }
    total_ += static_cast<std::size_t>(got);
    if (total_ > limit_) {
        read_error_ = "it is larger than " + std::to_string(limit_ >> 20) + " MB, too large for a column schedule";
        return false;
    }
    return true;
}

bool CsvStream::start() {
    // The byte-order mark is no cell text: past it, blank lines may still come
    // before the header the separator is read from.
    const auto without_mark = [](std::string_view text) {
        return text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark ? text.substr(kUtf8ByteOrderMark.size())
                                                                             : text;
    };
    while (!holds_header_line(without_mark(buffer_)) && fill()) {
    }
    if (!read_error_.empty()) return false;
    head_ = buffer_.substr(0, 4);
    std::string_view text(buffer_);
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        byte_order_mark_ = true;
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    if (const std::optional<char> named = named_separator(text)) {
        separator_ = *named;
        separator_line_ = true;
        text.remove_prefix(std::min(text.size(), text.find_first_of("\r\n")));
        if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
        else if (!text.empty()) text.remove_prefix(1);
        line_ = 2;
    } else {
        separator_ = detect_separator(text);
    }
    pos_ = buffer_.size() - text.size();
    return true;
}

// One row from pos_: 1 when read (pos_ and line_ past it), 0 when the buffer
// ends inside it and more input may follow, -1 on a quote never closed.
int CsvStream::try_record(CsvRecord& record) {
    const std::string_view t(buffer_);
    std::size_t p = pos_;
    std::size_t line = line_;
    std::vector<std::string>& fields = record.fields;
    std::vector<bool>& quoted = record.quoted;
    std::size_t count = 0;
    const auto done = [&](std::size_t next, std::size_t next_line) {
        record.line = line_;
        fields.resize(count);
        quoted.resize(count);
        pos_ = next;
        line_ = next_line;
        return 1;
    };
    while (true) {
        if (count == fields.size()) fields.emplace_back();
        if (count == quoted.size()) quoted.push_back(false);
        quoted[count] = p < t.size() && t[p] == '"';
        std::string& field = fields[count++];
        field.clear();
        if (quoted[count - 1]) {
            const std::size_t opened_line = line;
            ++p;
            while (true) {
                const std::size_t quote = t.find('"', p);
                if (quote == std::string_view::npos) {
                    if (!end_) return 0;
                    error_ = {opened_line, count, "a quoted cell opened here is never closed"};
                    return -1;
                }
                const std::string_view part = t.substr(p, quote - p);
                for (std::size_t i = 0; i < part.size(); ++i)
                    if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n'))) ++line;
                field.append(part);
                p = quote + 1;
                if (p >= t.size() && !end_) return 0;  // a doubled quote may follow
                if (p < t.size() && t[p] == '"') {
                    field.push_back('"');
                    ++p;
                    continue;
                }
                break;
            }
        }
        // The text up to the next separator or line end, taken literally (also
        // after a closing quote, as spreadsheets read `"12" cm`).
        const std::size_t start = p;
        while (p < t.size() && t[p] != separator_ && !is_line_end(t[p])) ++p;
        field.append(t.substr(start, p - start));
        if (p >= t.size()) return end_ ? done(p, line) : 0;
        if (t[p] == separator_) {
            ++p;
            continue;
        }
        if (t[p] == '\r') {
            if (p + 1 >= t.size() && !end_) return 0;  // CR LF split between blocks
            if (p + 1 < t.size() && t[p + 1] == '\n') ++p;
        }
        return done(p + 1, line + 1);
    }
}

CsvStream::Next CsvStream::next(CsvRecord& record) {
    while (true) {
        if (pos_ >= buffer_.size() && !fill()) {
            if (!read_error_.empty()) return Next::Error;
            if (pos_ >= buffer_.size()) return Next::End;
        }
        const int read = try_record(record);
        if (read < 0) return Next::Error;
        if (read == 0) {
            if (!fill() && !read_error_.empty()) return Next::Error;
            continue;
        }
        if (!all_blank(record.fields)) return Next::Record;
    }
}

CsvParse parse_csv(std::string_view text) {
    CsvStream stream([&text](char* buffer, std::size_t size) {
        const std::size_t n = std::min(size, text.size());
        std::copy_n(text.data(), n, buffer);
        text.remove_prefix(n);
        return static_cast<std::ptrdiff_t>(n);
    });
    stream.start();
    CsvTable table;
    table.separator = stream.separator();
    table.byte_order_mark = stream.byte_order_mark();
    table.separator_line = stream.separator_line();
    CsvRecord record;
    while (true) {
        const CsvStream::Next next = stream.next(record);
        if (next == CsvStream::Next::Error) return stream.error();
        if (next == CsvStream::Next::End) return table;
        table.records.push_back(record);
    }
}

}  // namespace footing::cli
