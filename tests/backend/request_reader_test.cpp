#include "backend/http/request_reader.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

/// The status of the refusal, or 0 when the request was read or more must come.
int RefusalStatus(std::string_view bytes, std::size_t piece) {
    RequestReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const Reading reading = reader.Add(bytes.substr(at, piece));
        if (const auto* refusal = std::get_if<Reply>(&reading)) return refusal->status;
        if (std::holds_alternative<Request>(reading)) return 0;
    }
    return 0;
}

TEST(RequestReader, AStrayByteGetsTheSameRefusalHoweverTheBytesAreSplit) {
    // Headers that never end, with a stray CR `at` bytes from their start: within the bound it is what is refused,
    // past it the size is.
    constexpr std::size_t Bound = HttpListener::MaxHeadBytes + 3;
    const struct {
        std::size_t at;
        int status;
    } cases[] = {{20, 400}, {Bound - 2, 400}, {Bound - 1, 400}, {Bound, 431}, {Bound + 1, 431}};
    for (const auto& [at, status] : cases) {
        std::string head = "GET / HTTP/1.1\r\nX: " + std::string(Bound + 100, 'x');
        head[at] = '\r';
        for (const std::size_t piece : {head.size(), std::size_t{1}, std::size_t{1000}}) {
            EXPECT_EQ(RefusalStatus(head, piece), status) << "at " << at << " in pieces of " << piece;
        }
        // The same in the trailers after the last chunk, which are bounded as the headers are.
        const std::string start = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n";
        const std::string trailers = start + "T: " + std::string(16, 'x') + head.substr(19);
        for (const std::size_t piece : {trailers.size(), std::size_t{1000}}) {
            EXPECT_EQ(RefusalStatus(trailers, piece), status) << "trailers, at " << at << " in pieces of " << piece;
        }
    }
}

}  // namespace
}  // namespace backend
