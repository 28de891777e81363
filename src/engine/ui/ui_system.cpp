#include "engine/ui/ui_system.h"

#include "engine/render/render_system.h"
#include "engine/scene/frame.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_language.h"

namespace engine {

UiSystem::UiSystem() {
    OnFrame(FramePhase::Interface).Add([this] { _events.Process(); });
    OnFrame(FramePhase::Layout).Add(&Layout::Flush);
    // Collected as the picture begins, which is also when the cameras learn whether it hides them.
    OnAskCovered().Add([this](CameraCover& cover) {
        _display.Collect();
        cover.isWhole = cover.isWhole || _display.CoversScreen();
        cover.areas.insert(cover.areas.end(), _display.Hidden().begin(), _display.Hidden().end());
    });
    OnDraw(Overlay::Interface).Add([this](Painter& painter) { _display.Draw(painter); });
}

UiSystem::~UiSystem() {
    UiLanguage::Forget();
}

}  // namespace engine
