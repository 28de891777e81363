#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
/// Keeps empty items; an empty text is one empty item.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The whole text as a plain decimal number that fits, whatever the locale. Blanks around it and a plus are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Fills "{0}", "{1}"... and unescapes "{{" and "}}". A pattern with a stray brace or a missing argument comes back
/// unformatted, so texts from outside are safe here.
std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatWith(pattern, std::vector<std::string>{fmt::to_string(args)...});
}

}  // namespace engine
