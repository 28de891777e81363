/*
 * Builds a signed query, posts it and sorts the reply into success or error. Execute gets the
 * query from GetQuery and hands it to an HttpRequest, whose completion goes to ParseData. That
 * rules out the failures one after another and leaves the result to HandleRequestResult.
 */
#include "app/net/ov_server_request.h"

#include "app/net/http_request.h"
#include "app/net/server_reply.h"

namespace app {

OVServerRequest::OVServerRequest(std::string host, HashCalculator* hashCalculator, std::string hashKey,
                                 std::vector<QueryItem> queryItems, int timeOut)
    : _host(std::move(host)),
      _hashCalculator(hashCalculator),
      _hashKey(std::move(hashKey)),
      _queryItems(std::move(queryItems)),
      _timeOut(timeOut) {}

Query OVServerRequest::GetQuery() const {
    if (_hashKey.empty() || !_hashCalculator) return {_queryItems};
    // The calculator works on a copy of the fields, so "publicKey" and "hash" do not pile up in
    // _queryItems when Execute is called again.
    return {_hashCalculator->GetHashedQueryItems(_hashKey, _queryItems)};
}

void OVServerRequest::Execute(OnRequestSuccess successCompletion, OnRequestError errorCompletion) const {
    UrlComponents url{_host};
    // Signing throws when there are no keys and the field named by the hash key is absent. The
    // error callback then runs inside Execute, whereas the other outcomes arrive after it has
    // returned.
    if (!engine::Guarded(ToString(), [&] { url.Query = GetQuery(); })) {
        return errorCompletion("The request cannot be signed", 0);
    }

    // Everything is captured by value and `this` is not, since this object may be gone when the
    // reply comes.
    const auto onComplete = [tag = ToString(), successCompletion, errorCompletion](
                                HttpRequest&, const HttpResponse& response, const std::optional<HttpError>& error) {
        LogRequestComplete(tag, response, error);
        ParseData(response, error, successCompletion, errorCompletion);
    };
    HttpRequest::Create(_timeOut)->Post(std::move(url), onComplete);
}

void OVServerRequest::ParseData(const HttpResponse& response, const std::optional<HttpError>& error,
                                const OnRequestSuccess& successCompletion, const OnRequestError& errorCompletion) {
    // A transport error comes first, because without a proper reply there may be no body worth
    // reading. Errors that the server describes in the body follow, so that its own message and
    // code win over the unknown error below.
    if (error) return errorCompletion(error->Message, error->Code);
    if (const auto failure = ServerError::Create(response.Text))
        return errorCompletion(failure->Message, failure->Code);

    const ServerRequestResult reply(response.Text);
    if (const auto failure = reply.Error()) return errorCompletion(failure->Message, failure->Code);

    // The envelope points into `reply`, which ends with this function, so a success callback must
    // copy what it wants to keep.
    const core::JsonMap* envelope = reply.DictionaryValue();
    // A reply of {"status":"ok"} alone is an error, but one with "result":[] is a success with an
    // empty map.
    if (!envelope || !envelope->Contains("result") || (*envelope)["status"].AsText() != "ok") {
        return errorCompletion(std::string(UnknownErrorText), UnknownErrorCode);
    }
    HandleRequestResult((*envelope)["result"], successCompletion);
}

void OVServerRequest::HandleRequestResult(const core::Json& obj, const OnRequestSuccess& successCompletion) {
    const core::JsonList& list = obj.AsList();
    // [{"a":1},{"a":2}] passes on {"a":1}; the later entries are dropped.
    successCompletion(list.empty() ? obj.AsMap() : list.front().AsMap());
}

}  // namespace app
