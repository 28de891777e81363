#pragma once

#include <deque>

#include "engine/ui/alert/alert.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace engine {

/// The root of the template "engine/alert". It shows the first alert of its queue, and is inactive without one.
class AlertWindow : public Component {
public:
    static inline Ref<AlertWindow> Current;
    /// Alerts are set in the font of the language that the game speaks.
    static inline Font TextFont = Font::Default;

    void Enqueue(Alert alert);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnAccept() { Answer(0); }
    void OnCancel() { Answer(1); }
    void OnLater() { Answer(2); }
    void Answer(std::size_t button);
    /// Closes it without a button.
    void Cancel();
    void ShowFirst();

    Ref<Text> _title;
    /// What shows only with a title, such as a banner behind it; the title's own object when there is none.
    Ref<SceneObject> _heading;
    Ref<Text> _message;
    Ref<Button> _accept;
    Ref<Button> _cancel;
    Ref<Button> _later;
    std::deque<Alert> _queue;
    int _shownFrame = 0;

    DESCRIBE(AlertWindow, (Component), _title, _heading, _message, _accept, _cancel, _later, OnAccept, OnCancel, OnLater)
};

}  // namespace engine
