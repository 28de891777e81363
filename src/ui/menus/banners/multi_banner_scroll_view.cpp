/*
 * Builds a carousel from the controller's active banners and keeps its page, dots and cells in
 * step. RefreshScrollView fills _pages with templates, and the recycling list then asks this view
 * for their count, widths and cells. Arrows, settled swipes and requests for a banner all end in
 * JumpToIndex, which deselects the old page, moves _currentIndex and starts the jump. The new page
 * hears that it is selected only when the jump completes.
 */
#include "ui/menus/banners/multi_banner_scroll_view.h"

#include <optional>

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/base/log.h"
#include "engine/ui/graphics/image.h"
#include "ui/menus/banners/banner_ui_controller.h"

namespace ui {

using engine::LoopJumpDirection;

namespace {

/// A swipe turns the page once this share of the next one is in view.
constexpr float TurnShare = 0.2f;
/// With fewer pages, both ways round are equally short.
constexpr int PagesForShortestWay = 3;

}  // namespace

void MultiBannerScrollView::OnEnable() {
    Current = this;
    _list->scrolled.Add(this, &MultiBannerScrollView::OnScrolled);
    _list->scrollingChanged.Add(this, &MultiBannerScrollView::OnScrollingChanged);
}

void MultiBannerScrollView::OnDisable() {
    if (Current == this) Current = nullptr;
    // Current is cleared before this test, so that it happens even where the list has already
    // gone.
    if (!_list) return;
    _list->scrolled.RemoveAll(this);
    _list->scrollingChanged.RemoveAll(this);
}

void MultiBannerScrollView::RefreshScrollView() {
    // A rebuild (a wake, a new day, an event's start) keeps the page that the player turned to, unless its banner has
    // gone; one who stayed on the first page sees the new first.
    const std::optional<BannerType> shown =
        _currentIndex > 0 && _currentIndex < CellCount()
            ? std::optional(_pages[static_cast<std::size_t>(_currentIndex)]->BannerType())
            : std::nullopt;
    // The shown type has to be read before this, as _currentIndex refers to the old pages.
    _pages.clear();
    // Pages follow the controller's order, not that of the templates, and a type without a
    // template is passed over.
    for (const BannerType type : _controller->ActiveBanners) {
        const auto found =
            std::ranges::find_if(_cellTemplates, [type](const auto& cell) { return cell->BannerType() == type; });
        if (found != _cellTemplates.end()) _pages.push_back(*found);
    }
    // An empty optional equals no banner type, so a player on the first page falls through to page
    // 0. One on the second page of A, B goes to index 2 if the pages become X, A, B.
    const auto kept = std::ranges::find_if(_pages, [shown](const auto& page) { return page->BannerType() == shown; });
    const int page = kept == _pages.end() ? 0 : static_cast<int>(kept - _pages.begin());
    const bool hasSeveral = _pages.size() > 1;
    // The list calls back for counts and cells, so _pages must be complete by now, and the jump
    // below needs the reloaded list.
    _list->SetSource(this);
    _list->ReloadData();
    _list->SetLoop(hasSeveral);
    if (page > 0) _list->JumpToDataIndex(page);
    RefreshDots();
    SetPage(page);
    // This jump has no completion callback, so the page is told here.
    if (hasSeveral) TellCell(page, true);
    const bool showsArrows =
        hasSeveral && app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::ShowMultiBannerArrows);
    _nextButton->SetActive(showsArrows);
    _previousButton->SetActive(showsArrows);
}

engine::ListCell* MultiBannerScrollView::CellFor(engine::RecyclingList& list, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= CellCount()) return nullptr;
    // The cast relies on TakeCell giving back a cell of the same class as the template passed in.
    auto& cell = static_cast<MultiBannerScrollCell&>(list.TakeCell(*_pages[dataIndex]));
    cell.Owner().SetName(cell.cellIdentifier);
    cell.Banner->AssignOnPlayHandler(BannerUIController::MenuPlayHandler());
    cell.Show();
    return &cell;
}

void MultiBannerScrollView::RefreshDots() {
    _dots->SetActive(CellCount() > 1);
    int position = 0;
    for (engine::SceneObject* dot : _dots->Children()) {
        // The dots are ready-made children, switched on as needed: with five dots and three pages,
        // positions 0 to 2 show. Pages beyond the last dot get none.
        dot->SetActive(position < CellCount());
        if (!dot->GetComponent<engine::Image>()) {
            engine::LogWarning("Page selection icon at position {} is missing Image component", position);
        }
        ++position;
    }
}

void MultiBannerScrollView::SetPage(int index) {
    _currentIndex = index;
    for (engine::SceneObject* dot : _dots->Children()) {
        auto* image = dot->GetComponent<engine::Image>();
        if (!image) continue;
        // The dot's place among its siblings is its page number, so nothing else may be put among
        // these children.
        image->SetSprite(dot->SiblingIndex() == index ? _selectedDot : _unselectedDot);
        // Fits the dot to the sprite just set, as the two sprites may differ in size.
        image->SetNativeSize();
    }
}

void MultiBannerScrollView::JumpToIndex(int index, LoopJumpDirection direction) {
    if (_list->IsJumping() || _pages.empty()) return;
    // This is no modulo: with four pages, -1 gives 3, while 4 and 6 both give 0.
    if (index < 0) index = CellCount() - 1;
    if (index >= CellCount()) index = 0;
    // A long swipe may have taken the page out of view.
    if (_list->CellAt(_currentIndex)) TellCell(_currentIndex, false);
    // The index moves before the jump starts, because OnJumpComplete reads it to find the cell to
    // tell. The dots therefore change at the start of the movement.
    SetPage(index);
    // With two pages the caller's direction counts: from page 0, both NextScreen and
    // PreviousScreen lead to page 1, but one travels Down and the other Up.
    _list->JumpToDataIndex(index,
                           {.ease = _list->snapEase,
                            .seconds = _list->snapSeconds,
                            .direction = CellCount() < PagesForShortestWay ? direction : LoopJumpDirection::Closest,
                            .onComplete = [this] { OnJumpComplete(); }});
}

bool MultiBannerScrollView::JumpToBanner(ui::BannerType type) {
    const auto found = std::ranges::find_if(_pages, [type](const auto& page) { return page->BannerType() == type; });
    if (found == _pages.end()) return false;
    const int index = static_cast<int>(found - _pages.begin());
    // True tells the caller that the page exists, not that a jump has begun: it may be in view
    // already, or another jump may be under way.
    if (index != _currentIndex) JumpToIndex(index, LoopJumpDirection::Closest);
    return true;
}

bool MultiBannerScrollView::ShowsBanner(ui::BannerType type) const {
    // CellCount is not const and cannot be called from here, hence the size of _pages.
    return _currentIndex >= 0 && _currentIndex < static_cast<int>(_pages.size()) &&
           _pages[static_cast<std::size_t>(_currentIndex)]->BannerType() == type;
}

void MultiBannerScrollView::OnJumpComplete() {
    // TellCell logs an error for an index without a cell, so a page out of view is ruled out
    // first.
    if (_list->CellAt(_currentIndex)) TellCell(_currentIndex, true);
}

void MultiBannerScrollView::OnScrolled() {
    // The offset is a share of the view's size. In a view 1000 wide, negative velocity watches the
    // point at 800, which the next page reaches once 200 of it shows; otherwise the point at 200
    // does the same for the page before.
    _list->snapWatchOffset = _list->LinearVelocity() < 0 ? 1 - TurnShare : TurnShare;
}

void MultiBannerScrollView::OnScrollingChanged(bool isScrolling) {
    if (isScrolling) return;
    const float watched = _list->ScrollPosition() + _list->ViewSize() * _list->snapWatchOffset;
    // Settling on the same page still makes a jump, which brings it back into line. A stop
    // reported during a jump is dropped by JumpToIndex.
    JumpToIndex(_list->IndexAt(watched), LoopJumpDirection::Closest);
}

void MultiBannerScrollView::TellCell(int index, bool isSelected) const {
    engine::ListCell* view = _list->CellAt(index);
    // The cast of a null view is null too, so view itself tells a cell of the wrong class from a
    // missing one.
    auto* cell = dynamic_cast<MultiBannerScrollCell*>(view);
    if (cell) {
        cell->OnBannerSelected.Invoke(isSelected);
    } else if (view) {
        engine::LogError("Cell is not a MultiBannerScrollCell");
    } else {
        engine::LogError("Cannot Get Cell View for Index : {}", index);
    }
}

}  // namespace ui
