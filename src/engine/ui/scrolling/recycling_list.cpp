/*
 * Shows the part of a long row that is in view and reuses cells as it moves. Swipes, jumps and
 * reloads end in SetScrollPosition(), which confines the position and calls ShowCells() to match
 * cells to the visible slots. ReloadData() builds the table of item starts on which lookups,
 * widths and wrapping rest. A jump is held in _flight, moved on by LateUpdate() and finished by
 * Land(); swipes are ignored meanwhile.
 */
#include "engine/ui/scrolling/recycling_list.h"

#include "engine/base/clock.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

/// So that rounding never counts a neighbour's edge as in view.
constexpr float EdgeTolerance = 0.01f;

}  // namespace

void RecyclingList::SetSource(IListSource* source) {
    _source = source;
    ReloadData();
}

void RecyclingList::ReloadData() {
    // Lands while the old starts, on which its target was worked out, are still there.
    if (_flight) Land();
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (slot.cell) Recycle(*slot.cell);
    }
    _starts.assign(1, 0);
    const int count = _source ? _source->CellCount() : 0;
    for (int index = 0; index < count; ++index) {
        // Widths 300 and 200 with spacing 20 give 0, 320, 540, the last being the length of a lap.
        // The minimum step of 1 keeps the starts rising, so FindSlots gets ahead and Confined
        // never divides by zero.
        _starts.push_back(_starts.back() + std::max(_source->CellWidth(index) + _spacing, 1.f));
    }
    SetScrollPosition(0);
}

ListCell& RecyclingList::TakeCell(const ListCell& original) {
    const auto spare = std::ranges::find_if(_spareCells, [&](const ListCell* cell) {
        if (!cell) return false;
        return original.cellIdentifier.empty() ? cell->_original == &original
                                               : cell->cellIdentifier == original.cellIdentifier;
    });
    if (spare == _spareCells.end()) {
        ListCell& cell = Instantiate(original, &Owner());
        cell._original = &original;
        return cell;
    }
    ListCell& cell = **spare;
    // Taken off the list so that it cannot be handed out twice.
    _spareCells.erase(spare);
    return cell;
}

ListCell* RecyclingList::CellAt(int dataIndex) const {
    const auto slot = std::ranges::find(_slots, dataIndex, &Slot::dataIndex);
    return slot == _slots.end() ? nullptr : slot->cell.Get();
}

void RecyclingList::SetLoop(bool loop) {
    _loop = loop;
    SetScrollPosition(_position);
}

void RecyclingList::SetScrollPosition(float position) {
    _position = Confined(position);
    ShowCells();
}

float RecyclingList::PositionOf(int dataIndex) const {
    return _starts[Clamp(dataIndex, 0, CellCount())];
}

int RecyclingList::IndexAt(float position) const {
    if (CellCount() == 0) return -1;
    const auto next = std::ranges::upper_bound(_starts, _loop ? Confined(position) : position);
    // The last start not beyond the position. With starts 0, 320, 540, position 310 lies in the
    // gap after item 0 and still gives 0.
    return Clamp<int>(next - _starts.begin() - 1, 0, CellCount() - 1);
}

void RecyclingList::JumpToDataIndex(int dataIndex, ListJump jump) {
    float target = _position;
    if (CellCount() > 0) {
        dataIndex = Clamp(dataIndex, 0, CellCount() - 1);
        // For a cell at 320, 200 wide, in a view of 400, both offsets at 0.5 give 320 + 100 - 200
        // = 220.
        target = Confined(_starts[dataIndex] + WidthOf(dataIndex) * jump.cellOffset - ViewSize() * jump.viewOffset);
    }
    // Without the tolerance, a target a hair behind the position would count as almost a full lap
    // ahead.
    if (_loop && std::abs(target - _position) > EdgeTolerance) {
        const float ahead = Confined(target - _position);
        const bool goesOn = jump.direction == LoopJumpDirection::Closest ? ahead <= TotalLength() / 2
                                                                         : jump.direction == LoopJumpDirection::Down;
        // May lie outside the first lap: from 900 to 100 in a lap of 1000 is 200 ahead, so the
        // flight goes to 1100 and SetScrollPosition wraps it on the way.
        target = _position + (goesOn ? ahead : ahead - TotalLength());
    }
    _velocity = 0;
    _flight = Flight{std::move(jump), _position, target};
    // Landing at once also keeps LateUpdate from dividing by zero seconds.
    if (_flight->jump.seconds <= 0) Land();
}

void RecyclingList::OnDrag(const PointerEvent& event) {
    Swipe(Owner().LocalToWorld().Inverse().Vector(event.delta).x);
}

void RecyclingList::OnEndDrag(const PointerEvent&) {
    EndSwipe();
}

void RecyclingList::OnScroll(const PointerEvent& event) {
    const float notches = event.scroll.y - event.scroll.x;
    if (_isSwiping || notches == 0) return;
    // Just over half a view, so with equal pages as wide as the view and the watch offset at 0.5,
    // the snap settles on the neighbour.
    constexpr float PageTurn = 0.55f;
    Swipe(std::copysign(ViewSize() * PageTurn, notches));
    EndSwipe();
}

void RecyclingList::OnDisable() {
    _isSwiping = false;
    _velocity = 0;
    // The jump ends at its target without calling onComplete.
    if (_flight) _position = Confined(std::exchange(_flight, std::nullopt)->to);
    // Differs from any real width, so the first LateUpdate after enabling shows the cells again.
    _shownViewSize = 0;
}

void RecyclingList::LateUpdate() {
    if (_flight) {
        _flight->elapsed += Time::UnscaledDeltaTime();
        const float progress = _flight->elapsed / _flight->jump.seconds;
        if (progress >= 1) return Land();
        SetScrollPosition(LerpUnclamped(_flight->from, _flight->to, Eased(_flight->jump.ease, progress)));
    } else if (_shownViewSize != ViewSize()) {
        SetScrollPosition(_position);
    }
}

float RecyclingList::Confined(float position) const {
    if (CellCount() == 0 || !std::isfinite(position)) return 0;
    // Rounding down handles negative positions too: -100 in a lap of 1000 becomes 900.
    if (_loop) return position - std::floor(position / TotalLength()) * TotalLength();
    const float excess = TotalLength() - _spacing - ViewSize();
    // A row shorter than the view is centred: 300 in 400 gives -50, which puts the first cell 50
    // from the left.
    return excess > 0 ? Clamp(position, 0.f, excess) : excess / 2;
}

void RecyclingList::Swipe(float distance) {
    if (_flight || CellCount() == 0 || distance == 0) return;
    if (!std::exchange(_isSwiping, true)) scrollingChanged.Invoke(true);
    _velocity = distance / std::max(Time::UnscaledDeltaTime(), 0.001f);
    // Dragging to the right moves the cells right and so lowers the position.
    SetScrollPosition(_position - distance);
    scrolled.Invoke();
}

void RecyclingList::EndSwipe() {
    if (!std::exchange(_isSwiping, false)) return;
    // Called before the velocity is cleared and before the check for a jump, so a listener can
    // read the speed and start its own jump in place of the snap.
    scrollingChanged.Invoke(false);
    _velocity = 0;
    if (!snapping || _flight) return;
    JumpToDataIndex(IndexAt(_position + ViewSize() * Clamp01(snapWatchOffset)),
                    {.ease = snapEase, .seconds = snapSeconds});
}

void RecyclingList::Land() {
    // Emptied before onComplete runs, so that the callback can begin another jump; the local copy
    // keeps the callback alive.
    const Flight flight = *std::exchange(_flight, std::nullopt);
    SetScrollPosition(flight.to);
    if (flight.jump.onComplete) flight.jump.onComplete();
}

void RecyclingList::FindSlots() {
    _slots.clear();
    if (CellCount() == 0) return;
    int index = IndexAt(_position);
    for (float left = _starts[index] - _position; left < _shownViewSize - EdgeTolerance;) {
        // Leaves out a first item of which only the gap behind it is in view.
        if (left + WidthOf(index) > EdgeTolerance) _slots.push_back({index, left});
        left += WidthOf(index) + _spacing;
        if (++index < CellCount()) continue;
        if (!_loop) return;
        // A looping row shorter than the view comes round again, so one item may fill several
        // slots.
        index = 0;
    }
}

void RecyclingList::ShowCells() {
    _shownViewSize = ViewSize();
    _previousSlots.swap(_slots);
    FindSlots();
    for (const Slot& previous : _previousSlots) {
        if (!previous.cell) continue;
        // Asking for a slot still without a cell keeps two cells of a repeated item from going to
        // the same one.
        const auto kept = std::ranges::find_if(
            _slots, [&](const Slot& slot) { return slot.dataIndex == previous.dataIndex && !slot.cell; });
        if (kept != _slots.end()) {
            kept->cell = previous.cell;
        } else {
            Recycle(*previous.cell);
        }
    }
    // Runs after the cells that left the view have been recycled, so that CellFor can take those
    // instead of making copies.
    for (Slot& slot : _slots) {
        const bool isNew = !slot.cell && _source;
        if (isNew) slot.cell = _source->CellFor(*this, slot.dataIndex);
        if (!slot.cell) continue;
        slot.cell->_dataIndex = slot.dataIndex;
        slot.cell->Transform().PlaceAlong(AxisX, slot.left, WidthOf(slot.dataIndex));
        // Switched on last, once it is filled and in its place.
        if (isNew) slot.cell->Owner().SetActive(true);
    }
}

void RecyclingList::Recycle(ListCell& cell) {
    cell._dataIndex = -1;
    cell.Owner().SetActive(false);
    _spareCells.emplace_back(&cell);
}

}  // namespace engine
