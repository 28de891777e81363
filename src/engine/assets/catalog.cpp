/*
 * Finds out which bundles belong to a key, downloads the missing ones into a cache and opens them
 * as one operation. Catalog's operations start in ForKey, which waits for the list through
 * WithList. LoadAll goes on to LoadFrom, which fetches one bundle after another, and then to
 * OpenCached, which checks and opens them. Requests for the same file share one download: WaitFor
 * queues the continuations in catalogState and Arrive releases them. Steps on a worker use copies
 * and hand results back, leaving catalogState to the main thread.
 */
#include "engine/assets/catalog.h"

#include <algorithm>
#include <map>

#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/net/web_request.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

// Serves as the name on the server, in the cache and in `waiting`. It cannot collide with a bundle
// there, since those go by 64 hex digits.
constexpr const char* ListFile = "catalog.json";
constexpr float ListTimeout = 15;
// SHA-256 gives 32 bytes, written as two hex digits each.
constexpr std::size_t DigestDigits = 64;

// One entry of the list as the server wrote it. AdoptList lets it into catalogState only if
// IsSound holds, and the code below counts on that.
struct ListedBundle {
    std::string file;
    std::int64_t size = 0;
    std::string sha256;
    std::vector<std::string> keys;

    // The digest becomes a file name in the cache, hence the strict test of its length and digits.
    // The size later limits the download, so it must be positive and within MaxBytes.
    bool IsSound() const {
        return IsPlainFileName(file) && size > 0 && size <= static_cast<std::int64_t>(AssetBundle::MaxBytes) &&
               sha256.size() == DigestDigits && sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

    DESCRIBE(ListedBundle, (), file, size, sha256, keys)
};

struct BundleList {
    // Optional so that a reply without "bundles" can be refused while an empty list is accepted.
    std::optional<std::vector<ListedBundle>> bundles;

    DESCRIBE(BundleList, (), bundles)
};

/// Hears the reason for a failure, or an empty text.
using Continuation = std::function<void(const std::string& error)>;

struct CatalogState {
    std::function<std::string(const std::string&)> urlHook;
    std::vector<ListedBundle> list;
    // True once the server's own list has been adopted. A list taken from the cache leaves it
    // false, so the next operation asks the server again.
    bool isListFresh = false;
    /// Who waits for each file that is being fetched, by its name in the cache.
    std::map<std::string, std::vector<Continuation>> waiting;
} catalogState;

std::filesystem::path CacheFolder() {
    return Application::CachePath() / "content";
}

/// Named by its digest, so that nothing a server says can choose a path, and a changed bundle is fetched anew.
std::filesystem::path CachedFile(const ListedBundle& bundle) {
    return CacheFolder() / (bundle.sha256 + ".zip");
}

// Compares sizes only, which is cheap enough for the main thread; OpenCached checks the digest.
// For a missing file file_size gives the largest unsigned value, which cmp_equal never finds equal
// to a listed size.
bool IsCached(const ListedBundle& bundle) {
    std::error_code ignored;
    return std::cmp_equal(std::filesystem::file_size(CachedFile(bundle), ignored), bundle.size);
}

std::shared_ptr<WebRequest> RequestFor(const std::string& file) {
    const std::string root = Settings::Get("content.url", Settings::Get("backend.url") + "/content");
    const std::string url = root + "/" + EscapeUrl(file);
    // The hook gets the complete address, with the file name already escaped.
    return WebRequest::Get(catalogState.urlHook ? catalogState.urlHook(url) : url);
}

/// True for the first to wait, who must start the fetch.
bool WaitFor(const std::string& name, Continuation next) {
    // A new name gets an empty queue here, so a length of 1 after the push marks the first to
    // wait.
    std::vector<Continuation>& waiting = catalogState.waiting[name];
    waiting.push_back(std::move(next));
    return waiting.size() == 1;
}

void Arrive(const std::string& name, const std::string& error) {
    // The queue leaves the map before anyone is called, so a continuation may ask for the same
    // file again and start a new fetch. Without a queue, as after ~ContentSystem, a late reply
    // ends here.
    const auto waiting = catalogState.waiting.extract(name);
    if (!waiting) return;
    for (const Continuation& next : waiting.mapped()) next(error);
}

// Takes all or nothing: one unsound entry refuses the whole list, and the one held before stays.
bool AdoptList(std::string_view json) {
    const std::optional<BundleList> list = FromJson<BundleList>(json);
    if (!list || !list->bundles || !std::ranges::all_of(*list->bundles, &ListedBundle::IsSound)) return false;
    catalogState.list = *list->bundles;
    return true;
}

void ReceiveList(const WebRequest& request) {
    const std::filesystem::path cached = CacheFolder() / ListFile;
    catalogState.isListFresh = request.Succeeded() && AdoptList(request.Text());
    if (catalogState.isListFresh) {
        // The waiters go on once the write has ended, whether or not it succeeded, since the list
        // is already in memory.
        ThreadPool::Run([cached, json = request.Text()] { WriteFile(cached, json); }, [] { Arrive(ListFile, ""); });
    } else if (AdoptList(ReadFile(cached).value_or(""))) {
        Arrive(ListFile, "");
    } else {
        Arrive(ListFile, "No content catalogue: " + (request.Succeeded() ? "it is damaged" : request.Error()));
    }
}

void WithList(Continuation next) {
    // Posted even though the list is at hand, because an operation must not end inside the call
    // that began it.
    if (catalogState.isListFresh) return MainThread::Post([next] { next(""); });
    if (!WaitFor(ListFile, std::move(next))) return;
    const auto request = RequestFor(ListFile);
    request->timeout = ListTimeout;
    request->completed.Add(ReceiveList);
    request->Send();
}

// Checks the digest before writing, so bytes that do not match never reach the cache. `error` is
// shared: the worker fills it, and the main thread passes it to everyone waiting for this digest.
void Store(const ListedBundle& bundle, WebRequest& download) {
    const auto error = std::make_shared<std::string>();
    const auto check = [error, bundle, file = CachedFile(bundle), bytes = download.Text()] {
        if (ToHex(Sha256(bytes)) != bundle.sha256) {
            *error = bundle.file + " is not what the catalogue lists";
        } else if (const std::error_code failure = WriteFile(file, bytes)) {
            *error = bundle.file + " cannot be stored: " + failure.message();
        }
    };
    ThreadPool::Run(check, [error, bundle] { Arrive(bundle.sha256, *error); });
}

void WithBundle(const ListedBundle& bundle, Continuation next) {
    // May continue within this call, as WithList has already left the call that began the
    // operation.
    if (IsCached(bundle)) return next("");
    if (!WaitFor(bundle.sha256, std::move(next))) return;
    const auto request = RequestFor(bundle.file);
    // The listed size is the limit for the reply; IsSound has kept it within MaxBytes.
    request->maxReplySize = static_cast<std::size_t>(bundle.size);
    request->completed.Add([bundle](WebRequest& download) {
        if (!download.Succeeded()) return Arrive(bundle.sha256, bundle.file + ": " + download.Error());
        Store(bundle, download);
    });
    request->Send();
}

// Throws inside Finish so that every failure takes the same way: error set, bundles dropped,
// listeners told.
void Fail(ContentOperation& operation, const std::string& error) {
    operation.Finish([&] { throw LoadError(error); });
}

/// An operation that goes on with `next` once the key's bundles are known.
template <class Next>
std::shared_ptr<ContentOperation> ForKey(std::string key, Next next) {
    const auto operation = std::make_shared<ContentOperation>();
    WithList([operation, key = std::move(key), next](const std::string& error) {
        if (!error.empty()) return Fail(*operation, error);
        // A copy, since a later reply may replace the list while these bundles are still being
        // fetched.
        std::vector<ListedBundle> bundles = catalogState.list;
        std::erase_if(bundles, [&](const ListedBundle& bundle) { return std::ranges::count(bundle.keys, key) == 0; });
        if (bundles.empty()) return Fail(*operation, fmt::format("The content catalogue has no key \"{}\"", key));
        next(operation, bundles);
    });
    return operation;
}

// Declared ahead because LoadFrom and OpenCached call each other.
void LoadFrom(std::size_t index, std::shared_ptr<ContentOperation> operation, std::vector<ListedBundle> bundles,
              bool isSecondTry = false);

/// Checks the bundles against their digests and lists them on a worker, and opens them on the main thread. A bit that
/// flipped on the disk would otherwise break a bundle at every launch: a copy that no longer matches its digest is
/// deleted and fetched once again. A file that no longer opens is dropped, so that the next attempt fetches it again.
void OpenCached(std::shared_ptr<ContentOperation> operation, std::vector<ListedBundle> bundles, bool isSecondTry) {
    struct Listing {
        std::vector<std::string> files;
        std::string error;
        bool isDamaged = false;
    };
    // One listing for each bundle, at the same index.
    const auto listings = std::make_shared<std::vector<Listing>>(bundles.size());
    const auto list = [listings, bundles] {
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            Listing& listing = (*listings)[i];
            const std::filesystem::path file = CachedFile(bundles[i]);
            // Reads the whole file again, since IsCached looked only at its size. A file that has
            // vanished counts as damaged too.
            if (const auto bytes = ReadFile(file); !bytes || ToHex(Sha256(*bytes)) != bundles[i].sha256) {
                listing.isDamaged = true;
                listing.error = bundles[i].file + " is damaged in the cache, and is fetched again";
                std::error_code ignored;
                // With the file gone IsCached turns false, and that is what makes the second
                // LoadFrom fetch it.
                std::filesystem::remove(file, ignored);
                continue;
            }
            // The digest was right, so an immediate new download would bring the same bytes. The
            // error is only noted here and fails the operation below.
            try {
                listing.files = AssetBundle::ListFiles(file);
            } catch (const std::exception& failure) {
                listing.error = failure.what();
            }
        }
    };
    ThreadPool::Run(list, [operation, bundles, listings, isSecondTry] {
        // Starts again from the first bundle, but intact ones are passed over as cached. On the
        // second try the error stays and is thrown below, so the two functions cannot call each
        // other forever.
        if (std::ranges::any_of(*listings, &Listing::isDamaged) && !isSecondTry) {
            for (const Listing& listing : *listings) {
                if (listing.isDamaged) LogWarning("{}", listing.error);
            }
            return LoadFrom(0, operation, bundles, true);
        }
        // The first bundle that fails ends the loop, and Finish then releases those opened before
        // it.
        operation->Finish([&] {
            for (std::size_t i = 0; i < bundles.size(); ++i) {
                const std::filesystem::path file = CachedFile(bundles[i]);
                try {
                    if (!(*listings)[i].error.empty()) throw LoadError((*listings)[i].error);
                    operation->bundles.push_back(AssetBundle::Open(file, (*listings)[i].files));
                } catch (const LoadError&) {
                    std::error_code ignored;
                    std::filesystem::remove(file, ignored);
                    throw;
                }
            }
        });
    });
}

// Each step starts the next from its continuation: with two bundles it runs for index 0 and 1, and
// at 2 opens both. The continuation copies the operation and the bundles, which keeps them alive
// during the download.
void LoadFrom(std::size_t index, std::shared_ptr<ContentOperation> operation, std::vector<ListedBundle> bundles,
              bool isSecondTry) {
    if (index == bundles.size()) return OpenCached(std::move(operation), std::move(bundles), isSecondTry);
    WithBundle(bundles[index], [=](const std::string& error) {
        if (!error.empty()) return Fail(*operation, error);
        LoadFrom(index + 1, operation, bundles, isSecondTry);
    });
}

}  // namespace

std::shared_ptr<ContentOperation> Catalog::GetDownloadSize(std::string key) {
    return ForKey(std::move(key), [](const auto& operation, const std::vector<ListedBundle>& bundles) {
        operation->Finish([&] {
            // Bundles of 1000 and 500 bytes, the first of them cached, give 500.
            for (const ListedBundle& bundle : bundles) operation->downloadSize += IsCached(bundle) ? 0 : bundle.size;
        });
    });
}

std::shared_ptr<ContentOperation> Catalog::LoadAll(std::string key) {
    return ForKey(std::move(key), [](const auto& operation, const auto& bundles) { LoadFrom(0, operation, bundles); });
}

bool Catalog::ClearCache() {
    std::error_code error;
    // Takes the stored catalog.json along, but the list in memory stays. A folder that does not
    // exist is no error, so the answer is then true.
    std::filesystem::remove_all(CacheFolder(), error);
    return !error;
}

std::shared_ptr<ContentOperation> Catalog::ClearCache(std::string key) {
    return ForKey(std::move(key), [](const auto& operation, const std::vector<ListedBundle>& bundles) {
        operation->Finish([&] {
            for (const ListedBundle& bundle : bundles) {
                std::error_code error;
                // Removing a file that was never downloaded sets no error. A real failure stops
                // the loop, and files already deleted stay deleted.
                std::filesystem::remove(CachedFile(bundle), error);
                if (error) throw LoadError(bundle.file + " cannot be deleted: " + error.message());
            }
        });
    });
}

void Catalog::SetUrlHook(std::function<std::string(const std::string&)> hook) {
    // An empty function switches the hook off, as RequestFor tests for one.
    catalogState.urlHook = std::move(hook);
}

ContentSystem::~ContentSystem() {
    // Drops the waiting continuations together with the operations they hold, and forgets the list
    // and the hook.
    catalogState = {};
    AssetBundle::ForgetAll();
}

}  // namespace engine
