#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AlertButton {
    std::string title;
    std::function<void()> onClick;
};

/// A message over everything else that must be answered before the game takes input again. It outlasts scene loads,
/// and one that comes while another shows waits its turn. Its buttons are the objects "AlertAccept" and "AlertCancel".
struct Alert {
    std::string title;
    std::string message;
    /// The main answer, perhaps a second that declines and a third that puts it off. Without any there is an "OK".
    /// Escape picks the last, unless the alert must be answered.
    std::vector<AlertButton> buttons;
    /// After the chosen button's callback.
    std::function<void()> onDismiss;
    /// When set, Escape and the pad's cancel close the alert without any button and call this before onDismiss;
    /// without it they pick the last button.
    std::function<void()> onCancel;
    /// Only a button closes it: Escape and the pad's cancel do nothing.
    bool mustAnswer = false;

    static void Show(Alert alert);
    static bool IsShowing();
};

}  // namespace engine
