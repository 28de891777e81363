/*
 * Builds detached object trees from scene and template files. Shape applies a template to an
 * object before the element's own content, creates child objects and components, and notes in
 * _fields which element fills which component. ReadFields works through these notes once all the
 * trees stand. The notes point into elements held in _files, so the builder has to live until the
 * fields are read.
 */
#include "engine/scene/loading/scene_builder.h"

#include <deque>

#include "engine/app/project.h"
#include "engine/assets/resources.h"
#include "engine/scene/loading/field_reader.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr std::string_view ArgumentPrefix = "arg.";
constexpr int DeepestTemplateNesting = 32;

template <class T>
T Parsed(const Element& element, std::string_view text, T value = {}) {
    if (!TypeOf<T>().parse(text, &value)) element.Fail(fmt::format("\"{}\" is not a valid {}", text, TypeOf<T>().name));
    return value;
}

int ParsedLayer(const Element& element, std::string_view text) {
    // The text may be a number or a layer's name; a number is tried first, and either way the
    // result must lie in 0 to 31.
    const int layer = ParseNumber<int>(text).value_or(Project::LayerNumber(text));
    if (layer < 0 || layer > 31) element.Fail(fmt::format("there is no layer \"{}\"", text));
    return layer;
}

Element::Arguments ArgumentsOf(const Element& element) {
    Element::Arguments arguments;
    for (const auto& [name, value] : element.attributes) {
        if (name.starts_with(ArgumentPrefix)) arguments[name.substr(ArgumentPrefix.size())] = value;
    }
    return arguments;
}

/// Builds in two rounds: first every object and component, then the fields, in the order written. So a reference can
/// point forwards, and an override is simply read after what it overrides.
class SceneBuilder {
public:
    // A deque does not move its elements when it grows at the end, so the returned reference and
    // the pointers in _fields stay valid while more files are added.
    const Element& Keep(Element element) { return _files.emplace_back(std::move(element)); }

    Detached ShapeRoot(const Element& element) {
        if (element.name != "object") element.Fail("expected <object>");
        Detached tree("");
        Shape(element, tree.Root());
        _roots.push_back(&tree.Root());
        // Waits until the whole tree is shaped, because a later override may still change a
        // parent's layer.
        InheritLayers(tree.Root());
        return tree;
    }

    /// The template's root, with its arguments filled in for `user`, or with its defaults alone.
    const Element& Expand(std::string_view name, const Element* user) {
        auto [source, isNew] = _templates.try_emplace(std::string(name));
        try {
            if (isNew) source->second = Element::Load(fmt::format("templates/{}.xml", name));
        } catch (const LoadError& error) {
            if (user) user->Fail(error.what());
            throw;
        }
        // A copy, since the cached source must keep its "${name}" marks for the next user with
        // other arguments.
        Element root = source->second;
        if (root.name != "object") root.Fail("expected <object>");

        Element::Arguments arguments = user ? ArgumentsOf(*user) : Element::Arguments();
        // merge() leaves keys that are already there, so the user's values win: with color=red
        // from the user and the defaults color=blue and size=2, the result is color=red and
        // size=2.
        arguments.merge(ArgumentsOf(root));
        // All of them go on to the template that this one builds on.
        std::erase_if(root.attributes,
                      [](const auto& attribute) { return attribute.name.starts_with(ArgumentPrefix); });
        for (const auto& [argument, value] : arguments) {
            root.attributes.push_back({std::string(ArgumentPrefix) + argument, value});
        }
        root.Expand(arguments, user ? user->place : "");
        return Keep(std::move(root));
    }

    void ReadFields() {
        FieldReader reader(_roots);
        for (const auto& [element, component, type] : _fields) {
            // The component's object becomes the owner from which names are searched. Since notes
            // are in the order of shaping, a template's values are written before those of the
            // element that uses it.
            reader.ReadRecord(*element, *type, dynamic_cast<void*>(component), &component->Owner());
        }
    }

private:
    // Owns nothing: the element lives in _files and the component in its object tree.
    struct Fields {
        const Element* element;
        Component* component;
        const Type* type;
    };

    void Shape(const Element& element, SceneObject& object) {
        if (const std::string* name = element.Find("template")) {
            // Counts the templates open at the moment, including those used by objects inside a
            // template, so 32 levels pass and the 33rd fails. This is what stops a template that
            // uses itself.
            if (++_depth > DeepestTemplateNesting) element.Fail(fmt::format("the template {} contains itself", *name));
            Shape(Expand(*name, &element), object);
            --_depth;
        }
        for (const Element::Attribute& attribute : element.attributes) SetAttribute(element, attribute, object);

        // Taken after the template and before the element's children, so it holds what the
        // template brought. If that is one Light and the element lists two, the first overrides it
        // and the second is added as a new component.
        std::vector<Component*> inherited;
        for (const auto& component : object.Components()) inherited.push_back(component.get());
        for (const Element& child : element.children) {
            if (child.name == "object") {
                Shape(child, SceneObject::Create("", &object));
            } else if (child.name == "with") {
                const std::string* name = child.Find("name");
                // Finds objects from the template or from earlier children of this element; one
                // written further down does not exist yet.
                SceneObject* target = name ? FindBelow(object, *name) : nullptr;
                if (!target) child.Fail(fmt::format("there is no object \"{}\" here", name ? *name : ""));
                Shape(child, *target);
            } else {
                ShapeComponent(child, object, inherited);
            }
        }
    }

    void SetAttribute(const Element& element, const Element::Attribute& attribute, SceneObject& object) {
        const auto& [name, value] = attribute;
        if (name == "name") {
            // On a <with> element the name says which object to look for, so it must not rename
            // it.
            if (element.name == "object") object.SetName(value);
        } else if (name == "active") {
            object.SetActive(Parsed<bool>(element, value));
        } else if (name == "tag") {
            object.SetTag(value);
        } else if (name == "layer") {
            object.SetLayer(ParsedLayer(element, value));
            // Remembered even if the value equals the default, so that InheritLayers leaves this
            // object alone.
            _hasOwnLayer.insert(&object);
        } else if (name == "position") {
            object.SetLocalPosition(Parsed<Vec3>(element, value));
        } else if (name == "rotation") {
            object.SetLocalRotation(Parsed<Rotation>(element, value));
        } else if (name == "scale") {
            object.SetLocalScale(Parsed(element, value, Vec3(1)));
        } else if (name != "template" && !name.starts_with(ArgumentPrefix)) {
            element.Fail(fmt::format("an object has no attribute \"{}\"", name));
        }
    }

    /// Overrides the first inherited component of the element's class that is not yet overridden, or else adds one.
    void ShapeComponent(const Element& element, SceneObject& object, std::vector<Component*>& inherited) {
        const RegisteredClass* entry = Registry::Find(element.name);
        if (!entry) element.Fail(fmt::format("there is no component {}", element.name));

        // Compares registry entries, so a component of a derived class with its own entry is not
        // taken for its base.
        const auto match = std::ranges::find(inherited, entry, [](const Component* c) { return Registry::Find(*c); });
        if (match != inherited.end()) {
            _fields.push_back({&element, *match, entry->type});
            // Taken off the list so that the next element of the same class moves on to the next
            // inherited component.
            inherited.erase(match);
            return;
        }
        std::unique_ptr<Object> made = entry->create();
        // Checked while `made` still owns the object, so a failure destroys it; the ownership
        // changes hands after that.
        if (!dynamic_cast<Component*>(made.get())) element.Fail(fmt::format("{} is no component", element.name));
        std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
        _fields.push_back({&element, &object.Attach(std::move(component), entry->traits), entry->type});
    }

    void InheritLayers(SceneObject& parent) {
        for (SceneObject* child : parent.Children()) {
            // Parents are settled before their children. If the root has layer 3 and a child sets
            // 5, that child's own children get 5 unless they set one themselves.
            if (!_hasOwnLayer.contains(child)) child->SetLayer(parent.Layer());
            InheritLayers(*child);
        }
    }

    std::deque<Element> _files;
    std::map<std::string, Element> _templates;
    std::vector<SceneObject*> _roots;
    std::vector<Fields> _fields;
    std::unordered_set<const SceneObject*> _hasOwnLayer;
    int _depth = 0;
};

}  // namespace

std::vector<Detached> BuildScene(const std::string& path) {
    SceneBuilder builder;
    const Element& scene = builder.Keep(Element::Load(path));
    if (scene.name != "scene") scene.Fail("expected <scene>");
    std::vector<Detached> roots;
    // All roots are shaped before any field is read, so a component in the first root can refer to
    // an object in the last.
    for (const Element& element : scene.children) roots.push_back(builder.ShapeRoot(element));
    builder.ReadFields();
    return roots;
}

Detached BuildTemplate(std::string_view name, const std::function<void(SceneObject&)>& onShaped) {
    SceneBuilder builder;
    Detached tree = builder.ShapeRoot(builder.Expand(name, nullptr));
    // Called between the two rounds: the root can be registered while its fields are still unread,
    // and references met in ReadFields can lead back to it.
    onShaped(tree.Root());
    builder.ReadFields();
    return tree;
}

}  // namespace engine
