// Sends the back end a request: its path on the first line, and then its body. A form is sent as it is and also signed,
// to get past the signature check. The server may refuse, but must never fail. Inputs go up to the largest body that
// the back end reads, unless the command line says otherwise.

#include "app/net/hash_calculator.h"
#include "backend/http/form.h"
#include "backend/http/http_listener.h"
#include "backend/server.h"
#include "max_length.h"
#include "running_game.h"

namespace {

std::string Signed(const std::string& body, const backend::Keys& keys) {
    std::vector<app::QueryItem> items;
    const backend::Form form = backend::Form::Parse(body);
    for (const auto& [name, value] : form.Fields()) items.emplace_back(name, value);

    app::HashCalculator signer;
    signer.PublicKey = keys.publicKey;
    signer.PrivateKey = keys.privateKey;
    return engine::EncodeForm(app::UrlComponents{.Query = {signer.GetHashedQueryItems("", items)}}.GetFormData());
}

void Send(backend::Server& server, const backend::Request& request) {
    try {
        server.WithSite([&](backend::Site& site) { site.router.Dispatch(request); });
    } catch (const backend::ServiceError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, backend::HttpListener::MaxBodyBytes + 1024);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static backend::Server& server = *new backend::Server({fuzz::NewFolder(), engine::Resources::FindShipped()});
    const std::string text(data, size);
    const std::size_t lineEnd = std::min(text.find('\n'), size);
    const std::string path = text.substr(0, lineEnd);
    const std::string body = text.substr(std::min(lineEnd + 1, size));
    const std::map<std::string, std::string> headers{{"x-ashwing-cloud-api-key", server.GetKeys().analyticsKey}};

    Send(server, {"GET", path, "", headers});
    Send(server, {"POST", path, body, headers});
    try {
        Send(server, {"POST", path, Signed(body, server.GetKeys()), headers});
    } catch (const backend::ServiceError&) {
    }
    return 0;
}
