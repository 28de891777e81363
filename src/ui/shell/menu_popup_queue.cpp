#include "ui/shell/menu_popup_queue.h"

#include <algorithm>

namespace ui {

void MenuPopupQueue::Add(Entry entry) {
    const auto same = std::ranges::find(_entries, entry.name, &Entry::name);
    if (same != _entries.end()) {
        *same = std::move(entry);
        return;
    }
    // What ended goes before what runs.
    const auto place =
        entry.about == About::Ended ? std::ranges::find(_entries, About::Running, &Entry::about) : _entries.end();
    _entries.insert(place, std::move(entry));
}

MenuPopupQueue::Woken MenuPopupQueue::Wake() {
    for (const Entry& entry : _entries) {
        if (!_canShow()) return {};
        if (!entry.isDue()) {
            // A later popup of that name waits afresh.
            _givenUp.erase(entry.name);
            continue;
        }
        if (!entry.isReady()) {
            if (_givenUp.contains(entry.name)) continue;
            return {.waitingFor = &entry};
        }
        _givenUp.erase(entry.name);
        entry.show();
        if (!_canShow()) return {.shown = &entry};
    }
    return {};
}

}  // namespace ui
