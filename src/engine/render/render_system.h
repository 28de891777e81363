#pragma once

#include <memory>

#include "engine/base/event.h"

namespace engine {

class Painter;
struct EngineOptions;

/// What is drawn over the cameras' pictures, in this order.
enum class Overlay { Interface, Diagnostics, Count };

/// Listeners get a painter in screen coordinates, without a clip. They must only draw: a headless game calls them for
/// screenshots alone. They are dropped when the engine stops.
Event<Painter&>& OnDraw(Overlay overlay);

/// Opens the window and draws every frame into it: the cameras by depth, then the overlays. Headless, it does nothing
/// until a screenshot is asked for.
class RenderSystem {
public:
    /// Throws, with a message for the player, when there is no display.
    explicit RenderSystem(const EngineOptions& options);
    ~RenderSystem();

    /// Lists the classes of this folder for scene files.
    static void RegisterClasses();

private:
    friend class Screen;
    struct State;

    static inline State* _current = nullptr;
    std::unique_ptr<State> _state;
};

}  // namespace engine
