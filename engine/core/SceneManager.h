#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Callback.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadMode { Single, Additive };

// Fills a new scene with its objects; returns false when the scene cannot be
// built. Runs with lifecycle hooks held: the scene's creation hooks run after
// it returns, in creation order, before any first-frame hook.
using SceneBuilder = std::function<bool(Scene&)>;

// Named scenes, single and additive loads, held asynchronous loads, the
// active scene and the scene that survives loads.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(std::string name, SceneBuilder builder);
    // Consulted for names that are not registered (the content system).
    void SetResolver(std::function<SceneBuilder(const std::string&)> resolver);
    bool CanLoad(const std::string& name) const;

    // Loads at the end of the current frame.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    // Loads over a few frames (progress up to 0.9), waits while activation is
    // held, then activates at the end of a frame: progress 1, done, completed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    Scene* ActiveScene() const;
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int i) const { return scenes_.at(i).get(); }
    // The scene of nodes marked to survive loads. Not counted in SceneCount.
    Scene* PersistentScene() const { return persistent_.get(); }
    // Every loaded scene, persistent one last.
    std::vector<Scene*> AllScenes() const;

    // Frames an asynchronous load takes before it reaches 0.9 (headless).
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    Callback<Scene*, LoadMode> sceneLoaded;
    Callback<Scene*> sceneUnloaded;

    // Engine side: advances loads; called at the end of every frame.
    void ProcessLoads();
    // Builds the scene a node without parent belongs to during a load.
    Scene* BuildingScene() const { return building_; }
    void DestroyAll();

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        std::shared_ptr<AsyncOperation> op;  // null for a plain load
        int framesLeft = 0;
        int framesTotal = 0;
        bool unload = false;
        uint32_t unloadSlot = 0, unloadGen = 0;
    };
    SceneBuilder Lookup(const std::string& name) const;
    bool Activate(Pending& p);
    void Unload(Scene* s);

    std::unordered_map<std::string, SceneBuilder> builders_;
    std::function<SceneBuilder(const std::string&)> resolver_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    int loadFrames_ = 5;
};

}  // namespace engine
