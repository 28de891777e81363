/*
 * Keeps the entries sorted by kind and walks them from the front at each wake, until the menu is
 * covered or a due entry that was not given up on is still not ready.
 */
#include "ui/shell/menu_popup_queue.h"

#include <algorithm>

namespace ui {

void MenuPopupQueue::Add(Entry entry) {
    const auto same = std::ranges::find(_entries, entry.name, &Entry::name);
    if (same != _entries.end()) {
        *same = std::move(entry);
        return;
    }
    const auto place =
        std::ranges::find_if(_entries, [about = entry.about](const Entry& other) { return other.about > about; });
    // Going in before the first entry of a later kind keeps equals in order: a second Ended lands
    // behind the first and before any Running.
    _entries.insert(place, std::move(entry));
}

MenuPopupQueue::Woken MenuPopupQueue::Wake() {
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        if (!_canShow()) {
            PutAsideFrom(index);
            return {};
        }
        if (!entry.isDue()) {
            // A later popup of that name waits afresh.
            _givenUp.erase(entry.name);
            if (entry.putAside) entry.putAside();
            continue;
        }
        if (!entry.isReady()) {
            if (_givenUp.contains(entry.name)) continue;
            PutAsideFrom(index);
            // This points into the vector, so it must not be kept across an Add, which may move
            // the entries.
            return {.waitingFor = &entry};
        }
        _givenUp.erase(entry.name);
        entry.show();
        if (!_canShow()) {
            PutAsideFrom(index + 1);
            return {.shown = &entry};
        }
    }
    return {};
}

void MenuPopupQueue::PutAsideFrom(std::size_t first) {
    for (std::size_t index = first; index < _entries.size(); ++index) {
        if (_entries[index].putAside) _entries[index].putAside();
    }
}

}  // namespace ui
