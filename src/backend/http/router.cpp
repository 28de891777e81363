/*
 * Keeps two tables of handlers, posts by exact path and GETs by prefix, and picks one for each
 * request. The signed registrations wrap a form handler so that the signature is checked before it
 * runs. A failed check throws through Dispatch to the caller.
 */
#include "backend/http/router.h"

#include <nlohmann/json.hpp>

#include "backend/http/signature.h"

namespace backend {

void Router::Signed(const std::string& path, FormHandler handler, std::string seedField) {
    Post(path, [this, handler, seedField](const Request& request) {
        const Form form = Form::Parse(request.body);
        CheckSignature(form, _keys, seedField);
        return Reply{OkEnvelope(handler(form))};
    });
}

void Router::SignedText(const std::string& path, FormTextHandler handler) {
    Post(path, [this, handler](const Request& request) {
        const Form form = Form::Parse(request.body);
        CheckSignature(form, _keys);
        return Reply{OkEnvelopeOfText(handler(form))};
    });
}

void Router::SignedWithPlainRefusals(const std::string& path, FormHandler handler) {
    Signed(path, std::move(handler));
    // Takes out the handler that Signed has just stored and puts this wrapper in its place, so
    // Signed must run first. Catching by reference lets the bare throw pass on the same error with
    // its mark.
    Post(path, [signedPost = std::move(_posts.at(path))](const Request& request) {
        try {
            return signedPost(request);
        } catch (ServiceError& error) {
            error.SetPlainText();
            throw;
        }
    });
}

void Router::Post(const std::string& path, Handler handler) {
    _posts[path] = std::move(handler);
}

void Router::Get(const std::string& prefix, Handler handler) {
    _gets[prefix] = std::move(handler);
}

Reply Router::Dispatch(const Request& request) const {
    if (request.method == "POST") {
        if (const auto found = _posts.find(request.path); found != _posts.end()) return found->second(request);
    } else {
        // The map goes in key order, so of two nested prefixes the shorter answers: with "/a" and
        // "/a/b", the path "/a/b/c" goes to "/a". HEAD comes here too.
        for (const auto& [prefix, handler] : _gets) {
            if (request.path.starts_with(prefix)) return handler(request);
        }
    }
    return {.body = ErrorEnvelope({NotFound, "No such end point"}), .status = 404};
}

}  // namespace backend
