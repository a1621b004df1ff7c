/*
 * Turns content keys into assets, scenes, templates and sprites by finding them in a catalog, then
 * reading shipped files from the content folder and other files from a download cache.
 * Initialisation comes first: requests made before it ends wait in a queue, and blocking calls
 * force it to finish. File reads are queued on files_ and network transfers on net_; their results
 * are posted to the main thread, where the handles complete. A blocking call can take a queued
 * read over through an atomic claim, so the read runs once. Callbacks posted to the main thread
 * test a weak token first and do nothing once the system is gone.
 */
#include "engine/content/ContentSystem.h"
#include "engine/core/AsciiSpace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/audio/AudioSystem.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentHash.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/FieldKinds.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace engine {

namespace {

constexpr const char* kCatalogFile = "catalog.json";
// Holds just the version of the server's catalog, so an update check need not fetch the catalog
// itself.
constexpr const char* kCatalogHashFile = "catalog.hash";
// Lies in the cache root and lists the kept files with their hashes, so a later start knows what
// was verified without hashing every file again.
constexpr const char* kIndexFile = "index.json";
// Parsed copies of the catalogs, by where their text came from.
constexpr const char* kBuiltInSnapshotFile = "built-in.catalog";
constexpr const char* kKeptSnapshotFile = "catalog.snapshot";
// 16 * 1,048,576 = 16,777,216 bytes. This is the cap given to the fetcher for a downloaded
// catalog, which is held in memory as one text.
constexpr size_t kMaxCatalogBytes = size_t{16} << 20;
// A blocking wait only ever waits for local file reads.
constexpr auto kWaitLimit = std::chrono::seconds(10);
// A held scene load stops at this progress until activation is allowed.
constexpr float kSceneHeldProgress = 0.9f;
// Share of a scene load's percent given to reading its document.
constexpr float kSceneDocumentShare = 0.1f;

// The size test comes first because the subtraction would wrap around for a text shorter than the
// tail.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The name under which live and in-flight loads are shared. With the hash in it, key "ui/menu"
// with hash "ab12" becomes "ui/menu@ab12", so once a new catalog gives the key another hash, a
// load no longer finds the asset made from the old content.
std::string LiveKey(const CatalogEntry& e) {
    return e.key + "@" + e.hash;
}

}  // namespace

// State the workers share with the main thread: which cache files were
// verified when they were written. Guarded by `mutex`.
struct ContentSystem::Shared {
    std::mutex mutex;
    Path cacheRoot;
    std::map<std::string, std::string> cached;  // content path -> SHA-256 of the kept file
    std::string builtInVersion;                 // built-in catalog the kept catalog was taken over

    // Caller holds `mutex`.
    bool WriteIndex(std::string& why) const {
        // The index file is replaced as a whole, so both parts are written every time, even when
        // only one of them changed.
        JsonValue files = JsonValue::MakeObject();
        for (const auto& [path, hash] : cached) files.Set(path, hash);
        JsonValue doc = JsonValue::MakeObject();
        doc.Set("builtInVersion", builtInVersion);
        doc.Set("files", std::move(files));
        return ContentFiles::WriteAtomic(cacheRoot / kIndexFile, doc.Dump(), why);
    }
};

// Where one file of an entry is read from and what it must look like. Plans are plain copies
// without pointers into a catalog, so workers can use them while the main thread changes the
// active catalog.
struct ContentSystem::FilePlan {
    std::string key;
    std::string path;
    std::string hash;
    int64_t size = 0;
    Path file;
    // From the download cache (hash checked on every read) rather than
    // shipped with the game (size checked).
    bool cached = false;
};

// Everything RunLoad needs for one asset, worked out on the main thread beforehand so that the
// read itself touches no member of the system.
struct ContentSystem::LoadPlan {
    CatalogEntry entry;
    FilePlan main;
    std::vector<FilePlan> deps;
};

// What a read hands back to the main thread. Unless `ok` is set, `error` says why and the other
// fields may be half filled; MakeAsset therefore looks at `ok` before anything else.
struct ContentSystem::LoadOutput {
    bool ok = false;
    std::string error;
    std::vector<FilePlan> damaged;  // cache files that failed their hash
    std::string bytes;
    std::optional<JsonValue> json;
    std::vector<AssetFile> deps;
};

// A file read that the worker or a blocking wait on the main thread runs,
// whichever claims it first.
struct ContentSystem::LoadJob {
    // Fixed before the job is queued. Whoever turns `claimed` from false to true runs the plan and
    // writes `out`; the other side must not touch `out` until `done` is set.
    LoadPlan plan;
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    LoadOutput out;
};

// One load of a key in progress and the handles waiting for it. Main thread.
struct ContentSystem::PendingLoad {
    // A copy, since a catalog update may replace the active catalog while the read is under way.
    CatalogEntry entry;
    std::string liveKey;
    std::shared_ptr<LoadJob> job;        // null when the outcome was known at once
    std::shared_ptr<Asset> presetAsset;  // an asset already alive
    std::string presetError;             // a load that cannot start
    bool finished = false;
    std::vector<std::weak_ptr<LoadHandle>> handles;
};

namespace {

// A catalog text read as Catalog::Parse reads it, through the snapshot that
// an earlier start left in the download cache: reading and checking the
// text was most of a start's content work. A snapshot of another text is
// replaced; a damaged one is named in `warnings` and replaced.
CatalogParseResult ReadCatalog(std::string_view text, const std::filesystem::path& snapshotFile,
                               std::vector<std::string>& warnings) {
    // Ties the snapshot to the exact text it was made from. A single changed byte in the catalog
    // gives another hash, and the snapshot is then not used.
    const std::string textHash = Sha256Hex(text);
    std::string why;
    if (auto bytes = ContentFiles::Read(snapshotFile, why)) {
        bool damaged = false;
        if (auto kept = Catalog::FromSnapshot(*bytes, textHash, damaged)) return std::move(*kept);
        if (damaged)
            warnings.push_back("content catalog snapshot \"" + snapshotFile.string() +
                               "\" is damaged; the catalog is read again");
    }
    // Reached when there is no snapshot, when it belongs to another text, or when it is damaged. A
    // text that fails to parse leaves the snapshot file as it is, because only a parsed catalog is
    // written.
    CatalogParseResult parsed = Catalog::Parse(text);
    // A lost snapshot only means reading the text again; a torn one fails
    // its seal, so it need not reach the disk before the start goes on.
    if (parsed.catalog)
        ContentFiles::WriteAtomic(snapshotFile, parsed.catalog->Snapshot(textHash, parsed.problems),
                                  why, /*durable=*/false);
    return parsed;
}

}  // namespace

// The disk work of initialisation, with its inputs copied in so that it needs nothing from
// ContentSystem. It is claimed in the same way as a LoadJob, by the file worker or by
// FinishInitNow.
struct ContentSystem::InitJob {
    Path root;
    Path cacheRoot;
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;

    // Read by ApplyInit after the job is done. Warnings are collected here and logged there, on
    // the main thread.
    struct Output {
        bool ok = false;
        std::string error;
        std::vector<std::string> warnings;
        std::shared_ptr<Catalog> builtIn;
        std::shared_ptr<Catalog> downloaded;
        std::map<std::string, std::string> cached;
        std::string indexBuiltInVersion;
    } out;

    // Works in three steps: the built-in catalog, the cache index, then the kept downloaded
    // catalog. Only a failure of the first makes the job fail; trouble with the other two costs at
    // most a warning and a new download.
    void Run() {
        std::string why;
        auto text = ContentFiles::Read(root / kCatalogFile, why);
        if (!text) {
            out.error =
                "no content catalog at \"" + (root / kCatalogFile).string() + "\" (" + why + ")";
        } else {
            CatalogParseResult parsed =
                ReadCatalog(*text, cacheRoot / kBuiltInSnapshotFile, out.warnings);
            for (auto& p : parsed.problems) out.warnings.push_back("built-in " + p);
            if (parsed.catalog) {
                out.builtIn = std::make_shared<Catalog>(std::move(*parsed.catalog));
                out.ok = true;
            } else {
                out.error = "built-in " + parsed.error;
            }
        }
        // An empty catalog stands in after a failure, so builtIn_ and active_ are never null once
        // initialisation is applied. Lookups then find nothing, and requests fail in the ordinary
        // way.
        if (!out.builtIn) out.builtIn = std::make_shared<Catalog>();

        // No index is the normal state of a first start and gives no warning; only one that exists
        // but cannot be understood does.
        if (auto index = ContentFiles::Read(cacheRoot / kIndexFile, why)) {
            JsonResult<JsonValue> doc = JsonValue::Parse(*index);
            const JsonValue* files = doc ? doc.value.Find("files") : nullptr;
            if (!files || !files->IsObject()) {
                out.warnings.push_back(
                    "download cache index is damaged; files will be fetched again");
            } else {
                // Entries are taken one by one: a hash that is not a string or a path that
                // Catalog::IsSafePath refuses is skipped, and the rest still count. These paths
                // are later matched with catalog paths to decide whether a file must be fetched.
                for (const auto& [path, hash] : *files->ObjectIf())
                    if (hash.StringIf() && Catalog::IsSafePath(path))
                        out.cached[path] = *hash.StringIf();
                if (const JsonValue* v = doc.value.Find("builtInVersion"); v && v->StringIf())
                    out.indexBuiltInVersion = *v->StringIf();
            }
        }
        // The kept catalog is only an update on top of the built-in one. Without a readable
        // built-in catalog there is no version to compare it with, so it is not looked at.
        if (!out.ok) return;
        auto kept = ContentFiles::Read(cacheRoot / kCatalogFile, why);
        if (!kept) return;
        // UpdateCatalogs records the built-in version a catalog was kept over. If that was version
        // A and the game now ships version B, the kept catalog is deleted and the shipped one is
        // used; if it is still A, the kept one takes over.
        if (out.indexBuiltInVersion != out.builtIn->Version()) {
            // The game was updated since: its own catalog is newer than the kept one.
            ContentFiles::Remove(cacheRoot / kCatalogFile);
            return;
        }
        CatalogParseResult parsed = ReadCatalog(*kept, cacheRoot / kKeptSnapshotFile, out.warnings);
        for (auto& p : parsed.problems) out.warnings.push_back("downloaded " + p);
        if (parsed.catalog)
            out.downloaded = std::make_shared<Catalog>(std::move(*parsed.catalog));
        else
            out.warnings.push_back("downloaded " + parsed.error + "; the built-in one is used");
    }
};

namespace {

using FilePlan = ContentSystem::FilePlan;
using LoadOutput = ContentSystem::LoadOutput;

// Compares the recorded hash and the size on disk, but does not hash the file again, which keeps
// the check cheap for long lists. Content that changed without changing its size passes here and
// is caught by ReadChecked when the file is read.
bool IsCachedAndVerified(ContentSystem::Shared& shared, const FilePlan& f) {
    {
        std::lock_guard lock(shared.mutex);
        auto it = shared.cached.find(f.path);
        if (it == shared.cached.end() || it->second != f.hash) return false;
    }
    // The index can outlive its files, for example when someone empties the folder, so the file
    // itself is looked at too. The lock is already released here, and the disk access holds nobody
    // up.
    std::optional<uint64_t> size = ContentFiles::SizeOf(f.file);
    return size && static_cast<int64_t>(*size) == f.size;
}

// Reads one file for a load; false with out.error set when it cannot be used.
bool ReadChecked(const FilePlan& f, std::string& bytes, LoadOutput& out) {
    std::string why;
    auto data = ContentFiles::Read(f.file, why);
    if (!data) {
        if (f.cached)
            out.error = why == "missing" ? "not downloaded" : "cannot read the cached file: " + why;
        else
            out.error = "file \"" + f.path + "\" is missing from the content folder (" + why + ")";
        return false;
    }
    // The size is compared before the hash because it costs nothing once the file is in memory,
    // and because it is the one check that shipped files get as well.
    if (static_cast<int64_t>(data->size()) != f.size) {
        out.error = "file \"" + f.path + "\" has " + std::to_string(data->size()) +
                    " bytes, the catalog says " + std::to_string(f.size);
        // Only cached files are listed as damaged, since PurgeDamaged deletes what is listed and a
        // later download can replace it. A shipped file has no such replacement.
        if (f.cached)
            out.damaged.push_back(f);
        else
            out.error += " (the catalog is out of date)";
        return false;
    }
    // The hash is computed over the whole file on every cached read, so a large cached file costs
    // more to load than the same file shipped with the game.
    if (f.cached && Sha256Hex(*data) != f.hash) {
        out.error = "cached file \"" + f.path + "\" is damaged (hash mismatch)";
        out.damaged.push_back(f);
        return false;
    }
    bytes = std::move(*data);
    return true;
}

// Uses only its argument and files on disk, which is why it may run on the file worker or on the
// main thread. The first file that cannot be used ends the load, and `ok` stays false on every
// early return.
LoadOutput RunLoad(const ContentSystem::LoadPlan& plan) {
    LoadOutput out;
    if (!ReadChecked(plan.main, out.bytes, out)) return out;
    for (const FilePlan& d : plan.deps) {
        AssetFile file{d.key, d.path, {}};
        if (!ReadChecked(d, file.bytes, out)) {
            // The dependency's key is put in front of the reason, because the log line written
            // later names only the asset that was asked for.
            out.error = "dependency \"" + d.key + "\": " + out.error;
            return out;
        }
        out.deps.push_back(std::move(file));
    }
    // Parsing here rather than in MakeAsset keeps large documents off the main thread whenever the
    // worker does the read. The raw bytes are kept beside the parsed value for factories that want
    // them.
    if (EndsWith(plan.main.path, ".json")) {
        JsonResult<JsonValue> doc = JsonValue::Parse(out.bytes);
        if (!doc) {
            out.error = "bad JSON: " + doc.error;
            return out;
        }
        out.json = std::move(doc.value);
    }
    out.ok = true;
    return out;
}

// Fetches one file into the cache: streamed into a temporary file, kept only
// when its size and hash match the catalog. Empty on success, else why.
std::string DownloadOne(const FilePlan& f, const RemoteAddress& remote, ContentFetcher& fetcher,
                        ContentSystem::Shared& shared,
                        const std::function<void(int64_t)>& progress) {
    std::error_code ec;
    std::filesystem::create_directories(f.file.parent_path(), ec);
    if (ec) return "cannot create the cache folder: " + ec.message();
    // Writing goes to a temporary name, so the final path never shows a half-received file to a
    // load running at the same time.
    const std::filesystem::path temp = ContentFiles::TempPathFor(f.file);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot write the cache";
    Sha256 sha;
    int64_t got = 0;
    bool tooLong = false, writeFailed = false;
    ContentFetcher::Reply reply = fetcher.Get(remote, f.path, [&](const char* data, size_t n) {
        // Tested before writing, so no more than f.size bytes ever reach the disk. With a size of
        // 100 and 90 bytes received, a piece of 20 would make 110; it is dropped whole and the
        // transfer is stopped.
        if (got + static_cast<int64_t>(n) > f.size) {
            tooLong = true;
            return false;
        }
        size_t done = 0;
        // write() may take only part of a piece, or be interrupted by a signal before it takes
        // anything, so the loop goes on until all n bytes are stored. Only then are they hashed
        // and counted.
        while (done < n) {
            ssize_t w = ::write(fd, data + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                writeFailed = true;
                return false;
            }
            done += static_cast<size_t>(w);
        }
        sha.Update(data, n);
        got += static_cast<int64_t>(n);
        progress(got);
        return true;
    });
    ::close(fd);
    std::string why;
    // The reasons found by the callback come first: it stopped the transfer by returning false,
    // and a reply that failed for that cause would hide them. The hash is finished last, once the
    // length is known to be right.
    if (tooLong)
        why = "larger than the catalog's " + std::to_string(f.size) + " bytes";
    else if (writeFailed)
        why = "cannot write the cache";
    else if (!reply.ok)
        why = reply.error;
    else if (got != f.size)
        why = std::to_string(got) + " bytes received, the catalog says " + std::to_string(f.size);
    else if (sha.FinishHex() != f.hash)
        why = "hash mismatch";
    // The file takes its final name only when no reason against it was found. Any failure, this
    // step included, removes the temporary file.
    if (why.empty() && !ContentFiles::CommitTemp(temp, f.file, why)) why = "cannot keep it: " + why;
    if (!why.empty()) {
        ContentFiles::Remove(temp);
        return why;
    }
    std::lock_guard lock(shared.mutex);
    // Recorded only after the file is in place, so the index never promises a file that was not
    // kept. Writing the index after each file means that an interrupted download keeps the files
    // it had finished.
    shared.cached[f.path] = f.hash;
    std::string indexWhy;
    shared.WriteIndex(indexWhy);  // a lost index only means fetching again
    return {};
}

}  // namespace

ContentSystem::ContentSystem()
    : engine_(Engine::Get()),
      alive_(std::make_shared<int>(0)),
      root_(DefaultContentRoot()),
      shared_(std::make_shared<Shared>()),
      fetcher_(std::make_shared<ContentFetcher>()) {
    // Types, hooks and resolvers are set up here, but no catalog is read; that waits for the first
    // request or a call to Initialise.
    RegisterBuiltInAssetTypes(types_);
    RegisterEngineComponents();
    // Scene files are read by the engine's scene file reader unless a test
    // or tool sets another.
    sceneBuilder_ = [](const JsonValue& doc, Scene& scene, std::string_view name) {
        return SceneFile::BuildScene(doc, scene, name);
    };
    // Scene loads are followed by polling once at the start of each frame, which moves their
    // percent and completes their handles.
    hook_ = engine_.AddPhaseHook(Engine::Phase::FrameStart, [this] { PollScenes(); });
    files_.SetDispatcher(&engine_.MainThread());
    net_.SetDispatcher(&engine_.MainThread());
    // The resolvers below capture `this` and are held by objects outside this class, so each one
    // set here must be cleared in the destructor.
    engine_.Scenes().SetResolver([this](const std::string& name) { return ResolveScene(name); });
    SceneFile::SetTemplateResolver([this](std::string_view key) { return FindTemplate(key); });
    SetSpriteResolver([this](std::string_view key) { return FindSprite(key); });
    // Clip fields and sources name their clips by content key.
    AudioSystem::Get().Clips().SetLoader([this](std::string_view key) -> AudioClipPtr {
        auto audio = std::dynamic_pointer_cast<AudioAsset>(LoadNow(key));
        if (!audio) return nullptr;
        // The clip is made from the key and the length alone. The AudioAsset itself is let go when
        // this returns, unless something else holds it.
        return std::make_shared<const AudioClip>(std::string(key),
                                                 static_cast<float>(audio->Length()));
    });
}

// The workers are stopped first, and then alive_ is reset so that callbacks already waiting in the
// main thread's queue find their guard expired. The hook and resolvers are taken out last, so that
// nothing calls into a destroyed object.
ContentSystem::~ContentSystem() {
    if (auto* audio = engine_.FindService<AudioSystem>()) audio->Clips().SetLoader(nullptr);
    StopWork();
    alive_.reset();
    engine_.RemovePhaseHook(hook_);
    engine_.Scenes().SetResolver(nullptr);
    SceneFile::SetTemplateResolver(nullptr);
    SetSpriteResolver(nullptr);
}

// The fetcher is aborted before net_ is stopped, so that a transfer under way is told to end first
// instead of running to its own end.
void ContentSystem::StopWork() {
    fetcher_->Abort();
    net_.Stop();
    files_.Stop();
}

bool ContentSystem::SetTransferLimits(const TransferLimits& limits) {
    if (fetcher_->SetLimits(limits)) return true;
    Log::Error("content transfer limits refused: every value must be positive and finite");
    return false;
}

// Looks beside the executable, so the game finds its content from any working directory:
// /opt/game/bin/game gives /opt/game/bin/content. If the link cannot be read, the relative path
// "content" is used, which does depend on the working directory.
ContentSystem::Path ContentSystem::DefaultContentRoot() {
    std::error_code ec;
    Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "content";
    return exe.parent_path() / "content";
}

void ContentSystem::SetContentRoot(Path root) {
    // The catalog in use describes the folder it was read from.
    if (init_ != InitState::NotStarted) {
        Log::Warning("content folder \"" + root.string() +
                     "\" ignored: the content system is already initialised");
        return;
    }
    root_ = std::move(root);
}

// A refused address leaves the earlier one in use. Network jobs copy the address when they are
// queued, so a change affects only those queued afterwards.
bool ContentSystem::SetRemoteBase(std::string_view url) {
    std::string why;
    std::optional<RemoteAddress> a = RemoteAddress::Parse(url, why);
    if (!a) {
        Log::Error("content server address \"" + std::string(url) + "\" refused: " + why);
        return false;
    }
    remote_ = std::move(a);
    remoteText_ = remote_->text;
    return true;
}

// Runs `fn` from the main thread's queue instead of at once. It is used where an outcome is known
// before the caller has its handle back, so that the caller can still add callbacks to it.
void ContentSystem::Later(std::function<void()> fn) {
    engine_.MainThread().Post([guard = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
        if (!guard.expired()) fn();
    });
}

// The one gate for requests that need a catalog. It may run `fn` before it returns, so callers
// must be ready for both cases. `fn` also runs when initialisation failed; it then meets an empty
// catalog.
void ContentSystem::WhenReady(std::function<void()> fn) {
    if (init_ == InitState::Done) {
        fn();
        return;
    }
    deferred_.push_back(std::move(fn));
    if (init_ == InitState::NotStarted) Initialise();
}

// May be called any number of times. The first call starts the job, calls during the run only add
// a waiter, and later ones get a handle that completes with the stored result.
std::shared_ptr<ContentInitHandle> ContentSystem::Initialise() {
    auto h = std::make_shared<ContentInitHandle>();
    if (init_ == InitState::Done) {
        Later([h, ok = initOk_, error = initError_] { h->Complete(ok, error); });
        return h;
    }
    initWaiters_.push_back(h);
    if (init_ == InitState::Running) return h;
    init_ = InitState::Running;
    cacheRoot_ = DataFolder::Get() / "content-cache";
    shared_->cacheRoot = cacheRoot_;
    auto job = std::make_shared<InitJob>();
    job->root = root_;
    job->cacheRoot = cacheRoot_;
    initJob_ = job;
    Dispatcher& main = engine_.MainThread();
    // The worker touches only the job, which it shares. `this` is used just in the posted
    // callback, on the main thread and after the guard check.
    files_.Post([job, &main, guard = std::weak_ptr<int>(alive_), this] {
        if (job->claimed.exchange(true)) return;
        job->Run();
        {
            std::lock_guard lock(job->mutex);
            job->done = true;
        }
        job->cv.notify_all();
        main.Post([guard, this] {
            if (!guard.expired()) ApplyInit(false);
        });
    });
    return h;
}

// Makes initialisation finish before it returns, except on a timeout. If the worker has not begun,
// the work is done right here; otherwise this waits for it. After a timeout the state is still
// Running and active_ may be null, which is why the blocking lookups test it.
void ContentSystem::FinishInitNow() {
    if (init_ == InitState::Done) return;
    if (init_ == InitState::NotStarted) Initialise();
    InitJob& job = *initJob_;
    if (!job.claimed.exchange(true)) {
        job.Run();
        job.done = true;
    } else {
        std::unique_lock lock(job.mutex);
        if (!job.cv.wait_for(lock, kWaitLimit, [&] { return job.done; })) {
            Log::Error("content initialisation did not finish in time");
            return;
        }
    }
    // The wait's lock is released by now, which matters because ApplyInit drops initJob_, the
    // owner of that mutex. If the worker ran the job, its own posted ApplyInit comes later and
    // returns at once.
    ApplyInit(true);
}

// Moves the job's results into the members. It can be reached both from the worker's callback and
// from a blocking call; the state check lets the first one win.
void ContentSystem::ApplyInit(bool deferCallbacks) {
    if (init_ == InitState::Done) return;
    InitJob::Output& out = initJob_->out;
    for (const auto& w : out.warnings) Log::Warning(w);
    if (!out.ok) Log::Error("content system: " + out.error);
    builtIn_ = out.builtIn;
    active_ = out.downloaded ? out.downloaded : out.builtIn;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cached = std::move(out.cached);
        shared_->builtInVersion = out.indexBuiltInVersion;
    }
    // Set before any waiter runs, so a callback that calls WhenReady is served at once instead of
    // being queued in a list that is already being emptied.
    init_ = InitState::Done;
    initOk_ = out.ok;
    initError_ = out.error;
    initJob_.reset();
    // Both lists are moved into locals first, because the callbacks may start new requests while
    // the loops are running.
    auto waiters = std::move(initWaiters_);
    for (auto& h : waiters) h->Complete(initOk_, initError_, deferCallbacks);
    auto deferred = std::move(deferred_);
    for (auto& fn : deferred) fn();
}

// Decides between the content folder and the cache. A file counts as shipped only if the built-in
// catalog has the same key with the same hash and path and neither entry is remote. If an update
// changes just the hash of a shipped key, its file belongs in the cache.
ContentSystem::FilePlan ContentSystem::PlanFile(const CatalogEntry& e) const {
    const CatalogEntry* b = builtIn_ ? builtIn_->Find(e.key) : nullptr;
    // Shipped files are trusted as the catalog they came with describes them;
    // anything else lives in the cache.
    bool shipped = !e.remote && b && !b->remote && b->hash == e.hash && b->path == e.path;
    FilePlan f;
    f.key = e.key;
    f.path = e.path;
    f.hash = e.hash;
    f.size = e.size;
    f.cached = !shipped;
    f.file = shipped ? root_ / e.path : cacheRoot_ / "files" / e.path;
    return f;
}

// The plan for reading, as opposed to downloading. It differs from PlanFile only when the cached
// file is not there yet, so PlanDownload must not use it: the fallback would hide files that still
// have to be fetched.
ContentSystem::FilePlan ContentSystem::PlanLoadFile(const CatalogEntry& e) const {
    FilePlan f = PlanFile(e);
    if (!f.cached) return f;
    // A newer catalog is adopted before its files are downloaded; until they
    // are, the game's own copy of a shipped key still serves, so declining an
    // update never leaves a start unable to load its scenes.
    const CatalogEntry* b = builtIn_ ? builtIn_->Find(e.key) : nullptr;
    if (b && !b->remote && !IsCachedAndVerified(*shared_, f)) return PlanFile(*b);
    return f;
}

ContentSystem::LoadPlan ContentSystem::PlanLoad(const CatalogEntry& e) const {
    LoadPlan plan;
    plan.entry = e;
    plan.main = PlanLoadFile(e);
    // Each dependency is planned by itself, so one load may mix shipped and cached files. A
    // dependency that the active catalog does not list is left out, and plan.deps is then shorter
    // than e.deps.
    for (const auto& d : e.deps)
        if (const CatalogEntry* de = active_->Find(d)) plan.deps.push_back(PlanLoadFile(*de));
    return plan;
}

std::optional<std::vector<ContentSystem::FilePlan>> ContentSystem::PlanDownload(
    const std::string& labelOrKey) const {
    // An unknown name gives nullopt, which callers report as an error. A known name whose files
    // all ship with the game gives an empty list, which is a success with nothing to fetch.
    auto entries = active_->Resolve(labelOrKey);
    if (!entries) return std::nullopt;
    std::vector<FilePlan> plans;
    for (const CatalogEntry* e : *entries) {
        FilePlan f = PlanFile(*e);
        if (f.cached) plans.push_back(std::move(f));
    }
    return plans;
}

std::shared_ptr<CatalogCheckHandle> ContentSystem::CheckForCatalogUpdates() {
    auto h = std::make_shared<CatalogCheckHandle>();
    WhenReady([this, h] {
        if (!remote_) {
            // Without a server there can be no update, so the check succeeds with an empty list of
            // catalogs.
            Later([h] { h->Complete(true); });
            return;
        }
        Dispatcher& main = engine_.MainThread();
        // Address, version and fetcher are copied into the job, as the worker must not read
        // members that the main thread may change meanwhile.
        net_.Post([h, &main, remote = *remote_, version = active_->Version(), fetcher = fetcher_,
                   guard = std::weak_ptr<int>(alive_)]() mutable {
            std::string text;
            ContentFetcher::Reply reply = fetcher->GetText(remote, kCatalogHashFile, 1024, text);
            main.Post([h = std::move(h), reply, remote, version, text, guard] {
                if (guard.expired()) return;
                const std::string url = remote.UrlFor(kCatalogHashFile);
                if (!reply.ok) {
                    Log::Error("content catalog check failed: " + reply.error + " (" + url + ")");
                    h->Complete(false, reply.error);
                    return;
                }
                // Space around the hash, such as a newline at the end of the file, would otherwise
                // make the format check fail and every comparison differ.
                std::string remoteVersion = std::string(engine::TrimAsciiSpace(text));
                // A server may answer with an error page and still report success. Without this
                // check such a text would look like a new version.
                if (!IsSha256Hex(remoteVersion)) {
                    Log::Error("content catalog check failed: " + url +
                               " holds no catalog version");
                    h->Complete(false, "bad catalog version");
                    return;
                }
                if (remoteVersion != version) h->catalogs_.push_back(remote.UrlFor(kCatalogFile));
                h->Complete(true);
            });
        });
    });
    return h;
}

std::shared_ptr<CatalogUpdateHandle> ContentSystem::UpdateCatalogs(
    std::vector<std::string> catalogs) {
    auto h = std::make_shared<CatalogUpdateHandle>();
    WhenReady([this, h, catalogs = std::move(catalogs)] {
        if (!remote_) {
            // Without a server, an empty request succeeds because there was nothing to do; a
            // request that names a catalog fails.
            bool ok = catalogs.empty();
            if (!ok) Log::Error("content catalogs cannot be updated: no content server is set");
            Later([h, ok] { h->Complete(ok, ok ? "" : "no content server"); });
            return;
        }
        const std::string locator = remote_->UrlFor(kCatalogFile);
        for (const auto& c : catalogs) {
            // Only the locator that CheckForCatalogUpdates hands out is accepted. One foreign
            // entry refuses the whole request before anything is fetched.
            if (c == locator) continue;
            Log::Error("content catalog \"" + c + "\" is not the server's catalog; not updated");
            Later([h] { h->Complete(false, "unknown catalog"); });
            return;
        }
        Dispatcher& main = engine_.MainThread();
        net_.Post([this, h, &main, locator, remote = *remote_, version = active_->Version(),
                   builtInVersion = builtIn_->Version(), shared = shared_, fetcher = fetcher_,
                   guard = std::weak_ptr<int>(alive_)]() mutable {
            std::string text;
            ContentFetcher::Reply reply =
                fetcher->GetText(remote, kCatalogFile, kMaxCatalogBytes, text);
            std::string error;
            std::vector<std::string> problems;
            std::shared_ptr<Catalog> fresh;
            if (!reply.ok) {
                error = reply.error;
            } else {
                // The text is parsed before it is kept, so a catalog that cannot be read never
                // replaces the one on disk.
                CatalogParseResult parsed = Catalog::Parse(text);
                problems = std::move(parsed.problems);
                if (!parsed.catalog) {
                    error = parsed.error;
                } else if (parsed.catalog->Version() != version) {
                    // Held across both writes, because `builtInVersion` and the index are also
                    // used by downloads. If the catalog cannot be written, the version and the
                    // active catalog stay as they were.
                    std::lock_guard lock(shared->mutex);
                    std::string why;
                    if (!ContentFiles::WriteAtomic(shared->cacheRoot / kCatalogFile, text, why)) {
                        error = "cannot keep the catalog: " + why;
                    } else {
                        shared->builtInVersion = builtInVersion;
                        shared->WriteIndex(why);
                        fresh = std::make_shared<Catalog>(std::move(*parsed.catalog));
                    }
                }
            }
            main.Post([this, h = std::move(h), locator, error, problems = std::move(problems),
                       fresh = std::move(fresh), guard] {
                if (guard.expired()) return;
                for (const auto& p : problems) Log::Warning("downloaded " + p);
                if (!error.empty()) {
                    Log::Error("content catalog update failed: " + error + " (" + locator + ")");
                    h->Complete(false, error);
                    return;
                }
                if (fresh) {
                    // From here on lookups use the new catalog, though its files may not be
                    // downloaded yet; PlanLoadFile covers that gap. If the server had the same
                    // version, `fresh` is null and the handle succeeds without naming a catalog.
                    active_ = fresh;
                    h->locators_.push_back(locator);
                }
                h->Complete(true);
            });
        });
    });
    return h;
}

// Counts only what is still missing: of files with 300 and 100 bytes where the first is already
// kept, the result is 100. Shipped files count nothing. The disk checks run on the file worker,
// since a label can stand for many files.
std::shared_ptr<SizeHandle> ContentSystem::GetDownloadSize(std::string labelOrKey) {
    auto h = std::make_shared<SizeHandle>();
    WhenReady([this, h, name = std::move(labelOrKey)] {
        auto plans = PlanDownload(name);
        if (!plans) {
            Log::Error("content download size: no label or key \"" + name + "\"");
            Later([h] { h->Complete(false, "unknown label or key"); });
            return;
        }
        Dispatcher& main = engine_.MainThread();
        files_.Post([h, &main, plans = std::move(*plans), shared = shared_,
                     guard = std::weak_ptr<int>(alive_)]() mutable {
            int64_t total = 0;
            for (const FilePlan& f : plans)
                if (!IsCachedAndVerified(*shared, f)) total += f.size;
            main.Post([h = std::move(h), total, guard] {
                if (guard.expired()) return;
                h->size_ = total;
                h->Complete(true);
            });
        });
    });
    return h;
}

std::shared_ptr<DownloadHandle> ContentSystem::DownloadDependencies(std::string labelOrKey) {
    auto h = std::make_shared<DownloadHandle>();
    WhenReady([this, h, name = std::move(labelOrKey)] {
        auto plans = PlanDownload(name);
        if (!plans) {
            Log::Error("content download: no label or key \"" + name + "\"");
            Later([h] { h->Complete(false, "unknown label or key"); });
            return;
        }
        Dispatcher& main = engine_.MainThread();
        net_.Post([this, h, &main, plans = std::move(*plans), remote = remote_, shared = shared_,
                   fetcher = fetcher_, live = h->live_,
                   guard = std::weak_ptr<int>(alive_)]() mutable {
            // The cache is checked when the job runs, not when it is queued, so files kept by an
            // earlier download in the queue are not fetched twice.
            std::vector<FilePlan> todo;
            int64_t total = 0;
            for (FilePlan& f : plans) {
                if (IsCachedAndVerified(*shared, f)) continue;
                total += f.size;
                todo.push_back(std::move(f));
            }
            std::vector<std::pair<std::string, std::string>> failures;  // key, why
            // While running, percent counts bytes tried so that it never
            // goes back; at the end only the bytes kept.
            int64_t tried = 0, kept = 0;
            // Writes the share straight into the handle's shared value, so the main thread can
            // show progress without a posted callback for each piece. With a total of 400, one
            // file of 300 done and 50 bytes into the next, it stores 350 / 400 = 0.875.
            auto report = [&](int64_t inFile) {
                if (total > 0)
                    live->store(static_cast<float>(static_cast<double>(tried + inFile) / total));
            };
            for (const FilePlan& f : todo) {
                if (net_.Stopping()) return;
                // A failed file does not end the download; the others are still tried, and each
                // failure is collected with its reason.
                std::string why = remote ? DownloadOne(f, *remote, *fetcher, *shared, report)
                                         : "no content server is set";
                if (why.empty())
                    kept += f.size;
                else
                    failures.emplace_back(f.key, why);
                // The full size is added even after a failure, so the next file's progress starts
                // where this one would have ended.
                tried += f.size;
                report(0);
            }
            // If a file of 300 bytes was kept and one of 100 failed, the value shown at the end
            // drops from 1 to 0.75. With nothing to fetch it is 1, which also avoids a division by
            // zero.
            float percent = total > 0 ? static_cast<float>(static_cast<double>(kept) / total) : 1;
            main.Post([h = std::move(h), failures = std::move(failures), percent, guard] {
                if (guard.expired()) return;
                for (const auto& [key, why] : failures) {
                    Log::Error("content \"" + key + "\" not downloaded: " + why);
                    h->failedKeys_.push_back(key);
                }
                h->SetPercent(percent);
                if (failures.empty())
                    h->Complete(true);
                else
                    h->Complete(false, std::to_string(failures.size()) + " file(s) failed");
            });
        });
    });
    return h;
}

// Returns before the load is complete; failures too are reported through the handle. The waiter
// lets a later blocking wait on the handle reach WaitLoad, for as long as this system exists.
std::shared_ptr<LoadHandle> ContentSystem::LoadAsync(std::string key) {
    auto h = std::make_shared<LoadHandle>(std::move(key));
    h->waiter_ = [this, guard = std::weak_ptr<int>(alive_)](LoadHandle& handle) {
        if (!guard.expired()) WaitLoad(handle);
    };
    // The queue holds the handle weakly, so a caller that drops or releases it before
    // initialisation ends cancels the load, and no file is read.
    WhenReady([this, weak = std::weak_ptr<LoadHandle>(h)] {
        if (auto handle = weak.lock(); handle && handle->IsValid()) StartLoad(handle);
    });
    return h;
}

std::shared_ptr<LoadHandle> ContentSystem::Load(std::string key) {
    auto h = LoadAsync(std::move(key));
    h->WaitForCompletion();
    return h;
}

// Tries the cheap outcomes first: unknown key, asset still alive, same load already in flight.
// Only then is a file read queued.
void ContentSystem::StartLoad(const std::shared_ptr<LoadHandle>& h) {
    const CatalogEntry* e = active_->Find(h->Key());
    auto p = std::make_shared<PendingLoad>();
    p->handles.push_back(h);
    h->pending_ = p;
    // Used when no read is needed. Completing from the queue gives these loads the same order of
    // events as real ones: handle first, callbacks later.
    auto finishLater = [this, p] { Later([this, p] { FinishLoad(p, nullptr, false); }); };
    if (!e) {
        p->entry.key = h->Key();
        p->presetError = "no such key in the catalog";
        finishLater();
        return;
    }
    p->entry = *e;
    p->liveKey = LiveKey(*e);
    if (auto it = live_.find(p->liveKey); it != live_.end()) {
        if (auto asset = it->second.lock()) {
            // Held strongly from here, so the asset cannot die between this lookup and the posted
            // FinishLoad.
            p->presetAsset = std::move(asset);
            finishLater();
            return;
        }
        live_.erase(it);
    }
    if (auto it = inFlight_.find(p->liveKey); it != inFlight_.end()) {
        // The handle joins the running load and the PendingLoad made above is dropped. One read
        // then completes all the handles in the list.
        it->second->handles.push_back(h);
        h->pending_ = it->second;
        return;
    }
    auto job = std::make_shared<LoadJob>();
    job->plan = PlanLoad(*e);
    p->job = job;
    inFlight_[p->liveKey] = p;
    Dispatcher& main = engine_.MainThread();
    files_.Post([this, job, p, &main, guard = std::weak_ptr<int>(alive_)]() mutable {
        // If a blocking wait has taken the job, the worker leaves without posting; the waiting
        // side calls FinishLoad itself.
        if (job->claimed.exchange(true)) return;
        LoadOutput out = RunLoad(job->plan);
        {
            std::lock_guard lock(job->mutex);
            job->out = std::move(out);
            job->done = true;
        }
        job->cv.notify_all();
        main.Post([this, p = std::move(p), guard] {
            if (!guard.expired()) FinishLoad(p, &p->job->out, false);
        });
    });
}

// Brings one handle to its end on the main thread. Initialisation must finish first, since before
// it the load has not been started and pending_ is still null.
void ContentSystem::WaitLoad(LoadHandle& h) {
    if (h.IsDone()) return;
    FinishInitNow();
    auto p = std::static_pointer_cast<PendingLoad>(h.pending_);
    if (!p || p->finished) return;
    if (!p->job) {
        // The outcome was known at once and only its posted callback is missing, so it is applied
        // now. That callback will later find the load finished.
        FinishLoad(p, nullptr, true);
        return;
    }
    LoadJob& job = *p->job;
    if (!job.claimed.exchange(true)) {
        // The claim keeps the worker out of the job, so it can be run and read here without the
        // mutex.
        job.out = RunLoad(job.plan);
        job.done = true;
        FinishLoad(p, &job.out, true);
        return;
    }
    std::unique_lock lock(job.mutex);
    if (!job.cv.wait_for(lock, kWaitLimit, [&] { return job.done; })) {
        lock.unlock();
        // The load fails for its handles, but the worker may still be reading. The job stays alive
        // through the pointers the worker holds, and its late result is ignored because the load
        // is marked finished.
        p->presetError = "the file read did not finish in time";
        FinishLoad(p, nullptr, true);
        return;
    }
    lock.unlock();
    FinishLoad(p, &job.out, true);
}

// Turns what was read into an asset, on the main thread. It returns null with `error` set when the
// read failed, the type is not registered, or the factory threw or gave nothing.
std::shared_ptr<Asset> ContentSystem::MakeAsset(const CatalogEntry& e, LoadOutput& out,
                                                std::string& error) {
    if (!out.ok) {
        error = out.error;
        PurgeDamaged(out);
        return nullptr;
    }
    const AssetFactory* factory = types_.Find(e.key, e.type);
    if (!factory) {
        error = "no asset type \"" + e.type + "\" is registered";
        return nullptr;
    }
    // The source points into `out` and `e` rather than owning copies, so both must outlive the
    // factory call.
    AssetSource src{e, out.bytes, out.json ? &*out.json : nullptr, &out.deps};
    std::shared_ptr<Asset> asset;
    try {
        asset = (*factory)(src);
    } catch (const std::exception& ex) {
        error = std::string("reading it threw: ") + ex.what();
        return nullptr;
    }
    if (!asset) {
        error = "cannot be read as " + e.type;
        return nullptr;
    }
    asset->key_ = e.key;
    // live_ is meant for sharing and does not keep the asset alive; once the last user lets go,
    // the next load reads the file again.
    live_[LiveKey(e)] = asset;
    return asset;
}

// The one end of every handle-based load. Both the worker's callback and a blocking wait may
// arrive here for the same load; the first does the work. `defer` is true on the blocking paths
// and is passed on to the handles.
void ContentSystem::FinishLoad(const std::shared_ptr<PendingLoad>& p, LoadOutput* out, bool defer) {
    if (p->finished) return;
    p->finished = true;
    // Loads with a preset outcome were never entered in the map, so the entry is erased only if it
    // is this very load. It goes before the handles complete: a callback that loads the same key
    // must not add to the list being walked below.
    if (auto it = inFlight_.find(p->liveKey); it != inFlight_.end() && it->second == p)
        inFlight_.erase(it);
    std::shared_ptr<Asset> asset = p->presetAsset;
    std::string error = p->presetError;
    if (!asset && error.empty()) {
        if (out)
            asset = MakeAsset(p->entry, *out, error);
        else
            error = "nothing was read";
    }
    if (!asset) Log::Error("content \"" + p->entry.key + "\" failed to load: " + error);
    for (auto& weak : p->handles) {
        auto h = weak.lock();
        // Handles dropped or released while the read ran are passed over; the others still get the
        // asset.
        if (!h || !h->IsValid()) continue;
        h->result_ = asset;
        // Waiter and pending load are cleared before the callbacks run, so the handle no longer
        // leads back to a load that is over.
        h->waiter_ = nullptr;
        h->pending_.reset();
        h->Complete(asset != nullptr, asset ? "" : error, defer);
    }
}

void ContentSystem::PurgeDamaged(const LoadOutput& out) {
    if (out.damaged.empty()) return;
    files_.Post([damaged = out.damaged, shared = shared_] {
        std::lock_guard lock(shared->mutex);
        for (const FilePlan& f : damaged) {
            auto it = shared->cached.find(f.path);
            // Between the failed read and this job a download may have recorded another hash for
            // the path. The entry then no longer matches, and the newer file is left alone.
            if (it == shared->cached.end() || it->second != f.hash) continue;  // replaced since
            shared->cached.erase(it);
            ContentFiles::Remove(f.file);
        }
        std::string why;
        shared->WriteIndex(why);
    });
}

// Loads on the calling thread without a handle, for resolvers that need an answer at once. The
// caller must keep the result, since live_ alone does not hold it. An unknown key returns null
// without a log line, as some callers have other places to look.
std::shared_ptr<Asset> ContentSystem::LoadNow(std::string_view key) {
    FinishInitNow();
    const CatalogEntry* e = active_ ? active_->Find(key) : nullptr;
    if (!e) return nullptr;
    if (auto it = live_.find(LiveKey(*e)); it != live_.end())
        if (auto asset = it->second.lock()) return asset;
    std::string error;
    LoadOutput out = RunLoad(PlanLoad(*e));
    std::shared_ptr<Asset> asset = MakeAsset(*e, out, error);
    if (!asset) Log::Error("content \"" + e->key + "\" failed to load: " + error);
    return asset;
}

// Reads a document from the resources folder without using a catalog, so it also works before
// initialisation. The path "ui/menu" becomes resources/ui/menu.json. Successes are kept for good,
// while failures are not remembered and are tried again.
std::shared_ptr<JsonAsset> ContentSystem::LoadResource(std::string_view path) {
    if (auto it = resources_.find(path); it != resources_.end()) return it->second;
    if (!Catalog::IsSafePath(path)) {
        Log::Error("built-in resource \"" + std::string(path) +
                   "\" refused: the path is absolute or leaves the content folder");
        return nullptr;
    }
    const Path file = root_ / "resources" / (std::string(path) + ".json");
    std::string why;
    auto text = ContentFiles::Read(file, why);
    if (!text) {
        Log::Error("built-in resource \"" + std::string(path) + "\" not found (" + why + ")");
        return nullptr;
    }
    JsonResult<JsonValue> doc = JsonValue::Parse(*text);
    if (!doc) {
        Log::Error("built-in resource \"" + std::string(path) + "\" is not JSON: " + doc.error);
        return nullptr;
    }
    auto asset = std::make_shared<JsonAsset>(std::move(doc.value));
    asset->key_ = std::string(path);
    resources_.emplace(std::string(path), asset);
    return asset;
}

// Looks for a catalog entry of type "template" first and falls back to a built-in resource of the
// same name. The returned pointer stays good because templates_ holds the document, which also
// means that a later catalog update does not change a template already found.
const JsonValue* ContentSystem::FindTemplate(std::string_view key) {
    if (auto it = templates_.find(key); it != templates_.end()) return &it->second->Value();
    std::shared_ptr<JsonAsset> doc;
    FinishInitNow();
    const CatalogEntry* e = active_ ? active_->Find(key) : nullptr;
    if (e && e->type == "template")
        doc = std::dynamic_pointer_cast<JsonAsset>(LoadNow(key));
    else
        doc = LoadResource(key);
    if (!doc) return nullptr;
    templates_.emplace(std::string(key), doc);
    return &doc->Value();
}

SpritePtr ContentSystem::FindSprite(std::string_view key) {
    std::string_view sourceKey = key, name;
    // Splits at the last colon: "ui/icons:coin" asks the atlas "ui/icons" for the sprite "coin".
    // Without a colon the whole key names the source and the sprite name is empty.
    if (size_t colon = key.rfind(':'); colon != std::string_view::npos) {
        sourceKey = key.substr(0, colon);
        name = key.substr(colon + 1);
    }
    std::shared_ptr<Asset> source;
    // The source is kept strongly from the first lookup on, so repeated lookups of sprites from
    // one atlas do not read the file again. A failed load is not stored and will be retried.
    if (auto it = spriteSources_.find(sourceKey); it != spriteSources_.end())
        source = it->second;
    else if ((source = LoadNow(sourceKey)))
        spriteSources_.emplace(std::string(sourceKey), source);
    if (auto* atlas = dynamic_cast<AtlasAsset*>(source.get())) {
        if (SpritePtr s = atlas->GetSprite(name)) return s;
        Log::Warning("atlas \"" + std::string(sourceKey) + "\" has no sprite \"" +
                     std::string(name) + "\"");
        return nullptr;
    }
    if (auto* sprite = dynamic_cast<SpriteAsset*>(source.get()); sprite && name.empty())
        return sprite->GetSprite();
    return nullptr;
}

// Gives the raw bytes of an entry without making an asset or reading its dependencies. The size
// and hash checks are the same as for a load.
bool ContentSystem::ReadFileNow(std::string_view key, std::string& bytes, std::string& error) {
    FinishInitNow();
    const CatalogEntry* e = active_ ? active_->Find(key) : nullptr;
    if (!e) {
        error = "no such key in the content catalog";
        return false;
    }
    LoadOutput out;
    if (!ReadChecked(PlanLoadFile(*e), bytes, out)) {
        error = out.error;
        return false;
    }
    return true;
}

std::shared_ptr<SceneLoadHandle> ContentSystem::LoadSceneAsync(std::string key, LoadMode mode,
                                                               bool activateOnLoad, int priority) {
    auto h = std::make_shared<SceneLoadHandle>(std::move(key), mode, activateOnLoad, priority);
    WhenReady([this, h] { StartSceneLoad(h); });
    return h;
}

void ContentSystem::StartSceneLoad(const std::shared_ptr<SceneLoadHandle>& h) {
    const CatalogEntry* e = active_->Find(h->Key());
    if (!e || e->type != "scene") {
        Log::Error("scene \"" + h->Key() + "\" is not a scene in the content catalog");
        Later([h] { h->Complete(false, "no such scene"); });
        return;
    }
    // The handle holds the document's load; the callback holds neither, so
    // dropping the handle drops both.
    h->doc_ = LoadAsync(h->Key());
    // asset and error are taken out of the document's handle before doc_ is reset, because that
    // gives up the scene handle's hold on it.
    h->doc_->OnCompleted([this, weak = std::weak_ptr<SceneLoadHandle>(h)](LoadHandle& loaded) {
        auto h = weak.lock();
        if (!h || !h->IsValid()) return;
        auto asset = loaded.As<JsonAsset>();
        std::string error = loaded.Error();
        h->doc_.reset();
        if (!asset) {
            h->Complete(false, error.empty() ? "not a scene document" : error);
            return;
        }
        // Must be in place before the scene load begins, because ResolveScene looks here for the
        // document that belongs to the name.
        sceneDocs_[h->Key()] = asset;
        h->op_ = engine_.Scenes().LoadSceneAsync(h->Key(), h->Mode());
        h->op_->SetAllowActivation(h->allow_);
        h->op_->SetPriority(h->Priority());
        h->SetPercent(kSceneDocumentShare);
        sceneLoads_.push_back(h);
    });
}

void ContentSystem::PollScenes() {
    if (sceneLoads_.empty()) return;
    // A copy, since finished loads are erased from sceneLoads_ inside the loop and completion
    // callbacks may start scenes that are added to it. The copy also keeps each handle alive for
    // its turn.
    auto loads = sceneLoads_;
    for (auto& h : loads) {
        AsyncOperation& op = *h->op_;
        // The held progress counts as the full share. At a progress of 0.45 the share is 0.45 /
        // 0.9 = 0.5 and the handle shows 0.1 + 0.9 * 0.5 = 0.55; at 0.9 it shows 1.
        float sceneShare = op.IsDone() ? 1 : std::min(op.Progress() / kSceneHeldProgress, 1.0f);
        if (!h->IsDone())
            h->SetPercent(kSceneDocumentShare + (1 - kSceneDocumentShare) * sceneShare);
        if (op.IsDone()) {
            if (auto it = sceneDocs_.find(h->Key()); it != sceneDocs_.end()) {
                // Another load of the same key may have replaced the document.
                bool mine = std::none_of(sceneLoads_.begin(), sceneLoads_.end(), [&](auto& other) {
                    // The document is dropped only if no other unfinished load uses the same key,
                    // as that load may still have to resolve its scene by this name.
                    return other != h && other->Key() == h->Key() && !other->op_->IsDone();
                });
                if (mine) sceneDocs_.erase(it);
            }
            // A load that was held has already completed its handle at the held progress. It
            // stayed in the list only until the operation was done, and must not complete twice.
            if (!h->IsDone()) h->Complete(op.Succeeded(), op.Succeeded() ? "" : "scene failed");
            std::erase(sceneLoads_, h);
            continue;
        }
        // Loaded and held: ready for the caller to activate.
        if (!h->IsDone() && !op.AllowActivation() && op.Progress() >= kSceneHeldProgress - 1e-4f)
            h->Complete(true);
    }
}

// Gives the scene manager a builder for a content scene, or null when the name is not one. A
// document that is already loaded is preferred.
SceneBuilder ContentSystem::ResolveScene(const std::string& name) {
    if (auto it = sceneDocs_.find(name); it != sceneDocs_.end()) {
        // The builder shares ownership of the document, so it can still run after PollScenes has
        // erased the entry from sceneDocs_.
        std::shared_ptr<JsonAsset> doc = it->second;
        return [this, doc, name](Scene& scene) {
            return BuildSceneDocument(doc->Value(), scene, name);
        };
    }
    if (!IsReady() || !active_) return nullptr;
    const CatalogEntry* e = active_->Find(name);
    if (!e || e->type != "scene") return nullptr;
    // A plain SceneManager::LoadScene of a content scene reads it at build time.
    return [this, name](Scene& scene) {
        auto doc = std::dynamic_pointer_cast<JsonAsset>(LoadNow(name));
        return doc && BuildSceneDocument(doc->Value(), scene, name);
    };
}

bool ContentSystem::BuildSceneDocument(const JsonValue& doc, Scene& scene, std::string_view name) {
    if (!sceneBuilder_) {
        Log::Error("scene \"" + std::string(name) + "\": no scene document builder");
        return false;
    }
    return sceneBuilder_(doc, scene, name);
}

// The scene is looked up and its unload requested before the handle is released. With
// releaseHandle false the caller keeps a handle that is still valid.
std::shared_ptr<AsyncOperation> ContentSystem::UnloadSceneAsync(
    const std::shared_ptr<SceneLoadHandle>& handle, bool releaseHandle) {
    Scene* scene = handle ? handle->GetScene() : nullptr;
    if (!scene) Log::Error("scene unload: the handle holds no loaded scene");
    auto op = engine_.Scenes().UnloadSceneAsync(scene);
    if (handle && releaseHandle) handle->Release();
    return op;
}

}  // namespace engine
