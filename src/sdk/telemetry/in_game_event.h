#pragma once

#include <optional>
#include <string>

namespace sdk {

/// A milestone for the SDK's telemetry: a fixed name and a body in compact JSON, which leaves out absent texts.
struct InGameEvent {
    using Text = std::optional<std::string>;

    explicit InGameEvent(std::string eventName) : name(std::move(eventName)) {}
    virtual ~InGameEvent() = default;

    virtual std::string ToJson() const { return "{}"; }

    std::string name;
};

struct NewGameStart : InGameEvent {
    NewGameStart() : InGameEvent("game.inGame.NewGameStart") {}
};

struct GameComplete : InGameEvent {
    GameComplete() : InGameEvent("game.inGame.GameComplete") {}
};

struct FirstTimeUserExperienceStart : InGameEvent {
    FirstTimeUserExperienceStart() : InGameEvent("game.inGame.FTUEStart") {}
};

struct FirstTimeUserExperienceComplete : InGameEvent {
    FirstTimeUserExperienceComplete() : InGameEvent("game.inGame.FTUEComplete") {}
};

struct FirstTimeUserExperienceStepComplete : InGameEvent {
    FirstTimeUserExperienceStepComplete(double number, Text title, Text description);

    std::string ToJson() const override;

    double stepNumber;
    Text stepName;
    Text stepDesc;
};

struct ProgressCheckpointComplete : InGameEvent {
    ProgressCheckpointComplete(double number, Text title, Text type, Text description);

    std::string ToJson() const override;

    double checkpointNumber;
    Text checkpointName;
    Text checkpointType;
    Text checkpointDesc;
};

/// An event of the caller's own, whose body is passed on unchecked.
struct Custom : InGameEvent {
    Custom(std::string eventName, std::string body) : InGameEvent(std::move(eventName)), json(std::move(body)) {}

    std::string ToJson() const override { return json; }

    std::string json;
};

}  // namespace sdk
