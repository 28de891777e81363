/*
 * Converts the Java objects that answer blob requests into the SDK's records and logs what came
 * in. The To methods serve as readers for ResultProxy, so an exception thrown here ends up as an
 * error result. They build on ParseConflict, which parses its two sides with ParseBlobContainer,
 * where the Base64 text is decoded.
 */
#include "sdk/android/android_blob_store_parsers.h"

#include "engine/base/digest.h"
#include "sdk/base/hv_log.h"

namespace sdk {
namespace {

using engine::JavaObject;

// Limits just the payload in a log line; the size printed next to it is that of the full text.
constexpr std::size_t LoggedCharacters = 100;

}  // namespace

std::optional<BlobContainer> AndroidBlobStoreParsers::ParseBlobContainer(const JavaObject& object,
                                                                         std::string_view tag) {
    if (!object) {
        LogBase64String(tag, "");
        return std::nullopt;
    }
    // A null field gives a container without a blob, while text that is present must decode.
    const auto text = object.Get<std::optional<std::string>>("base64String");
    // Decoding comes before logging, so text that fails to decode throws and leaves no line for
    // this container.
    const BlobContainer container{Base64DecodeToBytes(text), object.Get<std::string>("serverSyncTimestamp")};
    LogBase64String(tag, text.value_or(""));
    return container;
}

std::optional<Conflict> AndroidBlobStoreParsers::ParseConflict(const JavaObject& object) {
    if (!object) return std::nullopt;
    // Either side may be absent while the conflict itself still counts.
    const Conflict conflict{ParseBlobContainer(object.Get<JavaObject>("local"), "local_data"),
                            ParseBlobContainer(object.Get<JavaObject>("remote"), "remote_data")};
    LogDecoded("Local", conflict.Local);
    LogDecoded("Remote", conflict.Remote);
    return conflict;
}

ReadPlayerBlobResult AndroidBlobStoreParsers::ToReadResult(const JavaObject& data) {
    const auto conflict = ParseConflict(data.Get<JavaObject>("conflict"));
    const auto container = ParseBlobContainer(data.Get<JavaObject>("blobContainer"), "blob_container");
    // A conflict wins over a container. Both were parsed above, so a malformed container throws
    // even when there is a conflict.
    if (conflict) return {.Conflict = conflict};
    if (container) return {.BlobContainer = container};
    throw std::invalid_argument("Failed to parse ReadslotResult");
}

WritePlayerBlobResult AndroidBlobStoreParsers::ToWriteResult(const JavaObject& data) {
    // Unlike a read, an answer without a conflict is valid here and leaves the field empty.
    return {ParseConflict(data.Get<JavaObject>("conflict"))};
}

DeletePlayerBlobResult AndroidBlobStoreParsers::ToDeleteResult(const JavaObject& data) {
    return {ParseConflict(data.Get<JavaObject>("conflict"))};
}

std::vector<std::string> AndroidBlobStoreParsers::ToSlotIds(const JavaObject& list) {
    std::vector<std::string> ids;
    std::string line = "slotIds: ";
    const int size = list ? list.Call<int>("size") : 0;
    // emplace_back returns the stored element, so one expression both keeps the id and adds it to
    // the log line.
    for (int index = 0; index < size; ++index) line += ids.emplace_back(list.Call<std::string>("get", index)) + ", ";
    HvLog::Log(line);
    return ids;
}

std::optional<std::string> AndroidBlobStoreParsers::Base64DecodeToBytes(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto bytes = engine::FromBase64(*text);
    if (!bytes) throw std::invalid_argument("The blob is not in Base64");
    return bytes;
}

std::string AndroidBlobStoreParsers::BytesAsString(const std::optional<std::string>& bytes) {
    if (!bytes) return "null";
    std::string text;
    // The unsigned type makes fmt print a number from 00 to FF. The bytes 1 and 171 give "01-AB",
    // with the dash put before each byte but the first.
    for (const unsigned char byte : *bytes) text += fmt::format("{}{:02X}", text.empty() ? "" : "-", byte);
    return text;
}

void AndroidBlobStoreParsers::LogBase64String(std::string_view tag, std::string_view text) {
    if (text.empty()) {
        HvLog::LogF("\n {0}   : ", tag);
    } else {
        HvLog::LogF("\n {0}: ({1}) {2}", tag, text.size(), text.substr(0, LoggedCharacters));
    }
}

void AndroidBlobStoreParsers::LogDecoded(std::string_view tag, const std::optional<BlobContainer>& container) {
    if (!container) {
        HvLog::LogF("{0} slotInfo null", tag);
        return;
    }
    // The size logged below is that of this text, 3n - 1 characters for n bytes: a blob of 4 bytes
    // shows as 11.
    const std::string text = BytesAsString(container->Blob);
    HvLog::LogF("\n {0}:: timestamp: {1}, ({2}) {3}", tag, container->ServerSyncTimestamp, text.size(),
                text.substr(0, LoggedCharacters));
}

}  // namespace sdk
