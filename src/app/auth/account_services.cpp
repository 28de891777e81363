/*
 * Sends account requests through a Service and turns the replies into events. Send fills in the
 * fields and starts the call, OnReply hands the body to Read on a worker, and the Verdict that
 * comes back decides between Complete and Fail. The deriving classes choose the payload and
 * translate error codes into their own result types.
 */
#include "app/auth/account_services.h"

#include "app/auth/ov_authentication.h"
#include "app/context/application_info.h"
#include "app/threading/future.h"

namespace app {
namespace {

// Success is told by data alone. A default Verdict is thus an unknown error without a code.
struct Verdict {
    std::optional<core::JsonMap> data;
    std::string error{UnknownErrorText};
    std::optional<std::int64_t> code;
};

Verdict Read(const std::string& body, bool wantsResult) {
    // Errors are looked for before any content. This first kind passes on no code, so it ends as
    // UnknownError in the deriving classes.
    if (const auto failure = ServerError::Create(body)) return {.error = failure->Message};
    const ServerRequestResult reply(body);
    if (const auto failure = reply.Error()) return {.error = failure->Message, .code = failure->Code};
    if (!reply.DictionaryValue()) return {};
    // The body goes in as unparsed text, even though it has just been read as a dictionary.
    if (!wantsResult) return {.data = core::JsonMap{{"data", body}}};
    return reply.Result() ? Verdict{.data = *reply.Result()} : Verdict();
}

}  // namespace

void AccountServiceCall::Send(Payload payload, const std::vector<QueryItem>& moreFields) {
    if (_isRequesting) return;
    for (const auto& fields : {OVUdidAuthentication::AccountFields(ApplicationInfo::Udid()), moreFields}) {
        for (const QueryItem& field : fields) _service->SetQueryItem(field.Name, field.Text());
    }
    const auto onReply = [this, payload](const Service::ServiceRequestInfo& info) { OnReply(info, payload); };
    _isRequesting = _service->Execute(WhileAlive(this, onReply)) != Service::Refused;
    // A refused call gets no reply, so Failed is raised inside Send itself and listeners must be
    // added before it.
    if (!_isRequesting) Fail(std::string(UnknownErrorText), std::nullopt);
}

void AccountServiceCall::OnReply(const Service::ServiceRequestInfo& info, Payload payload) {
    // Cleared before any event, so that a listener can send the next call from its handler.
    _isRequesting = false;
    if (info.Error) return Fail(info.Error->Message, std::nullopt);

    Future<Verdict>()
        .Process([body = info.ResponseString, payload] { return Read(body, payload == Payload::Result); })
        .OnComplete(this, [this](const Future<Verdict>& future) {
            const Verdict& verdict = future.Value();
            if (!verdict.data) return Fail(verdict.error, verdict.code);
            Complete.Invoke(*verdict.data);
        });
}

void LoginWithUDIDInternal::Fail(const std::string& error, std::optional<std::int64_t> code) {
    // An absent code equals no number and so gives UnknownError, as does 500023; 500024 gives
    // InvalidUserId.
    Failed.Invoke(error, code == NoAccountCode ? LoginUserResult::InvalidUserId : LoginUserResult::UnknownError);
}

void CreateWithUDIDInternal::CreateWithUDID(const std::optional<UserGlobalData>& data) {
    Send(Payload::Body,
         {{"name", OVAuthentication::DefaultPlayerName}, {"userGlobalData", data ? data->ToString() : ""}});
}

void CreateWithUDIDInternal::Fail(const std::string& error, std::optional<std::int64_t> code) {
    // Here 500023 is the code with a meaning of its own, and 500024 falls under UnknownError.
    Failed.Invoke(error, code == AccountExistsCode ? CreateUserResult::UserExists : CreateUserResult::UnknownError);
}

void DeleteWithUDIDInternal::Fail(const std::string& error, std::optional<std::int64_t> code) {
    Failed.Invoke(error, code == NoAccountCode ? DeleteUserResult::InvalidUserId : DeleteUserResult::UnknownError);
}

}  // namespace app
