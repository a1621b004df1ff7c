#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/Catalog.h"
#include "engine/content/ContentFetch.h"
#include "engine/content/ContentHandles.h"
#include "engine/content/ContentWorker.h"
#include "engine/core/Engine.h"

namespace engine {

// The content system of one engine (Engine::Service<ContentSystem>(), or
// Content()). Content is found by key through a catalog: built-in files in
// the content folder shipped next to the game, and downloadable groups
// (labels) fetched from a content server into <data>/content-cache, every
// file checked against its SHA-256 before it is kept or used.
//
// Everything asynchronous completes through handles on the main thread, on
// a later frame. File reads run on one worker thread and downloads on
// another; both are joined when the engine shuts down. Operations started
// before initialisation has finished wait for it (and start it if needed).
//
// Scenes: the system registers itself as the scene manager's resolver, so a
// scene key also loads through SceneManager::LoadScene; LoadSceneAsync reads
// the scene document off the main thread first.
class ContentSystem final : public EngineService {
public:
    using Path = std::filesystem::path;
    // Builds a scene from its document; SceneFile::BuildScene by default.
    using SceneDocumentBuilder =
        std::function<bool(const JsonValue& doc, Scene& scene, std::string_view sourceName)>;

    ContentSystem();
    ~ContentSystem() override;
    // Stops the transfers and the file worker (it finishes the job it is
    // on); for a process that ends without destroying the system.
    void StopWork();

    // "content" next to the executable.
    static Path DefaultContentRoot();
    // The built-in content folder (the app's --content DIR); set before
    // initialisation, ignored (logged) after.
    void SetContentRoot(Path root);
    const Path& ContentRoot() const { return root_; }

    // Base address of downloadable content, set at run time. Only https, or
    // http to this device, is accepted; anything else is logged and refused
    // and the previous address stays.
    bool SetRemoteBase(std::string_view url);
    // Normalised; empty when none is set.
    const std::string& RemoteBase() const { return remoteText_; }

    // How slow a transfer from the server may get before it fails: by
    // default nothing received for 30 s, or under 1 KiB/s over 30 s.
    // Invalid limits are logged and the previous ones stay.
    bool SetTransferLimits(const TransferLimits& limits);
    TransferLimits GetTransferLimits() const { return fetcher_->Limits(); }

    AssetTypes& Types() { return types_; }

    // Reads the built-in catalog, the download cache's index and the
    // catalog last downloaded. Fails when the built-in catalog is missing
    // or damaged (nothing can then be loaded).
    std::shared_ptr<ContentInitHandle> Initialise();
    bool IsReady() const { return init_ == InitState::Done; }
    // Null until initialised.
    const Catalog* ActiveCatalog() const { return active_.get(); }

    // Compares the server's catalog version with the one in use; succeeds
    // with no catalogs when no server is set.
    std::shared_ptr<CatalogCheckHandle> CheckForCatalogUpdates();
    // Downloads the given catalogs (all, when empty), keeps them for later
    // runs and uses them from now on.
    std::shared_ptr<CatalogUpdateHandle> UpdateCatalogs(std::vector<std::string> catalogs = {});
    // Bytes to download for a label's keys (or one key) and what they
    // depend on.
    std::shared_ptr<SizeHandle> GetDownloadSize(std::string labelOrKey);
    // Downloads them into the cache; a file whose size or hash differs from
    // the catalog is refused, logged with its key and not kept.
    std::shared_ptr<DownloadHandle> DownloadDependencies(std::string labelOrKey);

    // Loads a key into an asset of its kind. Loads of one key while its
    // asset is alive share that asset.
    std::shared_ptr<LoadHandle> LoadAsync(std::string key);
    // LoadAsync, then WaitForCompletion.
    std::shared_ptr<LoadHandle> Load(std::string key);

    // Reads the scene document, then loads the scene through the scene
    // manager. A held scene keeps later scene loads waiting until it is
    // activated (the scene manager activates in request order).
    std::shared_ptr<SceneLoadHandle> LoadSceneAsync(std::string key,
                                                    LoadMode mode = LoadMode::Single,
                                                    bool activateOnLoad = true, int priority = 100);
    // Unloads the scene a handle loaded; releases the handle when asked.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::shared_ptr<SceneLoadHandle>& handle,
                                                     bool releaseHandle = true);
    static void Release(const std::shared_ptr<ContentOperation>& handle) {
        if (handle) handle->Release();
    }

    // A built-in template by fixed path ("MessageBox/MessageBox" is
    // <content>/resources/MessageBox/MessageBox.json), read at once and
    // kept for the run. Null (logged) when missing or not JSON.
    std::shared_ptr<JsonAsset> LoadResource(std::string_view path);
    // A template document for scene files: a catalog key, else a resource
    // path. Loaded at once (local files only) and kept for the run.
    const JsonValue* FindTemplate(std::string_view key);
    // A sprite for scene files: "atlasKey:spriteName" or a sprite key.
    SpritePtr FindSprite(std::string_view key);
    // The checked bytes of one key's file, read now: what the window backend
    // decodes textures from. False with `error` set when it cannot be read.
    bool ReadFileNow(std::string_view key, std::string& bytes, std::string& error);

    void SetSceneDocumentBuilder(SceneDocumentBuilder builder) {
        sceneBuilder_ = std::move(builder);
    }

    // Internal records, defined in the source file.
    struct Shared;
    struct FilePlan;
    struct LoadPlan;
    struct LoadOutput;
    struct LoadJob;
    struct PendingLoad;
    struct InitJob;

private:
    enum class InitState { NotStarted, Running, Done };

    void WhenReady(std::function<void()> fn);
    void Later(std::function<void()> fn);
    void ApplyInit(bool deferCallbacks);
    void FinishInitNow();

    FilePlan PlanFile(const CatalogEntry& e) const;
    FilePlan PlanLoadFile(const CatalogEntry& e) const;
    LoadPlan PlanLoad(const CatalogEntry& e) const;
    // Files of a label or key that live in the cache; empty when unknown.
    std::optional<std::vector<FilePlan>> PlanDownload(const std::string& labelOrKey) const;

    void StartLoad(const std::shared_ptr<LoadHandle>& h);
    void WaitLoad(LoadHandle& h);
    void FinishLoad(const std::shared_ptr<PendingLoad>& p, LoadOutput* out, bool defer);
    // Consumes `out`'s document.
    std::shared_ptr<Asset> MakeAsset(const CatalogEntry& e, LoadOutput& out, std::string& error);
    // Blocking load for scene files (local files only).
    std::shared_ptr<Asset> LoadNow(std::string_view key);
    void PurgeDamaged(const LoadOutput& out);

    void StartSceneLoad(const std::shared_ptr<SceneLoadHandle>& h);
    void PollScenes();
    SceneBuilder ResolveScene(const std::string& name);
    bool BuildSceneDocument(const JsonValue& doc, Scene& scene, std::string_view name);

    Engine& engine_;
    std::shared_ptr<int> alive_;  // posted work checks it: late results after shutdown are dropped
    int hook_ = 0;

    Path root_;
    Path cacheRoot_;
    std::optional<RemoteAddress> remote_;
    std::string remoteText_;
    AssetTypes types_;
    SceneDocumentBuilder sceneBuilder_;

    InitState init_ = InitState::NotStarted;
    bool initOk_ = false;
    std::string initError_;
    std::shared_ptr<InitJob> initJob_;
    std::vector<std::shared_ptr<ContentInitHandle>> initWaiters_;
    std::vector<std::function<void()>> deferred_;

    std::shared_ptr<const Catalog> builtIn_;
    std::shared_ptr<const Catalog> active_;
    std::shared_ptr<Shared> shared_;

    std::unordered_map<std::string, std::shared_ptr<PendingLoad>> inFlight_;  // by key@hash
    std::unordered_map<std::string, std::weak_ptr<Asset>> live_;              // by key@hash

    std::vector<std::shared_ptr<SceneLoadHandle>> sceneLoads_;
    std::unordered_map<std::string, std::shared_ptr<JsonAsset>> sceneDocs_;

    std::map<std::string, std::shared_ptr<JsonAsset>, std::less<>> resources_;
    std::map<std::string, std::shared_ptr<JsonAsset>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> spriteSources_;

    std::shared_ptr<ContentFetcher> fetcher_;
    // Declared last: destroyed (joined) first, before what their jobs use.
    ContentWorker files_;
    ContentWorker net_;
};

// Game-facing shorthand for the running engine's content system.
inline ContentSystem& Content() {
    return Engine::Get().Service<ContentSystem>();
}

}  // namespace engine
