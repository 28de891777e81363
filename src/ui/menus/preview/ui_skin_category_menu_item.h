#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

/// A tab of the skin menu: a category's name and how many of its skins are unlocked, with a crown when all are.
class UISkinCategoryMenuItem : public engine::Component {
public:
    int CategoryID = 0;
    engine::Event<UISkinCategoryMenuItem&> SkinCategoryItemSelected;

    /// `name` is shown when the key has no text.
    void SetCategoryName(const std::string& name, std::string localizationKey);
    void UpdateCategoryNameLocalization();
    void UpdateProgress(int current, int total);
    void ShowSelectedBackground(bool show);
    void ResetUI() { ShowSelectedBackground(false); }
    void OnItemSelected();

private:
    Ref<engine::Text> _nameText;
    Ref<engine::Text> _progressText;
    Color _unlockedAllProgressTextColor;
    Color _defaultProgressTextColor;
    Ref<engine::Image> _selectedBackground;
    Ref<engine::SceneObject> _crown;

    std::string _localizationKey;

    DESCRIBE(UISkinCategoryMenuItem, (engine::Component), _nameText, _progressText, _unlockedAllProgressTextColor,
             _defaultProgressTextColor, _selectedBackground, _crown, OnItemSelected)
};

}  // namespace ui
