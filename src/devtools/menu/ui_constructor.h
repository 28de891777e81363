#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/komponent_singleton.h"
#include "devtools/menu/menu_node.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace devtools {

class ActionButton;
class ToggleButton;
class DropdownControl;

/// Builds the developer menu from the items of DebugUI: a column of node buttons on the left and the selected node's
/// controls beside it, opened and closed by one button. Everything is made on the first opening and kept; the menu
/// lives until the game ends.
class UIConstructor : public core::KomponentSingleton<UIConstructor> {
public:
    /// Opens or closes the menu, through its button.
    void ShowUI(bool show);
    static bool IsDebug();
    /// The current state of the toggle item with exactly that path; false when there is none.
    bool GetToggleValueForKey(const std::string& togglePath);
    template <class T>
    T& AddComponent() {
        return Owner().AddComponent<T>();
    }
    const MenuNode& RootNode() const { return rootNode; }

    /// With true when the menu opens and false when it closes.
    static inline engine::Event<bool> OnMenuOpen;

private:
    void Start() override;
    void SetupDebugMenuPositions();
    void OnToggle(bool isOn);
    void BuildTree();
    void BuildControls();
    BaseControl& MakeControl(const UIItem& item, engine::RectTransform& parent);

    Ref<engine::Toggle> toggle;
    Ref<NavigationButton> navigationTemplate;
    Ref<ActionButton> actionTemplate;
    Ref<ToggleButton> toggleTemplate;
    Ref<DropdownControl> dropdownTemplate;
    Ref<engine::RectTransform> navigationContainer;
    Ref<engine::RectTransform> contentContainer;
    Ref<engine::RectTransform> navigationParent;
    Ref<engine::RectTransform> contentParent;

    MenuNode rootNode{"default", 0};
    std::vector<std::unique_ptr<UIItem>> _items;
    Ref<engine::Image> _toggleImage;
    std::map<std::string, UIItem*> _toggleButtonCache;
    Vec2 _navigationAnchorMin{0};
    Vec2 _navigationAnchorMax{0};
    Vec2 _contentAnchorMin{0};
    bool _initialized = false;

    DESCRIBE(UIConstructor, (KomponentSingleton), toggle, navigationTemplate, actionTemplate, toggleTemplate,
             dropdownTemplate, navigationContainer, contentContainer, navigationParent, contentParent, ShowUI)
};

}  // namespace devtools
