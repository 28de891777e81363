#pragma once

#include <map>
#include <memory>
#include <string>

#include "devtools/menu/debug_items.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class DropdownList;
class Image;
class Text;
class TextField;
class Toggle;
}  // namespace engine

namespace devtools {

class MenuNode;

/// What every control of the developer menu shares: a name, and the argument it hands to its item.
class BaseControl : public engine::Component {
public:
    const std::string& ControlName() const { return _controlName; }
    void SetControlName(std::string name);
    /// Reads the item's argument type and default, and shows the widget for it.
    virtual void SetArgumentType(const std::shared_ptr<FunctionInfo>& info) = 0;
    /// The argument as the widget holds it now.
    virtual ArgValue GetArguments(ArgType type) = 0;
    void OnExecuteAction() { OnAction.Invoke(); }

    engine::Event<> OnAction;

protected:
    virtual void ShowName() {}

    std::string _controlName;

    DESCRIBE(BaseControl, (engine::Component), OnExecuteAction)
};

/// A button with a label.
class BaseButton : public BaseControl {
protected:
    void OnEnable() override { ShowName(); }
    void ShowName() override;

    Ref<engine::Text> actionNameText;

    DESCRIBE(BaseButton, (BaseControl), actionNameText)
};

/// Calls its item, with the argument of one of its widgets: a toggle, a text field or a choice of names.
class ActionButton : public BaseButton {
public:
    void SetArgumentType(const std::shared_ptr<FunctionInfo>& info) override;
    ArgValue GetArguments(ArgType type) override;

private:
    void Awake() override;

    Ref<engine::Toggle> toggleArg;
    Ref<engine::TextField> inputFieldArg;
    Ref<engine::DropdownList> dropdownArg;
    std::vector<EnumOption> _enumOptions;

    DESCRIBE(ActionButton, (BaseButton), toggleArg, inputFieldArg, dropdownArg)
};

/// An on/off item: each tap flips the value and calls the item with the new one.
class ToggleButton : public BaseButton {
public:
    bool Value() const { return _currentValue; }
    void SetArgumentType(const std::shared_ptr<FunctionInfo>& info) override;
    ArgValue GetArguments(ArgType type) override;

private:
    void ShowName() override;

    bool _currentValue = false;
    std::shared_ptr<FunctionInfo> _currentFunctionInfo;

    DESCRIBE(ToggleButton, (BaseButton))
};

/// A choice of an enumeration's names; each pick calls the item once.
class DropdownControl : public BaseControl {
public:
    void SetArgumentType(const std::shared_ptr<FunctionInfo>& info) override;
    ArgValue GetArguments(ArgType type) override;
    void OnPicked(int index);

private:
    void ShowName() override;

    Ref<engine::DropdownList> dropdown;
    Ref<engine::Text> nameText;
    std::vector<EnumOption> _enumOptions;
    std::shared_ptr<FunctionInfo> _currentFunctionInfo;

    DESCRIBE(DropdownControl, (BaseControl), dropdown, nameText, OnPicked)
};

/// A node's button in the menu's left column: its name selects it, its arrow opens and closes its children.
class NavigationButton : public engine::Component {
public:
    void Setup(MenuNode& node, MenuNode& rootNode, const std::string& label);
    void ToggleShowChildrenState(bool isLeaf);
    void SetShowChildrenState(bool active, bool isLeaf);
    void SetActionShowState(bool active);
    void OnLabel();
    void OnExpand();

private:
    Ref<engine::Text> labelText;
    Ref<engine::Image> labelImage;
    Ref<engine::SceneObject> expandButton;
    Ref<engine::Text> expandText;
    /// Drawn in place of the text's ">" and "v" when set.
    Ref<engine::Image> expandIcon;
    engine::SpritePtr openSprite;
    engine::SpritePtr closedSprite;
    Color normalColor = Color::White;
    Color selectedColor = Color::White;
    MenuNode* _node = nullptr;
    MenuNode* _rootNode = nullptr;
    bool _showChildren = false;

    DESCRIBE(NavigationButton, (engine::Component), labelText, labelImage, expandButton, expandText, expandIcon,
             openSprite, closedSprite, normalColor, selectedColor, OnLabel, OnExpand)
};

}  // namespace devtools
