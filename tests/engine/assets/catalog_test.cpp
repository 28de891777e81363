/*
 * Serves a catalogue and zip bundles from a local server and checks how they are downloaded,
 * cached, verified and opened. The archives are put together in memory by `Zip`, so a test can
 * shape their names, number and depth at will. `Publish` sets the archive and a list entry that
 * matches it, and `Finish` runs frames until an operation is done. A restart between two loads
 * separates what was cached on disk from what was merely held in memory.
 */
#include "engine/assets/catalog.h"

#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/net/loopback_server.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr const char* Svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)";

// Writes the lowest `bytes` bytes of the number, lowest first: 258 in two bytes gives 2, then 1.
// Eight is the most a 64-bit number allows, as the shift must stay below its width.
std::string Little(std::size_t number, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(number >> (8 * byte));
    return text;
}

/// Stored entries, without checksums.
std::string Zip(const std::map<std::string, std::string>& files) {
    std::string entries, index;
    for (const auto& [name, bytes] : files) {
        // These fields stand in the same order in an entry's own header and in the index, so both
        // share them. The name's length is written in four bytes to fill the two-byte length and
        // the empty extra length after it.
        const std::string facts = Little(10, 2) + Little(0, 8) + Little(0, 4) + Little(bytes.size(), 4) +
                                  Little(bytes.size(), 4) + Little(name.size(), 4);
        // The index records where each entry starts, so this has to come before the entry is
        // appended and `entries` grows.
        index += "PK\1\2" + Little(10, 2) + facts + Little(0, 6) + Little(0, 4) + Little(entries.size(), 4) + name;
        entries += "PK\3\4" + facts + name + bytes;
    }
    return entries + index + "PK\5\6" + Little(0, 4) + Little(files.size(), 2) + Little(files.size(), 2) +
           Little(index.size(), 4) + Little(entries.size(), 4) + Little(0, 2);
}

/// `count` small files, each `depth` folders down.
std::map<std::string, std::string> Deep(std::size_t count, int depth) {
    // With a count of 2 and a depth of 2 the names are f0/f1/t0.txt and f0/f1/t1.txt.
    std::map<std::string, std::string> files;
    std::string folders;
    for (int i = 0; i < depth; ++i) folders += fmt::format("f{}/", i);
    for (std::size_t i = 0; i < count; ++i) files[fmt::format("{}t{}.txt", folders, i)] = "x";
    return files;
}

class CatalogTest : public test::EngineTest {
protected:
    CatalogTest() {
        server.Get("/content/catalog.json", [this](auto&, httplib::Response& out) { out.body = list; });
        // Answers for whatever archive name is asked with the current `served`, and counts the
        // request. A test with two bundles therefore has to switch `served` between their loads.
        server.Get("/content/.*zip", [this](auto&, httplib::Response& out) {
            ++downloads;
            out.body = served;
        });
        Settings::Set("backend.url", server.Url());
        Publish(Zip({{"art/spring/flower.svg", Svg}, {"poem.txt", "Bloom"}}));
    }

    // Size and digest are taken from the archive itself, so a load that fails after this fails for
    // its content or file name and not for a mismatch.
    void Publish(const std::string& zip, const std::string& file = "spring.zip") {
        served = zip;
        list = fmt::format(R"({{"bundles": [{{"file": "{}", "size": {}, "sha256": "{}", "keys": ["spring"]}}]}})", file,
                           zip.size(), ToHex(Sha256(zip)));
    }

    // An operation must not be done when it is handed out, even one bound to fail; its result
    // arrives in a later frame.
    std::shared_ptr<ContentOperation> Finish(std::shared_ptr<ContentOperation> operation) {
        EXPECT_FALSE(operation->isDone);
        EXPECT_TRUE(RunUntil([&] { return operation->isDone; }));
        return operation;
    }

    std::string list;
    std::string served;
    std::atomic<int> downloads = 0;
    // Declared last and so destroyed first, while the strings and the counter its handlers use
    // still exist.
    test::LoopbackServer server;
};

TEST_F(CatalogTest, ABundleIsFetchedOnceAndItsAssetsOutliveItsRelease) {
    EXPECT_EQ(Finish(Catalog::GetDownloadSize("spring"))->downloadSize, std::ssize(served));
    // Left unfinished while a second load of the same key begins, so that both have to share one
    // download.
    auto first = Catalog::LoadAll("spring");
    auto second = Finish(Catalog::LoadAll("spring"));
    ASSERT_TRUE(second->Succeeded()) << second->error;
    EXPECT_EQ(downloads, 1);
    const SpritePtr flower = second->bundles.at(0)->FindSprite("flower");
    EXPECT_EQ(second->bundles[0]->FindSprite("poem"), nullptr);

    second.reset();
    EXPECT_EQ(first->bundles.at(0)->FindText("poem"), "Bloom");
    // With the last operation gone the bundle's files can no longer be found, but the sprite taken
    // from it stays usable.
    first.reset();
    EXPECT_FALSE(Resources::Exists("poem.txt"));
    ASSERT_TRUE(flower);
    EXPECT_EQ(flower->Size(), Vec2(8, 4));
    EXPECT_THAT(Finish(Catalog::LoadAll("winter"))->error, HasSubstr("winter"));
}

TEST_F(CatalogTest, WhatWasLoadedOnceLoadsOfflineUntilTheCacheIsCleared) {
    Finish(Catalog::LoadAll("spring"));
    // Drops what is in memory; with the network reported as gone, the load below can succeed from
    // the cache alone.
    Restart();
    Application::SendReachability(Reachability::NotReachable);
    EXPECT_EQ(Finish(Catalog::GetDownloadSize("spring"))->downloadSize, 0);
    EXPECT_TRUE(Finish(Catalog::LoadAll("spring"))->Succeeded());
    Catalog::ClearCache();
    EXPECT_FALSE(Finish(Catalog::LoadAll("spring"))->Succeeded());
}

TEST_F(CatalogTest, ACachedCopyThatNoLongerMatchesItsDigestIsFetchedAgain) {
    ASSERT_TRUE(Finish(Catalog::LoadAll("spring"))->Succeeded());
    const std::filesystem::path cached = Application::CachePath() / "content" / (ToHex(Sha256(served)) + ".zip");
    std::string bytes = ReadFile(cached).value();
    // Entries are stored uncompressed, so the text can be found in the archive. Flipping one bit
    // keeps the length, which leaves the digest to reveal the change.
    bytes[bytes.find("Bloom")] ^= 1;
    ASSERT_FALSE(WriteFile(cached, bytes));
    Restart();
    Settings::Set("backend.url", server.Url());

    const auto loaded = Finish(Catalog::LoadAll("spring"));
    ASSERT_TRUE(loaded->Succeeded()) << loaded->error;
    EXPECT_EQ(loaded->bundles.at(0)->FindText("poem"), "Bloom");
    EXPECT_EQ(downloads, 2);
    EXPECT_EQ(ReadFile(cached), served);
}

TEST_F(CatalogTest, ClearingOneKeyKeepsTheOtherKeysDownloads) {
    const std::string spring = served;
    const std::string winter = Zip({{"poem.txt", "Frost"}});
    const auto entry = [](const std::string& zip, std::string_view file, std::string_view key) {
        return fmt::format(R"({{"file": "{}", "size": {}, "sha256": "{}", "keys": ["{}"]}})", file, zip.size(),
                           ToHex(Sha256(zip)), key);
    };
    list = fmt::format(R"({{"bundles": [{}, {}]}})", entry(spring, "spring.zip", "spring"),
                       entry(winter, "winter.zip", "winter"));
    ASSERT_TRUE(Finish(Catalog::LoadAll("spring"))->Succeeded());
    served = winter;
    ASSERT_TRUE(Finish(Catalog::LoadAll("winter"))->Succeeded());

    EXPECT_TRUE(Finish(Catalog::ClearCache("spring"))->Succeeded());
    EXPECT_FALSE(Finish(Catalog::ClearCache("autumn"))->Succeeded());
    Restart();
    Application::SendReachability(Reachability::NotReachable);
    // Still answered offline with the full size: the list outlives the clearing of a key, while
    // the archive of that key has to be fetched again.
    EXPECT_EQ(Finish(Catalog::GetDownloadSize("spring"))->downloadSize, std::ssize(spring));
    EXPECT_EQ(Finish(Catalog::GetDownloadSize("winter"))->downloadSize, 0);
}

TEST_F(CatalogTest, ACutOffDownloadIsNotKept) {
    const std::string whole = served;
    // The list still states the whole size and digest, so half an archive is refused. The next
    // load must fetch anew and not meet the remains of this one.
    served.resize(served.size() / 2);
    EXPECT_FALSE(Finish(Catalog::LoadAll("spring"))->Succeeded());
    served = whole;
    EXPECT_TRUE(Finish(Catalog::LoadAll("spring"))->Succeeded());
}

TEST_F(CatalogTest, HostileContentFailsCleanly) {
    const std::pair<std::string, std::string> cases[] = {
        {served, "../spring.zip"},
        {"not a zip", "spring.zip"},
        {Zip({{"project.xml", "<hijacked/>"}}), "spring.zip"},
        {Zip({{"../../escaped.txt", "out"}}), "spring.zip"},
        {Zip(Deep(8000, 40)), "spring.zip"},
        {Zip(Deep(1, AssetBundle::MaxFolderDepth + 1)), "spring.zip"},
        {Zip(Deep(AssetBundle::MaxEntries + 1, 1)), "spring.zip"},
    };
    // Each case restarts the engine, so nothing loaded for one archive can decide the next.
    for (const auto& [zip, file] : cases) {
        Publish(zip, file);
        Restart();
        Catalog::SetUrlHook([&](const std::string& url) { return server.Url(url); });
        EXPECT_FALSE(Finish(Catalog::LoadAll("spring"))->Succeeded());
        EXPECT_THAT(Resources::Read("project.xml"), testing::Not(HasSubstr("hijacked")));
    }
    // One fewer than the cases: the file name that leads out of the folder is refused before a
    // request is made, the other six after their download.
    EXPECT_EQ(downloads, 6);
}

TEST_F(CatalogTest, ABundleAtTheBoundsOpensSoon) {
    Publish(Zip(Deep(AssetBundle::MaxEntries, AssetBundle::MaxFolderDepth)));
    const auto began = std::chrono::steady_clock::now();
    const auto operation = Finish(Catalog::LoadAll("spring"));
    ASSERT_TRUE(operation->Succeeded()) << operation->error;
    EXPECT_EQ(operation->bundles.at(0)->FindText("t4095"), "x");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
}

TEST_F(CatalogTest, PackagedBundlesOpenByName) {
    WriteAsset("bundles/spring.zip", served);
    EXPECT_EQ(Finish(AssetBundle::OpenPackagedAsync("bundles/spring.zip"))->bundles.at(0)->FindText("poem"), "Bloom");
    // A missing bundle, a path that leaves the folder and comes back, and an empty one each end as
    // a failed operation.
    for (const char* path : {"bundles/winter.zip", "../assets/bundles/spring.zip", ""}) {
        EXPECT_FALSE(Finish(AssetBundle::OpenPackagedAsync(path))->Succeeded()) << path;
    }
}

}  // namespace
}  // namespace engine
