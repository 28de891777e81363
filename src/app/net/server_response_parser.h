#pragma once

#include <optional>
#include <string>

#include "core/json/json.h"
#include "engine/storage/json.h"

namespace app {

/// The base of the classes that turn the body of a reply into a `T`.
template <class T>
class ServerResponseParser {
public:
    std::string Data;

    explicit ServerResponseParser(std::string_view data) : Data(data) {}
    virtual ~ServerResponseParser() = default;

    /// Nothing when the body cannot be read.
    virtual std::optional<T> GetResponse() const = 0;
};

/// Reads the body as a described record, usually one that derives from ServerObjectInfo.
template <class T>
class ObjectServerResponseParser : public ServerResponseParser<T> {
public:
    using ServerResponseParser<T>::ServerResponseParser;

    std::optional<T> GetResponse() const override { return engine::FromJson<T>(this->Data); }
};

}  // namespace app
