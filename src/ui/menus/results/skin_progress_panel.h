#pragma once

#include "engine/scene/component.h"
#include "skins/unlocks/progression_tease.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace skins {
class UISkinItem;
}

namespace ui {

/// The part of the results screen that shows which skin is within reach, and how far the player has come.
class SkinProgressPanel : public engine::Component {
public:
    /// For a match with this outcome, whose score has not been booked yet. Hides the panel when no skin fits.
    void Show(int score, int kills);

    /// The skin that the player last looked at, if the match has brought it closer, or else the closest of all.
    static skins::UnlockConditionProgressData NormalRecord(int score, int kills);
    /// The live event's next skin, after a match that may or may not count towards the event.
    static skins::UnlockConditionProgressData EventSkinRecord(int score, bool countsTowardsEvent);

private:
    void ShowObjective(const skins::UnlockConditionProgressData& record);

    Ref<skins::UISkinItem> skinToUnlockItem;
    Ref<engine::Text> skinToUnlockObjectiveText;
    Ref<engine::SceneObject> skinToUnlockProgressContainer;
    Ref<engine::Image> skinToUnlockProgressImage;
    Ref<engine::Text> skinToUnlockProgressText;

    DESCRIBE(SkinProgressPanel, (engine::Component), skinToUnlockItem, skinToUnlockObjectiveText,
             skinToUnlockProgressContainer, skinToUnlockProgressImage, skinToUnlockProgressText)
};

}  // namespace ui
