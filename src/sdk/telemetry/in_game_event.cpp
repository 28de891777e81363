/*
 * Builds the JSON bodies of the two events that carry fields. Both pass their number and optional
 * texts to Body, which fixes the order of the keys and leaves out absent texts.
 */
#include "sdk/telemetry/in_game_event.h"

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using NamedText = std::pair<const char*, const InGameEvent::Text&>;

// The number comes first, then the texts in the order given. With "stepNumber", 3, a stepName of
// "Jump" and no stepDesc, the result is {"stepNumber":3.0,"stepName":"Jump"}. A present but empty
// text is still written.
std::string Body(const char* numberKey, double number, std::initializer_list<NamedText> texts) {
    nlohmann::ordered_json body;
    body[numberKey] = number;
    for (const auto& [key, text] : texts) {
        if (text) body[key] = *text;
    }
    // An indent of -1 keeps the body on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

FirstTimeUserExperienceStepComplete::FirstTimeUserExperienceStepComplete(double number, Text title, Text description)
    : InGameEvent("game.inGame.FTUEStepComplete"),
      stepNumber(number),
      stepName(std::move(title)),
      stepDesc(std::move(description)) {}

std::string FirstTimeUserExperienceStepComplete::ToJson() const {
    return Body("stepNumber", stepNumber, {{"stepName", stepName}, {"stepDesc", stepDesc}});
}

ProgressCheckpointComplete::ProgressCheckpointComplete(double number, Text title, Text type, Text description)
    : InGameEvent("game.inGame.ProgressCheckpointComplete"),
      checkpointNumber(number),
      checkpointName(std::move(title)),
      checkpointType(std::move(type)),
      checkpointDesc(std::move(description)) {}

std::string ProgressCheckpointComplete::ToJson() const {
    return Body(
        "checkpointNumber", checkpointNumber,
        {{"checkpointName", checkpointName}, {"checkpointType", checkpointType}, {"checkpointDesc", checkpointDesc}});
}

}  // namespace sdk
