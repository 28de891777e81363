#pragma once

#include <functional>
#include <string>

#include <cstddef>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"

namespace engine {
class HorizontalLayout;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace liveevents {
class SnakeLiveEvent;
}

namespace skins {
class Skin;
}

// The steps that the event popups and banners share.
namespace ui {

class AnimationButtonCycler;
class ButtonController;
class CenterBannerCountdown;
class PopupTransitionAnimation;

/// The event's small print, drawn as it was written, or no line at all when it has none.
void ShowEventDisclaimer(engine::Text* text, const liveevents::SnakeLiveEvent* liveEvent);
/// Plays the popup's hide animation, where it has one, and goes on when it ends.
void HideThen(PopupTransitionAnimation* animation, const std::function<void()>& next);
/// Back to the main menu, which closes the popup on screen.
void ReturnToMainMenu();
/// The skin's own picture, else the picture that the event's theme has for that rung of its ladder (the boss's is the
/// fourth).
engine::SpritePtr EventSkinPicture(const skins::Skin& skin, const liveevents::SnakeLiveEvent* liveEvent,
                                   std::size_t rung);
/// What an event screen says while the device is offline, in the player's language.
std::string OfflineMessage();
/// Whether the device is known to have lost its network; the local back end is reached without one.
bool IsKnownOffline();
/// What every event Play button starts: once the ladder is won and the event has a board, the board's game, since only
/// its matches still count; else the event's game, or its tutorial before the first one. The first with the button's
/// sound.
void PlayEventGame();
void StartEventOrBoardGame();

/// The time left of the running event, under its label; nothing without one.
void ShowEventCountdown(CenterBannerCountdown* countdown);
/// A skin's picture in a banner's strip; an image without one is switched off rather than show a plain box.
void ShowSkinPicture(engine::Image* image, const skins::SkinPtr& skin);
/// A frame on, once the caption has its width: sizes its holder to it and lays the row out again.
Routine FitCaption(Ref<engine::Text> caption, Ref<engine::RectTransform> holder, Ref<engine::HorizontalLayout> row);
/// The attention bounce of a banner's play button, then the cycler's turn goes on.
Routine BounceForCycler(Ref<ButtonController> button, Ref<AnimationButtonCycler> cycler);

}  // namespace ui
