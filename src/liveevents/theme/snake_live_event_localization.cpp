/*
 * Reads an event's language files from its bundle, keeps their raw text, and turns them into key
 * tables on demand. The files are cached on first use, and SetupLocalization is the one path that
 * drops the cache. From there the data goes two ways: merged into the game's own English and
 * current-language tables, or looked up to fill the event's title, message, disclaimer and custom
 * title. The language is asked for at each of the public setup calls, so calling one again after a
 * change of language uses the new one.
 */
#include "liveevents/theme/snake_live_event_localization.h"

#include "liveevents/content/runtime_assets.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localization_object_provider.h"

namespace liveevents {
namespace {

// Serves both as the asset name to read and as the key that TableOf compares with, so the two uses
// have to agree.
constexpr std::string_view EnglishFileName = "localization_en";

std::string CurrentFileName() {
    return ui::LocalizationHelper::LocalizationFileName();
}

}  // namespace

void SnakeLiveEventLocalization::ReadTextAssets(const IRuntimeAssets& assets) {
    // The file name is stored beside the text because TableOf finds a language by it. A missing
    // file gives an empty entry, not an error.
    const auto read = [&](const std::string& name) -> std::optional<TextAsset> {
        std::optional<std::string> text = assets.GetAsset<std::string>(name);
        if (!text) return std::nullopt;
        return TextAsset{name, std::move(*text)};
    };
    // The English file is tried again on each call until it is found, while the full list below is
    // built once, gaps included.
    if (!_EnglishTextAsset) _EnglishTextAsset = read(std::string(EnglishFileName));
    if (_LocalizationTextAssets) return;
    _LocalizationTextAssets.emplace();
    _LocalizationTextAssets->push_back(_EnglishTextAsset);
    for (const std::string& code : ui::LocalizationHelper::GetAllLanguageCodes()) {
        _LocalizationTextAssets->push_back(read(ui::LocalizationHelper::GetLocalizationFileName(code)));
    }
}

void SnakeLiveEventLocalization::LoadTextAssets(const IRuntimeAssets& assets) {
    ReadTextAssets(assets);
}

bool SnakeLiveEventLocalization::SetupLocalization(const IRuntimeAssets& assets) {
    // Both caches are dropped first; otherwise ReadTextAssets would keep the old files and a new
    // bundle would go unread.
    _EnglishTextAsset.reset();
    _LocalizationTextAssets.reset();
    ReadTextAssets(assets);
    const std::string fileName = CurrentFileName();
    MergeIntoLiveTables(fileName);
    LoadEventTexts(fileName);
    return true;
}

// Fills the event's own texts without touching the game's tables, unlike SetupLocalization.
bool SnakeLiveEventLocalization::SetupEventTitle(const IRuntimeAssets& assets) {
    ReadTextAssets(assets);
    LoadEventTexts(CurrentFileName());
    return true;
}

bool SnakeLiveEventLocalization::LoadSkinLocalizations(const IRuntimeAssets& assets) {
    ReadTextAssets(assets);
    if (!_LocalizationTextAssets) return false;
    MergeIntoLiveTables(CurrentFileName());
    return true;
}

// The first entry with the name wins. An unread list, an unknown name, a missing file and a text
// that fails to convert all give an empty table, so callers need no error path. The text is parsed
// again on each call.
SnakeLiveEventLocalization::Table SnakeLiveEventLocalization::TableOf(std::string_view localizationFilename) const {
    if (!_LocalizationTextAssets) return {};
    for (const std::optional<TextAsset>& asset : *_LocalizationTextAssets) {
        if (asset && asset->name == localizationFilename) {
            return ui::LocalizationObjectProvider::ConvertTextAssetToDictionary(asset->text).value_or(Table());
        }
    }
    return {};
}

void SnakeLiveEventLocalization::MergeIntoLiveTables(std::string_view localizationFilename) {
    ui::LocalizationManager& texts = ui::LocalizationManager::Instance();
    if (_EnglishTextAsset) {
        const auto english = ui::LocalizationObjectProvider::ConvertTextAssetToDictionary(_EnglishTextAsset->text);
        // A failed conversion passes null, which UpdateLocalizationItems ignores, so the game's
        // English texts stay as they were.
        UpdateLocalizationItems(&texts.EnglishLocalizationItems, english ? &*english : nullptr);
    }
    const Table current = TableOf(localizationFilename);
    UpdateLocalizationItems(&texts.CurrentLocalizationItems, &current);
}

void SnakeLiveEventLocalization::AddKeysToCurrentLocalizationDictionary(std::string_view localizationFilename) {
    MergeIntoLiveTables(localizationFilename);
}

void SnakeLiveEventLocalization::LoadEventTexts(std::string_view localizationFilename) {
    LocalizeTexts(TableOf(EnglishFileName), TableOf(localizationFilename));
}

void SnakeLiveEventLocalization::LocalizeTexts(const Table& englishDictionary, const Table& currentLanguageDictionary) {
    // Falls back to English when the key is missing and also when its text is empty: a current
    // text of "" with an English "Rules apply" gives "Rules apply".
    const auto inEither = [&](std::string_view key) {
        std::string text = LocalizationFromItemsWithKey(currentLanguageDictionary, key);
        return text.empty() ? LocalizationFromItemsWithKey(englishDictionary, key) : text;
    };
    // Title and message are kept per language without a fallback, so the localized ones can be
    // empty and whoever shows them has to allow for that.
    EnglishEventTitle = LocalizationFromItemsWithKey(englishDictionary, EventTitleLocalizationKey);
    LocalizedEventTitle = LocalizationFromItemsWithKey(currentLanguageDictionary, EventTitleLocalizationKey);
    EnglishEventMessageText = LocalizationFromItemsWithKey(englishDictionary, EventMessageTextLocalizationKey);
    LocalizedEventMessageText = LocalizationFromItemsWithKey(currentLanguageDictionary, EventMessageTextLocalizationKey);
    DisclaimerText = inEither(EventDisclaimerTextLocalizationKey);
    CustomLiveEventTitle = inEither(CustomLiveEventTextLocalization);
}

void SnakeLiveEventLocalization::UpdateLocalizationItems(Table* localizationItems, const Table* newItems) {
    if (!localizationItems || !newItems) return;
    // New texts replace old ones and other keys stay: {a: 1, b: 2} updated with {b: 3, c: 4}
    // becomes {a: 1, b: 3, c: 4}.
    for (const auto& [key, text] : *newItems) localizationItems->insert_or_assign(key, text);
}

std::string SnakeLiveEventLocalization::LocalizationFromItemsWithKey(const Table& newItems,
                                                                     std::string_view localizationKey) {
    // The table's transparent comparator, std::less<>, lets the search take a string_view without
    // building a string.
    const auto found = newItems.find(localizationKey);
    return found == newItems.end() ? std::string() : found->second;
}

}  // namespace liveevents
