/*
 * Tells trigger listeners when circles begin, go on and cease to overlap. Enabled colliders put
 * themselves in one shared list, and the step that TriggerSystem adds to the Triggers phase tests
 * the triggers against it. The step ends contacts that are gone before it reports new and lasting
 * ones. Disabling a collider ends its contacts at once, so the lists can change while callbacks
 * run.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>

#include "engine/scene/frame.h"

namespace engine {
namespace {

struct Contact {
    Ref<CircleCollider> trigger;
    Ref<CircleCollider> other;

    bool Involves(const CircleCollider* collider) const { return trigger == collider || other == collider; }
    // Sides do not count: when collider 3 becomes a trigger too, the pair {7, 3} is found as {3,
    // 7} and is still the same contact, which gets a stay and no second enter.
    bool operator==(const Contact& contact) const { return contact.Involves(trigger) && contact.Involves(other); }
};

using Callback = void (TriggerListener::*)(CircleCollider&);

/// Those that are enabled, in the order they became so.
std::vector<CircleCollider*> colliders;
/// Those whose enter has been told, and whose exit has not.
std::vector<Contact> contacts;
// A step's scratch lists, kept for their capacity.
std::vector<Contact> overlaps;
std::vector<Contact> previous;

void TellOwner(Ref<CircleCollider> collider, Ref<CircleCollider> other, Callback callback) {
    // By index, since a listener may add components.
    for (std::size_t index = 0; collider && other && index < collider->Owner().Components().size(); ++index) {
        if (auto* listener = dynamic_cast<TriggerListener*>(collider->Owner().Components()[index].get())) {
            Guarded("a trigger callback", [&] { (listener->*callback)(*other); });
        }
    }
}

bool IsTold(const Contact& contact) {
    return std::ranges::count(contacts, contact) > 0;
}

void Report(Contact contact, Callback callback) {
    TellOwner(contact.trigger, contact.other, callback);
    // The first side may have ended the contact by disabling a collider.
    if (IsTold(contact)) TellOwner(contact.other, contact.trigger, callback);
}

// Takes a copy, since callers may pass an element of the very list it erases from. Erasing comes
// before the calls, so that a callback that disables a collider causes no second exit.
void End(Contact contact) {
    if (std::erase(contacts, contact) == 0) return;
    TellOwner(contact.trigger, contact.other, &TriggerListener::OnTriggerExit);
    TellOwner(contact.other, contact.trigger, &TriggerListener::OnTriggerExit);
}

void FindOverlaps() {
    overlaps.clear();
    for (CircleCollider* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        const Vec2 center = trigger->WorldCenter();
        const float radius = trigger->WorldRadius();
        for (CircleCollider* other : colliders) {
            // Two triggers would find each other twice: of the ids 3 and 7, only 3 reports the
            // pair.
            const bool isFoundFromTheOther = other->isTrigger && other->InstanceId() < trigger->InstanceId();
            if (&other->Owner() == &trigger->Owner() || isFoundFromTheOther) continue;
            const float reach = radius + other->WorldRadius();
            if (SquaredLength(other->WorldCenter() - center) <= reach * reach) overlaps.push_back({trigger, other});
        }
    }
}

bool IsEnabled(const Ref<CircleCollider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

void StepContacts() {
    FindOverlaps();
    // A copy, as End and the callbacks change the contacts during the walk.
    previous = contacts;
    for (const Contact& contact : previous) {
        if (std::ranges::count(overlaps, contact) == 0) End(contact);
    }
    for (const Contact& contact : overlaps) {
        // A callback earlier in this step may have disabled either one.
        if (!IsEnabled(contact.trigger) || !IsEnabled(contact.other)) continue;
        const bool isNew = !IsTold(contact);
        // Added before the report, so that a callback that disables a collider finds the contact
        // and ends it.
        if (isNew) contacts.push_back(contact);
        Report(contact, isNew ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerStay);
    }
}

}  // namespace

Vec2 CircleCollider::WorldCenter() const {
    return Owner().TransformPoint(Vec3(offset, 0));
}

float CircleCollider::WorldRadius() const {
    const Vec3 scale = Abs(Owner().WorldScale());
    return radius * std::max(scale.x, scale.y);
}

void CircleCollider::OnEnable() {
    colliders.push_back(this);
}

void CircleCollider::OnDisable() {
    std::erase(colliders, this);
    while (true) {
        // Searched afresh each time, since End and its callbacks change the list.
        const auto mine = std::ranges::find_if(contacts, [this](const Contact& c) { return c.Involves(this); });
        if (mine == contacts.end()) return;
        End(*mine);
    }
}

TriggerSystem::TriggerSystem() {
    OnFrame(FramePhase::Triggers).Add(this, StepContacts);
}

TriggerSystem::~TriggerSystem() {
    OnFrame(FramePhase::Triggers).RemoveAll(this);
    contacts.clear();
}

}  // namespace engine
