#include "cli/sheet_names.h"


#include "cli/io/text_case.h"

namespace footing::cli {
namespace {

constexpr std::size_t kMaxStemBytes = 80;

bool is_plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// Length of the well-formed UTF-8 sequence starting at text[i], 0 when none.
std::size_t utf8_length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

// CON, PRN, AUX, NUL, COM1-9, LPT1-9: device names on one common system,
// also with an extension ("con.f3").
bool is_device_name(std::string_view stem) {
    const std::string base = lower_ascii(stem.substr(0, stem.find('.')));
    for (const char* device : {"con", "prn", "aux", "nul"})
        if (base == device) return true;
    return base.size() == 4 && (base.rfind("com", 0) == 0 || base.rfind("lpt", 0) == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

std::string trimmed_of(std::string text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string safe_file_stem(std::string_view mark) {
    std::string stem;
    for (std::size_t i = 0; i < mark.size() && stem.size() < kMaxStemBytes;) {
        if (is_plain(mark[i])) {
            stem.push_back(mark[i++]);
            continue;
        }
        if (const std::size_t length = utf8_length(mark, i); length > 0) {
            if (stem.size() + length > kMaxStemBytes) break;  // never half a character
            stem.append(mark.substr(i, length));
            i += length;
            continue;
        }
        // Blanks, separators, reserved punctuation and control bytes: one '_' per run.
        if (stem.empty() || stem.back() != '_') stem.push_back('_');
        ++i;
    }
    // No hidden file, no name read as an option, no trailing dot some file systems drop.
    stem = trimmed_of(stem, "._-");
    if (is_device_name(stem)) stem = "_" + stem;
    return stem;
}

SheetNames::SheetNames(std::size_t row_count, std::string extension)
    : number_width_(std::to_string(row_count).size()), extension_(std::move(extension)) {}

void SheetNames::reserve(std::string_view file_name) { taken_.insert(lower_ascii(file_name)); }

std::string SheetNames::next(std::string_view mark, std::size_t row_number) {
    std::string stem = safe_file_stem(mark);
    if (stem.empty()) {
        const std::string number = std::to_string(row_number);
        stem = "row-" + std::string(number_width_ > number.size() ? number_width_ - number.size() : 0, '0') + number;
    }
    std::string name = stem + extension_;
    for (int copy = 2; taken_.count(lower_ascii(name)); ++copy) name = stem + "-" + std::to_string(copy) + extension_;
    taken_.insert(lower_ascii(name));
    return name;
}

}  // namespace footing::cli
