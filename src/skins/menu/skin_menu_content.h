#pragma once

#include <vector>

#include "app/config/skin_rows.h"
#include "skins/catalogue/skin.h"

namespace skins {

/// What the skin menu lists, and in which order.
class SkinMenuContent {
public:
    static constexpr int CATEGORY_ALL = 0;

    struct Category {
        app::SkinCategoryConfig config;
        int unlocked = 0;
        int total = 0;
    };

    static SkinList GetAllShowableSkins(int categoryID);
    /// The unlocked ones first.
    static SkinList GetSortedSkins(int categoryID);
    /// Those that have skins to show.
    static std::vector<Category> GetCategories();
    /// Of the newly unlocked skins, the one to open the menu on; null when there is none.
    static SkinPtr GetFocusSkin();
};

}  // namespace skins
