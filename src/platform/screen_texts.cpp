/*
 * Finds a text by language and key in a JSON table, falling back to broader languages and then to
 * the caller's own words, and picks the font by the same language code. Parsed tables stay in a
 * static map without a lock, so lookups must not run on two threads at once.
 */
#include "platform/screen_texts.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_language.h"

namespace platform {
namespace {

const nlohmann::json& Table(std::string_view name) {
    // Read once each: the tables ship with the game.
    static std::map<std::string, nlohmann::json, std::less<>> tables;
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    const auto text = engine::Resources::TryRead(fmt::format("texts/{}.json", name));
    nlohmann::json table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // A table that is absent, malformed or no object is kept as an empty one, so it is not read
    // again and its lookups end at the fallback. The reference stays valid, as a map's later
    // insertions move no entries.
    return tables.emplace(std::string(name), table.is_object() ? std::move(table) : nlohmann::json::object())
        .first->second;
}

}  // namespace

std::string ScreenText(std::string_view table, std::string_view key, std::string_view fallback) {
    const nlohmann::json& all = Table(table);
    const std::string language = engine::UiLanguage::Code();
    // "es-MX" tries "es-MX", "es", "en". Without a hyphen `find` gives npos, so `substr` keeps the
    // whole code.
    for (const std::string& code : {language, language.substr(0, language.find('-')), std::string("en")}) {
        const auto texts = all.find(code);
        if (texts == all.end() || !texts->is_object()) continue;
        if (const auto found = texts->find(std::string(key)); found != texts->end() && found->is_string()) {
            return found->get<std::string>();
        }
    }
    return std::string(fallback);
}

void UseLanguageFont(engine::SceneObject& root) {
    const engine::Font font = engine::FontFromName(engine::UiLanguage::Code()).value_or(engine::Font::Default);
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) text->font = font;
}

}  // namespace platform
