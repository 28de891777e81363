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
};

}  // namespace engagement
