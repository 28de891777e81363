#pragma once

#include <string>

#include "app/errors/error_log.h"
#include "engine/ui/graphics/text.h"

namespace devtools {

/// A text on the screen that a developer can write to.
class OnScreenDebugger : public engine::Component {
public:
    static inline Ref<OnScreenDebugger> Instance;

    void AddText(const std::string& msg) { text->text += msg; }
    void SetText(const std::string& msg) { text->text = msg; }
    void ClearText() { text->text.clear(); }

private:
    void Awake() override { Instance = this; }

    Ref<engine::Text> text;

    DESCRIBE(OnScreenDebugger, (engine::Component), text, ClearText)
};

/// Lets a button send an error report, to try the road to the back end.
class ErrorLogExample : public engine::Component {
public:
    std::string Description;
    std::string AdditionalInfo;

    void SendErrorLog() { app::ErrorLog::LogErrorMessage(Description, AdditionalInfo); }

    DESCRIBE(ErrorLogExample, (engine::Component), Description, AdditionalInfo, SendErrorLog)
};

}  // namespace devtools
