#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace engine {

/// One of several options, chosen from a list that opens below it, or above when there is no room. Each row is a copy
/// of the item, named after its option.
class DropdownList : public Selectable, public IPointerClickHandler {
public:
    WiredEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first without telling anyone.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return _list && _list->Owner().ActiveSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    /// An inactive child that stretches across, and that holds the inactive item in a column.
    Ref<RectTransform> _list;
    Ref<Button> _item;
    float _maxListHeight = 180;
    Color _chosenColor;
    std::vector<Ref<SceneObject>> _rows;

    DESCRIBE(DropdownList, (Selectable), onValueChanged, _options, _value, _caption, _list, _item, _maxListHeight,
             _chosenColor, SetValue, Close)
};

}  // namespace engine
