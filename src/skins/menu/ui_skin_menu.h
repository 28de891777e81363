#pragma once

#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"

namespace engine {
class Button;
class Canvas;
class ScrollView;
}  // namespace engine

namespace liveevents {
struct OnFinishLoadingEventAssetsEvent;
}

namespace ui {
class CanvasFadeTransition;
class UISkinCategoryMenuItem;
}  // namespace ui

namespace skins {

struct OnSkinReadyEvent;
class UISkinDetails;
class UISkinItem;

/// The skin screen: category tabs, a row of cells and the details of the selected skin. It opens on what was just
/// unlocked, or else on what the player wears. Cells are built a few a frame and kept from one visit to the next.
class UISkinMenu : public engine::Component, public app::IBackButtonAction {
public:
    /// Milliseconds of work on cells in one frame.
    static constexpr int MS_WAIT_YIELD = 20;
    /// What the category bar remembers when no tab is selected.
    static constexpr int NO_SELECTED_CATEGORY = -1;

    /// Builds tabs and cells anew if what they show has changed, and opens the screen.
    void ReloadContent();
    void OnBackButtonPressed() override;

private:
    using Tab = ui::UISkinCategoryMenuItem;

    void Awake() override;
    void OnEnable() override;
    void Start() override { _reloadSkinItemsRoutine = StartRoutine(BuildForTheFirstTime()); }
    void OnDisable() override;

    void OnLiveEventReady(const liveevents::OnFinishLoadingEventAssetsEvent&) { ReloadContent(); }
    void OnSkinReadyEventHandler(const OnSkinReadyEvent&);

    Routine BuildForTheFirstTime();
    Routine Rebuild();
    void ReloadSkinsForProfile();
    bool NeedsRebuild() const;
    void OnEnabledCompleted();

    void SetupCategories();
    Tab& GetCategoryMenuItem(std::size_t index);
    void OnCategoryItemSelected(Tab& tab);
    Routine SwitchCategory(int categoryID);

    Routine ReloadSkinItems(int categoryID);
    UISkinItem& InstantiateSkinItem();
    UISkinItem* CellOf(int skinID) const;
    void RefreshSkinItems();
    void ScrollCategoryMenuToTop();
    /// Shows the tab at `index` among the bar's children.
    void ScrollCategoryMenuToIndex(int index);
    void ScrollToItem(const UISkinItem& cell);

    void OnItemSelected(UISkinItem& item, bool isTappedFromMenu);
    void OnItemEquipped(UISkinItem& item, bool save);
    void OnUpdatePressed();
    void UpdateSkinDetails();

    void AllowInput(bool isAllowed);
    void ShowLoadingUI(bool show);
    void ShowCategoryLoadingUI(bool show);
    void ShowSkinMenu();
    void HideSkinMenu();

    Ref<engine::Canvas> _canvas;
    Ref<engine::ScrollView> _skinListView;
    Ref<engine::ScrollView> _categoryView;
    Ref<Tab> _uiSkinCategoryMenuItemTemplate;
    Ref<UISkinDetails> _skinDetails;
    Ref<engine::Button> _backButton;
    Ref<ui::CanvasFadeTransition> _fadeTransition;
    Ref<engine::SceneObject> _rightPanel;
    Ref<engine::SceneObject> _rightPanelLoading;

    std::vector<Ref<UISkinItem>> _skinItems;
    std::vector<Ref<Tab>> _skinCategoryMenuItems;
    Ref<UISkinItem> _selectedItem;
    Ref<UISkinItem> _equippedItem;
    Ref<Tab> _selectedCategoryItem;
    /// What was new when the screen opened; it stays marked for the whole visit.
    std::vector<int> _newSkinIDs;
    /// How many were unlocked when the tabs were last counted.
    int _shownUnlockCount = 0;
    engine::RoutineHandle _reloadSkinItemsRoutine;
    bool _isLoading = false;
    bool isBackButtonAllowed = true;
    bool hasStarted = false;

    DESCRIBE(UISkinMenu, (engine::Component), _canvas, _skinListView, _categoryView, _uiSkinCategoryMenuItemTemplate,
             _skinDetails, _backButton, _fadeTransition, _rightPanel, _rightPanelLoading, OnBackButtonPressed)
};

}  // namespace skins
