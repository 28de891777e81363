#include "engine/ui/ui_system.h"

#include "engine/render/render_system.h"
#include "engine/scene/frame.h"
#include "engine/ui/layout/layout.h"

namespace engine {

UiSystem::UiSystem() {
    OnFrame(FramePhase::Interface).Add([this] { _events.Process(); });
    OnFrame(FramePhase::Layout).Add(&Layout::Flush);
    OnDraw(Overlay::Interface).Add([this](Painter& painter) {
        _display.Collect();
        _display.Draw(painter);
    });
}

}  // namespace engine
