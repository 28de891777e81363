/*
 * Places the developer menu within the screen's safe area, builds its tree and widgets, and
 * reports the state of toggle items. Start files a copy of every DebugUI item into the tree; the
 * button's change event then leads to OnToggle, which has BuildControls make the widgets on the
 * first opening only. Nodes, widgets and the lookup cache all refer to the same UIItem objects,
 * which this class owns. Each control's action invokes the item's FunctionInfo.
 */
#include "devtools/menu/ui_constructor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "devtools/menu/debug_ui.h"
#include "devtools/menu/menu_controls.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/rect_transform.h"

namespace devtools {
namespace {

using engine::Rect2;

/// The safe area as fractions of the screen; none, with an error line, when it does not fit inside.
std::optional<Rect2> NormalizedSafeArea() {
    Rect2 area = engine::Screen::SafeArea();
    const Vec2 screen(engine::Screen::Size());
    // One undefined component is enough to drop the whole reading and take the full screen, which
    // comes out as {0, 0, 1, 1}.
    if (std::isnan(area.x) || std::isnan(area.y) || std::isnan(area.width) || std::isnan(area.height)) {
        area = {0, 0, screen.x, screen.y};
    }
    if (area.width > screen.x || area.x > screen.x || area.x + area.width > screen.x) {
        engine::LogError("original's x, xMax, xMin, or width must not be greater than reference.x");
        return std::nullopt;
    }
    if (area.height > screen.y || area.y > screen.y || area.y + area.height > screen.y) {
        engine::LogError("original's y, yMax, yMin, or height must not be greater than reference.y");
        return std::nullopt;
    }
    // On a 2400 by 1080 screen, an area with x 120, y 0, width 2160 and height 1080 becomes {0.05,
    // 0, 0.9, 1}.
    return Rect2{area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y};
}

/// An object name that a script can tap: the caption without its blanks.
std::string TapName(const std::string& caption) {
    // "Set SkinID" becomes "SetSkinID". Only the space character is dropped, so captions that
    // differ in nothing but spaces get the same object name.
    std::string name;
    for (const char c : caption) {
        if (c != ' ') name += c;
    }
    return name;
}

}  // namespace

bool UIConstructor::IsDebug() {
    return DebugUI::IsDebug();
}

void UIConstructor::ShowUI(bool show) {
    if (toggle) toggle->SetIsOn(show);
}

void UIConstructor::Start() {
    // The templates and the two parents must be set as well, since BuildControls dereferences them
    // on the first opening.
    if (!navigationContainer || !contentContainer || !toggle) {
        return engine::LogError("The developer menu lacks its containers or its button");
    }
    // The anchors as laid out in the scene are kept because SetupDebugMenuPositions adds the safe
    // area's offset to them. Adding to the current anchors instead would shift the columns further
    // with each run.
    _navigationAnchorMin = navigationContainer->AnchorMin();
    _navigationAnchorMax = navigationContainer->AnchorMax();
    _contentAnchorMin = contentContainer->AnchorMin();
    _toggleImage = toggle->Owner().GetComponent<engine::Image>();
    const DebugUI* settings = DebugUI::Current;
    if (_toggleImage && settings && !settings->VisibleMenuButton()) _toggleImage->SetColor(DebugUI::ToggleHideColor());
    // Without a usable area Start ends here, before the button has a listener or the tree has
    // items.
    if (!NormalizedSafeArea()) return;
    SetupDebugMenuPositions();
    toggle->onValueChanged.Add(this, &UIConstructor::OnToggle);
    SetKeepAcrossScenes(true);
    BuildTree();
    // A button that is already on sends no change event for it, so the opening is done by hand.
    // The tree must be built by now, as BuildControls walks it.
    if (toggle->IsOn()) OnToggle(true);
}

void UIConstructor::SetupDebugMenuPositions() {
    const std::optional<Rect2> area = NormalizedSafeArea();
    if (!area) return;
    const Vec2 min = area->Min();
    const Vec2 max = area->Max();
    // Sideways the columns keep their own anchors, shifted by the area's left edge: with min.x at
    // 0.05, a column from 0 to 0.25 runs from 0.05 to 0.3. Upright they take the area's full
    // height.
    navigationContainer->SetAnchorMin({_navigationAnchorMin.x + min.x, min.y});
    navigationContainer->SetAnchorMax({_navigationAnchorMax.x + min.x, max.y});
    contentContainer->SetAnchorMin({_contentAnchorMin.x + min.x, min.y});
    contentContainer->SetAnchorMax(max);

    auto* button = toggle->Owner().GetComponent<engine::RectTransform>();
    const DebugUI* settings = DebugUI::Current;
    if (!button || !settings) return;
    // Equal minimum and maximum anchors pin the button to a single point, and the anchored
    // position then moves it inwards from there.
    switch (settings->GetToggleAnchor()) {
        case DebugUI::ToggleAnchor::TopLeft:
            button->SetAnchorMin({min.x, 1});
            button->SetAnchorMax({min.x, 1});
            return button->SetAnchoredPosition({50, -50});
        case DebugUI::ToggleAnchor::CenterLeft:
            button->SetAnchorMin({min.x, 0.5f});
            button->SetAnchorMax({min.x, 0.5f});
            return button->SetAnchoredPosition({50, 0});
        case DebugUI::ToggleAnchor::BottomLeft:
            // Low in the corner, under the main menu's quest panel and left of its round buttons.
            button->SetAnchorMin(min);
            button->SetAnchorMax(min);
            return button->SetAnchoredPosition({28, 21});
    }
}

void UIConstructor::BuildTree() {
    for (const FunctionInfo& record : DebugUI::Items()) {
        // Each item is allocated on its own, so its address holds while the vector grows. The
        // nodes and the cache store plain pointers to it.
        UIItem& item = *_items.emplace_back(std::make_unique<UIItem>());
        item.info = std::make_shared<FunctionInfo>(record);
        rootNode.FindAddItem(item);
    }
}

void UIConstructor::OnToggle(bool isOn) {
    // On the first opening the listeners are told before the controls exist, so they can't count
    // on finding any.
    OnMenuOpen.Invoke(isOn);
    if (isOn) {
        if (_toggleImage) _toggleImage->SetColor(DebugUI::ToggleShowColor());
        if (!_initialized) BuildControls();
        _initialized = true;
    } else if (_toggleImage && DebugUI::Current && !DebugUI::Current->VisibleMenuButton()) {
        _toggleImage->SetColor(DebugUI::ToggleHideColor());
    }
}

void UIConstructor::BuildControls() {
    _toggleButtonCache.clear();
    for (MenuNode* node : rootNode.AllNodes()) {
        NavigationButton& button = engine::Instantiate(*navigationTemplate, &navigationParent->Owner());
        node->navButton = &button;
        button.Owner().SetName("Nav" + TapName(node->Name()));
        // Dashes show the depth: RandomSkin at depth 2 reads "-RandomSkin". AllNodes leaves out
        // the root, whose depth is 0, so the count never falls below zero.
        button.Setup(*node, rootNode, std::string(static_cast<std::size_t>(node->Depth() - 1), '-') + node->Name());

        std::vector<UIItem*> items = node->Items();
        // Sorts a copy, so the node keeps its own name order. The sort is stable, which leaves
        // items of equal priority ordered by name.
        std::ranges::stable_sort(items, {}, [](const UIItem* item) { return item->info->UIPriority(); });
        for (UIItem* item : items) {
            BaseControl& control = MakeControl(*item, *contentParent);
            item->control = &control;
            control.Owner().SetName(TapName(item->info->Name()));
            control.SetControlName(item->info->Name());
            // The action holds a share of the item's info, so the info lives as long as the action
            // does.
            control.OnAction.Add(this, [info = item->info] { info->Invoke(); });
        }
    }
    // Comes last because hiding passes over nodes and items that have no widget yet; anything made
    // afterwards would stay visible.
    rootNode.InitializeHiding();
}

BaseControl& UIConstructor::MakeControl(const UIItem& item, engine::RectTransform& parent) {
    switch (item.info->GetItemType()) {
        case ItemType::Toggle: return engine::Instantiate(*toggleTemplate, &parent.Owner());
        case ItemType::Dropdown: return engine::Instantiate(*dropdownTemplate, &parent.Owner());
        case ItemType::ValueItem: break;
    }
    // Value items get the action template, whose button picks a widget to suit the argument.
    return engine::Instantiate(*actionTemplate, &parent.Owner());
}

// The path must match exactly, and if several toggles share it the first in tree order wins. Only
// hits are cached, so an unknown path is searched for again on each call.
bool UIConstructor::GetToggleValueForKey(const std::string& togglePath) {
    UIItem* found = nullptr;
    if (const auto cached = _toggleButtonCache.find(togglePath); cached != _toggleButtonCache.end()) {
        found = cached->second;
    } else {
        for (const MenuNode* node : rootNode.AllNodes()) {
            for (UIItem* item : node->Items()) {
                if (!found && item->info->GetItemType() == ItemType::Toggle && item->info->Path() == togglePath) {
                    found = item;
                }
            }
        }
        if (!found) return false;
        _toggleButtonCache[togglePath] = found;
    }
    // Before the first opening there is no control, the cast gives null, and the item's default
    // value is returned instead.
    if (const auto* button = dynamic_cast<const ToggleButton*>(found->control.Get())) return button->Value();
    return found->info->GetArgDefaultValue<bool>();
}

}  // namespace devtools
