#include "engine/net/url.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

/// Plain stretches are copied whole, found by a fast search: a cloud save comes in as one long field.
std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t percent = text.find('%');
    std::size_t plus = text.find('+');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (percent < i) percent = text.find('%', i);
        if (plus < i) plus = text.find('+', i);
        const std::size_t special = std::min({percent, plus, text.size()});
        plain.append(text.substr(i, special - i));
        if ((i = special) == text.size()) break;
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return form;
}

}  // namespace engine
