// Text handling for the option strings of the rolling functions: names are
// matched without regard to ASCII case, and a statistic name may carry white
// space around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnel::rolling {

inline std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

namespace detail {

// The code points of the Unicode White_Space property.
constexpr bool is_unicode_space(std::uint32_t cp) noexcept {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Decodes the UTF-8 sequence starting at s[i]; its length in `len`.  A byte
// that does not start a valid sequence reads as itself, one byte long.
inline std::uint32_t decode_at(std::string_view s, std::size_t i, std::size_t& len) noexcept {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t need = 0;
    std::uint32_t cp = b;
    if (b >= 0xC0 && b < 0xE0) need = 1, cp = b & 0x1Fu;
    else if (b >= 0xE0 && b < 0xF0) need = 2, cp = b & 0x0Fu;
    else if (b >= 0xF0 && b < 0xF8) need = 3, cp = b & 0x07u;
    len = 1;
    if (need == 0 || s.size() - i <= need) return b;
    for (std::size_t k = 1; k <= need; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0u) != 0x80u) return b;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    len = need + 1;
    return cp;
}

}  // namespace detail

// `s` without the Unicode white space at either end.
inline std::string_view trim_unicode_space(std::string_view s) noexcept {
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t len = 1;
        if (!detail::is_unicode_space(detail::decode_at(s, begin, len))) break;
        begin += len;
    }
    std::size_t end = s.size();
    while (end > begin) {
        // Step back to the start of the last sequence.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0u) == 0x80u && end - start < 4) --start;
        std::size_t len = 1;
        const std::uint32_t cp = detail::decode_at(s, start, len);
        if (start + len != end || !detail::is_unicode_space(cp)) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

}  // namespace tarnel::rolling
