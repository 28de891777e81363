#include "engine/ui/ui_system.h"

#include "engine/render/render_system.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/alert/alert_view.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/recycling_list.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace engine {

UiSystem::UiSystem() {
    OnFrame(FramePhase::Interface).Add([this] { _events.Process(); });
    OnFrame(FramePhase::Layout).Add(&Layout::Flush);
    OnDraw(Overlay::Interface).Add([this](Painter& painter) {
        _display.Collect();
        _display.Draw(painter);
    });
}

void UiSystem::RegisterClasses() {
    Registry::Add<RectTransform, HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    Registry::Add<Canvas, CanvasScaler, CanvasGroup, RectMask, Image, Text, HitZone>();
    Registry::Add<Button, Toggle, ToggleGroup, Slider, TextField, DropdownList>();
    Registry::Add<ScrollView, Scrollbar, RecyclingList, ListCell, AlertView>();
}

}  // namespace engine
