/*
 * Lets one of several strings be chosen from a list whose rows are copied from an item each time
 * it opens and destroyed when it closes. Each change of value passes through
 * SetValueWithoutNotify, which keeps it in range and updates the caption; SetValue adds the event,
 * and only when the value really changed.
 */
#include "engine/ui/controls/dropdown_list.h"

#include "engine/scene/templates.h"
#include "engine/ui/layout/layout.h"

namespace engine {

void DropdownList::SetOptions(std::vector<std::string> options) {
    // Open rows carry indices into the old options.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(0);
}

void DropdownList::SetValue(int index) {
    const int previous = _value;
    SetValueWithoutNotify(index);
    if (_value != previous) onValueChanged.Invoke(_value);
}

void DropdownList::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0.
    _value = _options.empty() ? 0 : Clamp<int>(index, 0, std::ssize(_options) - 1);
    if (_caption) _caption->text = _options.empty() ? "" : _options[_value];
}

void DropdownList::Open() {
    if (!_list || !_item || IsOpen() || _options.empty()) return;
    for (int index = 0; index < std::ssize(_options); ++index) AddRow(index);
    _list->Owner().SetActive(true);
    PlaceList();
}

void DropdownList::Close() {
    if (_list) _list->Owner().SetActive(false);
    for (SceneObject* row : std::exchange(_rows, {})) {
        if (row) row->SetActive(false);
        Destroy(row);
    }
}

void DropdownList::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SoundClick();
    Open();
}

void DropdownList::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

void DropdownList::OnDisable() {
    Close();
    Selectable::OnDisable();
}

void DropdownList::AddRow(int index) {
    Button& row = Instantiate(*_item, _item->Owner().Parent());
    row.Owner().SetName(_options[index]);
    if (Text* label = row.Owner().GetComponentInChildren<Text>()) {
        label->text = _options[index];
        if (index == _value) label->color = _chosenColor;
    }
    row.onClick.Add(this, [this, index] {
        // The list is closed before listeners hear of the new value, so they may replace the
        // options.
        Close();
        SetValue(index);
    });
    row.Owner().SetActive(true);
    _rows.emplace_back(&row.Owner());
}

void DropdownList::PlaceList() {
    // Measured only after Open has added the rows.
    const float rowsHeight = Layout::Measure(RectTransform::Of(*_item->Owner().Parent()), AxisY).preferred;
    _list->SetLength(AxisY, std::min(rowsHeight, _maxListHeight));
    const auto hangFrom = [this](float edge) {
        _list->SetAnchorMin({0, edge});
        _list->SetAnchorMax({1, edge});
        // Edge 0 pins the list's top to the parent's bottom, so it hangs below; edge 1 pins its
        // bottom to the parent's top.
        _list->SetPivot({0.5f, 1 - edge});
    };
    hangFrom(0);
    // When it would reach below the screen, it opens upward instead.
    if (_list->ScreenBounds().y < 0) hangFrom(1);
}

}  // namespace engine
