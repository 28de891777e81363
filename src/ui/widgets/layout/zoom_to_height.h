#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ui {

/// Lays its child out at the height that it was designed for and draws it larger to fill the object's own rectangle,
/// so that a squarer screen shows bigger cards rather than empty bands above and below them. It never shrinks it.
class ZoomToHeight : public engine::Component {
private:
    void LateUpdate() override;

    Ref<engine::RectTransform> _content;
    float _designHeight = 256;
    float _largestZoom = 1.5f;

    DESCRIBE(ZoomToHeight, (engine::Component), _content, _designHeight, _largestZoom)
};

}  // namespace ui
