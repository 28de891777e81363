#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"

namespace engine {

struct Keystroke;

enum class TextContent { Any, Integer, Decimal };
DESCRIBE_ENUM(TextContent, Any, Integer, Decimal)

/// One line that the player types, also through an input method. The first tap selects all of it. Return or a press
/// elsewhere ends the editing; Escape first brings back the text that it began with.
class TextField : public Selectable, public IDragHandler {
public:
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    TextContent content = TextContent::Any;
    /// Also when code sets a different text.
    WiredEvent<const std::string&> onValueChanged;
    WiredEvent<const std::string&> onEndEdit;

    const std::string& Value() const { return _text; }
    /// Leaves out what could not have been typed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    Text* Label() const { return _label; }
    Text* Placeholder() const { return _placeholder; }

    bool IsEditing() const { return _isEditing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDeselect() override { EndEditing(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// What may be typed between `before` and `after`, of `typed`.
    std::string Admit(std::string_view before, std::string_view typed, std::string_view after) const;
    void Type(const Keystroke& stroke);
    void RunShortcut(const Keystroke& stroke);
    void ReplaceSelection(std::string_view typed);
    void MoveCaret(std::size_t offset, bool extendsSelection);
    std::size_t OffsetUnder(Vec2 screenPoint) const;
    std::size_t SelectionStart() const { return std::min(_caretOffset, _anchorOffset); }
    std::size_t SelectionEnd() const { return std::max(_caretOffset, _anchorOffset); }
    void ShowText();
    void ShowCaret(std::size_t from, std::size_t to);

    std::string _text;
    /// It fills its parent, which masks it, and slides to keep the caret in view.
    Ref<Text> _label;
    Ref<Text> _placeholder;
    /// Children of the label.
    Ref<RectTransform> _caret;
    Ref<RectTransform> _selection;

    bool _isEditing = false;
    std::string _textBeforeEditing;
    std::string _composition;
    /// In bytes. The selection lies between the two.
    std::size_t _caretOffset = 0;
    std::size_t _anchorOffset = 0;
    float _blinkStart = 0;

    DESCRIBE(TextField, (Selectable), characterLimit, content, onValueChanged, onEndEdit, _text, _label, _placeholder,
             _caret, _selection, SetText, BeginEditing, EndEditing)
};

}  // namespace engine
