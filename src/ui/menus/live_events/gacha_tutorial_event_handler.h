#pragma once

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace ui {

/// A tutorial's draw animation opens.
struct GachaDrawOpenEvent : app::Observable {};
/// A tutorial's draw animation is put away.
struct GachaDrawDismissEvent : app::Observable {};
/// The player skips the rest of a tutorial's draw animation.
struct GachaDrawAnimationSkipEvent : app::Observable {};

/// Turns the taps and the skip control of a tutorial's draw animation into bus events; a tap opens the draw when it is
/// closed and puts it away when it is open.
class GachaTutorialEventHandler : public engine::Component {
public:
    void OnTap();
    void OnOpen();
    void OnDismiss();
    void OnSkip();

    bool IsOpen() const { return _IsOpen; }

private:
    bool _IsOpen = false;

    DESCRIBE(GachaTutorialEventHandler, (engine::Component), OnTap, OnOpen, OnDismiss, OnSkip)
};

}  // namespace ui
