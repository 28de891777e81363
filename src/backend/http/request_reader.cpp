#include "backend/http/request_reader.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace backend {
namespace {

/// Beyond the head and the body, a chunked request may carry this much framing and trailers, so that a client cannot
/// send without end. Chunks of a few dozen bytes still fill a whole body.
constexpr std::size_t MaxFramingBytes = HttpListener::MaxBodyBytes / 8;
constexpr std::size_t MaxChunkLineBytes = 64;

/// Where lines that begin at `from` end with an empty line, as the headers and a chunked body's trailers do: the CR
/// LF CR LF after the last of them, or npos while more must come. More than `limit` bytes of lines are refused
/// whether they come whole or in pieces, so what has come may still end in the first three bytes of the empty line.
/// The search goes on from `searched`, where the last one stopped.
struct LinesEnd {
    std::size_t at = std::string_view::npos;
    bool isTooLarge = false;
};

LinesEnd FindLinesEnd(std::string_view text, std::size_t from, std::size_t searched, std::size_t limit) {
    const std::size_t end = text.find("\r\n\r\n", std::max(from, searched < 3 ? 0 : searched - 3));
    if (end == text.npos) return {.isTooLarge = text.size() - from > limit + 3};
    return {.at = end, .isTooLarge = end - from > limit};
}

/// Whether the lines from `from` to `to` hold a NUL, or a CR or LF that is not one half of a CR LF: every line of the
/// head, a chunk's framing and the trailers ends in CR LF, and a proxy on the way may read any other line end, or a
/// NUL, otherwise than this server does. A CR at the end of what has come may still be followed by its LF.
bool HoldsStrayByte(std::string_view text, std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; ++at) {
        if (text[at] == '\0' || (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) ||
            (text[at] == '\r' && at + 1 < text.size() && text[at + 1] != '\n')) {
            return true;
        }
    }
    return false;
}

/// Where lines that begin at 0 are looked at for stray bytes up to: their end, and no further than what may come of
/// them before they are too large, so that which refusal comes does not depend on how the bytes were split.
std::size_t CheckedEnd(const LinesEnd& end, std::size_t received, std::size_t limit) {
    return std::min({end.at, received, limit + 3});
}

Reply StrayByteRefusal() {
    return Refusal(400, BadRequest, "A line must end in CR LF and hold no other CR, LF or NUL");
}

/// The request line and the headers, without the empty line that ends them.
Reading ReadHead(std::string_view head) {
    const std::vector<std::string_view> lines = engine::Split(head, '\n');
    const std::vector<std::string_view> start = engine::Split(engine::Trim(lines.front()), ' ');
    if (start.size() != 3 || !start[1].starts_with('/') || !start[2].starts_with("HTTP/1.")) {
        return Refusal(400, BadRequest, "Malformed request");
    }
    Request request{.method = std::string(start[0]),
                    .path = engine::UnescapeUrl(start[1].substr(0, start[1].find('?')))};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        // A name with space around it could be read as another header by a proxy on the way, so it is refused.
        const std::string_view name = lines[i].substr(0, colon);
        if (colon == lines[i].npos || name.empty() || engine::Trim(name) != name) {
            return Refusal(400, BadRequest, "Malformed header");
        }
        const std::string_view value = engine::Trim(lines[i].substr(colon + 1));
        const auto [header, isNew] = request.headers.try_emplace(engine::AsciiLower(name), value);
        // Two lengths leave the end of the body in doubt; the same one twice does not.
        if (!isNew && header->first == "content-length" && header->second != value) {
            return Refusal(400, BadRequest, "Conflicting lengths");
        }
        // A body is chunked once or not at all, so more than one transfer coding is refused in whatever order.
        if (!isNew && header->first == "transfer-encoding") {
            return Refusal(400, BadRequest, "Unknown transfer encoding");
        }
        if (!isNew) header->second = value;
    }
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        return Refusal(405, BadRequest, "Only GET, HEAD and POST");
    }
    const std::string encoding = engine::AsciiLower(request.Header("content-encoding"));
    if (!encoding.empty() && encoding != "identity") return Refusal(415, BadRequest, "The body must not be compressed");
    if (request.method == "POST" && request.Header("content-type").starts_with("multipart/form-data")) {
        return Refusal(400, BadRequest, "The form must be URL-encoded");
    }
    return request;
}

}  // namespace

Reply Refusal(int status, ErrorCode code, const char* message) {
    return {.body = ErrorEnvelope({code, message}), .status = status};
}

Reading RequestReader::Add(std::string_view bytes) {
    _total += bytes.size();
    if (_total > HttpListener::MaxHeadBytes + HttpListener::MaxBodyBytes + MaxFramingBytes) {
        return Refusal(413, TooLarge, "The request is too large");
    }
    _received.append(bytes);
    if (!_head) {
        Reading head = FindHead();
        if (!std::holds_alternative<Request>(head)) return head;
        _head = std::move(std::get<Request>(head));
        // From here on only the body is kept, in one piece of its own size where that is known.
        _received.erase(0, _at);
        _at = 0;
        if (!_isChunked) _received.reserve(_length);
    }
    if (_isChunked) return Dechunk();
    if (_received.size() < _length) return {};
    _received.resize(_length);
    _head->body = std::move(_received);
    return std::move(*_head);
}

std::size_t RequestReader::HeldBytes() const {
    return _received.capacity() + _body.capacity();
}

Reading RequestReader::FindHead() {
    const LinesEnd headEnd = FindLinesEnd(_received, 0, _searched, HttpListener::MaxHeadBytes);
    // Refused as soon as it comes, whether or not the head ever ends as it should.
    const bool isStray = HoldsStrayByte(_received, _searched > 0 ? _searched - 1 : 0,
                                        CheckedEnd(headEnd, _received.size(), HttpListener::MaxHeadBytes));
    _searched = _received.size();
    if (isStray) return StrayByteRefusal();
    if (headEnd.isTooLarge) return Refusal(431, TooLarge, "The headers are too large");
    if (headEnd.at == _received.npos) return {};
    Reading head = ReadHead(std::string_view(_received).substr(0, headEnd.at));
    auto* request = std::get_if<Request>(&head);
    if (!request) return head;
    _at = headEnd.at + 4;
    if (const std::string transfer = engine::AsciiLower(request->Header("transfer-encoding")); !transfer.empty()) {
        if (transfer != "chunked") return Refusal(400, BadRequest, "Unknown transfer encoding");
        _isChunked = true;
    } else if (const auto length = request->headers.find("content-length"); length != request->headers.end()) {
        // Digits alone: an empty length or one with a sign is no length, whatever a proxy on the way made of it.
        const std::string_view digits = length->second;
        std::size_t bytes = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bytes);
        if (error == std::errc::result_out_of_range) return Refusal(413, TooLarge, "The request is too large");
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            return Refusal(400, BadRequest, "Bad length");
        }
        if (bytes > HttpListener::MaxBodyBytes) return Refusal(413, TooLarge, "The request is too large");
        _length = bytes;
    }
    return head;
}

Reading RequestReader::Dechunk() {
    Reading reading = DechunkReceived();
    // What has been read is dropped, so that a chunked body is not held twice.
    _received.erase(0, _at);
    _at = 0;
    if (_received.capacity() > 2 * _received.size() + MaxChunkLineBytes) _received.shrink_to_fit();
    return reading;
}

Reading RequestReader::DechunkReceived() {
    const std::string_view rest = _received;
    while (true) {
        if (_chunkLeft > 0) {
            // The data of a chunk goes into the body as it comes.
            const std::size_t taken = std::min(_chunkLeft, rest.size() - _at);
            _body.append(rest.substr(_at, taken));
            _at += taken;
            _chunkLeft -= taken;
            if (_chunkLeft > 0) return {};
            _isChunkDataEnd = true;
        }
        if (_isChunkDataEnd) {
            if (rest.size() < _at + 2) return {};
            if (rest.substr(_at, 2) != "\r\n") return Refusal(400, BadRequest, "Bad chunk");
            _at += 2;
            _isChunkDataEnd = false;
        }
        const std::size_t lineEnd = rest.find("\r\n", _at);
        if (HoldsStrayByte(rest, _at, std::min(lineEnd, rest.size()))) return StrayByteRefusal();
        // A line is bounded whether it comes whole or in pieces: what has come of it may end in its CR.
        if (lineEnd == rest.npos) {
            return rest.size() - _at > MaxChunkLineBytes + 1 ? Reading(Refusal(400, BadRequest, "Bad chunk"))
                                                             : Reading();
        }
        if (lineEnd - _at > MaxChunkLineBytes) return Refusal(400, BadRequest, "Bad chunk");
        const std::string_view sizeText = engine::Trim(rest.substr(_at, std::min(rest.find(';', _at), lineEnd) - _at));
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (sizeText.empty() || error != std::errc() || end != sizeText.data() + sizeText.size()) {
            return Refusal(400, BadRequest, "Bad chunk");
        }
        const std::size_t dataAt = lineEnd + 2;
        if (size == 0) return EndBody(rest.substr(dataAt));
        if (size > HttpListener::MaxBodyBytes - _body.size()) {
            return Refusal(413, TooLarge, "The request is too large");
        }
        _at = dataAt;
        _chunkLeft = size;
    }
}

Reading RequestReader::EndBody(std::string_view trailers) {
    // Trailers, if any, end with an empty line as the headers do, and are bounded as they are.
    const LinesEnd trailersEnd =
        trailers.starts_with("\r\n") ? LinesEnd{.at = 0} : FindLinesEnd(trailers, 0, 0, HttpListener::MaxHeadBytes);
    if (HoldsStrayByte(trailers, 0, CheckedEnd(trailersEnd, trailers.size(), HttpListener::MaxHeadBytes))) {
        return StrayByteRefusal();
    }
    if (trailersEnd.isTooLarge) return Refusal(431, TooLarge, "The trailers are too large");
    if (trailersEnd.at == trailers.npos) return {};
    _head->body = std::move(_body);
    return std::move(*_head);
}

}  // namespace backend
