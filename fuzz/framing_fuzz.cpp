// Reads a request off the wire as the back end's reading thread does: the first byte says how the rest is cut into
// the pieces that arrive, and the pieces must amount to the same as the whole sent at once.

#include <cstdlib>

#include "backend/http/request_reader.h"
#include "max_length.h"

namespace {

using backend::Reading;

Reading ReadInPieces(std::string_view bytes, std::size_t piece) {
    backend::RequestReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        Reading reading = reader.Add(bytes.substr(at, piece));
        if (!std::holds_alternative<std::monostate>(reading)) return reading;
    }
    return {};
}

bool Same(const Reading& a, const Reading& b) {
    if (a.index() != b.index()) return false;
    if (const auto* request = std::get_if<backend::Request>(&a)) {
        const auto& other = std::get<backend::Request>(b);
        return request->method == other.method && request->path == other.path && request->body == other.body &&
               request->headers == other.headers;
    }
    if (const auto* reply = std::get_if<backend::Reply>(&a)) return reply->status == std::get<backend::Reply>(b).status;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A head, a body and the framing of its chunks: all that the reader takes before it refuses.
    return fuzz::MaxLength(argc, argv,
                           backend::HttpListener::MaxHeadBytes + backend::HttpListener::MaxBodyBytes * 9 / 8);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t piece = 1 + static_cast<unsigned char>(data[0]) % 64 * 61;
    const std::string_view bytes(data + 1, size - 1);
    if (!Same(ReadInPieces(bytes, bytes.size() + 1), ReadInPieces(bytes, piece))) std::abort();
    return 0;
}
