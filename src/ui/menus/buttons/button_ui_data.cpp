/*
 * Turns text into a shared colour object: the three names are matched exactly, case included,
 * before Color::FromHtml is tried, and text that neither accepts returns false and leaves the
 * caller's pointer untouched.
 */
#include "ui/menus/buttons/button_ui_data.h"

bool engine::TextForm<std::shared_ptr<const ui::IColor>>::Parse(std::string_view text,
                                                                std::shared_ptr<const ui::IColor>& color) {
    if (text == "Grey") {
        color = std::make_shared<ui::GreyColor>();
    } else if (text == "Black") {
        color = std::make_shared<ui::BlackColor>();
    } else if (text == "White") {
        color = std::make_shared<ui::WhiteColor>();
    } else if (const std::optional<Color> custom = Color::FromHtml(text)) {
        color = std::make_shared<ui::CustomColor>(*custom);
    } else {
        return false;
    }
    return true;
}
