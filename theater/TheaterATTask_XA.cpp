/*
 * Draws the target swords, then keeps dropping random swords while the camera moves along x to its
 * stop. Two index pools are kept apart: usableSwordsIndexs serves the draw of targets, usableSword
 * holds the swords free to fall. RandomDropSword takes an index out of usableSword and
 * UpdateUsableSword puts it back. InitTask draws first, as the base InitTask counts and hooks what
 * is in taskElements.
 */
#include "theater/TheaterATTask_XA.h"

#include <algorithm>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Camera.h"
#include "theater/TheaterElement_XA.h"
#include "theater/TheaterLevelSceneManager.h"

void TheaterATTask_XA::Describe(engine::Fields<TheaterATTask_XA>& f) {
    using F = TheaterATTask_XA;
    f.Base<TheaterATTask>();
    f.Field("swordSpis", &F::swordSpis);
    f.Field("mainCamera", &F::mainCamera);
    f.Field("swords", &F::swords);
    f.Field("allSwords", &F::allSwords);
    f.Field("minTimer", &F::minTimer);
    f.Field("maxTimer", &F::maxTimer);
    f.Field("moveSpeed", &F::moveSpeed);
    f.Field("leftPos", &F::leftPos);
    f.Field("rightPos", &F::rightPos);
    f.Field("minTime", &F::minTime);
    f.Field("maxTime", &F::maxTime);
}

void TheaterATTask_XA::InitTask() {
    RandomIndex();
    TheaterATTask::InitTask();
    if (MobileTouchCamera* cam = mainCamera.Get())
        if (auto* c = cam->GetNode()->GetComponent<engine::Camera>()) c->orthographicSize = 10;
    timer = engine::Random::Float(minTimer, maxTimer);
    if (TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance())
        level->gameStartAciton.Add(engine::Action::Bind(this, &TheaterATTask_XA::StartDrop));
}

void TheaterATTask_XA::RandomIndex() {
    const int count = static_cast<int>(swords.size());
    // usedSpis has kMaxTargets entries and each draw uses up one sword, so the smaller of the two
    // limits keeps both in range.
    const int most = std::min(kMaxTargets, count);
    if (useGrids > most) {
        engine::Log::Error("小剧场XA: 目标数" + std::to_string(useGrids) + "超过上限" +
                           std::to_string(most));
        useGrids = most;
    }
    usableSwordsIndexs.clear();
    usableSword.clear();
    for (int i = 0; i < count; ++i) {
        usableSwordsIndexs.push_back(i);
        usableSword.push_back(i);
    }
    taskElements.clear();
    // useGrids is capped above but not below: a negative one would turn into a huge size_t, hence
    // the max with 0.
    elementSprites.assign(static_cast<size_t>(std::max(useGrids, 0)), nullptr);
    usedSpis.assign(kMaxTargets, nullptr);
    for (int i = 0; i < useGrids; ++i) {
        const int r = engine::Random::Int(0, static_cast<int>(usableSwordsIndexs.size()));
        const int idx = usableSwordsIndexs[static_cast<size_t>(r)];
        TheaterElement* sword = swords[static_cast<size_t>(idx)].Get();
        taskElements.emplace_back(sword);
        elementSprites[static_cast<size_t>(i)] = sword ? sword->ElementSprite() : nullptr;
        // Entry i belongs to target i, but the picture is looked up by the sword's own index,
        // which swordSpis may be too short for.
        usedSpis[static_cast<size_t>(i)] = idx < static_cast<int>(swordSpis.size())
                                               ? swordSpis[static_cast<size_t>(idx)]
                                               : nullptr;
        usableSwordsIndexs.erase(usableSwordsIndexs.begin() + r);
    }
    for (int i = 0; i < static_cast<int>(allSwords.size()); ++i)
        if (TheaterElement_XA* s = allSwords[static_cast<size_t>(i)].Get()) {
            s->controller = this;
            // Each sword gets its index in allSwords, the same numbering that RandomDropSword
            // draws and UpdateUsableSword takes.
            s->InitSword(i);
        }
}

void TheaterATTask_XA::OnUpdate() {
    // Until totalSwitch is on, neither the drop timer nor the camera moves.
    if (!totalSwitch) return;
    const float dt = engine::Time::DeltaTime();
    timer -= dt;
    if (timer <= 0) {
        RandomDropSword();
        timer = engine::Random::Float(minTimer, maxTimer);
    }
    if (MobileTouchCamera* cam = mainCamera.Get()) {
        engine::Node* n = cam->GetNode();
        engine::Vec3 p = n->Position();
        if (p.x < kCameraStopX) n->SetPosition({p.x + moveSpeed * dt, p.y, p.z});
    }
}

void TheaterATTask_XA::RandomDropSword() {
    if (usableSword.empty()) return;
    const int r = engine::Random::Int(0, static_cast<int>(usableSword.size()));
    const int idx = usableSword[static_cast<size_t>(r)];
    const float x = engine::Random::Float(leftPos, rightPos);
    const float duration = engine::Random::Float(minTime, maxTime);
    // Taken out of the pool here, so that a sword cannot be picked again until UpdateUsableSword
    // returns it.
    usableSword.erase(usableSword.begin() + r);
    // The pool is sized by swords but indexes allSwords, so the range is checked here.
    if (idx < static_cast<int>(allSwords.size()))
        if (TheaterElement_XA* s = allSwords[static_cast<size_t>(idx)].Get())
            s->DropDown(x, duration);
}

void TheaterATTask_XA::UpdateUsableSword(int index) {
    // A second copy of an index would let the same sword be drawn again while its first drop is
    // still under way.
    if (std::find(usableSword.begin(), usableSword.end(), index) == usableSword.end())
        usableSword.push_back(index);
}

QV_COMPONENT(TheaterATTask_XA);
