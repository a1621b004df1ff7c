#pragma once

#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"

// Butterfly timing, without a giver: each tap sends one butterfly to the
// tree, butterfly i taking endTime - (2 - i) seconds; all must land within
// 0.5 s of the first, then the souvenir shows. Otherwise the lose pop-ups
// offer a paid retry or giving up.
class AT_TaskBase_GX_TWG : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_GX_TWG>& f);

    static constexpr int kLoseTextID = 621;
    static constexpr int kAgainTextID = 665;
    static constexpr float kCheckAfter = 0.5f;

    AT_TaskBase_GX_TWG() { isShowFinishCount = true; }

    void OnCreate() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void isGameOver(int index);
    void GameAgain();
    void CloseGame();

    // Seconds butterfly `index` flies.
    float FlightSeconds(int index) const;

    std::vector<engine::Handle<engine::Node>> hudie;  // butterfly i belongs to item i
    std::vector<engine::Vec3> startPos;
    engine::Handle<engine::Node> pos;  // the landing point
    float endTime = 4;
    int sum = 0;
    engine::Handle<engine::SkeletonPlayer> shu;
    engine::Handle<AT_CollectElement> prop;
    engine::Handle<engine::Node> endPos;

private:
    void SetTreePlaying(bool on);
    void ShowProp();
};
