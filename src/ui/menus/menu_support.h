#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}
namespace liveevents {
class SnakeLiveEvent;
}
namespace sdk {
struct InGameEvent;
}
namespace skins {
class Skin;
}

// Small things that several menus do alike.
namespace ui {

inline constexpr Color DisabledGrey{0.5f, 0.5f, 0.5f};

// Null is ignored.
void SetShown(engine::SceneObject* object, bool isShown);
void SetShown(engine::Component* component, bool isShown);
/// A shadow that is off keeps its place and hue, and gets the opacity of its outline when it comes back.
void SetShadowShown(engine::Text* text, bool isShown);

/// Squarer than the menus are laid out for.
bool IsScreenNarrow();

/// Tells the games SDK and both analytics services of a step in the first-time experience.
void ReportMilestone(std::string_view eventName, const sdk::InGameEvent& event, std::string_view attributionName);
/// One of analytics::PopupChoice.
void LogReviveChoice(std::string_view choice);
/// Counts and reports a revive that the player has chosen.
void RecordRevive();
void ResetReviveCounter();
void SwitchOffHeldBoosts();

/// How the skin is earned, with "{0}" where the required number goes.
std::string UnlockConditionFormat(const skins::Skin& skin);

bool IsEventActive();
/// The running live event, unless the player has ended it for themselves.
liveevents::SnakeLiveEvent* ThemedEvent();
/// The same, but only while the match is one of the event.
liveevents::SnakeLiveEvent* ThemedEventOfMatch();
/// White for no event and for a colour that cannot be read.
Color EventButtonTextColor(const liveevents::SnakeLiveEvent* event);
/// Only white text keeps its shadow.
void ApplyButtonTextTheme(engine::Text* text, const liveevents::SnakeLiveEvent* event);

}  // namespace ui
