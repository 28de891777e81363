/*
 * Compares the shipped texts of each language with the English ones, and the keys named in scene
 * files with the English keys. TextsOf turns a file that cannot be loaded into an empty table,
 * which the first test reports as a failure. Plural forms are judged by their base key, so a
 * language may leave one out or have one that English lacks.
 */
#include <optional>
#include <regex>
#include <set>

#include "engine/base/files.h"
#include "support/engine_test.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_object_provider.h"

namespace ui {
namespace {

using ShippedTextsTest = test::EngineTest;

LocalizationTable TextsOf(std::string_view code) {
    return LocalizationObjectProvider::LoadLocalization(LocalizationHelper::GetLocalizationFileName(code))
        .value_or(LocalizationTable{});
}

/// What the pattern's first group finds, in no order.
std::multiset<std::string> FindAll(const std::string& text, const std::regex& pattern) {
    // A multiset ignores order but keeps repeats: a translation may move {0}, but using it twice
    // where English has it once is a difference.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

/// The key that a plural form such as "ReminderDateTextOne" belongs to, or nothing for a key of its own.
std::optional<std::string> PluralFormOf(const std::string& key, const LocalizationTable& english) {
    for (const std::string_view form : {"One", "Few"}) {
        if (!key.ends_with(form)) continue;
        std::string base = key.substr(0, key.size() - form.size());
        // The ending alone is not enough. A key that merely happens to end in "One" stays a key of
        // its own unless English also has the rest of it.
        if (english.contains(base)) return base;
    }
    return std::nullopt;
}

TEST_F(ShippedTextsTest, EveryLanguageHasTheEnglishKeysWithTheirPlaceholders) {
    // The last alternative catches a brace without its partner. In "{0} von {2" the finds are
    // "{0}" and "{", which cannot equal those of a well-formed English text.
    const std::regex placeholderOrMarkup(R"((\{[^{}]*\}|<[^<>]*>|[{}]))");
    const LocalizationTable english = TextsOf("en");
    for (const std::string& code : LocalizationHelper::GetAllLanguageCodes()) {
        SCOPED_TRACE(code);
        const LocalizationTable texts = TextsOf(code);
        ASSERT_FALSE(texts.empty()) << "the file is missing, is malformed or repeats a key";
        for (const auto& [key, text] : english) {
            // A language whose nouns do not change after a number needs no plural forms.
            EXPECT_TRUE(texts.contains(key) || PluralFormOf(key, english)) << key << " is missing";
        }
        for (const auto& [key, text] : texts) {
            const std::optional<std::string> base = PluralFormOf(key, english);
            // A plural form is compared with the English base text, so a Few form needs no English
            // counterpart but must keep the base's placeholders.
            const auto original = english.find(base.value_or(key));
            if (original == english.end()) {
                ADD_FAILURE() << key << " is not in English";
                continue;
            }
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(FindAll(text, placeholderOrMarkup), FindAll(original->second, placeholderOrMarkup)) << key;
        }
        // The word is limited to plain Latin letters in each language, Japanese and Korean
        // included.
        EXPECT_TRUE(std::regex_match(texts.at("ConfirmText"), std::regex("[A-Za-z]+"))) << "it has to be typed";
    }
}

TEST_F(ShippedTextsTest, EveryKeyThatASceneFileNamesIsInEnglish) {
    // key="…", arg.key="…", arg.titleKey="…" and …LocalizationKey="…", unless it only passes an argument on.
    const std::regex keyAttribute(R"re(\s(?:key|arg\.key|arg\.\w+Key|\w*[lL]ocalizationKey)="([^"$]+)")re");
    const LocalizationTable english = TextsOf("en");
    std::set<std::string> named;
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::SourcePath() / "assets")) {
        if (file.path().extension() != ".xml") continue;
        for (const std::string& key : FindAll(engine::ReadFile(file.path()).value(), keyAttribute)) {
            EXPECT_TRUE(english.contains(key)) << key << " in " << file.path();
            named.insert(key);
        }
    }
    // Without this the test would also pass if the pattern matched nothing, since the loop would
    // then have no key to check.
    EXPECT_THAT(named, testing::IsSupersetOf({"PlayText", "ControlArrowHintText", "MailNotSetUpTitleText"}));
}

}  // namespace
}  // namespace ui
