/*
 * Shows an alert by way of Java: the component's texts go into one plug-in object, the names to
 * call back into another, and showAlertView takes both. Class and property names are plain
 * strings, so the C++ compiler does not notice when one no longer matches the Java side.
 */
#include "ui/shell/popups/alert_view.h"

#include "engine/java/java.h"

namespace ui {

void AlertView::Show(const OptionalName& objectName, const OptionalName& onAcceptFunctionName,
                     const OptionalName& onCancelFunctionName) const {
    using engine::Java;
    const std::string package = "com.orvane.engineplugins.alertview.";

    const engine::JavaObject data = Java::New(package + "AlertViewPluginData");
    data.Set("title", title)
        .Set("message", message)
        .Set("acceptButtonTitle", acceptButtonTitle)
        .Set("cancelButtonTitle", cancelButtonTitle);
    const engine::JavaObject listener = Java::New(package + "AlertViewPluginListener");
    listener.Set("gameObjectName", objectName)
        .Set("onAcceptFunctionName", onAcceptFunctionName)
        .Set("onCancelFunctionName", onCancelFunctionName);
    Java::Class(package + "AlertViewPlugin").Call("showAlertView", data, listener);
}

}  // namespace ui
