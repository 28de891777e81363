#pragma once

#include <functional>
#include <map>
#include <string>

#include "backend/http/envelope.h"
#include "backend/http/form.h"
#include "backend/http/http_listener.h"

namespace backend {

struct Keys;

/// The end points by path. Paths begin with a slash.
class Router {
public:
    /// Gives the envelope's "result", or throws a ServiceError.
    using FormHandler = std::function<Json(const Form&)>;
    /// The same, for a result that it has written as JSON text itself.
    using FormTextHandler = std::function<std::string(const Form&)>;
    using Handler = std::function<Reply(const Request&)>;

    explicit Router(const Keys& keys) : _keys(keys) {}

    /// A signed form post. Naming `seedField` also admits the unkeyed signature, so only public data may do that.
    void Signed(const std::string& path, FormHandler handler, std::string seedField = "");
    void SignedText(const std::string& path, FormTextHandler handler);
    /// The same for clients that read a refusal as the text "Error::code::message"; a success keeps the envelope.
    void SignedWithPlainRefusals(const std::string& path, FormHandler handler);
    /// A post in a format of its own, whose sender the handler must check.
    void Post(const std::string& path, Handler handler);
    /// Every GET of a path that begins with `prefix`. The rest of the path is the caller's text: trust none of it.
    void Get(const std::string& prefix, Handler handler);

    /// Passes on what the handler throws.
    Reply Dispatch(const Request& request) const;

private:
    const Keys& _keys;
    std::map<std::string, Handler> _posts;
    std::map<std::string, Handler> _gets;
};

}  // namespace backend
