/*
 * Loads asset bundles from the catalogue, the data folder and the packaged assets, and checks
 * which loads fail, how, and what they leave behind. The fixture runs against a test back end,
 * which can also serve a mirror with a catalogue and files of the test's choosing. Load waits for
 * the answer and keeps the bundle in `source`, where the tests then look for assets.
 */
#include "support/content_test.h"
#include "app/net/network_availability_manager.h"
#include "backend/storage/zip.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "liveevents/content/cdn_url_manager.h"
#include "liveevents/content/runtime_assets.h"
#include "skins/catalogue/skin_asset.h"
#include "skins/packs/skin_pack.h"
#include "support/test_backend.h"

namespace liveevents {
namespace {

using skins::SnakeAssetLoadingResponse;
using skins::SnakeErrorType;
using testing::HasSubstr;
using testing::IsEmpty;

class Content : public test::ContentTest {
protected:
    void SetUp() override {
        StartContent();
        RunFrames();
    }

    /// The bundle stays in `source`, which first lets go of the last one: open bundles never share a file.
    SnakeAssetLoadingResponse Load(AssetBundleType type, std::string name) {
        source.reset();
        LoadedBundle loaded = LoadBundle(type, std::move(name));
        // Kept after a failed load as well, so that a test can ask the bundle for ValidateLoad or
        // an asset.
        source = std::move(loaded.assets);
        return loaded.answer;
    }

    void RecommendMirror(const std::string& address) {
        ASSERT_FALSE(engine::WriteFile(backend.folder / "content_mirror.txt", address));
    }

    /// A mirror whose catalogue lists each of `listed` under its key, and which sends `sent` instead where given.
    void ServeMirror(std::map<std::string, std::string> listed, std::map<std::string, std::string> sent) {
        std::string bundles;
        for (const auto& [key, zip] : listed) {
            // Size and hash describe the listed file, even where other bytes are sent for it. That
            // is how a damaged download is staged.
            bundles +=
                fmt::format(R"({}{{"file": "{}", "size": {}, "sha256": "{}", "keys": ["{}"]}})",
                            bundles.empty() ? "" : ",", key, zip.size(), engine::ToHex(engine::Sha256(zip)), key);
        }
        // Merge leaves keys that `sent` already has, so its bytes win over the listed ones. It
        // also moves entries out of `listed`, so it must come after the loop that builds the
        // catalogue.
        sent.merge(listed);
        sent["catalog.json"] = R"({"bundles": [)" + bundles + "]}";
        backend.server->WithSite([&](backend::Site& site) {
            // The handler holds its own copy of the files, since it is called after this function
            // has returned.
            site.router.Get("/mirror/coilrun-dlc/", [sent](const backend::Request& request) {
                return backend::Reply{sent.at(request.path.substr(request.path.rfind('/') + 1))};
            });
        });
        RecommendMirror(backend.server->Url() + "/mirror");
    }

    test::TestBackend backend;
    std::shared_ptr<IRuntimeAssets> source;
};

TEST_F(Content, ADownloadNeedsTheNetworkOnlyOnce) {
    const auto& network = app::NetworkAvailabilityManager::Current;
    // Polling would overwrite the IsConnected values that the test sets by hand.
    network->StopPolling();
    network->IsConnected = false;
    // Nothing is cached yet, so being offline fails the load. It gives a network error to the
    // caller but logs none, and the bundle still answers, with no asset.
    EXPECT_EQ(Load(AssetBundleType::Catalog, "reef").Type, SnakeErrorType::NetworkAvailabilityError);
    EXPECT_FALSE(source->GetAsset<skins::ScriptableSkinAsset>("0060_Chomp"));
    EXPECT_THAT(log.Errors(), IsEmpty());

    network->IsConnected = true;
    EXPECT_TRUE(Load(AssetBundleType::Catalog, "reef").Success);
    network->IsConnected = false;
    // Load has let go of the first bundle, so offline this one can only come from the copy on
    // disk.
    EXPECT_TRUE(Load(AssetBundleType::Catalog, "reef").Success);
    EXPECT_EQ(source->GetAsset<skins::ScriptableSkinAsset>("0060_Chomp")->ID, 60);
    // An asset asked for as the wrong type comes back null, just like one that is absent.
    EXPECT_FALSE(source->GetAsset<std::string>("0060_Chomp"));
    EXPECT_FALSE(source->GetAsset<std::string>("absent"));
    EXPECT_THAT(log.Text(), HasSubstr("[absent] not found in Bundle [reef]"));
}

TEST_F(Content, BadBundlesFailAndWriteNothingOutsideTheCache) {
    const std::string good = backend::MakeZip({{"note.txt", "hello"}});
    const std::string other = backend::MakeZip({{"note.txt", "whole"}});
    // "cut" arrives as the first 40 bytes of the zip that its hash describes. "junk" matches its
    // hash but is no zip. The last two are proper zips whose entries have paths that a bundle may
    // not use. "missing", tried below, is not in the catalogue.
    ServeMirror({{"good", good},
                 {"cut", other},
                 {"junk", "no zip at all"},
                 {"escaping", backend::MakeZip({{"../../../escaped.txt", "x"}})},
                 {"hiding", backend::MakeZip({{"config/main/Skins.json", "[]"}})}},
                {{"cut", other.substr(0, 40)}});

    for (const char* key : {"missing", "cut", "junk", "escaping", "hiding"}) {
        EXPECT_EQ(Load(AssetBundleType::Catalog, key).Type, SnakeErrorType::RuntimeAssetsError) << key;
        EXPECT_FALSE(source->ValidateLoad()) << key;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        EXPECT_NE(entry.path().filename(), "escaped.txt");
    }
    // The failures before it must not keep a good bundle from loading.
    ASSERT_TRUE(Load(AssetBundleType::Catalog, "good").Success);
    EXPECT_EQ(source->GetAsset<std::string>("note"), "hello");
}

TEST_F(Content, ASingleSkinIsFoundUnderItsBundlesName) {
    const std::string art = R"(<ScriptableSkinAsset ID="80" headSprite="arena/pellets/red"
                                                    bodyListSprite="arena/pellets/blue" bodyListScale="1"/>)";
    ServeMirror({{"0080_Guest", backend::MakeZip({{"objects/0080_Guest.xml", art}})}}, {});
    skins::RemoteSkinAsset guest("0080_Guest"), absent("0081_Absent");
    std::vector<bool> answers;
    const auto note = [&](bool success) { answers.push_back(success); };

    guest.Load(note);
    // A second call during a load is turned down at once with false, before the first one hears
    // true. The third answer is the absent skin's, which makes false, true, false.
    guest.Load(note);
    EXPECT_FALSE(guest.GetSkinAsset());
    ASSERT_TRUE(RunUntil([&] { return !guest.IsLoading; }));
    absent.Load(note);
    ASSERT_TRUE(RunUntil([&] { return !absent.IsLoading; }));

    EXPECT_THAT(answers, testing::ElementsAre(false, true, false));
    ASSERT_TRUE(guest.GetSkinAsset());
    EXPECT_EQ(guest.GetSkinAsset()->ID, 80);
    EXPECT_FALSE(absent.GetSkinAsset());
}

TEST_F(Content, OnlyAWebAddressCanBeTheRoot) {
    RecommendMirror("file:///etc");
    EXPECT_TRUE(Load(AssetBundleType::Catalog, "reef").Success);
    // The recommended file address is passed over, and the back end's own content address is used
    // in its place.
    EXPECT_EQ(CDNURLManager::Instance->UsedRootURL(), backend.server->Url() + "/content/coilrun-dlc");
}

TEST_F(Content, BundleFilesOpenByPlainNamesOnly) {
    const std::string zip = backend::MakeZip({{"note.txt", "hello"}});
    ASSERT_FALSE(engine::WriteFile(dataFolder / "extra.zip", zip));
    ASSERT_FALSE(engine::WriteFile(dataFolder / "sub/extra.zip", zip));
    WriteAsset("bundles/packaged.zip", zip);

    // This type looks in the data folder, the local type below in the packaged bundles folder.
    EXPECT_TRUE(Load(AssetBundleType::S3AssetBundle, "extra.zip").Success);
    EXPECT_EQ(source->GetAsset<std::string>("note"), "hello");
    EXPECT_TRUE(Load(AssetBundleType::LocalAssetBundle, "packaged.zip").Success);
    EXPECT_EQ(source->GetAsset<std::string>("note"), "hello");
    // A local bundle reports success even when its file is absent. Only ValidateLoad tells that
    // nothing was loaded.
    EXPECT_TRUE(Load(AssetBundleType::LocalAssetBundle, "absent.zip").Success);
    EXPECT_FALSE(source->ValidateLoad());

    // Both names lead to files that exist, so it is the folder in the one and the full path in the
    // other that get them refused.
    for (const std::string& name : {std::string("sub/extra.zip"), (dataFolder / "extra.zip").string()}) {
        EXPECT_FALSE(Load(AssetBundleType::S3AssetBundle, name).Success) << name;
        EXPECT_FALSE(source->ValidateLoad()) << name;
    }
}

TEST_F(Content, ALowEndDeviceRefusesAtOnce) {
    engine::Settings::Set("device.memory", "512");
    SnakeErrorType error = SnakeErrorType::None;
    RuntimeAssetBundles::GetAssets(AssetBundleType::Catalog, "reef")->Load([&](const auto& answer) {
        error = answer.Type;
    });
    // No frame has run since Load, so the refusal must have come within the call.
    EXPECT_EQ(error, SnakeErrorType::DisabledForDevice);
}

}  // namespace
}  // namespace liveevents
