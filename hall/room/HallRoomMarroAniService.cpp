/*
 * Counts down one timer per character and flips that character between time scale 0 and 1 when the
 * timer has run out. personAniTime holds the set periods and _personAniTime the seconds left,
 * which OnStart fills with a full first period for up to ten characters.
 */
#include "hall/room/HallRoomMarroAniService.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"

void HallRoomMarroAniService::Describe(engine::Fields<HallRoomMarroAniService>& f) {
    f.Field("skeletonGraphics", &HallRoomMarroAniService::skeletonGraphics);
    f.Field("personAniTime", &HallRoomMarroAniService::personAniTime);
}

void HallRoomMarroAniService::OnStart() {
    const size_t n = std::min<size_t>(personAniTime.size(), kCharacters);
    for (size_t i = 0; i < n; ++i) _personAniTime[i] = personAniTime[i];
}

void HallRoomMarroAniService::OnUpdate() {
    const float dt = engine::Engine::Get().TimeData().deltaTime;
    // A scene that lists fewer than ten drives the ones it lists.
    const size_t n =
        std::min({personAniTime.size(), skeletonGraphics.size(), static_cast<size_t>(kCharacters)});
    for (size_t i = 0; i < n; ++i) {
        // The flip comes in the update that finds the timer already used up: a period of 1 with
        // steps of 0.5 goes to 0.5, then 0, and flips on the third update.
        if (_personAniTime[i] > 0) {
            _personAniTime[i] -= dt;
            continue;
        }
        _personAniTime[i] = personAniTime[i];
        engine::SkeletonPlayerBase* player = skeletonGraphics[i].Get();
        if (!player) continue;
        // A time scale other than 0 or 1 is left alone.
        if (player->TimeScale() == 0)
            player->SetTimeScale(1);
        else if (player->TimeScale() == 1)
            player->SetTimeScale(0);
    }
}

QV_COMPONENT(HallRoomMarroAniService);
