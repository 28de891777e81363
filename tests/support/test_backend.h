#pragma once

#include <map>

#include "backend/keys.h"
#include "backend/server.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/net/url.h"
#include "support/engine_test.h"

namespace test {

/// The fields with the public key and the hash of a signed form post, made with the keys in the settings.
inline engine::FormFields Sign(engine::FormFields fields) {
    using engine::Settings;
    fields.emplace_back("publicKey", Settings::Get(backend::PublicKeySetting));
    std::string values;
    for (const auto& [name, value] : std::map(fields.begin(), fields.end())) values += value;
    fields.emplace_back("hash", engine::ToHex(engine::Md5(values + Settings::Get(backend::PrivateKeySetting))));
    return fields;
}

/// A real back end on a free loopback port, with a data folder of its own, that the settings point at. Make it after
/// the engine, which loads the settings as it starts.
class TestBackend {
public:
    TestBackend() { Start(); }

    /// The first time on any free port, and later on the same one.
    void Start() {
        server =
            std::make_unique<backend::Server>(backend::ServerOptions{folder.Path(), SourcePath() / "assets", _port});
        _port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
        Connect();
    }
    /// From now on connections are refused.
    void Stop() { server.reset(); }
    /// Points the settings here again, as after a restart of the engine.
    void Connect() const { server->GetKeys().ApplyToSettings(server->Url()); }

    /// Serves `json` in place of a list table such as "main/Skins", or over one of keys such as "main/GameConfig".
    void OverrideTable(const std::string& table, std::string_view json) const {
        ASSERT_FALSE(engine::WriteFile(folder / "config" / (table + ".json"), json));
    }

    std::vector<backend::Row> Query(backend::Sql statement) const {
        std::vector<backend::Row> rows;
        server->WithSite([&](backend::Site& site) { rows = site.database.Query(statement); });
        return rows;
    }

    TempFolder folder;
    std::unique_ptr<backend::Server> server;

private:
    int _port = 0;
};

}  // namespace test
