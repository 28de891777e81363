/*
 * Shows queued alerts one at a time in a single window, which is instantiated when there is none.
 * The front of the queue is the alert on show and stays there until Answer or Cancel takes it off,
 * hides the window, runs the callbacks and shows the next. Enabling the window claims the keys and
 * disabling it gives them up.
 */
#include "engine/ui/alert/alert.h"

#include "engine/base/clock.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/scene/templates.h"
#include "engine/ui/alert/alert_window.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float MaxMessageHeight = 220;

void ShowButton(Button& button, const Alert& alert, std::size_t index) {
    const bool exists = index < alert.buttons.size();
    // Buttons beyond the alert's own are hidden.
    button.Owner().SetActive(exists);
    Text* label = button.Owner().GetComponentInChildren<Text>();
    if (exists && label) label->text = alert.buttons[index].title;
}

}  // namespace

void Alert::Show(Alert alert) {
    if (!AlertWindow::Current) {
        SceneObject& root = Instantiate(LoadTemplate("engine/alert"));
        root.KeepAcrossScenes();
        AlertWindow::Current = root.GetComponent<AlertWindow>();
    }
    // Update and Answer index the buttons unchecked and rely on there being at least one.
    if (alert.buttons.empty()) alert.buttons.push_back({"OK"});
    AlertWindow::Current->Enqueue(std::move(alert));
}

bool Alert::IsShowing() {
    return AlertWindow::Current && AlertWindow::Current->Owner().ActiveSelf();
}

void AlertWindow::Enqueue(Alert alert) {
    _queue.push_back(std::move(alert));
    // While the window is active the alert only waits; Answer or Cancel gets to it later.
    if (!Owner().ActiveSelf()) ShowFirst();
}

void AlertWindow::OnEnable() {
    EventSystem::SetSelected(nullptr);
    InputActions::GiveKeysTo(this);
}

void AlertWindow::OnDisable() {
    InputActions::GiveKeysTo(nullptr);
}

void AlertWindow::Update() {
    // The same press may have brought the alert up.
    if (Time::FrameCount() == _shownFrame) return;
    if (Input::WasPressed(Key::Escape) || Gamepads::WasPressed(PadButton::Cancel)) {
        if (_queue.front().mustAnswer) return;
        if (_queue.front().onCancel) return Cancel();
        // With three buttons this is index 2, with the lone "OK" index 0.
        Answer(_queue.front().buttons.size() - 1);
    } else if (Gamepads::WasPressed(PadButton::Confirm)) {
        Answer(0);
    }
}

void AlertWindow::Answer(std::size_t button) {
    if (_queue.empty()) return;
    // The alert leaves the queue before its callbacks run, since they may call Show and so change
    // the queue.
    const Alert alert = std::move(_queue.front());
    _queue.pop_front();
    Owner().SetActive(false);
    if (alert.buttons[button].onClick) Guarded("an alert's button", alert.buttons[button].onClick);
    if (alert.onDismiss) Guarded("an alert's dismissal", alert.onDismiss);
    // A callback that called Show found the window inactive, so Enqueue has already shown the
    // front; showing it again is skipped.
    if (!_queue.empty() && !Owner().ActiveSelf()) ShowFirst();
}

void AlertWindow::Cancel() {
    if (_queue.empty()) return;
    const Alert alert = std::move(_queue.front());
    _queue.pop_front();
    Owner().SetActive(false);
    Guarded("an alert's dismissal", alert.onCancel);
    if (alert.onDismiss) Guarded("an alert's dismissal", alert.onDismiss);
    if (!_queue.empty() && !Owner().ActiveSelf()) ShowFirst();
}

void AlertWindow::ShowFirst() {
    const Alert& alert = _queue.front();
    _title->text = alert.title;
    (_heading ? *_heading : _title->Owner()).SetActive(!alert.title.empty());
    _message->text = alert.message;
    _message->Owner().SetActive(!alert.message.empty());
    ShowButton(*_accept, alert, 0);
    ShowButton(*_cancel, alert, 1);
    ShowButton(*_later, alert, 2);
    // Update ignores presses for the rest of this frame.
    _shownFrame = Time::FrameCount();
    Owner().SetActive(true);
    for (Text* text : Owner().GetComponentsInChildren<Text>()) text->font = TextFont;

    // A long message shrinks instead of pushing the buttons off the screen.
    Layout::Flush();
    // A height of 90 stays 90, one of 300 becomes 220.
    _message->Owner().GetOrAddComponent<LayoutElement>().SetPreferredLength(
        AxisY, std::min(_message->PreferredHeight(), MaxMessageHeight));
}

}  // namespace engine
