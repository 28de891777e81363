// Feeds one body to everything that reads a reply of the back end.

#include <cstdlib>

#include "app/auth/access_token.h"
#include "app/flights/flights_server_response_parser.h"
#include "app/net/ov_server_request.h"
#include "app/net/server_reply.h"
#include "app/net/server_response_parser.h"
#include "core/foundation/exceptions.h"
#include "engine/net/web_request.h"
#include "max_length.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Empty input is fed too, as an empty body. The results of the next four calls are dropped:
    // what counts is that none of them crashes or lets an exception out.
    const std::string body(data, size);
    app::ServerError::Create(body);
    app::ServerRequestResult(body).Error();
    app::ObjectServerResponseParser<app::ServerObjectInfo>(body).GetResponse();
    app::WithoutSecrets(body);

    // Both callbacks add to this, so a body that reached one of each would give 2, and one that
    // reached neither 0.
    int answers = 0;
    const auto onResult = [&](const core::JsonMap& result) {
        ++answers;
        app::AccessToken::FromLogin(result);
        // A FormatException is a fair refusal from this parser alone; one from FromLogin would
        // leave the callback.
        try {
            app::FlightsServerResponseParser::GetParsedData(result);
        } catch (const core::FormatException&) {
        }
    };
    app::OVServerRequest::ParseData({body}, std::nullopt, onResult,
                                    [&](const std::string&, std::int64_t) { ++answers; });
    // Read straight after the call, so ParseData has to answer before it returns.
    if (answers != 1) std::abort();
    return 0;
}
