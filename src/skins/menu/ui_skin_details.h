#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skins {

/// The skin menu's panel about the selected skin: its name, its story, how it is unlocked and how far the player has
/// come. For the equipped skin it offers a match instead.
class UISkinDetails : public engine::Component {
public:
    Ref<engine::Text> Title;
    Ref<engine::Text> Description;
    Ref<engine::Text> ProgressText;
    Ref<engine::SceneObject> ProgressBarContainer;
    Ref<engine::SceneObject> ProgressBar;
    Ref<engine::Image> ProgressBarImage;
    Ref<engine::SceneObject> UnlockText;
    Ref<engine::Text> UnlockConditionText;
    Ref<engine::SceneObject> PlayButton;
    /// The skin's face in front of its biome, with a picture for each of those in their order.
    Ref<engine::Image> Portrait;
    Ref<engine::Image> Backdrop;
    std::vector<engine::SpritePtr> BiomePictures;

    void Setup(const ISkinItem& item, bool isUnlocked, bool isEquipped);
    void OnPlayButtonPressed();

private:
    void SetupPortrait(const ISkinItem& item);
    void SetupProgress(const ISkinItem& item, bool isUnlocked, bool isEquipped);
    void SetupDescription(const ISkinItem& item);

    DESCRIBE(UISkinDetails, (engine::Component), Title, Description, ProgressText, ProgressBarContainer, ProgressBar,
             ProgressBarImage, UnlockText, UnlockConditionText, PlayButton, Portrait, Backdrop, BiomePictures,
             OnPlayButtonPressed)
};

}  // namespace skins
