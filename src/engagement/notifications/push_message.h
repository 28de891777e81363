#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engagement {

/// What the push-messaging service delivers.
struct PushMessage {
    struct Content {
        std::string title;
        std::string body;
    };

    std::optional<Content> notification;
    std::vector<std::pair<std::string, std::string>> data;
    std::string messageId;
    /// The player tapped it, which brought the game to the front.
    bool openedApp = false;

    /// The value of that data key, or nothing.
    std::optional<std::string> Data(std::string_view key) const {
        for (const auto& [name, value] : data) {
            if (name == key) return value;
        }
        return std::nullopt;
    }
    /// For the log: the id, the notification and the data, never more.
    std::string ToString() const;
};

}  // namespace engagement
