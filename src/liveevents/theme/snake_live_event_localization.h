#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace liveevents {

class IRuntimeAssets;

/// An event's texts: a file of keys for each language in its bundle. Besides the event's own title, message, disclaimer
/// and custom title, its keys (such as the names of its skins) are merged into the game's texts.
class SnakeLiveEventLocalization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view EventTitleLocalizationKey = "EventTitleText";
    static constexpr std::string_view EventMessageTextLocalizationKey = "EventMessageText1";
    static constexpr std::string_view EventDisclaimerTextLocalizationKey = "EventDisclaimerText";
    static constexpr std::string_view CustomLiveEventTextLocalization = "CustomLiveEventText";

    std::string EnglishEventTitle;
    std::string LocalizedEventTitle;
    std::string EnglishEventMessageText;
    std::string LocalizedEventMessageText;
    std::string DisclaimerText;
    std::string CustomLiveEventTitle;

    /// Reads the files afresh, merges them and fills the event's texts. Always true.
    bool SetupLocalization(const IRuntimeAssets& assets);
    /// Fills the event's texts, reading the files first if that was never done. Always true.
    bool SetupEventTitle(const IRuntimeAssets& assets);
    /// Merges the keys, reading the files first if that was never done.
    bool LoadSkinLocalizations(const IRuntimeAssets& assets);
    void LoadTextAssets(const IRuntimeAssets& assets);

    /// For "localization_" and a language code: merges the English file and that one into the game's texts.
    void AddKeysToCurrentLocalizationDictionary(std::string_view localizationFilename);
    void LoadEventTexts(std::string_view localizationFilename);
    void LocalizeTexts(const Table& englishDictionary, const Table& currentLanguageDictionary);
    static void UpdateLocalizationItems(Table* localizationItems, const Table* newItems);
    /// Empty when there is no such key.
    static std::string LocalizationFromItemsWithKey(const Table& newItems, std::string_view localizationKey);

private:
    /// One file of the bundle.
    struct TextAsset {
        std::string name;
        std::string text;
    };

    Table TableOf(std::string_view localizationFilename) const;
    void ReadTextAssets(const IRuntimeAssets& assets);
    void MergeIntoLiveTables(std::string_view localizationFilename);

    std::optional<TextAsset> _EnglishTextAsset;
    /// English first, then one for each language of the game in order, English again among them; empty where the
    /// bundle has none. Nothing until the files are read.
    std::optional<std::vector<std::optional<TextAsset>>> _LocalizationTextAssets;
};

}  // namespace liveevents
