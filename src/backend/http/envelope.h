#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace backend {

using Json = nlohmann::ordered_json;

/// The refusals that all services share. A client takes 0 and 500 for a lost connection, so no code is either.
enum ErrorCode {
    BadRequest = 400001,
    BadSignature = 401001,
    BadToken = 401002,
    NotFound = 404001,
    TooLarge = 413001,
    InternalError = 500001,
    /// A table that keeps what players send is full of what recent players sent: the same request may be taken later.
    TableFull = 507001,
};

/// Thrown by a service to refuse a request. What the request had changed in the database is undone.
class ServiceError : public std::runtime_error {
public:
    ServiceError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    int Code() const { return _code; }
    /// Whether the client reads the refusal as the text "Error::code::message" rather than in an envelope.
    bool IsPlainText() const { return _isPlainText; }
    void SetPlainText() { _isPlainText = true; }

private:
    int _code;
    bool _isPlainText = false;
};

/// {"status":"ok","result":...}
std::string OkEnvelope(const Json& result);
/// The same of a result that is JSON text already.
std::string OkEnvelopeOfText(std::string_view result);
/// {"error":{"code":"...","message":"...","details":""}}
std::string ErrorEnvelope(const ServiceError& error);
/// The envelope, or "Error::code::message" for an end point whose clients read that.
std::string RefusalText(const ServiceError& error);
/// Compact. Bytes that are no UTF-8 are written as they are, so that a client gets back what it sent.
std::string JsonText(const Json& json);

}  // namespace backend
