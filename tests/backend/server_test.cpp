/*
 * Plays the game's part against a running back end: signed form posts go over HTTP to the URL in
 * the settings, and the JSON replies, database rows, log text and file permissions are checked
 * afterwards. What no reply shows, such as whether a token still holds, is asked of the server
 * object directly. The sender, the signer and the back end a game starts for itself share the
 * settings, so changing one affects the later calls of a test, and the order of its steps matters.
 */
#include <nlohmann/json.hpp>

#include "backend/http/signature.h"
#include "backend/keys.h"
#include "backend/local_backend.h"
#include "backend/services/accounts.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::FormFields;
using engine::Settings;
using test::Sign;
using testing::HasSubstr;
using testing::Not;

constexpr const char* App = "com.orvane.snakehalvaneandroid";
constexpr const char* LoginPath = "/orvaneAuthentication/loginWithUdid.php";
constexpr const char* CreatePath = "/orvaneAuthentication/createWithUdid.php";
constexpr const char* DeletePath = "/orvaneAuthentication/deleteWithUdid.php";
constexpr const char* TimePath = "/orvaneServerTime/getTime.php";
constexpr const char* ReportPath = "/orvaneErrorLog/submitError.php";

std::string Md5Hex(const std::string& text) {
    return engine::ToHex(engine::Md5(text));
}

FormFields Account(const std::string& udid) {
    return {{"udid", udid}, {"appName", App}, {"password", App}};
}

// The envelope carries its code as a string of digits, so it is parsed first; a reply without an
// error gives 0.
int CodeOf(const Json& reply) {
    return reply.contains("error") ? std::stoi(reply["error"]["code"].get<std::string>()) : 0;
}

class ServerTest : public test::EngineTest {
protected:
    // Json::parse throws on a body that is not JSON, so even a refusal has to come as JSON for a
    // test that uses this helper to go on.
    Json Send(const std::string& path, std::string body, std::string type = "application/x-www-form-urlencoded") {
        const auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + path, std::move(body), type);
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return Json::parse(request->Text());
    }
    Json Post(const std::string& path, const FormFields& fields) { return Send(path, engine::EncodeForm(fields)); }
    Json Call(const std::string& path, const FormFields& fields) { return Post(path, Sign(fields)); }
    Json Flight(const std::string& app) {
        return Call("/orvaneFlights/getData.php", {{"appName", app}, {"flight", "live"}});
    }

    // Asks CheckToken inside the server. Only a ServiceError counts as a refusal; another
    // exception, from the database say, goes on up and fails the test.
    bool Accepts(const std::string& userId, const std::string& token) {
        try {
            backend.server->WithSite([&](Site& site) { CheckToken(site, userId, token); });
            return true;
        } catch (const ServiceError&) {
            return false;
        }
    }

    test::TestBackend backend;
};

TEST_F(ServerTest, AnAccountLivesFromCreationToDeletion) {
    // The name holds a quote and SQL, a two-byte UTF-8 letter and the separators of a form. It
    // comes through whole only if it is percent-encoded on the way and kept apart from the SQL
    // text.
    const FormFields account = Account("a'); DROP TABLE accounts; -- é&=+");
    EXPECT_EQ(CodeOf(Call(LoginPath, account)), NoSuchAccount);
    EXPECT_EQ(Call(CreatePath, account)["status"], "ok");
    EXPECT_EQ(CodeOf(Call(CreatePath, account)), AccountExists);

    backend.Stop();
    backend.Start();
    const Json login = Call(LoginPath, account)["result"];
    EXPECT_TRUE(Accepts(login["ovUserId"], login["token"]));

    EXPECT_EQ(Call(DeletePath, account)["status"], "ok");
    EXPECT_EQ(CodeOf(Call(DeletePath, account)), NoSuchAccount);
    EXPECT_FALSE(Accepts(login["ovUserId"], login["token"]));
    // A new account under the old name gets an id of its own, so nothing still held under the
    // deleted id can pass to it.
    EXPECT_NE(Call(CreatePath, account)["result"]["ovUserId"], login["ovUserId"]);
}

TEST_F(ServerTest, ATokenIsKeptHashedAndOpensOnlyItsOwnAccountUntilItExpires) {
    Call(CreatePath, Account("a"));
    const std::string otherUser = Call(CreatePath, Account("b"))["result"]["ovUserId"];
    const Json first = Call(LoginPath, Account("a"))["result"];
    const Json second = Call(LoginPath, Account("a"))["result"];

    EXPECT_TRUE(Accepts(first["ovUserId"], first["token"]));
    EXPECT_TRUE(Accepts(first["ovUserId"], second["token"]));
    EXPECT_FALSE(Accepts(otherUser, first["token"]));
    // Presents each stored value as if it were the token. Were tokens kept as they are, the first
    // account's own rows would be accepted here.
    for (const Row& row : backend.Query("SELECT hash FROM tokens"))
        EXPECT_FALSE(Accepts(first["ovUserId"], row.Text(0)));
    EXPECT_THAT(log.Text(), Not(HasSubstr(first["token"].get<std::string>())));

    // StartTime + (expire - StartTime) is the expiry second itself, so a token has to be refused
    // at that second already, not one later.
    backend.server->ShiftClock(first["expire"].get<std::int64_t>() - StartTime);
    EXPECT_FALSE(Accepts(first["ovUserId"], first["token"]));
}

TEST_F(ServerTest, AccountsDemandTheKeyedSignature) {
    FormFields tampered = Sign(Account("a"));
    tampered.front().second = "b";
    FormFields unkeyed = Account("a");
    // This hash is right for the form without a key: the MD5 of the udid as seed, then the values
    // in the order of their names, appName, password, udid. The server has a key and must still
    // refuse it.
    unkeyed.emplace_back("hash", Md5Hex(Md5Hex("a") + App + App + "a"));
    Settings::Set(PrivateKeySetting, "guessed");

    // The last form is signed inside this list, after the setting was changed, so its hash is well
    // formed but made with the wrong key. The tampered one was signed before that and fails for
    // its content.
    for (const FormFields& form : {Account("a"), tampered, unkeyed, Sign(Account("a"))}) {
        EXPECT_EQ(CodeOf(Post(CreatePath, form)), BadSignature);
    }
    EXPECT_TRUE(backend.Query("SELECT id FROM accounts").empty());
}

TEST(Signature, SortsWithoutRegardToCaseAndSeedsTheUnkeyedForm) {
    const Form form(
        {{"version", "v"}, {"udid", "u"}, {"userID", "2"}, {"userdata", "1"}, {"hash", Md5Hex(Md5Hex("u") + "u12v")}});
    EXPECT_NO_THROW(CheckSignature(form, {}, "udid"));
    EXPECT_THROW(CheckSignature(form, {}, "version"), ServiceError);
}

TEST_F(ServerTest, BadInputGetsTheErrorEnvelope) {
    EXPECT_EQ(CodeOf(Call(CreatePath, Account(""))), BadRequest);
    EXPECT_EQ(CodeOf(Call(CreatePath, Account(std::string(5000, 'x')))), TooLarge);
    // A body that decodes to nonsense is still read as a form; it fails for want of a valid hash,
    // not as a malformed request.
    EXPECT_EQ(CodeOf(Send(LoginPath, "%%%\xff&&==")), BadSignature);
    EXPECT_EQ(CodeOf(Send(LoginPath, std::string(1000, '&'))), TooLarge);
    EXPECT_EQ(CodeOf(Send(LoginPath, std::string(HttpListener::MaxBodyBytes + 1, 'x'))), TooLarge);
    EXPECT_EQ(CodeOf(Send(LoginPath, "", "multipart/form-data; boundary=x")), BadRequest);
    EXPECT_EQ(CodeOf(Send("/nothing.php", "")), NotFound);
    EXPECT_EQ(CodeOf(Flight("../main")), NotFound);
}

TEST_F(ServerTest, ServesTimeCountryAndErrorReports) {
    backend.server->ShiftClock(120);
    EXPECT_EQ(Call(TimePath, {{"appName", App}})["result"]["timestamp"], StartTime + 120);

    const std::string countryPath = "/orvanePlatform2/getCountryWithIP.php";
    // The body ends in an open hash field, so the setting appended to it becomes that field's
    // value; sent as it is, the hash is empty and refused.
    const std::string body = "appName=&ipAddress=&timestamp=&hash=";
    EXPECT_EQ(Send(countryPath, body + Settings::Get(GeoIpHashSetting))["result"]["countryCode"], "US");
    EXPECT_EQ(CodeOf(Send(countryPath, body)), BadSignature);

    const std::string details(20'000, 'd');
    Call(ReportPath, {{"appName", App}, {"errorDescription", "Oops"}, {"additionalInfo", details}});
    EXPECT_EQ(backend.Query("SELECT details FROM error_reports").at(0).Text(0), details);
}

TEST_F(ServerTest, TablesBecomeRowsAndTheHashFollowsTheContent) {
    backend.OverrideTable("main/FlightVersion", "77");
    backend.OverrideTable("main/Empty", "[]");
    // In a row an empty string is left out, true is written as a word and the fields keep their
    // order, hence ID=1;On=true;Name=a b. An object such as Values becomes ConfigKey and
    // ConfigValue pairs instead.
    backend.OverrideTable("main/List", R"([{"ID": 1, "On": true, "Note": "", "Name": "a b"}])");
    backend.OverrideTable("main/Values", R"({"Speed": 1.5})");
    const Json result = Flight(App)["result"];

    EXPECT_EQ(result["flight"], "77");
    for (const char* row :
         {R"({"dataType":"Empty","dataValue":""})", R"({"dataType":"List","dataValue":"ID=1;On=true;Name=a b"})",
          R"({"dataType":"Values","dataValue":"ConfigKey=Speed;ConfigValue=1.5"})"}) {
        EXPECT_THAT(result["summaryData"].dump(), HasSubstr(row));
    }
    EXPECT_EQ(Flight(App)["result"]["lastUpdateHash"], result["lastUpdateHash"]);
    backend.OverrideTable("main/Values", R"({"Speed": 2})");
    EXPECT_NE(Flight(App)["result"]["lastUpdateHash"], result["lastUpdateHash"]);

    // An = inside a value could not be told from the one after a name, so the whole reply fails,
    // and the log names the table and key.
    backend.OverrideTable("main/Values", R"({"Link": "a=b"})");
    EXPECT_EQ(CodeOf(Flight(App)), InternalError);
    EXPECT_THAT(log.Text(), HasSubstr("Values.Link"));
}

TEST_F(ServerTest, AnOperatorsTableOrMirrorOverItsBoundIsLeftOut) {
    // The frame {"Pad":""} takes 10 bytes, so the padding below brings the table to 1048576 bytes;
    // the mirror file is this address filled up to 4096.
    const std::string address = "http://mirror.test/";
    // The round at the bound has to come first, before the warnings looked for at the end of the
    // loop are in the log.
    for (const std::size_t extra : {0, 1}) {
        SCOPED_TRACE(extra);
        // At its bound a file is used in full; a byte more and the back end goes on as without it.
        backend.OverrideTable("main/Padded",
                              fmt::format(R"({{"Pad":"{}"}})", std::string((1 << 20) - 10 + extra, 'p')));
        ASSERT_FALSE(engine::WriteFile(backend.folder / "content_mirror.txt",
                                       address + std::string(4096 - address.size() + extra, 'm')));
        const std::string rows = Flight(App)["result"]["summaryData"].dump();
        EXPECT_EQ(rows.find("ConfigKey=Pad;") != std::string::npos, extra == 0);
        EXPECT_THAT(rows, HasSubstr(R"("dataType":"AIProfiles")"));
        const Json mirror = Call("/orvaneContent/getCDNPath.php", {{"appName", App}, {"assetPath", "dlc"}});
        EXPECT_EQ(mirror["result"]["serverUrl"] != "", extra == 0);
        for (const char* bound : {"1048576", "4096"}) {
            EXPECT_EQ(
                log.Text().find(fmt::format("over {} bytes long; going on without it", bound)) != std::string::npos,
                extra == 1);
        }
    }
}

TEST_F(ServerTest, RefusesAPortInUseAndSurvivesADamagedDatabase) {
    const test::TempFolder other;
    // The port is what follows the last colon. The second server gets a folder of its own, so the
    // two clash over the port.
    const int port = std::stoi(backend.server->Url().substr(backend.server->Url().rfind(':') + 1));
    EXPECT_THROW(Server({other.Path(), "", port}), std::runtime_error);

    backend.Stop();
    // Written while the server is stopped, since a running one has the database open. These bytes
    // are no SQLite header, so Start has to begin a new database for the account to be created.
    engine::WriteFile(backend.folder / "backend.db", std::string(4096, 'x'));
    backend.Start();
    EXPECT_EQ(Call(CreatePath, Account("a"))["status"], "ok");
}

TEST(Keys, AFileOverItsBoundIsSetAsideAndTheKeysDrawnAgain) {
    const test::TempFolder folder;
    const auto file = folder / "keys.json";
    const std::string drawn = Keys::LoadOrCreate(file).privateKey;
    std::string text = engine::ReadFile(file).value();
    for (const std::uintmax_t size : {Settings::MaxFileBytes, Settings::MaxFileBytes + 1}) {
        SCOPED_TRACE(size);
        // Spaces after the closing brace are allowed in JSON, so the text stays valid and its
        // length alone decides: at the bound the key drawn before is read back, a byte more and
        // another is drawn.
        text.resize(size, ' ');
        ASSERT_FALSE(engine::WriteFile(file, text));
        EXPECT_EQ(Keys::LoadOrCreate(file).privateKey == drawn, size <= Settings::MaxFileBytes);
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "keys.json.damaged"), Settings::MaxFileBytes + 1);
}

TEST_F(ServerTest, TheGameStartsItsOwnUnlessToldOtherwise) {
    const auto assets = test::SourcePath() / "assets";
    const auto urlAfter = [&](const std::string& choice) {
        const LocalBackend local(choice, assets);
        return Settings::Get(UrlSetting);
    };
    EXPECT_EQ(urlAfter(""), backend.server->Url());
    EXPECT_EQ(urlAfter("http://127.0.0.1:9/"), "http://127.0.0.1:9");
    EXPECT_EQ(urlAfter("off"), "");

    // The last choice above, "off", left the URL empty, so this one starts a server of its own,
    // and the account below is created there.
    const LocalBackend local("", assets);
    EXPECT_EQ(Call(CreatePath, Account("a"))["status"], "ok");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataFolder / "backend/keys.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(ServerTest, TheGamesBackEndOpensNoDatabaseThroughALinkInTheDataFolder) {
    for (const char* linked : {"backend.db", "backend.db-wal"}) {
        SCOPED_TRACE(linked);
        const test::TempFolder elsewhere;
        std::filesystem::remove_all(dataFolder / "backend");
        std::filesystem::create_directories(dataFolder / "backend");
        // The link's target does not exist. Opening the database through it would create a file in
        // the other folder, which is why that folder has to be empty at the end.
        std::filesystem::create_symlink(elsewhere / "db", dataFolder / "backend" / linked);

        // Without a back end named in the settings, the game starts its own.
        Settings::Set(UrlSetting, "");
        const LocalBackend local("", test::SourcePath() / "assets");
        EXPECT_EQ(Settings::Get(UrlSetting), "");
        EXPECT_THAT(log.Text(), HasSubstr("cannot start"));
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
    }
}

TEST_F(ServerTest, SettingsThatHoldTheKeysBecomeTheOwnersAlone) {
    using std::filesystem::perms;
    const auto settings = dataFolder / "settings.json";
    for (const std::string& secrets : {backend.server->GetKeys().ClientSettings(backend.server->Url()),
                                       std::string(R"({"credits.accessCode": "code"})")}) {
        SCOPED_TRACE(secrets);
        ASSERT_FALSE(engine::WriteFile(settings, secrets));
        std::filesystem::permissions(settings,
                                     perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
        Restart();
        const LocalBackend local("off", test::SourcePath() / "assets");
        EXPECT_EQ(std::filesystem::status(settings).permissions(), perms::owner_read | perms::owner_write);
        EXPECT_THAT(log.Text(), HasSubstr("readable by its owner only"));
    }
}

TEST_F(ServerTest, TheSettingsHandedToPlayersGrantNoCredits) {
    const Json handedOut = Json::parse(backend.server->GetKeys().ClientSettings(backend.server->Url()));
    EXPECT_FALSE(handedOut.contains("credits.accessCode"));
    EXPECT_FALSE(handedOut.contains("messaging.accessCode"));

    const auto grant = [&](const std::string& password) {
        const auto request =
            engine::WebRequest::Post(Settings::Get(UrlSetting) + "/orvaneCredits/grantCredit.php",
                                     engine::EncodeForm(Sign({{"password", password},
                                                              {"appNameType", std::string(App) + "_skin"},
                                                              {"amount", "1"},
                                                              {"uniqueid", "someone"}})),
                                     "application/x-www-form-urlencoded");
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request->Text();
    };
    // A player's game knows only what it was handed; the back end inside a game gives its code to that game alone.
    for (const auto& [key, value] : handedOut.items()) Settings::Set(key, value.get<std::string>());
    // With the code cleared, the empty password equals the game's own setting, and the server
    // still has to refuse it.
    Settings::Set("credits.accessCode", "");
    EXPECT_THAT(grant(""), HasSubstr("Wrong access code"));
    backend.Connect();
    EXPECT_THAT(grant(Settings::Get("credits.accessCode")), HasSubstr(R"("status":"ok")"));
}

}  // namespace
}  // namespace backend
