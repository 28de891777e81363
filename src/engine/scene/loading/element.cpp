/*
 * Turns an XML file into a tree of Element values and fills in template arguments. Load parses the
 * source with pugixml, and Converter copies the nodes, working out the line of each from its byte
 * offset. Expand later rewrites such a tree in place, and the stored places let its failures point
 * at a line.
 */
#include "engine/scene/loading/element.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/resources.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 100;

class Converter {
public:
    Converter(const std::string& path, std::string_view source) : _path(path) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i] == '\n') _lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    std::string Place(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", _path, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    Element Convert(pugi::xml_node node, int depth = 0) const {
        Element element{.name = node.name(), .text = node.text().get(), .place = Place(node.offset_debug())};
        // The root has depth 0, so depth 100 still passes and 101 fails, which bounds the
        // recursion here and in Expand.
        if (depth > DeepestNesting) element.Fail("nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

private:
    const std::string& _path;
    std::vector<std::ptrdiff_t> _lineEnds;
};

void Substitute(const Element& element, std::string& text, const Element::Arguments& arguments) {
    for (std::size_t at = 0; (at = text.find("${", at)) != text.npos;) {
        // For "a${x}b", `at` is 1 and `length` is 3, so the name is "x" and the four characters
        // "${x}" are replaced.
        const std::size_t length = text.find('}', at) - at;
        const std::string name = text.substr(at + 2, length - 2);
        const auto found = arguments.find(name);
        if (found == arguments.end()) element.Fail(fmt::format("no value for ${{{}}}", name));
        text.replace(at, length + 1, found->second);
        // Skips the inserted value, so a "${" inside an argument stays as it is and cannot keep
        // the loop going.
        at += found->second.size();
    }
}

}  // namespace

Element Element::Load(const std::string& path) {
    const std::string source = Resources::Read(path);
    const Converter converter(path, source);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    if (!result) throw LoadError(fmt::format("{}: {}", converter.Place(result.offset), result.description()));
    return converter.Convert(document.document_element());
}

const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Element::Expand(const Arguments& arguments, std::string_view usedAt) {
    // Extended first, so that a missing argument is reported with the place of use as well, as in
    // "templates/a.xml:3 < b.xml:7".
    if (!usedAt.empty()) place.append(" < ").append(usedAt);
    for (Attribute& attribute : attributes) Substitute(*this, attribute.value, arguments);
    Substitute(*this, text, arguments);
    for (Element& child : children) child.Expand(arguments, usedAt);
}

void Element::Fail(std::string_view reason) const {
    throw LoadError(fmt::format("{}: {}", place, reason));
}

}  // namespace engine
