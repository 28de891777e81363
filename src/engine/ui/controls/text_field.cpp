/*
 * Edits a UTF-8 string through two byte offsets, the caret and the anchor, with the selection
 * between them. While editing, Update feeds each keystroke to Type, and typing, deleting and
 * pasting all go through ReplaceSelection, which filters the new text with Admit. MoveCaret
 * follows each change and calls ShowText, which rebuilds the label and places the markers. Text
 * still being composed is only displayed and is not part of _text. Offsets must stay on code point
 * boundaries, or the cuts would split a character.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/base/clock.h"
#include "engine/base/unicode.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

constexpr float BlinkSeconds = 0.55f;
constexpr float CaretWidth = 2;

// UTF-8 continuation bytes have the top bits 10: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3
// gives 0xC0.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Goes back to the lead byte of the previous character. In "é", bytes C3 A9, offset 2 passes A9
// and stops at 0; offset 0 stays.
std::size_t StepBack(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) continue;
    return offset;
}

std::size_t StepOn(std::string_view text, std::size_t offset) {
    if (offset < text.size()) NextCodePoint(text, offset);
    return offset;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// The position is that of the pivot, so it lies that share of the size from the corner: an area
// from x 20, 10 wide, with pivot 0.5 gives 25.
void Cover(RectTransform& marker, const Rect2& area) {
    marker.SetSizeDelta(area.Size());
    marker.Owner().SetLocalPosition({area.Min() + area.Size() * marker.Pivot(), 0});
}

}  // namespace

void TextField::SetText(std::string text) {
    const std::string previous = _text;
    SetTextWithoutNotify(std::move(text));
    // Listeners get a copy, because one that sets the text again would otherwise change the string
    // that the others are given.
    if (_text != previous) onValueChanged.Invoke(std::string(_text));
}

void TextField::SetTextWithoutNotify(std::string text) {
    text = Admit("", text, "");
    if (text == _text) return;
    _text = std::move(text);
    MoveCaret(_text.size(), false);
}

void TextField::BeginEditing() {
    if (_isEditing || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Must come before StartTextInput: a field that was being edited ends on losing the selection,
    // and its StopTextInput would otherwise switch off the input of this one.
    EventSystem::SetSelected(&Owner());
    _isEditing = true;
    _textBeforeEditing = _text;
    // With the anchor at 0, extending to the end below selects everything, so the first key typed
    // replaces the old text.
    _anchorOffset = 0;
    Input::StartTextInput(Transform().ScreenBounds());
    MoveCaret(_text.size(), true);
}

void TextField::EndEditing() {
    // Clearing the flag first makes a repeated call do nothing, so onEndEdit is raised once per
    // editing, even if a listener causes another call.
    if (!std::exchange(_isEditing, false)) return;
    Input::StopTextInput();
    _composition.clear();
    ShowText();
    onEndEdit.Invoke(std::string(_text));
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (_isEditing) {
        MoveCaret(OffsetUnder(event.position), false);
    } else {
        BeginEditing();
    }
}

void TextField::OnDrag(const PointerEvent& event) {
    if (_isEditing) MoveCaret(OffsetUnder(event.position), true);
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void TextField::OnDisable() {
    // The base class deselects the object, which calls EndEditing again through OnDeselect; by
    // then it has nothing left to do.
    EndEditing();
    Selectable::OnDisable();
}

void TextField::Update() {
    if (!_isEditing) return;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        Type(stroke);
        // A key such as Return ends the editing, and the frame's remaining keystrokes are then
        // dropped.
        if (!_isEditing) return;
    }
    if (_composition != Input::Composition()) {
        _composition = Input::Composition();
        ShowText();
    }
    // Lit for the first 0.55 of every 1.1 seconds, counted from the last caret move.
    const bool isLit = std::fmod(Time::UnscaledNow() - _blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
    if (_caret) _caret->Owner().SetActive(isLit);
}

// Each character is judged against the text around it and what has been admitted so far, so
// "1.2.3" put into an empty Decimal field becomes "1.23". The limit is applied last, to what
// passed the filter.
std::string TextField::Admit(std::string_view before, std::string_view typed, std::string_view after) const {
    std::string admitted;
    const auto hasPoint = [&] {
        return before.find('.') != before.npos || after.find('.') != after.npos || admitted.find('.') != admitted.npos;
    };
    const auto fitsNumber = [&](char32_t character) {
        const bool isFirst = before.empty() && admitted.empty();
        // Nothing may go in front of an existing minus sign.
        if (isFirst && after.starts_with('-')) return false;
        if (character == '.') return content == TextContent::Decimal && !hasPoint();
        return (character >= '0' && character <= '9') || (character == '-' && isFirst);
    };
    for (const char32_t character : DecodeUtf8(typed)) {
        if (content == TextContent::Any ? !IsControl(character) : fitsNumber(character)) {
            AppendCodePoint(admitted, character);
        }
    }
    if (characterLimit <= 0) return admitted;
    // With a limit of 10, 4 units before and 3 after, 3 are left. Surrounding text already over
    // the limit gives a negative number, which counts as 0.
    const int room = characterLimit - static_cast<int>(Utf16Length(before) + Utf16Length(after));
    return std::string(Utf16Prefix(admitted, std::max(room, 0)));
}

void TextField::Type(const Keystroke& stroke) {
    if (!stroke.text.empty()) return ReplaceSelection(stroke.text);
    // The keys belong to the input method while it composes.
    if (!_composition.empty()) return;
    if (stroke.control) return RunShortcut(stroke);

    const bool hasSelection = _caretOffset != _anchorOffset;
    const bool collapses = hasSelection && !stroke.shift;
    switch (stroke.key) {
        case Key::Backspace:
        case Key::Delete:
            // Without a selection, moving only the caret selects the one character to remove: in
            // "ab" with both at 2, Backspace moves the caret to 1 and "b" goes. At the end of the
            // text in that direction the range stays empty.
            if (!hasSelection) _caretOffset = (stroke.key == Key::Delete ? StepOn : StepBack)(_text, _caretOffset);
            return ReplaceSelection("");
        // Without Shift, an arrow key first collapses a selection to the side it points to instead
        // of stepping on from the caret.
        case Key::Left: return MoveCaret(collapses ? SelectionStart() : StepBack(_text, _caretOffset), stroke.shift);
        case Key::Right: return MoveCaret(collapses ? SelectionEnd() : StepOn(_text, _caretOffset), stroke.shift);
        case Key::Home: return MoveCaret(0, stroke.shift);
        case Key::End: return MoveCaret(_text.size(), stroke.shift);
        case Key::Escape: SetText(_textBeforeEditing); return EndEditing();
        case Key::Return:
        case Key::KeypadEnter: return EndEditing();
        default: return;
    }
}

void TextField::RunShortcut(const Keystroke& stroke) {
    const std::string selected = _text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
    const bool cuts = stroke.key == Key('x');
    if (stroke.key == Key('a')) {
        _anchorOffset = 0;
        MoveCaret(_text.size(), true);
    } else if (stroke.key == Key('v')) {
        // Pasted text is filtered as typed text is: an Integer field takes "1,234" as "1234", and
        // line breaks are dropped as control characters.
        ReplaceSelection(Input::Clipboard());
    } else if ((cuts || stroke.key == Key('c')) && !selected.empty()) {
        Input::SetClipboard(selected);
        if (cuts) ReplaceSelection("");
    }
}

void TextField::ReplaceSelection(std::string_view typed) {
    const std::string before = _text.substr(0, SelectionStart());
    const std::string after = _text.substr(SelectionEnd());
    const std::string admitted = Admit(before, typed, after);
    const std::string previous = std::exchange(_text, before + admitted + after);
    // Comes before the event, so listeners find the caret and the label already matching the new
    // text.
    MoveCaret(before.size() + admitted.size(), false);
    if (_text != previous) onValueChanged.Invoke(std::string(_text));
}

void TextField::MoveCaret(std::size_t offset, bool extendsSelection) {
    _caretOffset = std::min(offset, _text.size());
    if (!extendsSelection) _anchorOffset = _caretOffset;
    _blinkStart = Time::UnscaledNow();
    ShowText();
}

std::size_t TextField::OffsetUnder(Vec2 screenPoint) const {
    // During composition the label holds text that _text lacks, so an offset into the label would
    // not fit _text.
    if (!_label || !_composition.empty()) return _caretOffset;
    const RectTransform& rect = _label->Transform();
    return _label->Lines().OffsetAt(rect.Rect(), rect.ScreenToLocal(screenPoint));
}

void TextField::ShowText() {
    if (_placeholder) _placeholder->SetEnabled(_text.empty() && _composition.empty());
    if (_caret) _caret->Owner().SetActive(_isEditing);
    if (_selection) _selection->Owner().SetActive(_isEditing);
    if (!_label) return;

    // Typed markup must appear as it was typed, and the text must stay on one line for the sliding
    // to work.
    _label->richText = false;
    _label->wrap = false;
    _label->text = _text;
    if (!_isEditing) {
        _label->Transform().SetAnchoredPosition({0, _label->Transform().AnchoredPosition().y});
    } else if (_composition.empty()) {
        ShowCaret(_anchorOffset, _caretOffset);
    } else {
        // Only the label changes: the composition covers the selection, is marked as selected
        // itself and has the caret at its end.
        _label->text.replace(SelectionStart(), SelectionEnd() - SelectionStart(), _composition);
        ShowCaret(SelectionStart(), SelectionStart() + _composition.size());
    }
}

void TextField::ShowCaret(std::size_t from, std::size_t to) {
    RectTransform& label = _label->Transform();
    const Rect2 box = label.Rect();
    const Rect2 caret = _label->Lines().CaretAt(box, to);
    const float otherEnd = _label->Lines().CaretAt(box, from).x;
    if (_caret) Cover(*_caret, {caret.x, caret.y, CaretWidth, caret.height});
    if (_selection)
        Cover(*_selection, {std::min(caret.x, otherEnd), caret.y, std::abs(caret.x - otherEnd), caret.height});

    Vec2 slide = label.AnchoredPosition();
    if (_label->PreferredWidth() <= box.width) slide.x = 0;
    // Keeps the whole caret inside the box and moves the label no further than that needs. With a
    // box from 0 to 100 and the caret at 150, the range is -150 to -52, so a slide of 0 becomes
    // -52 and the caret shows at 98 to 100.
    slide.x = Clamp(slide.x, box.x - caret.x, box.Max().x - caret.x - CaretWidth);
    label.SetAnchoredPosition(slide);
}

}  // namespace engine
