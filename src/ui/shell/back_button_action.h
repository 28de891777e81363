#pragma once

#include <functional>
#include <utility>

#include "app/input/back_button_service.h"

namespace ui {

/// Gives the back key to a function. The registration ends with this object.
class BackButtonAction : public engine::Object, public app::IBackButtonAction {
public:
    using BackButtonPressedAction = std::function<void()>;

    explicit BackButtonAction(BackButtonPressedAction action) : _action(std::move(action)) {}

    void OnBackButtonPressed() override {
        if (_action) _action();
    }

private:
    BackButtonPressedAction _action;
};

}  // namespace ui
