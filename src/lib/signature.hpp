// Compile-time reading of a function's text signature.
//
// The text signature of every exported function is the single source of its
// parameter names, their order, which are required and which are keyword-only,
// and the literal text of each default.  Parsing it at compile time lets the
// binding layer check the signature against the kernel's arity.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tarnel {

template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: implicit by design
    [[nodiscard]] constexpr std::string_view view() const { return {text, N - 1}; }
};

struct ParamSpec {
    std::string_view name;
    std::string_view default_text;  // empty when the parameter is required
    bool has_default = false;
    bool keyword_only = false;
};

inline constexpr std::size_t max_params = 12;

struct SignatureSpec {
    std::string_view name;
    std::array<ParamSpec, max_params> params{};
    std::size_t count = 0;                // all parameters
    std::size_t positional = 0;           // parameters that may be given by position
    std::size_t required_positional = 0;  // leading positional parameters without a default
    bool bound_self = false;              // a method: "$self" comes first and is not an argument
};

namespace detail {
constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
// The position of `c` in `s`, or npos.  A plain loop rather than
// string_view::find: with -fsanitize=undefined, GCC 12 instruments the library's
// null-pointer test inside find and then rejects the call in a constant
// expression, which would make the sanitizer build fail.
constexpr std::size_t find_char(std::string_view s, char c) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == c) return i;
    return std::string_view::npos;
}
// Raising inside a constant expression turns a malformed row into a build error.
inline void malformed_signature(const char*) {}
}  // namespace detail

constexpr SignatureSpec parse_signature(std::string_view text) {
    SignatureSpec spec;
    const std::size_t open = detail::find_char(text, '(');
    if (open == std::string_view::npos || text.back() != ')') detail::malformed_signature("no parameter list");
    spec.name = text.substr(0, open);
    std::string_view body = text.substr(open + 1, text.size() - open - 2);
    bool keyword_only = false;
    bool seen_default = false;
    while (!body.empty()) {
        // split at the next comma that is not inside a string literal
        std::size_t end = 0;
        bool quoted = false;
        while (end < body.size() && (quoted || body[end] != ',')) {
            if (body[end] == '"') quoted = !quoted;
            ++end;
        }
        std::string_view piece = detail::trim(body.substr(0, end));
        body = end < body.size() ? body.substr(end + 1) : std::string_view{};
        if (piece.size() == 1 && piece[0] == '*') {
            keyword_only = true;
            continue;
        }
        if (!piece.empty() && piece[0] == '$') {  // "$self" of methods
            spec.bound_self = true;
            continue;
        }
        if (spec.count == max_params) detail::malformed_signature("too many parameters");
        ParamSpec p;
        const std::size_t eq = detail::find_char(piece, '=');
        p.name = detail::trim(piece.substr(0, eq));
        if (eq != std::string_view::npos) {
            p.has_default = true;
            p.default_text = detail::trim(piece.substr(eq + 1));
        }
        p.keyword_only = keyword_only;
        if (!keyword_only) {
            if (p.has_default) {
                seen_default = true;
            } else {
                if (seen_default) detail::malformed_signature("required parameter after a default");
                ++spec.required_positional;
            }
            ++spec.positional;
        }
        spec.params[spec.count++] = p;
    }
    return spec;
}

}  // namespace tarnel
