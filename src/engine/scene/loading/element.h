#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of an XML asset that remembers where it stands, so that whoever reads it can point at the line.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };
    using Arguments = std::map<std::string, std::string, std::less<>>;

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    /// "file:line", followed by the places that use it when it comes from a template.
    std::string place;

    /// The root element of a file in Resources. Throws LoadError.
    static Element Load(const std::string& path);

    const std::string* Find(std::string_view attribute) const;
    /// Replaces each "${name}" in all attributes and texts, and adds `usedAt` to all places.
    void Expand(const Arguments& arguments, std::string_view usedAt);
    /// Throws a LoadError that names the place.
    [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace engine
