#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "theater/TheaterATTask.h"
#include "theater/TheaterElement_XA.h"

// The falling-swords theater: swords drop from the sky one after another
// while the camera drifts right; up to five of them, drawn afresh every
// visit, are the targets.
class TheaterATTask_XA : public TheaterATTask {
public:
    static void Describe(engine::Fields<TheaterATTask_XA>& f);

    static constexpr int kMaxTargets = 5;
    static constexpr float kCameraStopX = 12.375f;

    void InitTask() override;
    void OnUpdate() override;
    void RandomIndex();
    void RandomDropSword();
    void UpdateUsableSword(int index);
    void StartDrop() { totalSwitch = true; }

    std::vector<engine::SpritePtr> swordSpis;
    engine::Handle<MobileTouchCamera> mainCamera;
    std::vector<engine::Handle<TheaterElement>> swords;
    std::vector<int> randomSwordsIndexs;
    std::vector<int> usableSwordsIndexs;
    std::vector<engine::Handle<TheaterElement_XA>> allSwords;
    bool totalSwitch = false;
    float timer = 0;
    float minTimer = 0.1f;
    float maxTimer = 0.4f;
    std::vector<int> usableSword;
    std::vector<engine::SpritePtr> usedSpis;
    float moveSpeed = 0.2f;
    float leftPos = -16.5f;
    float rightPos = 16.5f;
    float minTime = 5;
    float maxTime = 10;
};
