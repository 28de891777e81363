#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

using LocalizationTable = std::map<std::string, std::string, std::less<>>;

/// Reads the files of texts. In one, every element below the root is an entry: its name is the key.
class LocalizationObjectProvider {
public:
    /// The built-in file, such as "localization_en". Nothing for a language that has none.
    static std::optional<LocalizationTable> LoadLocalization(std::string_view fileName);
    /// Nothing, and a line in the log, for XML that is malformed or repeats a key.
    static std::optional<LocalizationTable> ConvertTextAssetToDictionary(std::string_view xml);
    static std::optional<LocalizationTable> LoadLocalizationFromTextAsset(const std::optional<std::string>& xml) {
        return xml ? ConvertTextAssetToDictionary(*xml) : std::nullopt;
    }
};

}  // namespace ui
