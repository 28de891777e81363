#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// The reverse; a plus is a blank, and a broken escape stays as it is.
std::string UnescapeUrl(std::string_view text);
/// "name=value&name=value", escaped.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
