#pragma once

namespace ui {

class SkinUnlockUI {
public:
    /// The skin menu is to equip the skin that it opens on.
    static inline bool DidPressUseSkinButton = false;
};

}  // namespace ui
