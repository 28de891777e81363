#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace platform {

/// The table of the texts on the platform's screens, but for the games SDK's profile picker.
inline constexpr std::string_view ScreenTexts = "platform_screens";

/// A text of the platform's own screens from `texts/TABLE.json`, in the game's language, or in that of its first part
/// ("es" for "es-MX"), or else in English; `fallback` where the table has none.
std::string ScreenText(std::string_view table, std::string_view key, std::string_view fallback);

/// Gives every text under `root` the font of the game's language: the Han characters take the forms of the language.
void UseLanguageFont(engine::SceneObject& root);

}  // namespace platform
