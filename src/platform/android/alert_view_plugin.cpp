/*
 * Shows an engine alert for a Java call and sends the pressed button's answer to a scene object by
 * name.
 */
#include "engine/java/java.h"
#include "engine/scene/registry.h"
#include "engine/ui/alert/alert.h"
#include "platform/android/java_classes.h"

namespace platform {
namespace {

using engine::Java;
using engine::JavaObject;

void ShowAlertView(const engine::JavaArguments& call) {
    const JavaObject data = call.Object(0);
    const JavaObject listener = call.Object(1);
    engine::Alert alert{.title = data.Get<std::string>("title"), .message = data.Get<std::string>("message")};

    const auto addButton = [&](const char* titleField, const char* functionField) {
        std::string title = data.Get<std::string>(titleField);
        // A button without a title is left out, so an alert may have one button or none.
        if (title.empty()) return;
        // The listener handle is copied because the press can come after this function has
        // returned. The names are read from it only then.
        alert.buttons.push_back({std::move(title), [listener, functionField] {
                                     SendMessage(listener.Get<std::string>("gameObjectName"),
                                                 listener.Get<std::string>(functionField));
                                 }});
    };
    addButton("acceptButtonTitle", "onAcceptFunctionName");
    addButton("cancelButtonTitle", "onCancelFunctionName");
    engine::Alert::Show(std::move(alert));
}

}  // namespace

// Calls the method on each component whose registered class has it. An empty or unknown object
// name, or a method that no component has, does nothing.
void SendMessage(const std::string& objectName, const std::string& methodName, const std::string& argument) {
    const Ref<engine::SceneObject> object = objectName.empty() ? nullptr : engine::SceneObject::Find(objectName);
    // By index, since a method may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        engine::Component& component = *object->Components()[i];
        const engine::RegisteredClass* entry = engine::Registry::Find(component);
        const engine::Method* method = entry ? entry->type->FindMethod(methodName) : nullptr;
        // The cast to void* yields the start of the whole object, whatever base the reference came
        // through.
        if (method) method->call(dynamic_cast<void*>(&component), argument);
    }
}

void RegisterAlertViewPlugin() {
    const std::string package = "com.orvane.engineplugins.alertview.";
    for (const std::string& name : {package + "AlertViewPluginData", package + "AlertViewPluginListener"}) {
        // Captures the name by value, since the loop's strings are gone when a constructor runs.
        Java::RegisterClass(name).Define(Java::Constructor, [name] { return JavaObject::Implement(name); });
    }
    Java::RegisterClass(package + "AlertViewPlugin").Define("showAlertView", ShowAlertView);
}

}  // namespace platform
