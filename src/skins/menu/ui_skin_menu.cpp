/*
 * Runs the skin menu: it builds tabs and cells over several frames, tracks one selected and one
 * equipped cell, and shows the selected one's details. Opening the menu, a login, a newly ready
 * skin or a tapped tab can start a reload, which first stops the reload before it. A finished
 * reload ends in RefreshSkinItems, which picks a cell to focus and selects it. The cells answer
 * through events, and OnItemSelected and OnItemEquipped update the shared state from those. The
 * use and back buttons leave through HideSkinMenu.
 */
#include "skins/menu/ui_skin_menu.h"

#include "analytics/log_manager.h"
#include "app/auth/authentication_manager.h"
#include "app/device/device_info.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/overlays.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/menu/skin_menu_content.h"
#include "skins/menu/ui_skin_details.h"
#include "skins/menu/ui_skin_item_manager.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "ui/menus/preview/player_model.h"
#include "ui/menus/preview/ui_skin_category_menu_item.h"
#include "ui/menus/skin_unlock/skin_unlock_ui.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace skins {
namespace {

using app::GlobalObserver;
using app::RamHelper;
using liveevents::OnFinishLoadingEventAssetsEvent;
using player::CloudSaveManager;
using player::LocalUser;

constexpr int AllSkins = SkinMenuContent::CATEGORY_ALL;

void GoToNextScreen() {
    game::CoreGameController::current->SetState(game::gameState::onEndMenu);
}

}  // namespace

void UISkinMenu::Awake() {
    using engine::Transition;
    _backButton->transition = RamHelper::IsLowEndDevice() ? Transition::ColorTint : Transition::Animation;
}

void UISkinMenu::OnEnable() {
    AllowInput(true);
    // Remembered for this visit: the first build ends by clearing the newly unlocked skins, while
    // later refreshes still need the ids for the new marks.
    _newSkinIDs = LocalUser::NewlyUnlockedSkins();
    GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this, &UISkinMenu::OnLiveEventReady);
    GlobalObserver::AddObserver<OnSkinReadyEvent>(this, &UISkinMenu::OnSkinReadyEventHandler);
    app::AuthenticationManager::OnLoginSuccess.Add(this, &UISkinMenu::ReloadSkinsForProfile);
    app::BackButtonService::TryToRegisterAction(this, false);
    if (const auto& events = liveevents::LiveEventManager::Current) events->UpdateLiveEvent();
    if (const auto& overlay = liveevents::BackgroundOverlay::Current) overlay->SetupOverlayConfig();
    ReloadContent();
}

// Takes back what OnEnable registered, so that reopening the menu does not register it twice.
void UISkinMenu::OnDisable() {
    GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(this, &UISkinMenu::OnLiveEventReady);
    GlobalObserver::RemoveObserver<OnSkinReadyEvent>(this, &UISkinMenu::OnSkinReadyEventHandler);
    app::AuthenticationManager::OnLoginSuccess.RemoveAll(this);
    app::BackButtonService::TryToUnregisterAction(this);
    _selectedItem = nullptr;
    // Closed from outside while it was building: the loading overlay must not stay over the next screen.
    if (_isLoading) ShowLoadingUI(false);
}

void UISkinMenu::OnSkinReadyEventHandler(const OnSkinReadyEvent&) {
    // The catalogue has to take in the loaded skins first, since the reload compares the cells
    // with its list.
    SkinController::Current->OnRemoteSkinsLoaded();
    ReloadContent();
}

// Until this has begun, ReloadContent and ReloadSkinsForProfile do nothing. The newly unlocked
// skins are cleared only after Rebuild, which still needs them to choose the focus cell.
Routine UISkinMenu::BuildForTheFirstTime() {
    hasStarted = true;
    co_await Rebuild();
    SkinController::Current->ClearNewlyUnlockedSkins();
}

void UISkinMenu::ReloadContent() {
    if (!hasStarted) return;
    _reloadSkinItemsRoutine.Stop();
    // A SwitchCategory stopped halfway never reaches its own call of this, and the right panel
    // would stay hidden with the input off.
    ShowCategoryLoadingUI(false);
    for (Tab* tab : _skinCategoryMenuItems) tab->UpdateCategoryNameLocalization();
    // With nothing changed the cells are kept, and only the marks, the selection and the scrolling
    // are renewed.
    if (!NeedsRebuild()) return OnEnabledCompleted();
    _reloadSkinItemsRoutine = StartRoutine(Rebuild());
}

void UISkinMenu::ReloadSkinsForProfile() {
    if (!hasStarted || _isLoading) return;
    _reloadSkinItemsRoutine.Stop();
    // Must come before the category is read below: when the selected tab is gone, this moves the
    // selection to the first one.
    SetupCategories();
    _reloadSkinItemsRoutine =
        StartRoutine(SwitchCategory(_selectedCategoryItem ? _selectedCategoryItem->CategoryID : AllSkins));
}

// One sign of change is enough, and so is a selected tab other than all skins, since the menu
// reopens on that one. The comparison of each cell with the sorted list comes last, so it runs
// only when the cheaper checks find nothing.
bool UISkinMenu::NeedsRebuild() const {
    const SkinController& catalogue = *SkinController::Current;
    const auto* cloud = engine::Scenes::FindComponent<CloudSaveManager>();
    const auto shows = [](const UISkinItem* cell, const SkinPtr& skin) { return cell->Item == skin; };
    return !_selectedCategoryItem || _selectedCategoryItem->CategoryID != AllSkins || catalogue.NewSkinsLoaded ||
           (cloud && cloud->NeedsUIUpdate) || !LocalUser::NewlyUnlockedSkins().empty() ||
           catalogue.GetSkinUnlockCount() != _shownUnlockCount ||
           !std::ranges::equal(_skinItems, SkinMenuContent::GetSortedSkins(AllSkins), shows);
}

Routine UISkinMenu::Rebuild() {
    ShowLoadingUI(true);
    // Cleared before the first wait, so that a cloud change arriving during the build still asks
    // for another one.
    if (auto* cloud = engine::Scenes::FindComponent<CloudSaveManager>()) cloud->NeedsUIUpdate = false;
    if (_selectedCategoryItem) _selectedCategoryItem->ResetUI();
    // With no tab to keep, SetupCategories selects the first. The cells loaded next are those of
    // all skins, so that category has to come first in the configured order for tab and cells to
    // agree.
    _selectedCategoryItem = nullptr;
    SetupCategories();
    co_await ReloadSkinItems(AllSkins);
    OnEnabledCompleted();
}

void UISkinMenu::OnEnabledCompleted() {
    // Also gives the canvas and the input back, which Rebuild took away.
    ShowLoadingUI(false);
    ShowSkinMenu();
    ScrollCategoryMenuToTop();
    RefreshSkinItems();
}

void UISkinMenu::SetupCategories() {
    // The id is kept, not the tab, because tabs are reused by position. With categories 0, 3, 5
    // and 5 selected, losing 3 moves 5 from the third tab to the second, and that one is selected.
    const int kept = _selectedCategoryItem ? _selectedCategoryItem->CategoryID : NO_SELECTED_CATEGORY;
    const auto categories = SkinMenuContent::GetCategories();
    _shownUnlockCount = SkinController::Current->GetSkinUnlockCount();
    _selectedCategoryItem = nullptr;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const app::SkinCategoryConfig& config = categories[i].config;
        Tab& tab = GetCategoryMenuItem(i);
        tab.Owner().SetActive(true);
        tab.Owner().SetName(fmt::format("Category{}", config.CategoryID));
        tab.CategoryID = config.CategoryID;
        tab.SetCategoryName(config.Name, config.LocalizationKey);
        tab.UpdateProgress(categories[i].unlocked, categories[i].total);
        tab.ResetUI();
        // The first tab, unless the one that was selected is still there.
        if (!_selectedCategoryItem || config.CategoryID == kept) _selectedCategoryItem = &tab;
    }
    // Surplus tabs are only hidden, ready for when more categories have skins.
    for (std::size_t i = categories.size(); i < _skinCategoryMenuItems.size(); ++i) {
        _skinCategoryMenuItems[i]->Owner().SetActive(false);
    }
    if (!_selectedCategoryItem) return;
    _selectedCategoryItem->ShowSelectedBackground(true);
    ScrollCategoryMenuToIndex(_selectedCategoryItem->Owner().SiblingIndex());
}

// Indices must come in rising order from 0, so that a new tab lands at `index`. The handler is
// added only on creation, so a reused tab does not report a tap twice.
UISkinMenu::Tab& UISkinMenu::GetCategoryMenuItem(std::size_t index) {
    if (index < _skinCategoryMenuItems.size()) return *_skinCategoryMenuItems[index];
    Tab& tab = engine::Instantiate(*_uiSkinCategoryMenuItemTemplate, &_categoryView->Content()->Owner());
    tab.SkinCategoryItemSelected.Add(this, &UISkinMenu::OnCategoryItemSelected);
    _skinCategoryMenuItems.emplace_back(&tab);
    return tab;
}

void UISkinMenu::OnCategoryItemSelected(Tab& tab) {
    if (&tab == _selectedCategoryItem) return;
    if (_selectedCategoryItem) {
        _selectedCategoryItem->ResetUI();
        ui::PlayButtonTap();
    }
    _selectedCategoryItem = &tab;
    tab.ShowSelectedBackground(true);
    // Two loads at once would fill the same cells with the skins of different categories.
    _reloadSkinItemsRoutine.Stop();
    _reloadSkinItemsRoutine = StartRoutine(SwitchCategory(tab.CategoryID));
}

Routine UISkinMenu::SwitchCategory(int categoryID) {
    ShowCategoryLoadingUI(true);
    co_await ReloadSkinItems(categoryID);
    ShowCategoryLoadingUI(false);
    RefreshSkinItems();
}

Routine UISkinMenu::ReloadSkinItems(int categoryID) {
    // Forgotten before the loop, because the equipped cell announces itself from inside Setup and
    // so sets both again. A stale pointer to that same cell would make the handlers return early.
    _selectedItem = _equippedItem = nullptr;
    const SkinList skins = SkinMenuContent::GetSortedSkins(categoryID);
    double sliceStart = engine::Time::RealNow();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        UISkinItem& cell = i < _skinItems.size() ? *_skinItems[i] : InstantiateSkinItem();
        cell.Owner().SetName(fmt::format("Skin{}", skins[i]->ID));
        cell.Setup(skins[i], SkinController::Current->IsEquippedSkin(skins[i]->ID));
        // The clock's seconds become milliseconds, so 0.004 counts as 4. Each slice sets up at
        // least one cell and runs until it has passed MS_WAIT_YIELD; the wait for the next frame
        // is not counted in the next slice.
        if ((engine::Time::RealNow() - sliceStart) * 1000 <= MS_WAIT_YIELD) continue;
        co_await engine::NextFrame();
        sliceStart = engine::Time::RealNow();
    }
    // Going from 10 cells to 7 skins gives the last three back.
    for (; _skinItems.size() > skins.size(); _skinItems.pop_back()) _skinItems.back()->Remove();
}

UISkinItem& UISkinMenu::InstantiateSkinItem() {
    UISkinItem& cell = UISkinItemManager::Instance->SpawnSkinMenuSkinItem(_skinListView->Content()->Owner());
    // A cell from the pool may still have its handlers, and adding them again would run each
    // twice. One check does for all three, as they are added together.
    if (!cell.UseButtonClicked.Contains(this, &UISkinMenu::OnUpdatePressed)) {
        cell.SkinItemSelected.Add(this, &UISkinMenu::OnItemSelected);
        cell.SkinitemEquipped.Add(this, &UISkinMenu::OnItemEquipped);
        cell.UseButtonClicked.Add(this, &UISkinMenu::OnUpdatePressed);
    }
    _skinItems.emplace_back(&cell);
    return cell;
}

// Null when the shown category does not list the skin. Each cell must have been set up, because
// its Item is read unchecked.
UISkinItem* UISkinMenu::CellOf(int skinID) const {
    const auto cell =
        std::ranges::find(_skinItems, skinID, [](const UISkinItem* item) { return item->Item->SkinID(); });
    return cell == _skinItems.end() ? nullptr : cell->Get();
}

void UISkinMenu::RefreshSkinItems() {
    // Otherwise OnItemSelected would return early for the cell that was selected before, and its
    // details would not be renewed.
    _selectedItem = nullptr;
    _equippedItem = CellOf(SkinController::Current->EquippedSkinID);
    for (UISkinItem* cell : _skinItems) {
        cell->Reset();
        cell->Model->UpdateLayoutGroupSpacing();
        cell->SetEquipImageState(cell == _equippedItem);
        cell->SetNewMarkState(std::ranges::count(_newSkinIDs, cell->Item->SkinID()) > 0);
    }

    const SkinPtr newSkin = SkinMenuContent::GetFocusSkin();
    UISkinItem* focus = newSkin ? CellOf(newSkin->ID) : nullptr;
    // The flag is read and cleared only when the new skin has a cell here, so the skin is put on
    // once. Equipping comes before the selection below, which looks up the equipped state for the
    // use button and the details.
    if (focus && std::exchange(ui::SkinUnlockUI::DidPressUseSkinButton, false)) focus->OnItemEquipped(true);
    if (!focus) focus = _equippedItem;
    if (!focus && !_skinItems.empty()) focus = _skinItems.front();
    // Without any cell, this hides the details panel.
    if (!focus) return UpdateSkinDetails();
    focus->OnItemSelected(false);
    ScrollToItem(*focus);
}

void UISkinMenu::ScrollCategoryMenuToTop() {
    _categoryView->SetNormalizedPosition(engine::AxisY, 1);
}

void UISkinMenu::ScrollCategoryMenuToIndex(int index) {
    const auto last = std::ssize(_categoryView->Content()->Owner().Children()) - 1;
    // Position 1 is the top and 0 the bottom: with 5 tabs, index 1 gives 1 - 1/4 = 0.75. A single
    // tab would divide by 0.
    if (last > 0) _categoryView->SetNormalizedPosition(engine::AxisY, 1 - static_cast<float>(index) / last);
}

// Puts the cell in the middle of the view, as far as the ends allow. With a content of 2000, a
// view of 500 and a centre at 1000, the position is (1000 - 250) / 1500 = 0.5; a centre at 100
// comes out negative and is clamped to 0.
void UISkinMenu::ScrollToItem(const UISkinItem& cell) {
    // Cells may have just been added or removed, and the sizes and places read below must include
    // that.
    engine::Layout::Flush();
    const float length = _skinListView->Content()->Size().x;
    const float view = length * _skinListView->VisibleShare(engine::AxisX);
    const float centre = engine::RectTransform::Of(cell.Owner()).AnchoredPosition().x;
    const float position = length > view ? (centre - view / 2) / (length - view) : 0;
    _skinListView->StopMovement();
    _skinListView->SetNormalizedPosition(engine::AxisX, engine::Clamp01(position));
}

void UISkinMenu::OnItemSelected(UISkinItem& item, bool isTappedFromMenu) {
    if (&item == _selectedItem) return;
    if (isTappedFromMenu) ui::PlayButtonTap();
    // Takes the highlight and the use button off the earlier cell; its equipped mark stays.
    if (_selectedItem) _selectedItem->Reset();
    _selectedItem = &item;
    UnlockConditionController::Current->ProgressionTeaseManager.TappedSkinOnSkinMenu(item.Item->SkinID());
    UpdateSkinDetails();
}

void UISkinMenu::UpdateSkinDetails() {
    _skinDetails->Owner().SetActive(_selectedItem != nullptr);
    if (!_selectedItem) return;
    const ISkinItem& skin = *_selectedItem->Item;
    _skinDetails->Setup(skin, SkinHelper::IsSkinUnlocked(skin.SkinID()),
                        SkinController::Current->IsEquippedSkin(skin.SkinID()));
}

// Without `save`, as during Setup, the cell is only remembered. With it, the earlier cell loses
// its mark and the catalogue puts the skin on.
void UISkinMenu::OnItemEquipped(UISkinItem& item, bool save) {
    if (&item == _equippedItem) return;
    if (save && _equippedItem) _equippedItem->OnItemUnequipped();
    _equippedItem = &item;
    if (save) SkinController::Current->EquipSkin(item.Item->SkinID());
}

void UISkinMenu::OnUpdatePressed() {
    ui::PlayButtonTap();
    SkinController::Current->ClearNewlyUnlockedSkins();
    // A skin that is already worn is neither equipped nor logged again, but the menu closes all
    // the same.
    if (_selectedItem && _selectedItem != _equippedItem) {
        _selectedItem->OnItemEquipped(true);
        if (const auto& log = analytics::LogManager::SharedInstance) log->LogSkinChange(_selectedItem->Item->SkinID());
    }
    HideSkinMenu();
}

void UISkinMenu::OnBackButtonPressed() {
    // Off while loading and once the menu is closing, so a second press does nothing.
    if (!isBackButtonAllowed) return;
    ui::PlayButtonTap();
    SkinController::Current->ClearNewlyUnlockedSkins();
    HideSkinMenu();
}

void UISkinMenu::AllowInput(bool isAllowed) {
    isBackButtonAllowed = isAllowed;
    _canvas->hitTesting = isAllowed;
}

void UISkinMenu::ShowLoadingUI(bool show) {
    // The shell's overlay is touched only when the state changes, while canvas and input are set
    // at every call.
    const bool wasLoading = std::exchange(_isLoading, show);
    AllowInput(!show);
    _canvas->SetEnabled(!show);
    if (!ui::UImanager::current || wasLoading == show) return;
    if (show) return ui::UImanager::current->ShowLoadingUI();
    ui::UImanager::current->HideLoadingUI();
}

void UISkinMenu::ShowCategoryLoadingUI(bool show) {
    AllowInput(!show);
    _rightPanel->SetActive(!show);
    _rightPanelLoading->SetActive(show);
}

void UISkinMenu::ShowSkinMenu() {
    if (!RamHelper::IsLowEndDevice()) _fadeTransition->ShowScreen({});
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogShowScreen("Skin Menu");
}

void UISkinMenu::HideSkinMenu() {
    // Nothing can be tapped during the fade. OnEnable allows input again at the next opening.
    AllowInput(false);
    if (RamHelper::IsLowEndDevice()) return GoToNextScreen();
    _fadeTransition->HideScreen(GoToNextScreen);
}

}  // namespace skins
