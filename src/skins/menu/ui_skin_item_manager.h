#pragma once

#include "game/pools/object_pool.h"
#include "skins/menu/ui_skin_item.h"

namespace skins {

class UISkinItemPool : public game::ObjectPool<UISkinItem> {
    DESCRIBE(UISkinItemPool, (ObjectPool))
};

/// Hands out cells, active and under the given parent. UISkinItem::Remove gives one back.
class UISkinItemManager : public engine::Component {
public:
    static inline Ref<UISkinItemManager> Instance;

    /// A bare preview.
    UISkinItem& SpawnUISkinItem(engine::SceneObject& parent) { return Spawn(*_uiSkinItemPool, parent); }
    UISkinItem& SpawnSkinMenuSkinItem(engine::SceneObject& parent) { return Spawn(*_skinMenuSkinItemPool, parent); }
    /// Shows the skin in `preview`, which cannot be tapped to choose it and is spawned under `holder` the first time.
    void ShowPreview(Ref<UISkinItem>& preview, engine::SceneObject& holder, const SkinPtr& skin) {
        if (!preview) preview = &SpawnUISkinItem(holder);
        preview->Setup(skin, false, 1, false, true);
    }

private:
    void Awake() override { Instance = this; }

    static UISkinItem& Spawn(UISkinItemPool& pool, engine::SceneObject& parent) {
        const Ref<UISkinItem> cell = pool.Get();
        cell->Owner().SetParent(&parent, false);
        cell->Owner().SetAsLastSibling();
        cell->Owner().SetActive(true);
        return *cell;
    }

    Ref<UISkinItemPool> _uiSkinItemPool;
    Ref<UISkinItemPool> _skinMenuSkinItemPool;

    DESCRIBE(UISkinItemManager, (engine::Component), _uiSkinItemPool, _skinMenuSkinItemPool)
};

}  // namespace skins
