/*
 * Adds the component classes of the widgets to the engine's registry, grouped by what they serve:
 * buttons, animation, effects, layout, and atlases with the skin test.
 */
#include "ui/module.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/widgets/animation/animators.h"
#include "ui/widgets/animation/canvas_fade_transition.h"
#include "ui/widgets/atlases.h"
#include "ui/widgets/buttons/animation_button_cycler.h"
#include "ui/widgets/buttons/button_controller.h"
#include "ui/widgets/effects/custom_outline_effect.h"
#include "ui/widgets/effects/custom_text.h"
#include "ui/widgets/layout/transform_selector.h"
#include "ui/widgets/test_skin_model.h"

namespace ui {

void RegisterWidgetClasses() {
    using engine::Registry;
    Registry::Add<ButtonController, BouncingButtonController, AnimationButtonCycler, AnimationCyclerLinker>();
    Registry::Add<BounceAnimationController, BlinkAnimationController, AnimationFlash, CanvasFadeTransition>();
    // SmartUIShadow is a template without a description of its own, so the list names the concrete
    // classes that derive from it. ISmartEffect is a plain interface and no component, so it has
    // no place here either.
    Registry::Add<ShadowEffect, OutlineEffect, ToJOutlineEffect, BetterOutlineEffect, UIShadow, SmartShadowEffect,
                  SmartUIShadow3, SmartUIShadowOutline, SmartOutlineEffect, SmartGradientEffect, SmartGrayscaleEffect,
                  CustomOutlineEffect, GradientText, CustomText, EventDateCustomText>();
    Registry::Add<TransformSelectorComponent, TransformSelectorHandler>();
    Registry::Add<SpriteAtlasLoader, TestSkinModel>();
}

}  // namespace ui
