#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/time/time_span.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace engagement {

/// Shows a short message for a moment, without taking input.
class IToaster {
public:
    virtual ~IToaster() = default;

    virtual void ToastShort(const std::string& msg) = 0;
    virtual void ToastLong(const std::string& msg) = 0;
};

/// The platform's toast on Android, which shows nothing here.
class ToasterAndroid : public IToaster {
public:
    static constexpr int TOAST_SHORT = 0;
    static constexpr int TOAST_LONG = 1;
    /// The platform's class, which a visible toast would go through.
    static constexpr const char* ToastClass = "android.widget.Toast";

    void ToastShort(const std::string& /*msg*/) override {}
    void ToastLong(const std::string& /*msg*/) override {}
};

/// The toast of an iOS build, which this game is not: every call fails.
class ToasterIOS : public IToaster {
public:
    static constexpr double TOAST_SHORT_SEC = 2.0;
    static constexpr double TOAST_LONG_SEC = 3.5;

    void ToastShort(const std::string& msg) override { OrvaneToaster_DoToast(msg, TOAST_SHORT_SEC); }
    void ToastLong(const std::string& msg) override { OrvaneToaster_DoToast(msg, TOAST_LONG_SEC); }

private:
    static void OrvaneToaster_DoToast(const std::string& message, double duration);
};

/// Toasts as log lines and, while on-screen toasts are on, drawn over the game one at a time for their duration of
/// real time.
class ToasterEditor : public IToaster {
public:
    struct Gradient {
        engine::Color from;
        engine::Color to;
    };

    void ToastShort(const std::string& msg) override;
    void ToastLong(const std::string& msg) override;
    /// A negative duration is ignored.
    void ToastCustom(const std::string& msg, core::TimeSpan duration);

    bool AreOnScreenToastsOn() const { return _queue.has_value(); }
    /// Off drops what is queued.
    void SetOnScreenToasts(bool isOn);

    /// Of the toast on screen, taking the next one from the queue when there is none; 0 without any.
    float NextToastHeight(const engine::TextFormat& style, float width);
    /// Puts the toast on screen into the label and its background, tinted along the gradient, and counts its time
    /// down; a draw that finds its time used up still shows it, and the next height asks for the next one.
    void Draw(engine::Text& label, engine::Image* background, const std::optional<Gradient>& gradient);
    bool IsShowing() const { return _current.has_value(); }
    /// From 0 when it appears to 1 when it goes.
    float Progress() const;

private:
    struct OnScreenToast {
        std::string message;
        core::TimeSpan duration;
        float remaining = 0;
        double lastCount = 0;
    };

    void Queue(const std::string& msg, core::TimeSpan duration);

    std::optional<std::deque<OnScreenToast>> _queue;
    std::optional<OnScreenToast> _current;
};

/// The game's way to show a toast. Nothing calls it yet; this desktop draws them on screen.
class Toast {
public:
    static void QueueShort(const std::string& message) { Toaster().ToastShort(message); }
    static void QueueLong(const std::string& message) { Toaster().ToastLong(message); }

    static IToaster& Toaster();
};

/// Draws the on-screen toasts of its toaster, at the foot of the screen. The engine makes one on the first toast, and
/// what is queued goes with it.
class ToastView : public engine::Component {
public:
    ToastView();

private:
    friend class Toast;

    void LateUpdate() override;

    ToasterEditor _toaster;
    Ref<engine::Text> _label;
    Ref<engine::Image> _background;

    DESCRIBE(ToastView, (engine::Component), _label, _background)
};

}  // namespace engagement
