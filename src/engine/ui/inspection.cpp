#include "engine/ui/inspection.h"

#include <ranges>
#include <unordered_map>

#include "engine/scene/kinds.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace engine {
namespace {

/// Shares of a rectangle at which to try a tap, the middle first.
constexpr float Probes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

/// Where presses go, as `EventSystem::FindPressTarget` has it, remembered along the way up to the last object asked
/// about: the graphics of one screen come in the order of the tree, so that the next one mostly shares that way, whose
/// components are then looked through once.
class PressTargets {
public:
    SceneObject* Of(SceneObject* hit) {
        const Handlers found = HandlersOf(hit);
        return !found.pressable || (found.clickable && found.clickable->IsChildOf(*found.pressable)) ? found.clickable
                                                                                                     : found.pressable;
    }

private:
    struct Handlers {
        SceneObject* pressable = nullptr;
        SceneObject* clickable = nullptr;
    };
    struct Step {
        SceneObject* object;
        /// On this object or above it.
        Handlers found;
    };

    Handlers HandlersOf(SceneObject* object) {
        // Up to where the way known meets this one; what lies beyond there belongs to another branch.
        _new.clear();
        for (; object; object = object->Parent()) {
            const auto known = std::ranges::find(_way | std::views::reverse, object, &Step::object);
            if (known != std::ranges::rend(_way)) {
                _way.erase(known.base(), _way.end());
                break;
            }
            _new.push_back(object);
        }
        if (!object) _way.clear();
        for (auto step = _new.rbegin(); step != _new.rend(); ++step) {
            Handlers found = _way.empty() ? Handlers() : _way.back().found;
            unsigned handles = 0;
            for (const auto& component : (*step)->Components()) {
                const unsigned kinds = KindsOf<IPointerDownHandler, IPointerClickHandler>(*component);
                if (kinds & ~handles && component->IsActiveAndEnabled()) handles |= kinds;
            }
            if (handles & 1u) found.pressable = *step;
            if (handles & 2u) found.clickable = *step;
            _way.push_back({*step, found});
        }
        return _way.empty() ? Handlers() : _way.back().found;
    }

    /// From the top down.
    std::vector<Step> _way;
    std::vector<SceneObject*> _new;
};

DisplayList CurrentDisplay() {
    DisplayList display;
    display.Collect();
    return display;
}

void FindByPath(SceneObject& object, const std::string& ending, std::vector<SceneObject*>& found) {
    if (!object.ActiveSelf()) return;
    if (ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending)) found.push_back(&object);
    for (SceneObject* child : object.Children()) FindByPath(*child, ending, found);
}

/// A point, on one of `items`, whose hit satisfies `accepts`.
template <class Predicate>
std::optional<Vec2> FindPointOn(const DisplayList& display, std::span<const DisplayList::Item* const> items,
                                Predicate accepts) {
    for (const DisplayList::Item* item : items) {
        const Rect2 bounds = item->VisibleBounds();
        if (bounds.width <= 0 || bounds.height <= 0) continue;
        for (const float y : Probes) {
            for (const float x : Probes) {
                const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y);
                SceneObject* hit = display.HitTest(point);
                if (hit && accepts(*hit)) return point;
            }
        }
    }
    return std::nullopt;
}

/// A point, on one of the graphics of `target` or below it, whose hit satisfies `accepts`.
template <class Predicate>
std::optional<Vec2> FindPoint(const DisplayList& display, const SceneObject& target, Predicate accepts) {
    std::vector<const DisplayList::Item*> items;
    for (const DisplayList::Item& item : display.Items()) {
        if (item.graphic->Owner().IsChildOf(target)) items.push_back(&item);
    }
    return FindPointOn(display, items, accepts);
}

/// A point at which a press goes where a press on `target` itself would.
std::optional<Vec2> FindOwnPoint(const DisplayList& display, SceneObject& target) {
    const SceneObject* receiver = EventSystem::FindPressTarget(&target);
    if (!receiver) return std::nullopt;
    return FindPoint(display, target,
                     [receiver](SceneObject& hit) { return EventSystem::FindPressTarget(&hit) == receiver; });
}

/// For an object that only holds a control, or none at all.
std::optional<Vec2> FindPointWithin(const DisplayList& display, SceneObject& target) {
    if (EventSystem::FindPressTarget(&target) == &target) return std::nullopt;
    const auto isOwn = [&](SceneObject& hit) { return hit.IsChildOf(target); };
    const auto isOwnControl = [&](SceneObject& hit) { return isOwn(hit) && EventSystem::FindPressTarget(&hit); };
    const std::optional<Vec2> onControl = FindPoint(display, target, isOwnControl);
    return onControl ? onControl : FindPoint(display, target, isOwn);
}

std::string WhyOutOfReach(const DisplayList& display, const SceneObject& target) {
    const SceneObject* obstacle = nullptr;
    FindPoint(display, target, [&](const SceneObject& hit) { return obstacle = &hit; });
    if (obstacle) return fmt::format("a tap on \"{}\" would hit \"{}\"", target.Path(), obstacle->Path());
    return fmt::format("\"{}\" is out of view or takes no taps", target.Path());
}

}  // namespace

TapTarget FindTapTarget(std::string_view name) {
    std::vector<SceneObject*> candidates;
    for (const Scene* scene : Scenes::All()) {
        for (SceneObject* root : scene->Roots()) FindByPath(*root, "/" + std::string(name), candidates);
    }
    if (candidates.empty()) return {.error = fmt::format("there is no active object \"{}\"", name)};

    const DisplayList display = CurrentDisplay();
    for (const auto find : {FindOwnPoint, FindPointWithin}) {
        for (SceneObject* candidate : candidates) {
            if (const std::optional<Vec2> point = find(display, *candidate)) return {.point = point};
        }
    }
    return {.error = WhyOutOfReach(display, *candidates.front())};
}

std::vector<std::string> TappableNames() {
    return TappableNames(CurrentDisplay());
}

std::vector<std::string> TappableNames(const DisplayList& display) {
    // Every object that a press would go to, with the graphics on it or below it, found in one walk up from each
    // graphic rather than in a walk of all graphics for each object.
    struct Receiver {
        SceneObject* object;
        std::vector<const DisplayList::Item*> items;
    };
    std::vector<Receiver> receivers;
    std::unordered_map<const SceneObject*, std::size_t> indexOf;
    PressTargets pressTargets;
    for (const DisplayList::Item& item : display.Items()) {
        SceneObject* receiver = pressTargets.Of(&item.graphic->Owner());
        if (receiver && indexOf.try_emplace(receiver, receivers.size()).second) receivers.push_back({receiver, {}});
    }
    for (const DisplayList::Item& item : display.Items()) {
        for (const SceneObject* object = &item.graphic->Owner(); object; object = object->Parent()) {
            if (const auto found = indexOf.find(object); found != indexOf.end())
                receivers[found->second].items.push_back(&item);
        }
    }

    std::vector<std::string> names;
    for (const Receiver& receiver : receivers) {
        const Selectable* control = ComponentOfKind<Selectable>(*receiver.object);
        const bool reacts =
            control ? control->IsInteractable() : receiver.object->GetComponent<IPointerClickHandler>() != nullptr;
        const SceneObject* target = pressTargets.Of(receiver.object);
        const auto isOwn = [&](SceneObject& hit) { return pressTargets.Of(&hit) == target; };
        if (reacts && target && FindPointOn(display, receiver.items, isOwn)) names.push_back(receiver.object->Name());
    }
    return names;
}

std::vector<std::string> VisibleTexts() {
    return VisibleTexts(CurrentDisplay());
}

std::vector<std::string> VisibleTexts(const DisplayList& display) {
    std::vector<std::string> texts;
    for (const DisplayList::Item& item : display.Items()) {
        if (!KindsOf<Text>(*item.graphic)) continue;
        const auto& text = static_cast<const Text&>(*item.graphic);
        if (!text.text.empty() && item.IsVisible()) texts.push_back(text.ShownText());
    }
    return texts;
}

}  // namespace engine
