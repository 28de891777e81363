#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

enum class BossMessageType { SpawnMessage, DefeatMessage };

/// Announces a boss's arrival or defeat across the top of the match, fading in and out by itself.
class BossWarning : public engine::Component {
public:
    engine::Event<BossMessageType> OnAnimationEndEvent;

    /// A message that is still showing gives way, and never ends.
    void ShowWarning(BossMessageType messageType);

private:
    Routine FadeInAndOut(BossMessageType messageType);

    // Siblings in a layout.
    Ref<engine::Text> BossSkinNameText;
    Ref<engine::Text> WarningText;
    Ref<engine::CanvasGroup> BossWarningCanvasGroup;
    /// Each is shown behind its kind of message.
    Ref<engine::SceneObject> SpawnBackground;
    Ref<engine::SceneObject> DefeatBackground;
    // The codes of the languages in which the message comes before the name.
    std::vector<std::string> SpawnMessageReversedLanguages;
    std::vector<std::string> DefeatedMessageReversedLanguages;

    DESCRIBE(BossWarning, (engine::Component), BossSkinNameText, WarningText, BossWarningCanvasGroup, SpawnBackground,
             DefeatBackground, SpawnMessageReversedLanguages, DefeatedMessageReversedLanguages)
};

}  // namespace game
