// Option parsing shared by the tests that take a case-insensitive method name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnel::infer {

// The lower-case form of a method option, or nothing when the text holds a
// character outside ASCII.  Every method name is plain ASCII letters, '_' and
// '-', and the only characters beyond ASCII whose Unicode lower case contains
// an ASCII letter are the Kelvin sign (lower case "k", in no method name) and
// capital I with dot above (lower case "i" followed by a combining dot, which
// is not ASCII): so a text that matches a name after full Unicode lower-casing
// is exactly an ASCII text that matches after ASCII lower-casing.
inline std::optional<std::string> lower_case_option(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) return std::nullopt;
        if (byte >= 'A' && byte <= 'Z') c = static_cast<char>(byte - 'A' + 'a');
    }
    return lower;
}

}  // namespace tarnel::infer
