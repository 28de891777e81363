#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "backend/http/envelope.h"
#include "backend/http/http_listener.h"

namespace backend {

/// A refusal in the envelope that every client reads.
Reply Refusal(int status, ErrorCode code, const char* message);

/// Nothing while more must come; then the request, or the refusal to send before closing.
using Reading = std::variant<std::monostate, Request, Reply>;

/// One request as its bytes come. Each call goes on where the last one stopped, so the cost stays linear in the size
/// of the request however the client splits it.
class RequestReader {
public:
    /// What the bytes received so far amount to.
    Reading Add(std::string_view bytes);
    /// What this request holds in memory now.
    std::size_t HeldBytes() const;

private:
    Reading FindHead();
    /// Takes what has come of the chunks into the body, and drops it; the request once the last chunk and its
    /// trailers are in.
    Reading Dechunk();
    Reading DechunkReceived();
    /// The request once the trailers after the last chunk have come.
    Reading EndBody(std::string_view trailers);

    /// The bytes not yet taken: the head until it is whole, then the body, or in a chunked one the framing to come.
    std::string _received;
    std::size_t _total = 0;
    /// How far the end of the head has been looked for.
    std::size_t _searched = 0;
    std::optional<Request> _head;
    /// Where the body begins; in a chunked one, where the next chunk does.
    std::size_t _at = 0;
    std::size_t _length = 0;
    bool _isChunked = false;
    /// The data still to come of the chunk being read, and whether its line end is still to come.
    std::size_t _chunkLeft = 0;
    bool _isChunkDataEnd = false;
    std::string _body;
};

}  // namespace backend
