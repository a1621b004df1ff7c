/*
 * Starts one content load per sound key, keeps the handle for reuse and turns a finished handle
 * into a playable clip.
 */
#include "foundation/audio/AudioClipFactory.h"

#include "engine/content/BuiltInAssets.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"

AudioClipFactory::AudioClipFactory(AudioSourceManager* manager) : _audioSourceManager(manager) {}

std::shared_ptr<engine::LoadHandle> AudioClipFactory::GetSingleResources(
    std::string_view resourcePath) {
    // Searched before the engine check, so a key requested earlier is answered even when no engine
    // is running.
    if (auto it = handles_.find(resourcePath); it != handles_.end()) return it->second;
    // Sounds come from the running engine's content; without one nothing loads.
    if (resourcePath.empty() || !engine::Engine::Current()) return nullptr;
    std::shared_ptr<engine::LoadHandle> handle =
        engine::Content().LoadAsync(std::string(resourcePath));
    // Stored before the load completes, so requests made meanwhile share it. A null is not stored,
    // and the next request tries again.
    if (handle) handles_.emplace(std::string(resourcePath), handle);
    return handle;
}

engine::AudioClipPtr AudioClipFactory::ClipOf(const engine::LoadHandle& handle) {
    if (!handle.Succeeded()) return nullptr;
    auto sound = handle.As<engine::AudioAsset>();
    if (!sound) return nullptr;
    return std::make_shared<const engine::AudioClip>(handle.Key(),
                                                     static_cast<float>(sound->Length()));
}
