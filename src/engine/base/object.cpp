/*
 * Gives each Object a slot in a shared table and an id that later objects do not get. A Ref
 * remembers both and reads as null once the slot no longer holds its id, so a reused slot cannot
 * revive it.
 */
#include "engine/base/object.h"

#include <vector>

namespace engine {
namespace {

constexpr std::int32_t Vacant = -1;

struct Slots {
    std::vector<std::int32_t> occupants{Vacant};
    std::vector<std::uint32_t> vacant;
    std::int32_t lastId = 0;
};

/// Never destroyed, because static objects and Refs outlive any other owner.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

// Lets an empty Ref read slot 0 even before the first Object exists.
constinit const std::int32_t* Object::_occupants = &Vacant;

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.occupants.size()));
        slots.occupants.push_back(Vacant);
        // Growing may move the array, so the pointer that Refs read through is renewed.
        _occupants = slots.occupants.data();
    }
    _slot = slots.vacant.back();
    slots.vacant.pop_back();
    _id = slots.occupants[_slot] = ++slots.lastId;
}

Object::~Object() {
    Expire();
}

const std::string& Object::Name() const {
    static const std::string none;
    return none;
}

void Object::Expire() {
    // The destructor calls this again after an early expiry; without the test the slot would be
    // listed as vacant twice and shared by two objects.
    if (_slot == 0) return;
    AllSlots().occupants[_slot] = Vacant;
    AllSlots().vacant.push_back(_slot);
    _slot = 0;
}

void Destroy(Object* object) {
    if (object) object->RequestDestroy();
}

}  // namespace engine
