#include "ui/localization/localization_object_provider.h"

#include <pugixml.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "ui/localization/language_code.h"

namespace ui {
namespace {

/// An outer entry repeats the texts of the inner ones, so depth multiplies a downloaded file's size.
constexpr int DeepestEntry = 8;

/// Adds the entries below `parent` and gives all the text inside it. Throws for a file that cannot be a table.
std::string AddEntries(pugi::xml_node parent, int depth, LocalizationTable& table) {
    if (depth > DeepestEntry) throw std::runtime_error("its entries are nested too deeply");
    std::string content;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) {
            content += child.value();
            continue;
        }
        const auto [entry, isNew] = table.emplace(child.name(), AddEntries(child, depth + 1, table));
        if (!isNew) throw std::runtime_error(fmt::format("the key {} is repeated", child.name()));
        content += entry->second;
    }
    return content;
}

}  // namespace

std::optional<LocalizationTable> LocalizationObjectProvider::LoadLocalization(std::string_view fileName) {
    // The code may be whatever the games SDK said.
    constexpr std::string_view Prefix = "localization_";
    if (!fileName.starts_with(Prefix) || !LanguageCodeExtensions::IsValidLanguageCode(fileName.substr(Prefix.size())))
        return std::nullopt;
    return LoadLocalizationFromTextAsset(engine::Resources::TryRead(fmt::format("localization/{}.xml", fileName)));
}

std::optional<LocalizationTable> LocalizationObjectProvider::ConvertTextAssetToDictionary(std::string_view xml) {
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result) throw std::runtime_error(result.description());
        LocalizationTable table;
        AddEntries(document.document_element(), 0, table);
        return table;
    } catch (const std::runtime_error& error) {
        engine::LogError("A file of texts was skipped: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace ui
