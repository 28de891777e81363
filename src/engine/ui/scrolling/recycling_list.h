#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

class RecyclingList;

/// The view of one item of a recycling list.
class ListCell : public UiComponent {
public:
    /// Cells with the same identifier can take one another's place.
    std::string cellIdentifier;

    /// -1 while it waits to be used again.
    int DataIndex() const { return _dataIndex; }

private:
    friend class RecyclingList;

    int _dataIndex = -1;
    Ref<const ListCell> _original;

    DESCRIBE(ListCell, (UiComponent), cellIdentifier)
};

/// What a recycling list shows. A component implements it.
class IListSource {
public:
    virtual int CellCount() = 0;
    virtual float CellWidth(int dataIndex) = 0;
    /// Gets a cell with list.TakeCell() and fills it. Null leaves a gap.
    virtual ListCell* CellFor(RecyclingList& list, int dataIndex) = 0;

protected:
    ~IListSource() = default;
};

/// Which way a looping list goes to reach an item: Up is towards lower indices.
enum class LoopJumpDirection { Closest, Up, Down };

struct ListJump {
    /// Which point of the view, and which of the cell, come to lie together: from 0 at the left to 1 at the right.
    float viewOffset = 0.5f;
    float cellOffset = 0.5f;
    Ease ease = Ease::OutCubic;
    /// Without any, the jump is complete inside the call.
    float seconds = 0;
    LoopJumpDirection direction = LoopJumpDirection::Closest;
    std::function<void()> onComplete;
};

/// A row of pages that the player swipes through, with cells only for those in view, as children of its own object. It
/// can loop without end. Positions are canvas units from the first item's left edge to the view's.
class RecyclingList : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    /// When a swipe ends and no listener has begun a jump, centres the item at the watch offset.
    bool snapping = true;
    /// From 0 at the view's left edge to 1 at its right.
    float snapWatchOffset = 0.5f;
    Ease snapEase = Ease::OutCubic;
    float snapSeconds = 0.3f;
    /// The player has moved it.
    Event<> scrolled;
    /// The player has begun or ended a swipe.
    Event<bool> scrollingChanged;

    void SetSource(IListSource* source);
    /// Asks the source for everything again and goes back to the start. A jump under way completes first.
    void ReloadData();
    /// A copy of `original`, used before if there is one to spare.
    ListCell& TakeCell(const ListCell& original);
    /// Null when that item is not in view.
    ListCell* CellAt(int dataIndex) const;
    int CellCount() const { return std::ssize(_starts) - 1; }

    bool Loops() const { return _loop; }
    void SetLoop(bool loop);
    float ViewSize() const { return Transform().Size().x; }
    float ScrollPosition() const { return _position; }
    void SetScrollPosition(float position);
    /// The position of an item's left edge.
    float PositionOf(int dataIndex) const;
    /// The item at a position, which wraps round when the list loops; -1 when it is empty.
    int IndexAt(float position) const;
    /// Of the cells, in canvas units a second: negative while they move left, towards later items.
    float LinearVelocity() const { return _velocity; }

    /// Takes the place of a jump under way, which never completes.
    void JumpToDataIndex(int dataIndex, ListJump jump = {});
    bool IsJumping() const { return _flight.has_value(); }

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Flight {
        ListJump jump;
        float from = 0;
        float to = 0;
        float elapsed = 0;
    };
    /// An item in view, with its left edge measured from the view's.
    struct Slot {
        int dataIndex = 0;
        float left = 0;
        Ref<ListCell> cell;
    };

    float TotalLength() const { return _starts.back(); }
    float WidthOf(int dataIndex) const { return _starts[dataIndex + 1] - _starts[dataIndex] - _spacing; }
    /// Wrapped into the first lap, or held between the ends.
    float Confined(float position) const;
    void Swipe(float distance);
    void EndSwipe();
    void Land();
    void FindSlots();
    void ShowCells();
    void Recycle(ListCell& cell);

    float _spacing = 0;
    bool _loop = false;
    Ref<IListSource> _source;
    /// Where each item begins, and last where the next lap would.
    std::vector<float> _starts{0};
    float _position = 0;
    float _shownViewSize = 0;
    float _velocity = 0;
    bool _isSwiping = false;
    std::optional<Flight> _flight;
    std::vector<Slot> _slots;
    std::vector<Slot> _previousSlots;
    std::vector<Ref<ListCell>> _spareCells;

    DESCRIBE(RecyclingList, (UiComponent), snapping, snapWatchOffset, snapEase, snapSeconds, _spacing, _loop)
};

}  // namespace engine
