/*
 * Writes live pool and sound state as JSON rows. DumpPools collects the pooled elements once and
 * uses that list twice, to count what each pool has handed out and to find elements outside the
 * active scene. DumpAudio writes one row per sound source, then the volumes the manager holds.
 * Both return true whatever they find, so a script has to judge by the values.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/pools/PoolManager.h"

bool DumpPools(const std::vector<std::string>&, engine::JsonValue& out) {
    engine::Scene* active = engine::Engine::Get().Scenes().ActiveScene();
    out.Set("scene", active ? active->Name() : std::string());
    const std::vector<PoolCaCheElement*> elements =
        engine::FindObjectsOfType<PoolCaCheElement>(true);

    // Without a pool manager the "pools" member is left out altogether, but "elsewhere" is still
    // written.
    if (PoolManager* pools = PoolManager::Instance()) {
        const std::pair<const char*, const engine::Handle<PoolCaCheObj>*> kinds[] = {
            {"chatModel", &pools->chatModel},
            {"ghostModel", &pools->ghostModel},
            {"aTCountShowChatModel", &pools->aTCountShowChatModel},
            {"aTRewardModel", &pools->aTRewardModel},
            {"aTTriggerChatModel", &pools->aTTriggerChatModel},
            {"atFindEffect", &pools->atFindEffect},
            {"atShowNameEffect", &pools->atShowNameEffect}};
        engine::JsonValue kindsOut = engine::JsonValue::MakeObject();
        for (const auto& [name, handle] : kinds) {
            PoolCaCheObj* pool = handle->Get();
            // A kind whose handle is empty gets no row, which differs from a row with zero counts.
            if (!pool) continue;
            const auto& free = pool->Pool();
            // Handed out means that the element names this pool as its own and is not in the
            // pool's free list. With five such elements and three of them free, the row reads free
            // 3, out 2.
            const auto handedOut = std::count_if(elements.begin(), elements.end(), [&](auto* e) {
                return e->poolCache.Get() == pool &&
                       std::none_of(free.begin(), free.end(),
                                    [e](const auto& f) { return f.Get() == e; });
            });
            engine::JsonValue row = engine::JsonValue::MakeObject();
            row.Set("free", static_cast<int64_t>(free.size()));
            row.Set("out", static_cast<int64_t>(handedOut));
            kindsOut.Set(name, std::move(row));
        }
        out.Set("pools", std::move(kindsOut));
    }

    // Pooled objects belong to the level scene and end with it.
    std::vector<std::string> strays;
    // An element without a scene is listed under "?", unless there is no active scene either, as
    // the two null pointers then compare equal.
    for (PoolCaCheElement* e : elements) {
        engine::Scene* s = e->GetNode()->GetScene();
        if (s != active) strays.push_back((s ? s->Name() : "?") + ":" + e->GetNode()->Path());
    }
    // Sorted so that the output does not depend on the order in which the elements were found.
    std::sort(strays.begin(), strays.end());
    engine::JsonValue elsewhere = engine::JsonValue::MakeArray();
    for (auto& s : strays) elsewhere.Push(std::move(s));
    out.Set("elsewhere", std::move(elsewhere));
    return true;
}

bool DumpAudio(const std::vector<std::string>&, engine::JsonValue& out) {
    AudioSourceManager& audio = *AudioSourceManager::Instance();
    const std::pair<const char*, int> sources[] = {{"music", AudioSourceManager::kMusic},
                                                   {"effect", AudioSourceManager::kEffect},
                                                   {"loop", AudioSourceManager::kLoop}};
    for (const auto& [name, index] : sources) {
        engine::AudioSource* s = audio.audioSource[index].Get();
        if (!s) {
            // A missing source is written as an empty value, so the three names are present in
            // each dump.
            out.Set(name, engine::JsonValue());
            continue;
        }
        engine::JsonValue row = engine::JsonValue::MakeObject();
        row.Set("clip", s->Clip() ? s->Clip()->Key() : std::string());
        // This "loop" is the looping flag of one source; the "loop" at the top level is the third
        // source itself.
        row.Set("loop", s->Loop());
        row.Set("playing", s->IsPlaying());
        row.Set("volume", s->Volume());
        out.Set(name, std::move(row));
    }
    out.Set("musicVolume", audio.musicVolume);
    out.Set("effectVolume", audio.effectVolume);
    // Non-zero while the music is ducked and not yet resumed.
    out.Set("duckedFrom", audio.tempVolume);
    return true;
}
