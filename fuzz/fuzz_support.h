#pragma once
// What every fuzz target asserts: the program's own promises, checked on
// whatever the fuzzer produced. A broken promise aborts, so libFuzzer keeps
// the input as a finding.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] inline void broken(const char* promise, std::string_view detail) {
    std::fprintf(stderr, "broken promise: %s: %.*s\n", promise, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// The fuzzer's bytes as `count` texts, one per input box, split at '\n'
// (missing boxes are empty, extra lines join the last box).
inline std::vector<std::string> split_texts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t box = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' && box + 1 < count) ++box;
        else texts[box] += c;
    }
    return texts;
}

inline bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// True when the text holds "nan" or "inf"/"infinity" as a word of its own
// (any case): what a printed non-finite double looks like. "reinforcement"
// or "information" are words, not numbers, and pass.
inline bool shows_non_finite(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view word : {std::string_view("nan"), std::string_view("infinity"), std::string_view("inf")}) {
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool starts = at == 0 || !is_letter(lower[at - 1]);
            const std::size_t end = at + word.size();
            const bool ends = end == lower.size() || !is_letter(lower[end]);
            if (starts && ends) return true;
        }
    }
    return false;
}

inline void require_shown_finite(std::string_view text) {
    if (shows_non_finite(text)) broken("no nan or inf in a produced text", text);
}

inline void require_finite(double value, const char* what) {
    if (!std::isfinite(value)) broken("a completed result holds only finite numbers", what);
}

inline void require_not_negative(double value, const char* what) {
    require_finite(value, what);
    if (value < 0) broken("no negative size, count, area or weight", what);
}

}  // namespace fuzz
