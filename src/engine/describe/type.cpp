/*
 * Looks up members by name and turns the one-line text of scene files into values. ParseByKind
 * reads single values and ParseVector reads one word per field, both through the operations in a
 * Type and not the C++ type, so one body serves many types. The TextForm parsers here leave the
 * value alone when the text is bad.
 */
#include "engine/describe/type_of.h"

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(Trim(text), ' ');
    // Two blanks in a row make an empty item in Split.
    std::erase(words, "");
    return words;
}

std::optional<std::int64_t> ParseEnum(const Type& type, std::string_view text) {
    std::int64_t flags = 0;
    for (const std::string_view name : Split(text, '|')) {
        // Plain integers come here too. They have no enumerators, so each part is read as a
        // number, and "1|4" gives 5.
        const auto named = std::ranges::find(type.enumerators, Trim(name), &Enumerator::name);
        const auto number = named != type.enumerators.end() ? named->value : ParseNumber<std::int64_t>(name);
        if (!number) return std::nullopt;
        flags |= *number;
    }
    return flags;
}

}  // namespace

const Field* Type::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Method* Type::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    return found == methods.end() ? nullptr : &*found;
}

bool TextForm<Rotation>::Parse(std::string_view text, Rotation& value) {
    const auto degrees = ParseNumber<float>(text);
    if (degrees) value = Rotation::FromDegrees(*degrees);
    return degrees.has_value();
}

bool TextForm<Rect2>::Parse(std::string_view text, Rect2& value) {
    Vec4 numbers;
    // Going through Vec4 lets a single number fill all four parts.
    if (!TypeOf<Vec4>().parse(text, &numbers)) return false;
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
    return true;
}

bool TextForm<Color>::Parse(std::string_view text, Color& value) {
    const auto color = Color::FromHtml(Trim(text));
    if (color) value = *color;
    return color.has_value();
}

bool detail::ParseByKind(const Type& type, std::string_view text, void* value) {
    switch (type.kind) {
        // The match is exact, so "True" and " true" are refused. Setting 0 or 1 succeeds, so the
        // result is that of the match.
        case Type::Kind::Bool: return (text == "true" || text == "false") && type.setInteger(value, text == "true");
        case Type::Kind::Integer:
        case Type::Kind::Enum: {
            const auto number = ParseEnum(type, text);
            // Also false when the number does not fit, such as 300 for an unsigned 8-bit type.
            return number && type.setInteger(value, *number);
        }
        case Type::Kind::Float: {
            const auto number = ParseNumber<double>(text);
            if (number) type.setFloat(value, *number);
            return number.has_value();
        }
        case Type::Kind::Text: As<std::string>(value) = text; return true;
        default: return false;
    }
}

bool detail::ParseVector(const Type& type, std::string_view text, void* value) {
    std::vector<std::string_view> words = Words(text);
    const std::size_t size = type.fields.size();
    if (words.size() == 1) words.resize(size, words.front());
    // Two words for three fields set the first two and leave the third as it was.
    if (words.size() != size && !(size == 3 && words.size() == 2)) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Field& field = type.fields[i];
        // A bad word ends the reading with the fields before it already set.
        if (!field.type().parse(words[i], field.In(value))) return false;
    }
    return true;
}

}  // namespace engine
