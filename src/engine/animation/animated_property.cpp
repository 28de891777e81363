/*
 * Binds a track's property name to a place in a scene object, then reads and writes that place as
 * a Vec4. The constructor settles the kind once, and for "Class.member" names BindMember looks up
 * the component, its described field and its setter. Get and Set then switch on that kind, and do
 * nothing useful once the object is gone. Fields are reached through type descriptions, with
 * numbers converted to and from float on the way.
 */
#include "engine/animation/animated_property.h"

#include "engine/scene/registry.h"

namespace engine {
namespace {

/// A switch is on from here up.
constexpr float OnThreshold = 0.5f;

bool IsNumber(const Type& type) {
    return type.kind == Type::Kind::Float || type.kind == Type::Kind::Integer || type.kind == Type::Kind::Bool;
}

// A record qualifies when it has no more fields than a Vec4 has axes and each of them is a plain
// number; nested records are refused.
bool IsAnimatable(const Type& type) {
    if (type.kind != Type::Kind::Record) return IsNumber(type);
    return std::ssize(type.fields) <= Vec4::length() &&
           std::ranges::all_of(type.fields, [](const Field& field) { return IsNumber(field.type()); });
}

float ReadNumber(const Type& type, const void* value) {
    return type.getFloat ? static_cast<float>(type.getFloat(value)) : static_cast<float>(type.getInteger(value));
}

void WriteNumber(const Type& type, void* value, float number) {
    if (type.setFloat) {
        type.setFloat(value, number);
    } else {
        // A switch becomes 1 from 0.5 up and 0 below, while an integer is rounded: 2.7 is stored
        // as 3.
        type.setInteger(value, type.kind == Type::Kind::Bool ? number >= OnThreshold : RoundToInt(number));
    }
}

/// The one-line form in which a described method takes its argument.
void FormatArgument(fmt::memory_buffer& text, const Type& type, Vec4 value) {
    const auto out = fmt::appender(text);
    // Types are told apart by the address of their description. Color must be tested before the
    // record case, which would write it as bare numbers.
    if (&type == &TypeOf<Color>()) {
        fmt::format_to(out, "#{}", Color{value.x, value.y, value.z, value.w}.Hex());
    } else if (type.kind == Type::Kind::Record) {
        // Relies on the axes lying side by side in memory. With two fields, (3, 4, 0, 0) is
        // written as "3 4".
        fmt::format_to(out, "{}", fmt::join(&value.x, &value.x + type.fields.size(), " "));
    } else if (type.kind == Type::Kind::Bool) {
        fmt::format_to(out, "{}", value.x >= OnThreshold);
    } else if (type.kind == Type::Kind::Integer) {
        fmt::format_to(out, "{}", RoundToInt(value.x));
    } else {
        fmt::format_to(out, "{}", value.x);
    }
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& object, std::string_view name) : _object(&object) {
    const std::size_t dot = name.find('.');
    if (name == "position") {
        _kind = Kind::Position;
    } else if (name == "rotation") {
        _kind = Kind::Rotation;
    } else if (name == "scale") {
        _kind = Kind::Scale;
    } else if (name == "active") {
        // The name is split at its first dot, and a failed binding falls through to the error,
        // leaving the kind at None.
        _kind = Kind::Active;
    } else if (dot != name.npos && BindMember(name.substr(0, dot), name.substr(dot + 1))) {
        _kind = Kind::Member;
    } else {
        LogError("{} has no property \"{}\" to animate", object.Path(), name);
    }
}

bool AnimatedProperty::BindMember(std::string_view className, std::string_view memberName) {
    if (memberName.empty()) return false;
    for (const auto& component : _object->Components()) {
        const RegisteredClass* registered = Registry::Find(*component);
        // The class name must match exactly, and the first component that matches decides the
        // result, even if it lacks the member.
        if (!registered || registered->type->name != className) continue;
        const Type& type = *registered->type;
        _component = component.get();
        _field = type.FindField(memberName);
        // Fields may be described with a leading underscore: for "alpha" this tries "alpha", then
        // "_alpha", and the setter sought is "SetAlpha".
        if (!_field) _field = type.FindField(fmt::format("_{}", memberName));
        _setter = type.FindMethod(fmt::format("Set{}{}", AsciiUpper(memberName.substr(0, 1)), memberName.substr(1)));
        // Field and setter are judged apart, so a field of an unsuitable type can still be
        // animated through a suitable setter, and the other way round.
        if (_field && !IsAnimatable(_field->type())) _field = nullptr;
        if (_setter && !(_setter->argument && IsAnimatable(_setter->argument()))) _setter = nullptr;
        return _field || _setter;
    }
    return false;
}

Vec4 AnimatedProperty::Get() const {
    if (!_object) return Vec4(0);
    switch (_kind) {
        case Kind::Position: return {_object->LocalPosition(), 0};
        case Kind::Rotation: return Vec4(_object->LocalRotation().Degrees());
        case Kind::Scale: return {_object->LocalScale(), 0};
        case Kind::Active: return Vec4(_object->ActiveSelf());
        case Kind::Member: return GetMember();
        default: return Vec4(0);
    }
}

void AnimatedProperty::Set(Vec4 value) const {
    if (!_object) return;
    switch (_kind) {
        // Tracks move x and y; z is read back and kept, so that the object's depth does not
        // change.
        case Kind::Position: return _object->SetLocalPosition({value.x, value.y, _object->LocalPosition().z});
        case Kind::Rotation: return _object->SetLocalRotation(Rotation::FromDegrees(value.x));
        case Kind::Scale: return _object->SetLocalScale({value.x, value.y, _object->LocalScale().z});
        case Kind::Active: return _object->SetActive(value.x >= OnThreshold);
        case Kind::Member: return SetMember(value);
        default: return;
    }
}

Vec4 AnimatedProperty::GetMember() const {
    Vec4 value(0);
    // A property bound through its setter alone has nothing to read and gives zeros.
    if (!_component || !_field) return value;
    const Type& type = _field->type();
    // Casting to void* yields the address of the whole object rather than of its Component base,
    // and the field is located from there.
    const void* member = _field->In(dynamic_cast<void*>(_component.Get()));
    // A single number fills all four axes, whereas a record fills its axes in field order and
    // leaves the rest at 0.
    if (IsNumber(type)) return Vec4(ReadNumber(type, member));
    int axis = 0;
    for (const Field& part : type.fields) value[axis++] = ReadNumber(part.type(), part.In(member));
    return value;
}

void AnimatedProperty::SetMember(Vec4 value) const {
    void* record = dynamic_cast<void*>(_component.Get());
    if (!record) return;
    // The setter goes before the field, so whatever else the class does on a change happens here
    // too.
    if (_setter) {
        fmt::memory_buffer text;
        FormatArgument(text, _setter->argument(), value);
        // The buffer has no terminating zero, so the length is passed along with it.
        _setter->call(record, {text.data(), text.size()});
        return;
    }
    // Without a setter the field is set, since BindMember succeeds only with one of the two.
    const Type& type = _field->type();
    void* member = _field->In(record);
    if (IsNumber(type)) return WriteNumber(type, member, value.x);
    int axis = 0;
    for (const Field& part : type.fields) WriteNumber(part.type(), part.In(member), value[axis++]);
}

}  // namespace engine
