/*
 * Connects the menu's widgets to the items they run. In the action, toggle and dropdown controls,
 * SetArgumentType prepares the widgets from the method's argument type and default, and
 * GetArguments later turns their state back into an ArgValue. The toggle holds its value itself
 * and follows the item's invoke events to flip and redraw it. The navigation button only passes
 * clicks to its node and shows the state it is given.
 */
#include "devtools/menu/menu_controls.h"

#include <fmt/format.h>

#include "devtools/menu/menu_node.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace devtools {
namespace {

std::vector<std::string> OptionNames(const std::vector<EnumOption>& options) {
    std::vector<std::string> names;
    for (const EnumOption& option : options) names.push_back(option.name);
    return names;
}

/// The index of the option with that value, or -1: nothing chosen.
int IndexOf(const std::vector<EnumOption>& options, int value) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].value == value) return static_cast<int>(i);
    }
    return -1;
}

// Turns the position in the list into the option's own number: with options numbered 5 and 9,
// index 1 gives 9. With nothing chosen the result is monostate, which a bound enumeration function
// receives as 0.
ArgValue ChosenValue(const std::vector<EnumOption>& options, const engine::DropdownList& list) {
    const int index = list.Value();
    if (index < 0 || index >= static_cast<int>(options.size())) return ArgValue{};
    return options[static_cast<std::size_t>(index)].value;
}

void LogUnsupported(ArgType type) {
    engine::LogError("Unsupported type {}", static_cast<int>(type));
}

}  // namespace

void BaseControl::SetControlName(std::string name) {
    // Stored first, because ShowName reads the field.
    _controlName = std::move(name);
    ShowName();
}

void BaseButton::ShowName() {
    if (actionNameText) actionNameText->SetText(_controlName);
}

void ActionButton::Awake() {
    // Hides every argument widget, and SetArgumentType then shows the one it needs. It has to run
    // before that call, or it would hide the chosen widget again.
    for (engine::Component* widget : std::initializer_list<engine::Component*>{toggleArg, inputFieldArg, dropdownArg}) {
        if (widget) widget->Owner().SetActive(false);
    }
}

void ActionButton::SetArgumentType(const std::shared_ptr<FunctionInfo>& info) {
    // None also stands for a method that does not resolve; in both cases the widgets stay hidden.
    switch (info->MethodArgType()) {
        case ArgType::None: return;
        case ArgType::Enum:
            // The type can be Enum only if the method resolved, so Method() is not null here. The
            // options are kept to translate the chosen index back into a number.
            _enumOptions = info->Method()->enumOptions;
            dropdownArg->SetOptions(OptionNames(_enumOptions));
            // A default that matches no option gives -1, and the list starts with nothing chosen.
            dropdownArg->SetValueWithoutNotify(IndexOf(_enumOptions, info->GetArgDefaultValue<int>()));
            return dropdownArg->Owner().SetActive(true);
        case ArgType::Bool:
            toggleArg->SetIsOnWithoutNotify(info->GetArgDefaultValue<bool>());
            return toggleArg->Owner().SetActive(true);
        case ArgType::Int:
            // One field serves Int, Float and String, so each of these cases sets the kind of text
            // it takes.
            inputFieldArg->content = engine::TextContent::Integer;
            inputFieldArg->SetTextWithoutNotify(std::to_string(info->GetArgDefaultValue<int>()));
            return inputFieldArg->Owner().SetActive(true);
        case ArgType::Float:
            inputFieldArg->content = engine::TextContent::Decimal;
            // This format writes the shortest text that reads back as the same float: 0.5 shows as
            // "0.5", where std::to_string would give "0.500000".
            inputFieldArg->SetTextWithoutNotify(fmt::format("{}", info->GetArgDefaultValue<float>()));
            return inputFieldArg->Owner().SetActive(true);
        case ArgType::String:
            inputFieldArg->content = engine::TextContent::Any;
            inputFieldArg->SetTextWithoutNotify(info->GetArgDefaultValue<std::string>());
            return inputFieldArg->Owner().SetActive(true);
    }
}

ArgValue ActionButton::GetArguments(ArgType type) {
    switch (type) {
        case ArgType::None: return {};
        case ArgType::Enum: return ChosenValue(_enumOptions, *dropdownArg);
        case ArgType::Bool: return toggleArg->IsOn();
        // Text that does not parse is 0; a decimal comma counts as a point.
        case ArgType::Int: return engine::ParseNumber<int>(engine::Trim(inputFieldArg->Value())).value_or(0);
        case ArgType::Float: {
            // " 1,5 " is trimmed and becomes "1.5" before it is parsed.
            const std::string text = engine::ReplaceAll(engine::Trim(inputFieldArg->Value()), ",", ".");
            return engine::ParseNumber<float>(text).value_or(0.0f);
        }
        case ArgType::String: return inputFieldArg->Value();
    }
    // Each case above returns, so only a number outside ArgType gets here.
    LogUnsupported(type);
    return {};
}

void ToggleButton::SetArgumentType(const std::shared_ptr<FunctionInfo>& info) {
    // Taking the same item twice would add the listeners twice, and each invocation would flip the
    // value from false to true and back to false.
    if (info->MethodArgType() != ArgType::Bool || info == _currentFunctionInfo) return;
    // Without this, invoking the previous item would still flip and redraw this button.
    if (_currentFunctionInfo) {
        _currentFunctionInfo->OnBeforeInvoke.RemoveAll(this);
        _currentFunctionInfo->OnAfterInvoke.RemoveAll(this);
    }
    _currentFunctionInfo = info;
    // The flip happens before Invoke asks GetArguments for the value, so the method receives the
    // new state. The label is redrawn only after the method has run.
    info->OnBeforeInvoke.Add(this, [this](const FunctionInfo&) { _currentValue = !_currentValue; });
    info->OnAfterInvoke.Add(this, [this](const FunctionInfo&, const ArgValue&) { ShowName(); });
    // Starts from the getter's answer if the item has a valid one, so the label can show the state
    // the game is already in.
    _currentValue = info->GetArgDefaultValue<bool>();
    ShowName();
}

ArgValue ToggleButton::GetArguments(ArgType type) {
    if (type == ArgType::Bool) return _currentValue;
    LogUnsupported(type);
    return {};
}

void ToggleButton::ShowName() {
    // Until its node is first chosen the button knows only its name.
    if (!_currentFunctionInfo) {
        if (actionNameText) actionNameText->SetText(_controlName);
        return;
    }
    if (_currentFunctionInfo->GetItemType() != ItemType::Toggle) {
        engine::LogError("Invalid function info attribute type {}",
                         static_cast<int>(_currentFunctionInfo->GetItemType()));
        if (actionNameText) actionNameText->SetText("");
        return;
    }
    if (actionNameText) {
        // An item named "Invincible" shows "Invincible: On" or "Invincible: Off" unless it sets
        // its own words.
        actionNameText->SetText(_currentFunctionInfo->Name() + ": " +
                                (_currentValue ? _currentFunctionInfo->onValue : _currentFunctionInfo->offValue));
    }
}

void DropdownControl::SetArgumentType(const std::shared_ptr<FunctionInfo>& info) {
    // An item that does not fit leaves the control as it was. The Enum test also ensures that
    // Method() is not null below.
    if (info->GetItemType() != ItemType::Dropdown || info->MethodArgType() != ArgType::Enum || !dropdown) return;
    _currentFunctionInfo = info;
    _enumOptions = info->Method()->enumOptions;
    dropdown->SetOptions(OptionNames(_enumOptions));
    // OnPicked runs the action, so the starting choice is set through the call that does not
    // notify.
    dropdown->SetValueWithoutNotify(IndexOf(_enumOptions, info->GetArgDefaultValue<int>()));
}

ArgValue DropdownControl::GetArguments(ArgType type) {
    if (type != ArgType::Enum || !dropdown) return {};
    return ChosenValue(_enumOptions, *dropdown);
}

void DropdownControl::OnPicked(int /*index*/) {
    // The index is not needed, as GetArguments reads the list's own value when the item is
    // invoked.
    OnExecuteAction();
}

void DropdownControl::ShowName() {
    if (nameText) nameText->SetText(_controlName);
}

void NavigationButton::Setup(MenuNode& node, MenuNode& rootNode, const std::string& label) {
    // Only the addresses are kept, so both nodes must live as long as the button can be clicked.
    _node = &node;
    _rootNode = &rootNode;
    if (labelText) labelText->SetText(label);
}

void NavigationButton::OnLabel() {
    // Setup sets both pointers together, so testing _node covers _rootNode too. Before Setup a
    // click does nothing.
    if (_node) _node->ToggleShowingActions(*_rootNode);
}

void NavigationButton::OnExpand() {
    if (_node) _node->ExposeChildren();
}

void NavigationButton::ToggleShowChildrenState(bool isLeaf) {
    SetShowChildrenState(!_showChildren, isLeaf);
}

void NavigationButton::SetShowChildrenState(bool active, bool isLeaf) {
    // Comes before the return for leaves, so that a leaf still gets its expand button hidden. The
    // return then leaves _showChildren unchanged, and toggling a leaf has no lasting effect.
    if (expandButton) expandButton->SetActive(!isLeaf);
    if (isLeaf) return;
    _showChildren = active;
    if (expandText) expandText->SetText(active ? "v" : ">");
    if (expandIcon) expandIcon->SetSprite(active ? openSprite : closedSprite);
}

void NavigationButton::SetActionShowState(bool active) {
    if (labelImage) labelImage->SetColor(active ? selectedColor : normalColor);
}

}  // namespace devtools
