/*
 * Checks names against the configuration's forbidden words. Each configuration update turns the
 * words into two RE2 patterns, one for words that count anywhere and one for those that must stand
 * alone. A name to check is first rewritten, with look-alike symbols turned into letters and
 * punctuation into spaces, then put in lower case and searched with both patterns. Words and names
 * must be folded alike, or they stop matching.
 */
#include "game/names/forbidden_words_manager.h"

#include <re2/re2.h>
#include <unicode/uchar.h>

#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "engine/base/unicode.h"

namespace game {
namespace {

using app::GlobalObserver;
using app::SharedAppConfig;

// These two are the values of isEntireWord in a configuration row; Compile picks the rows of one
// group by them.
constexpr int PartOfWord = 0;
constexpr int EntireWord = 1;
// Of the symbols only the mathematical ones are included: '+' is covered, while '$', a currency
// sign, is not.
constexpr auto PunctuationAndMathSymbolCategory = U_GC_P_MASK | U_GC_SM_MASK;
/// RE2's own \b knows only ASCII letters.
constexpr std::string_view NoWordCharacter = R"([^\pL\pM\pN])";

/// Each letter may repeat and be followed by blanks. It is written by number, so none can be taken for an operator.
std::string PatternOf(std::string_view word) {
    std::string pattern;
    for (const char32_t letter : engine::DecodeUtf8(engine::ToLower(word))) {
        // Blanks inside a configured word are dropped, because the pattern allows blanks after
        // each letter anyway.
        if (engine::IsWhiteSpace(letter)) continue;
        // For "ab" this gives \x{61}[\x{61}\s\pZ]*\x{62}[\x{62}\s\pZ]*, which finds "ab", "aab"
        // and "a  b". A letter written twice in the word must also occur at least twice in the
        // name.
        pattern += fmt::format(R"(\x{{{0:X}}}[\x{{{0:X}}}\s\pZ]*)", static_cast<std::uint32_t>(letter));
    }
    return pattern;
}

/// `frame` has "{}" where any word of the group is to stand.
std::shared_ptr<const RE2> Compile(const ForbiddenWordsManager::Words& rows, int group, const std::string& frame) {
    std::string anyWord;
    for (const auto& row : rows) {
        // A row of the other group, or one with nothing but blanks, gives an empty string and is
        // skipped. An empty alternative would match every name.
        const std::string word = row->isEntireWord == group ? PatternOf(row->word) : "";
        if (!word.empty()) anyWord += anyWord.empty() ? word : "|" + word;
    }
    if (anyWord.empty()) return nullptr;

    // The words go in as an argument, so the braces of their \x{61} are not read as format fields.
    // The frame is a format string, so any other brace in it would have to be doubled.
    auto pattern = std::make_shared<const RE2>(fmt::format(fmt::runtime(frame), anyWord), RE2::Quiet);
    if (!pattern->ok()) engine::LogError("The forbidden words cannot be used: {}", pattern->error());
    return pattern;
}

char32_t FirstCharacter(std::string_view text) {
    std::size_t offset = 0;
    return engine::NextCodePoint(text, offset);
}

bool Has(RebuildOptions options, RebuildOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

}  // namespace

void ForbiddenWordsManager::OnEnable() {
    GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &ForbiddenWordsManager::OnConfigUpdated);
    // The configuration may not be there yet; the patterns then stay null until an update arrives.
    if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
        InitializeRegexUsingList(config->ForbiddenWords);
}

void ForbiddenWordsManager::OnDisable() {
    GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &ForbiddenWordsManager::OnConfigUpdated);
}

void ForbiddenWordsManager::OnConfigUpdated(const app::ConfigUpdatedEvent&) {
    InitializeRegexUsingList(SharedAppConfig::LocalConfig()->ForbiddenWords);
}

bool ForbiddenWordsManager::hasForbiddenWord(std::string_view text) const {
    // Lower case comes last, so letters put in by the symbol table are folded too.
    const std::string folded =
        engine::ToLower(RebuildStringWithRebuildOptions(text, RebuildOptions::StrictForbiddenWordDetection));
    // A null pattern, meaning a group without words, counts as no match.
    const auto matches = [&](const Pattern& pattern) { return pattern && RE2::PartialMatch(folded, *pattern); };
    return matches(forbiddenWordsNonWholeMatch) || matches(forbiddenWordsWholeMatch);
}

void ForbiddenWordsManager::InitializeRegexUsingList(const Words& rows) {
    if (rows.empty()) return;
    // Both groups are rebuilt from the same rows, so a group that has lost its last word becomes
    // null here.
    forbiddenWordsWholeMatch = FilterWordsWithWordBoundaryAndIgnoringSpaces(rows);
    forbiddenWordsNonWholeMatch = FilterWordsWithoutWordBoundaryAndIgnoringSpaces(rows);
}

ForbiddenWordsManager::Pattern ForbiddenWordsManager::FilterWordsWithWordBoundaryAndIgnoringSpaces(const Words& rows) {
    // The doubled braces survive this first formatting as "{}", the place where Compile puts the
    // words. A neighbour must be the text's edge or something other than a letter, mark or digit,
    // so "bad" is found in "so bad" but not in "badly".
    return Compile(rows, EntireWord, fmt::format("(?:^|{0})(?:{{}})(?:{0}|$)", NoWordCharacter));
}

ForbiddenWordsManager::Pattern ForbiddenWordsManager::FilterWordsWithoutWordBoundaryAndIgnoringSpaces(
    const Words& rows) {
    return Compile(rows, PartOfWord, "{}");
}

std::string ForbiddenWordsManager::RebuildStringWithRebuildOptions(std::string_view text, RebuildOptions options) {
    std::u32string characters = engine::DecodeUtf8(text);
    for (char32_t& character : characters) {
        // Symbols must be replaced before punctuation is pruned. If a row maps '@' to 'a', the
        // other order would turn '@' into a space and lose the letter.
        if (Has(options, RebuildOptions::ConvertLeetSymbols)) character = ReplaceLeetSymbolToLetter(character);
        if (Has(options, RebuildOptions::PrunePunctuationsAndMathSymbols)) {
            character = ReplacePunctuationOrMathSymbolWithSpace(character);
        }
    }
    return engine::EncodeUtf8(characters);
}

char32_t ForbiddenWordsManager::ReplaceLeetSymbolToLetter(char32_t character) {
    const SharedAppConfig* config = SharedAppConfig::LocalConfig();
    if (!config) return character;
    for (const auto& row : config->LeetSymbols) {
        if (row->leetSymbol.empty() || row->leetValue.empty()) continue;
        // Only the first code point of each side is used, so one character always replaces one. If
        // two rows share a symbol, the earlier one wins.
        if (FirstCharacter(row->leetSymbol) == character) return FirstCharacter(row->leetValue);
    }
    return character;
}

char32_t ForbiddenWordsManager::ReplacePunctuationOrMathSymbolWithSpace(char32_t character) {
    // A space instead of nothing keeps words apart: "a-b" becomes "a b", where "a" can still match
    // as an entire word.
    return U_GET_GC_MASK(static_cast<UChar32>(character)) & PunctuationAndMathSymbolCategory ? U' ' : character;
}

}  // namespace game
