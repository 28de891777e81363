/*
 * Fills described values from XML elements, choosing how to read by the kind of the type.
 * ReadRecord matches attributes and children to fields, and ReadElement descends through nested
 * elements until ReadText gets a text to parse, a reference or an event wiring. References go
 * through Resolve, which loads assets and templates or searches the objects around the current
 * owner. That owner stays set in the reader, so nested values share it. For a name to be found,
 * its object must exist before the fields are read.
 */
#include "engine/scene/loading/field_reader.h"

#include <deque>

#include "engine/assets/resources.h"
#include "engine/scene/loading/asset_store.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using Kind = Type::Kind;

constexpr std::string_view TemplatePrefix = "@templates/";

/// The last field wins, so that a class's own hides one of its base.
const Field* FindStoredField(const Type& type, std::string_view name) {
    const Field* found = nullptr;
    for (const Field& field : type.fields) {
        // A field stored as `_speed` answers to "speed" as well as to "_speed".
        if (field.name == name || (field.name.starts_with('_') && field.name.substr(1) == name)) found = &field;
    }
    return found;
}

// Splits at the first separator: "a/b/c" gives "a" and "b/c". Without a separator the whole text
// comes first and the second part is empty.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

/// Breadth first, so that the nearest is found.
SceneObject* FindAmong(std::span<SceneObject* const> objects, std::string_view path) {
    const auto [name, rest] = SplitOnce(path, '/');
    for (std::deque<SceneObject*> queue(objects.begin(), objects.end()); !queue.empty(); queue.pop_front()) {
        SceneObject& object = *queue.front();
        // A matching name is not enough, the rest of the path must be found too; otherwise the
        // search goes on to the next object of that name. With an empty rest, FindBelow returns
        // the object itself. The names in a path may skip levels, so "A/B" also finds a B deeper
        // under A.
        if (SceneObject* found = object.Name() == name ? FindBelow(object, rest) : nullptr) return found;
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

/// The object itself, then its components.
std::vector<Object*> Candidates(Object& target) {
    std::vector<Object*> candidates{&target};
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) candidates.push_back(component.get());
    }
    return candidates;
}

void SetReference(const Element& element, const Type& type, void* value, Object& target) {
    // The first candidate that the field's type accepts wins. So naming an object can fill a field
    // that wants a component, and of two fitting components the earlier one is taken.
    for (Object* candidate : Candidates(target)) {
        if (type.setObject(value, candidate)) return;
    }
    element.Fail(fmt::format("\"{}\" has no {}", target.Name(), type.name));
}

EventWiring::Wire FindWire(const Element& element, Object& target, std::string_view name) {
    // "Door.Open" looks for Open in the class Door alone, while plain "Open" looks in the object
    // and all its components.
    const auto [className, methodName] =
        name.find('.') == name.npos ? std::pair(std::string_view(), name) : SplitOnce(name, '.');
    std::vector<EventWiring::Wire> found;
    for (Object* candidate : Candidates(target)) {
        const RegisteredClass* entry = Registry::Find(*candidate);
        const Type* type = dynamic_cast<SceneObject*>(candidate) ? &TypeOf<SceneObject>()
                           : entry                               ? entry->type
                                                                 : nullptr;
        if (!type || (!className.empty() && type->name != className)) continue;
        if (const Method* method = type->FindMethod(methodName)) found.push_back({candidate, method});
    }
    if (found.empty()) element.Fail(fmt::format("\"{}\" has no method {}", target.Name(), name));
    // Naming the class settles a clash between different classes; two components of the same class
    // that both have the method still end here.
    if (found.size() > 1)
        element.Fail(fmt::format("\"{}\" has several methods {}; name the class", target.Name(), name));
    return found.front();
}

/// Text forms and setters give their reasons without knowing the line.
template <class Read>
void AtElement(const Element& element, Read read) {
    // The reason of a nested failure, such as one inside a referenced template, is kept and this
    // element's place is put before it.
    try {
        read();
    } catch (const std::exception& error) {
        element.Fail(error.what());
    }
}

}  // namespace

SceneObject* FindBelow(SceneObject& scope, std::string_view path) {
    if (path.empty()) return &scope;
    const auto [name, rest] = SplitOnce(path, '/');
    if (name == ".") return FindBelow(scope, rest);
    // Going up from an object without a parent finds nothing. "../Lamp" steps to the parent and
    // then searches everything below it, not just the siblings.
    if (name == "..") return scope.Parent() ? FindBelow(*scope.Parent(), rest) : nullptr;
    return FindAmong(scope.Children(), path);
}

void FieldReader::ReadRecord(const Element& element, const Type& type, void* record, SceneObject* owner) {
    // Nested records and assets described in place pass no owner, so the names in them are still
    // looked for from the object of the component being read.
    if (owner) _owner = owner;
    for (const Element::Attribute& attribute : element.attributes) ReadAttribute(element, attribute, type, record);
    // Children come after attributes, so a field given both ways ends up with the child's value.
    // The afterRead hook runs last and sees the complete record.
    for (const Element& child : element.children) {
        const Field* field = FindStoredField(type, child.name);
        if (!field) child.Fail(fmt::format("{} has no field \"{}\"", type.name, child.name));
        ReadElement(child, field->type(), field->In(record));
    }
    if (type.afterRead) type.afterRead(record);
}

void FieldReader::ReadAttribute(const Element& element, const Element::Attribute& attribute, const Type& type,
                                void* record) {
    const auto& [name, value] = attribute;
    if (const Field* field = FindStoredField(type, name))
        return ReadText(element, value, field->type(), field->In(record));

    // Without a stored field of that name, "volume" is handed to a method SetVolume, provided that
    // it takes an argument.
    const Method* setter = type.FindMethod("Set" + AsciiUpper(name.substr(0, 1)) + name.substr(1));
    if (!setter || !setter->argument) element.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
    bool isValid = false;
    AtElement(element, [&] { isValid = setter->call(record, attribute.value); });
    if (!isValid) element.Fail(fmt::format("\"{}\" is no value for {}", value, name));
}

void FieldReader::ReadElement(const Element& element, const Type& type, void* value) {
    // The order of these cases matters. A nullable value is first given its inner value, which is
    // then read from the same element. A record without text is read by its fields, while one with
    // text goes on to ReadText. Past that point attributes have no meaning and are refused.
    if (type.kind == Kind::Nullable) {
        type.reset(value, 1);
        ReadElement(element, type.element(), type.item(value, 0));
    } else if (type.kind == Kind::Record && element.text.empty()) {
        ReadRecord(element, type, value);
    } else if (!element.attributes.empty()) {
        element.Fail(fmt::format("<{}> takes no attributes", element.name));
    } else if (element.children.empty()) {
        ReadText(element, element.text, type, value);
    } else if (type.kind == Kind::List) {
        ReadList(element, type, value);
    } else if (type.kind == Kind::Reference && element.children.size() == 1) {
        // A single child of a reference describes an asset object right here, which is made on the
        // spot and belongs to the AssetStore, not to the field.
        SetReference(element, type, value, ReadAssetInPlace(element.children.front()));
    } else {
        element.Fail(fmt::format("<{}> cannot hold these elements", element.name));
    }
}

void FieldReader::ReadList(const Element& element, const Type& type, void* value) {
    const Type& itemType = type.element();
    type.reset(value, element.children.size());
    // A list may end up with fewer places than asked for: four elements for a list that stays at
    // three fail here, before an item is read into a place that does not exist.
    if (type.count(value) < element.children.size()) element.Fail("too many items");
    for (std::size_t i = 0; i < element.children.size(); ++i) {
        const Element& item = element.children[i];
        if (item.name == "item") {
            ReadElement(item, itemType, type.item(value, i));
        } else if (itemType.kind == Kind::Reference) {
            // In a list of references, an element not called <item> is itself the asset object,
            // and its name is the asset's class.
            SetReference(item, itemType, type.item(value, i), ReadAssetInPlace(item));
        } else {
            item.Fail("expected <item>");
        }
    }
}

void FieldReader::ReadText(const Element& element, std::string_view text, const Type& type, void* value) {
    // Comes before the kinds, so a type with a text form of its own uses it even if it is a list
    // or a record.
    if (type.parse) {
        bool isValid = false;
        AtElement(element, [&] { isValid = type.parse(text, value); });
        if (!isValid) element.Fail(fmt::format("\"{}\" is not a valid {}", text, type.name));
    } else if (type.kind == Kind::List) {
        // Blank text means an empty list, not a list with one blank item. Otherwise "1, 2" is
        // split at the comma and each part is trimmed before it is read.
        const auto items = Trim(text).empty() ? std::vector<std::string_view>() : Split(text, ',');
        type.reset(value, items.size());
        if (type.count(value) < items.size()) element.Fail(fmt::format("too many items in \"{}\"", text));
        for (std::size_t i = 0; i < items.size(); ++i)
            ReadText(element, Trim(items[i]), type.element(), type.item(value, i));
    } else if (type.kind == Kind::Nullable) {
        type.reset(value, 1);
        ReadText(element, text, type.element(), type.item(value, 0));
    } else if (type.kind == Kind::Reference) {
        // Cleared first, so blank text leaves the reference null; an override can use this to
        // remove what a template has set.
        type.setObject(value, nullptr);
        if (!Trim(text).empty()) SetReference(element, type, value, Resolve(element, Trim(text)));
    } else if (type.kind == Kind::Wiring) {
        ReadWiring(element, text, type.wiring(value));
    } else {
        element.Fail(fmt::format("a {} cannot be written as \"{}\"", type.name, text));
    }
}

void FieldReader::ReadWiring(const Element& element, std::string_view text, EventWiring& wiring) {
    // The text replaces earlier wires and does not add to them, so an override has to repeat those
    // it wants to keep.
    wiring.wires.clear();
    // Entries are split at ';' before the parentheses are looked at, so an argument cannot contain
    // one.
    for (const std::string_view entry : Split(text, ';')) {
        if (Trim(entry).empty()) continue;
        // "Door:Open(fast)" gives the path "Door", the name "Open" and the argument "fast)", whose
        // last character is cut off below. An entry without a colon has an empty name and fails.
        // An empty path, as in ":Open", leads to the owner itself.
        const auto [path, call] = SplitOnce(Trim(entry), ':');
        const auto [name, argument] = SplitOnce(call, '(');
        const bool hasArgument = name != call;
        if (name.empty() || (hasArgument && !argument.ends_with(')'))) {
            element.Fail(fmt::format("\"{}\" is not of the form Object:Method(argument)", Trim(entry)));
        }
        EventWiring::Wire wire = FindWire(element, Resolve(element, path), name);
        if (hasArgument) {
            wire.argument = argument.substr(0, argument.size() - 1);
            // The argument is tried here with no target object, so one that does not fit is
            // reported at loading and not when the event is raised. A method without an argument
            // accepts empty parentheses.
            const bool fits =
                wire.method->argument ? wire.method->call(nullptr, *wire.argument) : wire.argument->empty();
            if (!fits) element.Fail(fmt::format("{} cannot take \"{}\"", name, *wire.argument));
        }
        wiring.wires.push_back(std::move(wire));
    }
}

AssetObject& FieldReader::ReadAssetInPlace(const Element& element) {
    return AssetStore::Read(element, element.name, *this);
}

Object& FieldReader::Resolve(const Element& element, std::string_view path) {
    Object* target = nullptr;
    // Must be tested before the bare '@', which would take the template for an asset path.
    if (path.starts_with(TemplatePrefix)) {
        AtElement(element, [&] { target = &LoadTemplate(path.substr(TemplatePrefix.size())); });
    } else if (path.starts_with('@')) {
        AtElement(element, [&] { target = &AssetObject::Load(path.substr(1)); });
    } else {
        target = FindAround(path);
    }
    if (!target) element.Fail(fmt::format("there is no object \"{}\"", path));
    return *target;
}

SceneObject* FieldReader::FindAround(std::string_view path) const {
    // A path that starts with a dot is fixed to the owner, so it is not searched for further out.
    if (path.starts_with('.')) return _owner ? FindBelow(*_owner, path) : nullptr;
    const auto [name, rest] = SplitOnce(path, '/');
    // Looks below the owner, then at the owner itself, and repeats this for each parent, so the
    // closest match wins. From an owner Door, "Door/Lamp" is found through the second test, which
    // matches Door and looks for "Lamp" below it.
    for (SceneObject* scope = _owner; scope; scope = scope->Parent()) {
        if (SceneObject* found = FindBelow(*scope, path)) return found;
        if (SceneObject* found = scope->Name() == name ? FindBelow(*scope, rest) : nullptr) return found;
    }
    return FindAmong(_roots, path);
}

void LoadRecord(const std::string& path, const Type& type, void* record) {
    // This reader has neither roots nor an owner, so references by object name fail in such a
    // file, while those that start with '@' work.
    FieldReader().ReadRecord(Element::Load(path), type, record);
}

}  // namespace engine
