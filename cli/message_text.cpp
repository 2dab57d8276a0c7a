/*
 * Echoes a file's text for a message: printable ASCII stays, each whole UTF-8 sequence that
 * utf8_length accepts is copied, and every other byte is written as \xNN in upper-case hex.
 */
#include "cli/message_text.h"

#include "cli/io/utf8_text.h"

namespace footing::cli {

std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            shown.push_back(static_cast<char>(c));
            ++at;
            continue;
        }
        if (const std::size_t length = c >= 0x80 ? utf8_length(text, at) : 0; length > 0) {
            shown.append(text.substr(at, length));
            at += length;
            continue;
        }
        // Reached for control bytes, DEL and rejected sequences, one byte at a time: 0x1B becomes
        // \x1B.
        shown += "\\x";
        shown.push_back(kHex[c >> 4]);
        shown.push_back(kHex[c & 15]);
        ++at;
    }
    return shown;
}

}  // namespace footing::cli
