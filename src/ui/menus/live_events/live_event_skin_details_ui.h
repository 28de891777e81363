#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace liveevents {
class SnakeLiveEvent;
class SnakeLiveEventUI;
}  // namespace liveevents

namespace skins {
class ISkinItem;
}

namespace ui {

/// Describes one skin of an event's ladder: its name in the colours of its rung, and either an "unlocked" mark, what
/// is still needed (the goal with its number in colour, the progress and a bar), or the skin that must come first.
class LiveEventSkinDetailsUI : public engine::Component {
public:
    /// Its shadow takes the first of the event's two title-shadow colours and its outline the second.
    Ref<engine::Text> Title;
    Ref<engine::SceneObject> SkinTitleObject;
    Ref<engine::Text> Description;
    Ref<engine::Text> ProgressText;
    Ref<engine::SceneObject> ProgressBarContainer;
    Ref<engine::Image> ProgressBar;
    Ref<engine::SceneObject> Unlock;
    Ref<engine::Text> UnlockText;
    /// The progress text shows "current/required" rather than the current value alone.
    bool shouldShowProgressRequiredValue = true;
    bool shouldUseUnlockValueColorForProgressText = false;
    Vec2 SkinTitleSizeDefault{250, 45};
    Vec2 SkinTitleSizeUnlocked{250, 60};
    Vec2 SkinTitlePosDefault{-6.5f, 25};
    Vec2 SkinTitlePosUnlocked{-6.5f, 10};

    /// A null event is the running one; `prerequisiteSkinId` is the ladder's skin before this one, or -1.
    void Setup(const liveevents::SnakeLiveEvent* liveEvent, const std::shared_ptr<const skins::ISkinItem>& item,
               bool isUnlocked, int prerequisiteSkinId);

    static bool HasPrerequisiteSkinRequirement(const liveevents::SnakeLiveEvent* liveEvent,
                                               const skins::ISkinItem& item, int prerequisiteSkinId);
    /// Its rung on the ladder: the boss, with the event leaderboard's screens on, is the one after the last.
    static int EventSkinIndex(const liveevents::SnakeLiveEvent* liveEvent, int skinID);
    static Color SkinTitleStartGradientColor(const liveevents::SnakeLiveEvent* liveEvent, int skinIndex);
    static Color SkinTitleEndGradientColor(const liveevents::SnakeLiveEvent* liveEvent, int skinIndex);
    static Color UnlockDescriptionTextColor(const liveevents::SnakeLiveEvent* liveEvent, bool hasPrerequisite,
                                            int activeSkinIndex);
    static std::string UnlockValueTextColor(const liveevents::SnakeLiveEvent* liveEvent, int activeSkinIndex);
    static std::string NewProgressText(const skins::ISkinItem& item, bool requiredValueEnabled);

private:
    // The steps of a set-up, one for each widget.
    void ShowParts(bool isUnlocked, bool hasPrerequisite);
    void PaintTitle(const liveevents::SnakeLiveEvent& liveEvent, int skinIndex, bool isUnlocked);
    void PaintUnlockText(const liveevents::SnakeLiveEventUI& look);
    void SetupDescription(const liveevents::SnakeLiveEvent& liveEvent, const skins::ISkinItem& item,
                          const std::string& condition, bool hasPrerequisite, int skinIndex);
    void SetupProgress(const skins::ISkinItem& item, const std::string& valueColor);

public:
    DESCRIBE(LiveEventSkinDetailsUI, (engine::Component), Title, SkinTitleObject, Description, ProgressText,
             ProgressBarContainer, ProgressBar, Unlock, UnlockText, shouldShowProgressRequiredValue,
             shouldUseUnlockValueColorForProgressText, SkinTitleSizeDefault, SkinTitleSizeUnlocked, SkinTitlePosDefault,
             SkinTitlePosUnlocked)
};

}  // namespace ui
