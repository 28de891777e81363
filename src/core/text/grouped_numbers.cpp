/*
 * Converts whole numbers to text with blanks between thousands and strictly back again.
 */
#include "core/text/grouped_numbers.h"

#include <vector>

#include "engine/base/strings.h"

namespace core {

std::string GroupedNumbers::Write(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the back so that earlier positions stay valid: "1234567" becomes "1234 567", then
    // "1 234 567". Counting from `firstDigit` keeps "-123" from becoming "- 123".
    for (std::size_t end = text.size(); end > firstDigit + 3;) text.insert(end -= 3, 1, ' ');
    return text;
}

std::optional<std::int64_t> GroupedNumbers::Read(std::string_view text) {
    const std::vector<std::string_view> groups = engine::Split(text, ' ');
    std::string digits;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const std::string_view group = groups[index];
        const std::size_t sign = index == 0 && group.starts_with('-') ? 1 : 0;
        // A lone group may have any length, but before further groups the first holds one to three
        // digits. A bare "-" fails.
        const bool wellSized =
            index == 0 ? group.size() > sign && (groups.size() == 1 || group.size() - sign <= 3) : group.size() == 3;
        if (!wellSized || group.find_first_not_of("0123456789", sign) != std::string_view::npos) return std::nullopt;
        digits += group;
    }
    return engine::ParseNumber<std::int64_t>(digits);
}

}  // namespace core
