#include "cli/csv_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "cli/text_case.h"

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

class Parser {
public:
    Parser(std::string_view text, char separator, std::size_t first_line)
        : text_(text), separator_(separator), line_(first_line) {}

    // Fills `records`; returns false with `error` set on a quote never closed.
    bool parse(std::vector<CsvRecord>& records, CsvError& error) {
        while (pos_ < text_.size()) {
            CsvRecord record;
            record.line = line_;
            record.fields.reserve(width_);
            if (!parse_record(record.fields, error)) return false;
            width_ = std::max(width_, record.fields.size());
            if (!all_blank(record.fields)) records.push_back(std::move(record));
        }
        return true;
    }

private:
    // One row: cells up to an unquoted line end or the end of the text.
    bool parse_record(std::vector<std::string>& fields, CsvError& error) {
        while (true) {
            std::string& field = fields.emplace_back();
            if (pos_ < text_.size() && text_[pos_] == '"' && !parse_quoted(field, fields.size(), error)) return false;
            append_until_cell_end(field);
            if (pos_ >= text_.size()) return true;
            if (text_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            skip_line_end();
            return true;
        }
    }

    // A quoted cell's text up to its closing quote; "" stands for one quote.
    bool parse_quoted(std::string& field, std::size_t column, CsvError& error) {
        const std::size_t opened_line = line_;
        ++pos_;
        while (true) {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                error = {opened_line, column, "a quoted cell opened here is never closed"};
                return false;
            }
            append_counting_lines(field, text_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                field.push_back('"');
                ++pos_;
                continue;
            }
            return true;
        }
    }

    // The text up to the next separator or line end, taken literally (also
    // after a closing quote, as spreadsheets read `"12" cm`).
    void append_until_cell_end(std::string& field) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != separator_ && !is_line_end(text_[pos_])) ++pos_;
        field.append(text_.substr(start, pos_ - start));
    }

    void append_counting_lines(std::string& field, std::string_view part) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n'))) ++line_;
        }
        field.append(part);
    }

    void skip_line_end() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_;
    std::size_t width_ = 0;  // cells of the widest row so far, to size the next one
};

// "sep=;" alone on the first line, as spreadsheets write it to name the separator.
std::optional<char> separator_line(std::string_view text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (line.size() != 5 || !equal_ignoring_case(line.substr(0, 4), "sep=")) return std::nullopt;
    const char separator = line[4];
    if (separator == ',' || separator == ';' || separator == '\t' || separator == '|') return separator;
    return std::nullopt;
}

}  // namespace

CsvParse parse_csv(std::string_view text) {
    CsvTable table;
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        table.byte_order_mark = true;
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    std::size_t first_line = 1;
    if (const std::optional<char> named = separator_line(text)) {
        table.separator = *named;
        table.separator_line = true;
        text.remove_prefix(std::min(text.size(), text.find_first_of("\r\n")));
        if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
        else if (!text.empty()) text.remove_prefix(1);
        first_line = 2;
    } else {
        table.separator = detect_separator(text);
    }
    CsvError error;
    if (!Parser(text, table.separator, first_line).parse(table.records, error)) return error;
    return table;
}

}  // namespace footing::cli
