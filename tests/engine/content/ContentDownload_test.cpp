/*
 * Runs the content system against a real HTTP server on this machine to check downloads, catalog
 * updates, transfer limits and shutdown. FileServer serves a folder from its own threads and can
 * alter, hold or slow down a reply. The fixture gives it the full content, and the game a copy
 * without the remote files. A typical test sets the server as remote base, starts an operation,
 * steps frames until its handle is done, then looks at the handle, the log, the cache folder and
 * the server's request counts.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/ContentSystem.h"
#include "engine/io/DataFolder.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Serves a folder over plain http on a loopback port, GET only. A path can
// be made to answer with altered bytes, or held until the test lets it go.
class FileServer {
public:
    // The handler runs on the server's threads while the test calls the methods below. It
    // therefore reads the settings under mutex_ and copies them out, then reads files and sends
    // replies without holding it.
    explicit FileServer(fs::path root) : root_(std::move(root)) {
        http_.Get(R"(/cdn/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string rel = req.matches[1];
            std::function<std::string(std::string)> alter;
            {
                std::unique_lock lock(mutex_);
                // Counted before anything can fail, so held and missing files count as well.
                ++requests_[rel];
                if (gated_.count(rel)) {
                    waiting_ = true;
                    // The wait gives up the mutex, so Open and Waiting can be called meanwhile.
                    // After 10 s without Open the file is served anyway, so a reply is not held
                    // for good.
                    cv_.wait_for(lock, std::chrono::seconds(10), [&] { return open_; });
                }
                if (auto it = alter_.find(rel); it != alter_.end()) alter = it->second;
            }
            if (rel.find("..") != std::string::npos || !fs::is_regular_file(root_ / rel)) {
                res.status = 404;
                return;
            }
            std::string bytes = qvtest::ReadFile(root_ / rel);
            if (alter) bytes = alter(bytes);
            int gapMs = 0;
            {
                std::lock_guard lock(mutex_);
                if (auto it = trickle_.find(rel); it != trickle_.end()) gapMs = it->second;
            }
            if (gapMs <= 0) {
                res.set_content(bytes, "application/octet-stream");
                return;
            }
            // One byte per gap, until the client hangs up or the server stops.
            auto body = std::make_shared<std::string>(std::move(bytes));
            // The provider is called after this handler has returned, so the bytes live in a
            // shared_ptr that it holds. The full length is announced up front, however slowly the
            // bytes follow.
            res.set_content_provider(
                body->size(), "application/octet-stream",
                [this, body, gapMs](size_t offset, size_t, httplib::DataSink& sink) {
                    std::unique_lock lock(mutex_);
                    // Timing out is the normal course here and sends the next byte. If Open has
                    // been called, the wait returns true and the transfer is cut off.
                    if (cv_.wait_for(lock, std::chrono::milliseconds(gapMs), [&] { return open_; }))
                        return false;
                    // Writing can block on the client, and the mutex must not be held for that
                    // long.
                    lock.unlock();
                    return sink.write(body->data() + offset, 1);
                });
        });
    }
    ~FileServer() { Stop(); }

    bool Start() {
        // The system picks a free port, so tests running side by side do not collide.
        port_ = http_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // listen_after_bind blocks its own thread, so this one waits for the server to report that
        // it runs: up to 2000 steps of at least 1 ms, about 2 s.
        for (int i = 0; i < 2000 && !http_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return http_.is_running();
    }
    // Opens first: a handler still held would keep the listening thread from ending, and join
    // would wait for it, up to the 10 s limit. Calling it again is fine, as TearDown and the
    // destructor do, because a joined thread is not joined twice.
    void Stop() {
        Open();
        http_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // Good after Start has succeeded; before that the port is 0.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cdn"; }

    // An empty function takes the alteration away again.
    void Alter(const std::string& rel, std::function<std::string(std::string)> fn) {
        std::lock_guard lock(mutex_);
        if (fn)
            alter_[rel] = std::move(fn);
        else
            alter_.erase(rel);
    }
    // Serves `rel` one byte every `gapMs` (0: at once).
    void Trickle(const std::string& rel, int gapMs) {
        std::lock_guard lock(mutex_);
        trickle_[rel] = gapMs;
        // Left true by an earlier Open, this flag would cut the slow reply off at its first wait.
        open_ = false;
    }
    void Gate(const std::string& rel) {
        std::lock_guard lock(mutex_);
        gated_.insert(rel);
        // Lowering waiting_ makes Waiting() speak of this gate and not of an earlier one.
        open_ = waiting_ = false;
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
            // Gates are forgotten, but waiting_ and trickle_ stay: Waiting() remains true after a
            // release, and a slow file stays slow until Trickle sets it to 0.
            gated_.clear();
        }
        cv_.notify_all();
    }
    bool Waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }
    int Requests(const std::string& rel) {
        std::lock_guard lock(mutex_);
        return requests_[rel];
    }

private:
    fs::path root_;
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
    // Guards the maps, gated_ and the two flags below; cv_ is signalled when open_ turns true.
    std::mutex mutex_;
    std::condition_variable cv_;
    std::map<std::string, std::function<std::string(std::string)>> alter_;
    std::set<std::string> gated_;
    std::map<std::string, int> trickle_;
    // Gates and slow replies share open_, so one Open ends both kinds.
    bool open_ = false, waiting_ = false;
    std::map<std::string, int> requests_;
};

// The server holds the whole content; the game ships all but the remote
// label "SY".
class ContentDownloadTest : public qvtest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        source_ = tmp_ / "server";
        auto put = [&](const std::string& rel, const std::string& bytes) {
            qvtest::WriteFile(source_ / rel, bytes);
        };
        put("data/DataConfig.json", R"({"version":1})");
        put("scenes/SY.json", R"({"objects":[]})");
        put("atlases/HallLevel_SY.json",
            R"({"texture":"HallLevel_SY_tex.png","sprites":[{"name":"0_m_160","rect":[0,0,8,8]}]})");
        put("atlases/HallLevel_SY_tex.png", qvtest::Png(64, 64, 4000));
        put("audio/sy_bgm.wav", qvtest::Wav(0.5));
        put("labels.json", R"({"labels":{"Local":["data/"],
                                         "SY":["scenes/SY.json","HallLevel_SY","sy_bgm"]},
                               "remote":["SY"]})");
        // Built before the copy, so that the game's folder starts with the same catalog.json as
        // the server's.
        catalog_ = qvtest::BuildCatalog(source_);
        fs::copy(source_, root_,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Removes four files: the scene, the clip, the atlas, and the texture, which is remote as
        // a dependency of the atlas.
        for (const auto& [key, e] : catalog_.Entries())
            if (e.remote) fs::remove(root_ / e.path);
        server_ = std::make_unique<FileServer>(source_);
        ASSERT_TRUE(server_->Start());
    }
    void TearDown() override {
        // server_ is null if SetUp ended early. It stops before the base's TearDown because its
        // handlers read files under tmp_.
        if (server_) server_->Stop();
        ContentTest::TearDown();
    }
    int64_t RemoteBytes() const {
        int64_t n = 0;
        for (const auto& [key, e] : catalog_.Entries())
            if (e.remote) n += e.size;
        return n;
    }
    // Gives the bytes still to be fetched for a label or key: what is shipped or cached already,
    // and matches the catalog, counts as 0.
    int64_t SizeOf(const std::string& label) {
        auto h = Content().GetDownloadSize(label);
        EXPECT_TRUE(StepUntilDone(*h));
        EXPECT_TRUE(h->Succeeded()) << label;
        return h->Size();
    }
    // Returns the handle whether the download worked or not; the caller checks which.
    std::shared_ptr<DownloadHandle> Download(const std::string& label) {
        auto h = Content().DownloadDependencies(label);
        EXPECT_TRUE(StepUntilDone(*h));
        return h;
    }
    bool Online() { return Content().SetRemoteBase(server_->Base()) && Ready(); }
    // Looks for names containing ".part-", the mark of an unfinished download. With the error_code
    // overload a missing folder gives an empty range, which counts as no leftovers.
    bool CacheHasLeftovers() {
        std::error_code ec;
        for (auto& f : fs::recursive_directory_iterator(tmp_ / "data", ec))
            if (f.path().string().find(".part-") != std::string::npos) return true;
        return false;
    }

    fs::path source_;
    Catalog catalog_;
    std::unique_ptr<FileServer> server_;
};

TEST_F(ContentDownloadTest, GroupDownloadsWithProgressAndIsThenCached) {
    ASSERT_TRUE(Online());
    EXPECT_EQ(SizeOf("Local"), 0);  // built in
    EXPECT_EQ(SizeOf("SY"), RemoteBytes());
    EXPECT_EQ(SizeOf("sy_bgm"), catalog_.Find("sy_bgm")->size);  // one key

    auto early = Content().LoadAsync("HallLevel_SY");
    ASSERT_TRUE(StepUntilDone(*early));
    EXPECT_FALSE(early->Succeeded());
    EXPECT_TRUE(log_.Contains("not downloaded"));

    // Files come in key order; the last one is held to see progress between.
    server_->Gate("audio/sy_bgm.wav");
    auto d = Content().DownloadDependencies("SY");
    std::vector<float> seen;
    // Gives up after 3000 rounds of at least 1 ms; the ASSERT below then ends the test.
    for (int i = 0; i < 3000 && !server_->Waiting(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StepFrames(1);
        seen.push_back(d->Percent());
    }
    ASSERT_TRUE(server_->Waiting());
    // The server may raise its flag after the loop's last frame, so one more is stepped before the
    // progress is read.
    StepFrames(1);
    EXPECT_FALSE(d->IsDone());
    const float held = d->Percent();
    // Progress goes by bytes, not by files: with three of four files done, a clip of 400 out of
    // 1000 bytes would hold it at 0.6, not at 0.75.
    const double expectHeld =
        1.0 - static_cast<double>(catalog_.Find("sy_bgm")->size) / RemoteBytes();
    EXPECT_NEAR(held, expectHeld, 1e-4);
    server_->Open();
    ASSERT_TRUE(StepUntilDone(*d));
    EXPECT_TRUE(d->Succeeded()) << d->Error();
    EXPECT_TRUE(d->FailedKeys().empty());
    EXPECT_FLOAT_EQ(d->Percent(), 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    EXPECT_EQ(SizeOf("SY"), 0);
    for (const char* rel : {"scenes/SY.json", "atlases/HallLevel_SY.json",
                            "atlases/HallLevel_SY_tex.png", "audio/sy_bgm.wav"}) {
        EXPECT_EQ(qvtest::ReadFile(CacheFile(rel)), qvtest::ReadFile(source_ / rel)) << rel;
    }
    EXPECT_FALSE(CacheHasLeftovers());

    auto atlas = Content().LoadAsync("HallLevel_SY");
    ASSERT_TRUE(StepUntilDone(*atlas));
    ASSERT_TRUE(atlas->Is<AtlasAsset>()) << atlas->Error();
    EXPECT_EQ(atlas->As<AtlasAsset>()->GetTexture()->width, 64);

    // Everything cached: a second download fetches nothing.
    auto again = Download("SY");
    EXPECT_TRUE(again->Succeeded());
    // The count runs from the server's start, so 1 covers both downloads.
    EXPECT_EQ(server_->Requests("audio/sy_bgm.wav"), 1);
}

TEST_F(ContentDownloadTest, FilesThatDoNotMatchTheCatalogAreRefusedAndNotKept) {
    ASSERT_TRUE(Online());
    const std::string tex = "atlases/HallLevel_SY_tex.png";
    struct Case {
        const char* name;
        std::function<std::string(std::string)> alter;
        const char* fragment;
    };
    // The first case keeps the length, so the hash alone can tell it from the good file. The
    // others miss the catalog's size by four bytes too many and one too few.
    const Case cases[] = {
        {"one byte changed",
         [](std::string b) {
             b[b.size() / 2] ^= 0x20;
             return b;
         },
         "hash mismatch"},
        {"longer", [](std::string b) { return b + "tail"; }, "larger than the catalog"},
        {"shorter", [](std::string b) { return b.substr(0, b.size() - 1); }, "bytes received"},
    };
    // The first round also fetches the three good files; later rounds have just the texture left
    // to ask for.
    for (const Case& c : cases) {
        log_.Clear();
        server_->Alter(tex, c.alter);
        auto d = Download("SY");
        EXPECT_FALSE(d->Succeeded()) << c.name;
        EXPECT_EQ(d->FailedKeys(), std::vector<std::string>{"HallLevel_SY_tex"}) << c.name;
        EXPECT_LT(d->Percent(), 1) << c.name;
        EXPECT_TRUE(log_.Contains("content \"HallLevel_SY_tex\" not downloaded")) << c.name;
        EXPECT_TRUE(log_.Contains(c.fragment)) << c.name;
        EXPECT_FALSE(fs::exists(CacheFile(tex))) << c.name;
        EXPECT_FALSE(CacheHasLeftovers()) << c.name;
        // The good files were kept; only the refused one is still to fetch.
        EXPECT_EQ(SizeOf("SY"), catalog_.Find("HallLevel_SY_tex")->size) << c.name;
    }
    auto atlas = Content().LoadAsync("HallLevel_SY");  // needs the refused texture
    ASSERT_TRUE(StepUntilDone(*atlas));
    EXPECT_FALSE(atlas->Succeeded());

    server_->Alter(tex, nullptr);
    EXPECT_TRUE(Download("SY")->Succeeded());
    EXPECT_EQ(server_->Requests("scenes/SY.json"), 1);  // retries fetch only what failed
    EXPECT_EQ(SizeOf("SY"), 0);

    // A cached file damaged on disk afterwards is refused on load and dropped.
    std::string bytes = qvtest::ReadFile(CacheFile(tex));
    // The size stays the same, so the damage shows in the hash alone.
    bytes[100] ^= 1;
    qvtest::WriteFile(CacheFile(tex), bytes);
    log_.Clear();
    auto damaged = Content().LoadAsync("HallLevel_SY_tex");
    ASSERT_TRUE(StepUntilDone(*damaged));
    EXPECT_FALSE(damaged->Succeeded());
    EXPECT_TRUE(log_.Contains("is damaged"));
    EXPECT_EQ(SizeOf("SY"), catalog_.Find("HallLevel_SY_tex")->size);
    EXPECT_FALSE(fs::exists(CacheFile(tex)));
}

TEST_F(ContentDownloadTest, NewerServerCatalogIsFoundUpdatedAndUsed) {
    ASSERT_TRUE(Online());
    auto same = Content().CheckForCatalogUpdates();
    ASSERT_TRUE(StepUntilDone(*same));
    EXPECT_TRUE(same->Succeeded());
    EXPECT_TRUE(same->Catalogs().empty());

    qvtest::WriteFile(source_ / "data/DataConfig.json", R"({"version":2,"more":true})");
    // BuildCatalog also rewrites the catalog in the server's folder, which is what the next check
    // compares with.
    Catalog newer = qvtest::BuildCatalog(source_);
    auto check = Content().CheckForCatalogUpdates();
    ASSERT_TRUE(StepUntilDone(*check));
    ASSERT_TRUE(check->Succeeded());
    const std::string locator = server_->Base() + "/catalog.json";
    EXPECT_EQ(check->Catalogs(), std::vector<std::string>{locator});

    auto update = Content().UpdateCatalogs(check->Catalogs());
    ASSERT_TRUE(StepUntilDone(*update));
    ASSERT_TRUE(update->Succeeded()) << update->Error();
    EXPECT_EQ(update->Locators(), std::vector<std::string>{locator});
    EXPECT_EQ(Content().ActiveCatalog()->Version(), newer.Version());
    EXPECT_TRUE(fs::exists(tmp_ / "data/content-cache/catalog.json"));

    // Until the update is downloaded, the shipped copy still loads.
    auto before = Content().LoadAsync("DataConfig");
    ASSERT_TRUE(StepUntilDone(*before));
    ASSERT_TRUE(before->Is<JsonAsset>()) << "a declined update must not break loading";
    // "more" exists in version 2 alone, so its absence proves that the old file was read.
    EXPECT_EQ(before->As<JsonAsset>()->Value().Find("more"), nullptr);
    // Lets go of the old value before the same key is loaded again.
    before.reset();

    // The shipped file no longer matches: it comes from the server now.
    EXPECT_EQ(SizeOf("Local"), newer.Find("DataConfig")->size);
    EXPECT_TRUE(Download("Local")->Succeeded());
    auto data = Content().LoadAsync("DataConfig");
    ASSERT_TRUE(StepUntilDone(*data));
    ASSERT_TRUE(data->Is<JsonAsset>());
    // IntOr(0) turns a missing value into 0, which fails this check too.
    EXPECT_EQ(data->As<JsonAsset>()->Value().Find("version")->IntOr(0), 2);

    // Nothing newer: the update changes nothing.
    auto again = Content().UpdateCatalogs();
    ASSERT_TRUE(StepUntilDone(*again));
    EXPECT_TRUE(again->Succeeded());
    EXPECT_TRUE(again->Locators().empty());
}

TEST_F(ContentDownloadTest, ServerCatalogEntriesLeavingTheCacheAreRefused) {
    ASSERT_TRUE(Online());
    Catalog evil = catalog_;
    // Size and hash are copied from a good entry, so the path is what gets this one refused.
    CatalogEntry e = *catalog_.Find("DataConfig");
    e.key = "Evil";
    // Cached files lie in data/content-cache/files, so two steps up from there would be
    // data/escape.json. The checks at the end look there and one folder higher.
    e.path = "../../escape.json";
    evil.Add(e);
    evil.SetLabel("Local", {"DataConfig", "Evil"});
    qvtest::WriteFile(source_ / "catalog.json", evil.ToText());
    // The entry and label were added after the copy, so the catalog is sealed again before
    // Version() is written as the hash that goes with the new text.
    evil.Seal();
    qvtest::WriteFile(source_ / "catalog.hash", evil.Version());

    auto update = Content().UpdateCatalogs();
    ASSERT_TRUE(StepUntilDone(*update));
    EXPECT_TRUE(update->Succeeded());
    EXPECT_TRUE(log_.Contains("catalog entry \"Evil\" refused"));
    EXPECT_EQ(Content().ActiveCatalog()->Find("Evil"), nullptr);
    EXPECT_TRUE(Download("Local")->Succeeded());
    EXPECT_FALSE(fs::exists(tmp_ / "escape.json"));
    EXPECT_FALSE(fs::exists(tmp_ / "data" / "escape.json"));
}

TEST_F(ContentDownloadTest, UnreachableServerFailsTheCheckAndTheDownload) {
    ASSERT_TRUE(Online());
    server_->Stop();
    auto check = Content().CheckForCatalogUpdates();
    ASSERT_TRUE(StepUntilDone(*check));
    EXPECT_FALSE(check->Succeeded());
    EXPECT_TRUE(log_.Contains("content catalog check failed"));
    auto d = Download("SY");
    EXPECT_FALSE(d->Succeeded());
    // The scene, the clip, the atlas and its texture. The size query below still works without the
    // server, since sizes are in the catalog already held.
    EXPECT_EQ(d->FailedKeys().size(), 4u);
    EXPECT_EQ(SizeOf("SY"), RemoteBytes());
    auto unknown = Content().DownloadDependencies("Atlantis");
    ASSERT_TRUE(StepUntilDone(*unknown));
    EXPECT_FALSE(unknown->Succeeded());
    EXPECT_TRUE(log_.Contains("no label or key \"Atlantis\""));
}

// The limits are shortened here; the game runs on the defaults.
TEST_F(ContentDownloadTest, AStalledOrTricklingTransferFailsWithinItsLimits) {
    ASSERT_TRUE(Online());
    EXPECT_EQ(Content().GetTransferLimits().stallSeconds, 30);
    EXPECT_EQ(Content().GetTransferLimits().minBytesPerSecond, 1024);
    EXPECT_EQ(Content().GetTransferLimits().windowSeconds, 30);
    // In order: 0.3 s without data, at least 1024 bytes per second, and a window of 0.4 s over
    // which that rate is measured.
    ASSERT_TRUE(Content().SetTransferLimits({0.3, 1024, 0.4}));
    const std::string tex = "atlases/HallLevel_SY_tex.png";
    struct Case {
        const char* name;
        std::function<void()> serve;
        const char* fragment;
    };
    // A byte every 20 ms is about 50 per second, far below 1024, yet there is no silence of 0.3 s.
    // The rate limit therefore has to catch what the stall limit lets through.
    const Case cases[] = {
        {"no reply at all", [&] { server_->Gate(tex); }, "stalled: nothing received for 0.3 s"},
        {"a byte every 20 ms", [&] { server_->Trickle(tex, 20); }, "too slow: "},
    };
    for (const Case& c : cases) {
        log_.Clear();
        c.serve();
        const auto start = std::chrono::steady_clock::now();
        auto d = Download("SY");
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Releases the held or slow handler before the next case. The time is taken above, so this
        // does not count towards it.
        server_->Open();
        EXPECT_FALSE(d->Succeeded()) << c.name;
        EXPECT_EQ(d->FailedKeys(), std::vector<std::string>{"HallLevel_SY_tex"}) << c.name;
        EXPECT_TRUE(log_.Contains(c.fragment)) << c.name;
        EXPECT_LT(took, 8) << c.name;  // not the 10 s the server would hold it
        EXPECT_FALSE(fs::exists(CacheFile(tex))) << c.name;
        EXPECT_FALSE(CacheHasLeftovers()) << c.name;
    }
    // With a gap of 0 the file is sent whole again, so the same download now succeeds under the
    // short limits.
    server_->Trickle(tex, 0);
    EXPECT_TRUE(Download("SY")->Succeeded());

    log_.Clear();
    EXPECT_FALSE(Content().SetTransferLimits({30, 0, 30}));
    // NaN compares false with any bound, so a range check must be written to refuse it.
    EXPECT_FALSE(Content().SetTransferLimits({std::nan(""), 1024, 30}));
    EXPECT_TRUE(log_.Contains("content transfer limits refused"));
    // A refused call leaves the limits set before in force.
    EXPECT_EQ(Content().GetTransferLimits().stallSeconds, 0.3);
}

// Having no server is not a failure in itself: a check finds nothing new, and a label with nothing
// missing succeeds. The download fails where a file would have to be fetched.
TEST_F(ContentDownloadTest, WithoutServerNothingIsFetchedAndChecksPass) {
    ASSERT_TRUE(Ready());
    auto check = Content().CheckForCatalogUpdates();
    ASSERT_TRUE(StepUntilDone(*check));
    EXPECT_TRUE(check->Succeeded());
    EXPECT_TRUE(check->Catalogs().empty());
    auto d = Download("SY");
    EXPECT_FALSE(d->Succeeded());
    EXPECT_TRUE(log_.Contains("no content server is set"));
    EXPECT_TRUE(Download("Local")->Succeeded());  // nothing to fetch
}

TEST_F(ContentDownloadTest, ServerAddressMustBeHttpsOrThisDevice) {
    struct Case {
        const char* url;
        const char* normalised;  // null: refused
    };
    // Accepted addresses come back with scheme and host in small letters and without a trailing
    // slash; port and path stay. Plain http is taken for loopback hosts, but not for a private
    // network address. Also refused are another scheme or none, a user name, a query, a ".." part,
    // a space and a port above 65535.
    const Case cases[] = {
        {"https://cdn.example.com/content/", "https://cdn.example.com/content"},
        {"HTTPS://CDN.Example.com", "https://cdn.example.com"},
        {"https://cdn.example.com:8443/a/b", "https://cdn.example.com:8443/a/b"},
        {"http://127.0.0.1:8080/c", "http://127.0.0.1:8080/c"},
        {"http://localhost/c", "http://localhost/c"},
        {"http://[::1]:9000/", "http://[::1]:9000"},
        {"http://example.com/cdn", nullptr},
        {"http://10.0.0.2/cdn", nullptr},
        {"ftp://127.0.0.1/", nullptr},
        {"https://user:pw@cdn.example.com/", nullptr},
        {"https://cdn.example.com/a?token=1", nullptr},
        {"https://cdn.example.com/../x", nullptr},
        {"https://cdn.exa mple.com/", nullptr},
        {"http://127.0.0.1:99999/", nullptr},
        {"cdn.example.com", nullptr},
        {"", nullptr},
    };
    // Starts from a valid address, so that a refused one can be seen to leave the previous one in
    // force.
    ASSERT_TRUE(Content().SetRemoteBase("https://first.example.com"));
    std::string current = "https://first.example.com";
    for (const Case& c : cases) {
        log_.Clear();
        bool ok = Content().SetRemoteBase(c.url);
        EXPECT_EQ(ok, c.normalised != nullptr) << c.url;
        if (ok) current = c.normalised;
        EXPECT_EQ(Content().RemoteBase(), current) << c.url;
        EXPECT_EQ(log_.Contains("refused"), !ok) << c.url;
    }
}

// Shutting the engine down ends a transfer in flight instead of waiting for
// the server: the worker is stopped and joined with the reply still held.
TEST(ContentShutdownTest, EngineShutdownEndsATransferInFlight) {
    // Declared first and so destroyed last, after the server that reads from it.
    const qvtest::TempFolder tmp("content");
    qvtest::WriteFile(tmp / "server/audio/big.wav", qvtest::Wav(2));
    qvtest::WriteFile(tmp / "server/labels.json", R"({"labels":{"Big":["big"]},"remote":["Big"]})");
    Catalog catalog = qvtest::BuildCatalog(tmp / "server");
    fs::create_directories(tmp / "content");
    // The game gets the catalog without the clip, so "big" has to come from the server.
    fs::copy_file(tmp / "server/catalog.json", tmp / "content/catalog.json");
    // Set through a static call and so not tied to this test's objects; the last line sets it back
    // for later tests.
    DataFolder::SetPath(tmp / "data");
    FileServer server(tmp / "server");
    ASSERT_TRUE(server.Start());
    server.Gate("audio/big.wav");
    // Declared outside the block so that it outlives the engine and can be asked after shutdown.
    std::shared_ptr<DownloadHandle> d;
    {
        // Leaving this block destroys the driver while the reply is still held; that is the
        // shutdown under test.
        HeadlessDriver driver;
        auto& content = driver.GetEngine().Service<ContentSystem>();
        content.SetContentRoot(tmp / "content");
        ASSERT_TRUE(content.SetRemoteBase(server.Base()));
        d = content.DownloadDependencies("Big");
        for (int i = 0; i < 3000 && !server.Waiting(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver.Frames(1);
        }
        ASSERT_TRUE(server.Waiting());
    }
    EXPECT_TRUE(server.Waiting());  // never answered
    // The transfer was ended, not finished: the handle has not become done, and no file stands
    // under its final name in the cache.
    EXPECT_FALSE(d->IsDone());
    EXPECT_FALSE(fs::exists(tmp / "data/content-cache/files/audio/big.wav"));
    server.Stop();
    DataFolder::SetPath({});
}

}  // namespace
