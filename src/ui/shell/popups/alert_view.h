#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace ui {

/// An alert by the maker's Android plug-in, which answers by calling a described method on a named scene object.
class AlertView : public engine::Component {
public:
    using OptionalName = std::optional<std::string>;

    std::string title;
    std::string message;
    std::string acceptButtonTitle;
    std::string cancelButtonTitle;

    void Show(const OptionalName& objectName = {}, const OptionalName& onAcceptFunctionName = {},
              const OptionalName& onCancelFunctionName = {}) const;

    DESCRIBE(AlertView, (engine::Component), title, message, acceptButtonTitle, cancelButtonTitle)
};

}  // namespace ui
