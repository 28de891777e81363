#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace app {
struct ConfigUpdatedEvent;
struct ForbiddenWordsConfig;
}  // namespace app
namespace re2 {
class RE2;
}

namespace game {

enum class RebuildOptions {
    ConvertLeetSymbols = 1,
    PrunePunctuationsAndMathSymbols = 2,
    StrictForbiddenWordDetection = ConvertLeetSymbols | PrunePunctuationsAndMathSymbols
};

/// Tells whether a name holds one of the configuration's forbidden words. It sees through capitals, look-alike symbols,
/// doubled letters, and blanks or punctuation between the letters. A check takes time in proportion to the name.
class ForbiddenWordsManager : public engine::Component {
public:
    using Words = std::vector<std::shared_ptr<app::ForbiddenWordsConfig>>;

    static inline Ref<ForbiddenWordsManager> current;

    bool hasForbiddenWord(std::string_view text) const;
    /// Without any rows the words stay as they are.
    void InitializeRegexUsingList(const Words& rows);

    static std::string RebuildStringWithRebuildOptions(std::string_view text, RebuildOptions options);
    static char32_t ReplaceLeetSymbolToLetter(char32_t character);
    static char32_t ReplacePunctuationOrMathSymbolWithSpace(char32_t character);

private:
    /// Null for a group without words.
    using Pattern = std::shared_ptr<const re2::RE2>;

    void Awake() override { current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);

    static Pattern FilterWordsWithWordBoundaryAndIgnoringSpaces(const Words& rows);
    static Pattern FilterWordsWithoutWordBoundaryAndIgnoringSpaces(const Words& rows);

    Pattern forbiddenWordsWholeMatch;
    Pattern forbiddenWordsNonWholeMatch;

    DESCRIBE(ForbiddenWordsManager, (Component))
};

}  // namespace game
