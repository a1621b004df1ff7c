/*
 * Queues scene loads and unloads and carries them out when ProcessLoads runs. LoadScene,
 * LoadSceneAsync and UnloadSceneAsync only append a request, so the scene that asks is not torn
 * down in the middle of its own call. ProcessLoads hands each due load to Activate, which finds a
 * builder, unloads the old scenes for a single load, builds the new one and runs its creation
 * pass. Activate and ProcessLoads put an empty scene in place when no active one is left. The
 * persistent scene lives outside the scene list, so a single load does not touch it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kPersistentName = "DontDestroyOnLoad";
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager() {
    persistent_ = std::make_unique<Scene>(kPersistentName);
    persistent_->loaded_ = true;
    // There is always an active scene, so objects made before any load have a home.
    auto first = std::make_unique<Scene>("");
    first->loaded_ = true;
    active_ = first.get();
    scenes_.push_back(std::move(first));
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::SetResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    resolver_ = std::move(resolver);
}

// Registered builders win over the resolver; an empty result means the name is unknown.
SceneBuilder SceneManager::Lookup(const std::string& name) const {
    auto it = builders_.find(name);
    if (it != builders_.end()) return it->second;
    if (resolver_) return resolver_(name);
    return nullptr;
}

bool SceneManager::CanLoad(const std::string& name) const {
    return Lookup(name) != nullptr;
}

void SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    Pending p;
    p.name = name;
    p.mode = mode;
    pending_.push_back(std::move(p));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadMode mode) {
    Pending p;
    p.name = name;
    p.mode = mode;
    p.op = std::make_shared<AsyncOperation>();
    // The frame count is fixed here, so a later SetLoadFrames does not change the progress of
    // loads already queued.
    p.framesLeft = p.framesTotal = loadFrames_;
    auto op = p.op;
    pending_.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    Pending p;
    p.unload = true;
    p.op = std::make_shared<AsyncOperation>();
    if (scene) {
        // The request keeps slot and generation instead of the pointer, because an earlier request
        // may destroy the scene before this one is reached.
        p.unloadSlot = scene->SlotIndex();
        p.unloadGen = scene->SlotGeneration();
    }
    auto op = p.op;
    pending_.push_back(std::move(p));
    return op;
}

Scene* SceneManager::ActiveScene() const {
    return active_;
}

// Accepts only scenes in the list; the persistent scene, null or an unlisted pointer leaves the
// active scene as it was.
bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || scene == persistent_.get()) return false;
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

// Destroys the scene's nodes, then the scene itself. The scene must be in the scene list, since
// the search result is used unchecked; ProcessLoads filters out the persistent scene for this
// reason.
void SceneManager::Unload(Scene* s) {
    Engine& e = Engine::Get();
    // Roots go in reverse so indices stay valid while hooks run.
    while (s->RootCount() > 0) e.DestroyImmediate(s->GetRoot(s->RootCount() - 1));
    s->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; });
    // Ownership moves to a local so the scene outlives its list entry and handlers of
    // sceneUnloaded still get a live object; it is destroyed on return.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    sceneUnloaded.Invoke(s);
}

bool SceneManager::Activate(Pending& p) {
    // The lookup comes before any unload, so an unknown name leaves the current scenes untouched.
    SceneBuilder builder = Lookup(p.name);
    if (!builder) {
        Log::Error("scene \"" + p.name + "\" cannot be loaded: no such scene");
        if (p.op) p.op->Finish(false);
        return false;
    }
    Engine& e = Engine::Get();
    if (p.mode == LoadMode::Single) {
        // Unload erases from the scene list, so the loop walks a copy of the pointers.
        std::vector<Scene*> old;
        for (auto& s : scenes_) old.push_back(s.get());
        for (Scene* s : old) Unload(s);
    }
    auto owned = std::make_unique<Scene>(p.name);
    Scene* scene = owned.get();
    scene->loaded_ = true;
    scenes_.push_back(std::move(owned));
    bool ok;
    {
        // The inner block ends the hold before the creation pass, or the unload of a failed build,
        // begins.
        Engine::LifecycleHold hold(e);
        building_ = scene;
        try {
            ok = builder(*scene);
        } catch (const std::exception& ex) {
            Log::Error("scene \"" + p.name + "\" failed to build: " + ex.what());
            ok = false;
        }
        building_ = nullptr;
    }
    if (!ok) {
        Log::Error("scene \"" + p.name + "\" failed to build");
        // A partly built scene is removed again. After a single load the old scenes are already
        // gone, so an empty scene becomes the active one.
        Unload(scene);
        if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
        if (active_ == nullptr) {
            auto empty = std::make_unique<Scene>("");
            empty->loaded_ = true;
            active_ = empty.get();
            scenes_.push_back(std::move(empty));
        }
        if (p.op) p.op->Finish(false);
        return false;
    }
    // The active scene is switched before the creation pass, so creation hooks already see the new
    // one. An additive load takes over only when nothing is active.
    if (p.mode == LoadMode::Single || !active_) active_ = scene;
    e.RunCreationPass(scene->Roots());
    sceneLoaded.Invoke(scene, p.mode);
    if (p.op) p.op->Finish(true, scene);
    return true;
}

void SceneManager::ProcessLoads() {
    if (pending_.empty()) return;
    // Loads queued by hooks during this pass wait for the next frame.
    std::vector<Pending> batch;
    batch.swap(pending_);
    bool activatedOne = false;
    std::vector<Pending> keep;
    for (auto& p : batch) {
        if (p.unload) {
            Scene* s = static_cast<Scene*>(Object::Resolve(p.unloadSlot, p.unloadGen));
            bool ok = s && s != persistent_.get() && s->IsLoaded();
            if (ok) Unload(s);
            if (!active_) {
                auto empty = std::make_unique<Scene>("");
                empty->loaded_ = true;
                active_ = empty.get();
                scenes_.push_back(std::move(empty));
            }
            p.op->Finish(ok);
            continue;
        }
        if (!p.op) {  // plain load: this frame
            Activate(p);
            continue;
        }
        if (p.framesLeft > 0) {
            --p.framesLeft;
            // With 5 frames the first pass leaves 4, giving 1 - 4/5 = 0.2 and a progress of 0.18;
            // the fifth pass reaches 0.9, and activation is possible from the sixth.
            float f = 1.0f - static_cast<float>(p.framesLeft) / p.framesTotal;
            p.op->SetProgress(kHeldProgress * f);
            keep.push_back(std::move(p));
            continue;
        }
        // Loaded; activations happen in request order, one per frame.
        if (!p.op->AllowActivation() || activatedOne || !keep.empty()) {
            // A load kept earlier in the pass, whether counting down or held, also holds back the
            // asynchronous loads behind it. Plain loads and unloads do not wait for it.
            keep.push_back(std::move(p));
            continue;
        }
        // Set before the attempt, so a load that fails still uses up this frame's activation.
        activatedOne = true;
        Activate(p);
    }
    // Requests made during the pass go behind the kept ones, which preserves request order.
    for (auto& p : pending_) keep.push_back(std::move(p));
    pending_ = std::move(keep);
}

void SceneManager::DestroyAll() {
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    for (Scene* s : all) Unload(s);
    Engine& e = Engine::Get();
    while (persistent_->RootCount() > 0)
        e.DestroyImmediate(persistent_->GetRoot(persistent_->RootCount() - 1));
    // Operations still waiting are finished as failed, so whoever holds one does not wait for a
    // load that will not come.
    for (auto& p : pending_)
        if (p.op) p.op->Finish(false);
    pending_.clear();
}

}  // namespace engine
