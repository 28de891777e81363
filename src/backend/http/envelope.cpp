/*
 * Turns results and refusals into the text that clients receive. Envelopes made from JSON values
 * go through one writer, which first tries a strict dump and falls back to a slower path only when
 * a string is not valid UTF-8. That path swaps each such string for a random mark, dumps the rest,
 * and puts the raw bytes back in the finished text.
 */
#include "backend/http/envelope.h"

#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/digest.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

// The strict dump, which is the default, throws a type_error on invalid UTF-8, so writing the
// string is the test.
bool IsUtf8(const std::string& text) {
    try {
        [[maybe_unused]] const std::string written = Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

/// Within quotes, with the bytes that are no UTF-8 as they are.
std::string RawString(std::string_view bytes) {
    std::string text = "\"";
    for (const char byte : bytes) {
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += byte;
        } else if (static_cast<unsigned char>(byte) < 0x20) {
            text += fmt::format("\\u{:04x}", byte);
        } else {
            text += byte;
        }
    }
    return text + '"';
}

/// A JSON writer refuses such strings, so each is written in place of a mark that no client text holds.
std::string WithRawStrings(Json json) {
    const std::string mark = engine::ToHex(engine::RandomBytes(16));
    std::vector<std::string> raw;
    // A std::function, since the lambda has to call itself for nested arrays and objects.
    const std::function<void(Json&)> replace = [&](Json& value) {
        if (value.is_structured()) {
            for (Json& member : value) replace(member);
        } else if (value.is_string() && !IsUtf8(value.get_ref<const std::string&>())) {
            raw.push_back(value.get<std::string>());
            value = mark + std::to_string(raw.size() - 1);
        }
    };
    replace(json);
    // The walk above changes values, not member names, so a name with invalid bytes still gets
    // here; the replace handler keeps it from throwing a second time.
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The quotes are part of what is searched for, so mark 1 does not match the start of mark
        // 12, and RawString brings its own quotes.
        text = engine::ReplaceAll(text, fmt::format("\"{}{}\"", mark, i), RawString(raw[i]));
    }
    return text;
}

}  // namespace

std::string OkEnvelope(const Json& result) {
    return OkEnvelopeOfText(JsonText(result));
}

std::string OkEnvelopeOfText(std::string_view result) {
    // The text goes in unchecked, so it must be one complete JSON value: [1] gives
    // {"status":"ok","result":[1]}.
    return fmt::format(R"({{"status":"ok","result":{}}})", result);
}

std::string ErrorEnvelope(const ServiceError& error) {
    const Json members = {{"code", std::to_string(error.Code())}, {"message", error.what()}, {"details", ""}};
    return JsonText({{"error", members}});
}

std::string RefusalText(const ServiceError& error) {
    if (!error.IsPlainText()) return ErrorEnvelope(error);
    return fmt::format("Error::{}::{}", error.Code(), error.what());
}

std::string JsonText(const Json& json) {
    try {
        return json.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::type_error&) {
        return WithRawStrings(json);
    }
}

}  // namespace backend
