#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/auth/access_token.h"
#include "app/auth/auth_types.h"
#include "app/net/server_reply.h"
#include "app/net/service.h"

namespace app {

/// A way of signing in, as an asset. The udid login is built in and needs none.
class AuthTypeInfo : public engine::AssetObject {
public:
    Ref<Service> LoginUserService;
    Ref<Service> CreateUserService;

    virtual CreateUserResult OnCreateUserComplete(const ServerRequestResult& result) = 0;
    virtual LoginUserResult OnLoginUserComplete(const ServerRequestResult& result,
                                                std::shared_ptr<const AccessToken>& token) = 0;
    virtual void SetQueryItems(const core::JsonMap&) {}

private:
    DESCRIBE(AuthTypeInfo, (engine::AssetObject), LoginUserService, CreateUserService)
};

/// An account call over a Service asset instead of a fixed address, one at a time. The reply is read on a worker, and
/// then exactly one of Complete and the deriving class's Failed is raised.
class AccountServiceCall : public engine::Object {
public:
    engine::Event<const core::JsonMap&> Complete;

    explicit AccountServiceCall(Service& service) : _service(&service) {}

protected:
    /// What Complete is given: the reply's "result", or the whole body under "data".
    enum class Payload { Result, Body };

    /// Ignored while a call is under way.
    void Send(Payload payload, const std::vector<QueryItem>& moreFields = {});
    /// `code` is that of the reply's "error" object, if it has one.
    virtual void Fail(const std::string& error, std::optional<std::int64_t> code) = 0;

private:
    void OnReply(const Service::ServiceRequestInfo& info, Payload payload);

    Ref<Service> _service;
    bool _isRequesting = false;
};

class LoginWithUDIDInternal : public AccountServiceCall {
public:
    engine::Event<const std::string&, LoginUserResult> Failed;

    using AccountServiceCall::AccountServiceCall;
    void LoginWithUDID() { Send(Payload::Result); }

private:
    void Fail(const std::string& error, std::optional<std::int64_t> code) override;
};

class CreateWithUDIDInternal : public AccountServiceCall {
public:
    engine::Event<const std::string&, CreateUserResult> Failed;

    using AccountServiceCall::AccountServiceCall;
    void CreateWithUDID(const std::optional<UserGlobalData>& data = std::nullopt);

private:
    void Fail(const std::string& error, std::optional<std::int64_t> code) override;
};

class DeleteWithUDIDInternal : public AccountServiceCall {
public:
    engine::Event<const std::string&, DeleteUserResult> Failed;

    using AccountServiceCall::AccountServiceCall;
    void DeleteWithUDID() { Send(Payload::Body); }

private:
    void Fail(const std::string& error, std::optional<std::int64_t> code) override;
};

}  // namespace app
