/*
 * Queues toast messages and draws them one after another over the game. Toast::Toaster finds or
 * creates the ToastView, whose toaster keeps the queue; outside play it hands out a toaster that
 * only logs. In LateUpdate the view asks for the next height, which moves a waiting toast into
 * _current, then reads its progress and draws it. Draw also counts the time down, so a toast lasts
 * until enough draws have passed.
 */
#include "engagement/toasts/toast.h"

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace engagement {
namespace {

constexpr float ShortSeconds = 2.5f;
constexpr float LongSeconds = 3.5f;
/// Room around the text inside the toast.
constexpr float Padding = 14;

/// Where toasts go while no engine runs: its on-screen toasts are off, so it keeps nothing.
ToasterEditor& NoToaster() {
    static ToasterEditor toaster;
    return toaster;
}

/// The engine's own, kept across scenes from its first use until the engine stops.
ToastView* View() {
    // Outside play there is no scene to hold a view, so callers must expect null.
    if (!engine::Application::IsPlaying()) return nullptr;
    if (ToastView* view = engine::Scenes::FindComponent<ToastView>(true)) return view;
    engine::SceneObject& root = engine::Instantiate(engine::LoadTemplate("engagement/toast"));
    root.KeepAcrossScenes();
    return root.GetComponent<ToastView>();
}

}  // namespace

void ToasterIOS::OrvaneToaster_DoToast(const std::string& /*message*/, double /*duration*/) {
    throw std::logic_error("ToasterIOS is only valid with the iOS build target!");
}

void ToasterEditor::ToastShort(const std::string& msg) {
    engine::LogInfo("ToastShort: \"{}\"", msg);
    Queue(msg, core::TimeSpan::FromSeconds(ShortSeconds));
}

void ToasterEditor::ToastLong(const std::string& msg) {
    engine::LogInfo("ToastLong: \"{}\"", msg);
    Queue(msg, core::TimeSpan::FromSeconds(LongSeconds));
}

void ToasterEditor::ToastCustom(const std::string& msg, core::TimeSpan duration) {
    // Zero passes this test: such a toast is shown for one draw, with its progress at 1.
    if (duration.Ticks() < 0) return;
    engine::LogInfo("ToastCustom({}): \"{}\"", duration.TotalSeconds(), msg);
    Queue(msg, duration);
}

void ToasterEditor::Queue(const std::string& msg, core::TimeSpan duration) {
    if (!_queue) return;
    // The remaining time starts as the full duration. The 0 for lastCount is replaced when the
    // toast leaves the queue.
    _queue->push_back({msg, duration, static_cast<float>(duration.TotalSeconds()), 0});
}

void ToasterEditor::SetOnScreenToasts(bool isOn) {
    // Switching on twice must not call emplace again, as that would throw away the waiting toasts.
    if (isOn && !_queue) _queue.emplace();
    if (!isOn) _queue.reset();
}

float ToasterEditor::NextToastHeight(const engine::TextFormat& style, float width) {
    if (!_current) {
        if (!_queue || _queue->empty()) return 0;
        _current = std::move(_queue->front());
        _queue->pop_front();
        // The clock starts here, so time spent waiting in the queue does not shorten the toast.
        _current->lastCount = engine::Time::RealNow();
    }
    engine::TextLayout layout;
    layout.Set(_current->message, style);
    return layout.PreferredHeight(width);
}

float ToasterEditor::Progress() const {
    if (!_current) return 0;
    const double seconds = _current->duration.TotalSeconds();
    // With 2 of 2.5 seconds remaining this gives 1 - 0.8 = 0.2. A zero duration counts as
    // finished, which avoids a division by zero.
    const double progress = seconds > 0 ? 1 - _current->remaining / seconds : 1;
    if (progress < 1e-6) return 0;
    if (progress > 1 - 1e-6) return 1;
    return static_cast<float>(progress);
}

void ToasterEditor::Draw(engine::Text& label, engine::Image* background, const std::optional<Gradient>& gradient) {
    if (!_current) return;
    label.text = _current->message;
    if (background && gradient) {
        const float t = Progress();
        const engine::Color& a = gradient->from;
        const engine::Color& b = gradient->to;
        background->color = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                             a.a + (b.a - a.a) * t};
    }
    const double now = engine::Time::RealNow();
    // The exchange stores the present time and returns that of the last count. From 10.0 to 10.5,
    // a remaining 2.5 becomes 2.0.
    _current->remaining -= static_cast<float>(now - std::exchange(_current->lastCount, now));
    if (_current->remaining <= 0) _current.reset();
}

IToaster& Toast::Toaster() {
    ToastView* view = View();
    return view ? view->_toaster : NoToaster();
}

ToastView::ToastView() {
    // On from construction, so that a toast queued before the first LateUpdate is kept.
    _toaster.SetOnScreenToasts(true);
}

void ToastView::LateUpdate() {
    ToasterEditor& toaster = _toaster;
    engine::RectTransform& box = _background->Transform();
    // This must run before Progress and Draw, since it is what picks the current toast. A box 300
    // wide leaves 300 - 28 = 272 for the text.
    const float height = toaster.NextToastHeight(*_label, box.Size().x - 2 * Padding);
    _background->Owner().SetActive(height > 0);
    if (height <= 0) return;
    box.SetSizeDelta({box.SizeDelta().x, height + 2 * Padding});
    // Fades in over the first tenth and out over the last.
    const float progress = toaster.Progress();
    // At progress 0.05 this is 0.05 * 10 = 0.5; from 0.1 to 0.9 the clamp holds it at 1. It is
    // worked out before Draw, which may drop the toast.
    const float alpha = std::clamp(std::min(progress, 1 - progress) * 10, 0.f, 1.f);
    toaster.Draw(*_label, _background.Get(),
                 ToasterEditor::Gradient{{0.08f, 0.07f, 0.2f, 0.92f * alpha}, {0.08f, 0.07f, 0.2f, 0.92f * alpha}});
    _label->color.a = alpha;
}

}  // namespace engagement
