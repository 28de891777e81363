/*
 * Describes how a button looks, as a background sprite and a text colour. The colour sits behind
 * the IColor interface, so a fixed colour and a custom one are read alike through Value. The
 * TextForm specialisation at the end lets such a colour be parsed from text.
 */
#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/describe/describe.h"
#include "engine/describe/type.h"
#include "engine/render/sprite.h"

namespace ui {

class IColor {
public:
    virtual ~IColor() = default;
    virtual Color Value() const = 0;
};

class GreyColor : public IColor {
public:
    Color Value() const override { return {0.5f, 0.5f, 0.5f}; }
};

class BlackColor : public IColor {
public:
    Color Value() const override { return Color::Black; }
};

class WhiteColor : public IColor {
public:
    Color Value() const override { return Color::White; }
};

class CustomColor : public IColor {
public:
    explicit CustomColor(Color color) : _color(color) {}
    Color Value() const override { return _color; }

private:
    Color _color;
};

/// The look of a button. In a scene the text's colour is "Grey", "Black", "White" or one such as "#FFD93B".
class ButtonUIData {
public:
    ButtonUIData() = default;
    ButtonUIData(engine::SpritePtr sprite, std::shared_ptr<const IColor> textColor)
        : _sprite(std::move(sprite)), _textColor(std::move(textColor)) {}

    /// Null keeps the button's own.
    const engine::SpritePtr& GetSprite() const { return _sprite; }
    // Needs a non-null colour, because the two-argument constructor stores whatever pointer it is
    // given.
    Color GetTextColor() const { return _textColor->Value(); }

private:
    engine::SpritePtr _sprite;
    // A default-constructed look is therefore usable at once: no sprite, white text. Copies of a
    // look share the colour object, which is const.
    std::shared_ptr<const IColor> _textColor = std::make_shared<WhiteColor>();

    DESCRIBE(ButtonUIData, (), _sprite, _textColor)
};

}  // namespace ui

template <>
struct engine::TextForm<std::shared_ptr<const ui::IColor>> {
    static bool Parse(std::string_view text, std::shared_ptr<const ui::IColor>& color);
};
