/*
 * Enters the UI components with the scene Registry in four groups: layout, canvas and drawing,
 * controls, and scrolling with the alert window.
 */
#include "engine/ui/module.h"

#include "engine/scene/registry.h"
#include "engine/ui/alert/alert_window.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/recycling_list.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace engine {

void RegisterUiClasses() {
    // LayoutGroup and LinearLayout are left out because neither can be created by itself: one has
    // pure virtual methods, the other a protected constructor.
    Registry::Add<RectTransform, HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    Registry::Add<Canvas, CanvasScaler, CanvasGroup, RectMask, Image, Text, HitZone>();
    Registry::Add<Button, Toggle, ToggleGroup, Slider, TextField, DropdownList>();
    Registry::Add<ScrollView, Scrollbar, RecyclingList, ListCell, AlertWindow>();
}

}  // namespace engine
