#include "app/util/fraction_helper.h"

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"

namespace app {

double FractionHelper::Parse(std::string_view text) {
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    text = engine::Trim(text);
    const bool hasBar = text.find_first_of("/\\") != text.npos;
    const bool hasSpace = text.find(' ') != text.npos;

    std::string spaced(text);
    std::ranges::replace_if(
        spaced, [](char c) { return c == '/' || c == '\\'; }, ' ');
    std::vector<double> numbers;
    for (const std::string_view piece : engine::Split(spaced, ' ')) {
        if (!piece.empty()) numbers.push_back(engine::ParseNumber<double>(piece).value_or(NotANumber));
    }

    if (numbers.size() == 1 && !hasBar) return numbers[0];
    if (numbers.size() == 2 && !hasSpace) return numbers[0] / numbers[1];
    if (numbers.size() == 3) return numbers[0] + numbers[1] / numbers[2];
    return NotANumber;
}

}  // namespace app
