#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/scrolling/recycling_list.h"
#include "ui/menus/banners/center_banner.h"

namespace ui {

class BannerUIController;

/// A page of the carousel.
class MultiBannerScrollCell : public engine::ListCell {
public:
    Ref<CenterBannerUI> Banner;
    /// With whether it is now the page in view.
    engine::WiredEvent<bool> OnBannerSelected;

    float Width() const { return Transform().SizeDelta().x; }
    ui::BannerType BannerType() const { return Banner->BannerType; }
    void Show() { Owner().SetActive(true); }

    DESCRIBE(MultiBannerScrollCell, (engine::ListCell), Banner, OnBannerSelected)
};

/// The carousel of banners, with its dots and arrows. It loops once it has two pages. The pages are those that its
/// controller had at the last refresh, less any that it has no template for.
class MultiBannerScrollView : public engine::Component, public engine::IListSource {
public:
    /// The carousel on show, if any.
    static inline Ref<MultiBannerScrollView> Current;

    void RefreshScrollView();
    void NextScreen() { JumpToIndex(_currentIndex + 1, engine::LoopJumpDirection::Down); }
    void PreviousScreen() { JumpToIndex(_currentIndex - 1, engine::LoopJumpDirection::Up); }
    /// An index past either end wraps round. Ignored while a jump is under way.
    void JumpToIndex(int index, engine::LoopJumpDirection direction);
    int CurrentIndex() const { return _currentIndex; }
    /// Turns to that banner's page; false while the carousel has none.
    bool JumpToBanner(ui::BannerType type);
    bool ShowsBanner(ui::BannerType type) const;

    int CellCount() override { return static_cast<int>(_pages.size()); }
    float CellWidth(int dataIndex) override { return _pages.at(dataIndex)->Width(); }
    engine::ListCell* CellFor(engine::RecyclingList& list, int dataIndex) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnScrolled();
    void OnScrollingChanged(bool isScrolling);
    void OnJumpComplete();
    void RefreshDots();
    void SetPage(int index);
    void TellCell(int index, bool isSelected) const;

    Ref<engine::RecyclingList> _list;
    std::vector<Ref<MultiBannerScrollCell>> _cellTemplates;
    Ref<BannerUIController> _controller;
    Ref<engine::SceneObject> _nextButton;
    Ref<engine::SceneObject> _previousButton;
    engine::SpritePtr _unselectedDot;
    engine::SpritePtr _selectedDot;
    /// Each child is a dot.
    Ref<engine::SceneObject> _dots;

    /// The template of each.
    std::vector<Ref<MultiBannerScrollCell>> _pages;
    int _currentIndex = 0;

    DESCRIBE(MultiBannerScrollView, (engine::Component), _list, _cellTemplates, _controller, _nextButton,
             _previousButton, _unselectedDot, _selectedDot, _dots, NextScreen, PreviousScreen)
};

}  // namespace ui
