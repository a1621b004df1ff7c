#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

class AT_IssueTask;
class AT_TaskItem;

// The fish grill (gameID 3): each pit's fish cooks after 3 to 7 s and burns
// 2 s later unless tapped. The first ten taps on cooked fish turn them (they
// cook again); later taps bag them, and four in the bag win. A tap on a fish
// that is not cooked, or a burnt fish, loses the attempt.
class TC_Game3_XiaoMengGuBao_NMG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_XiaoMengGuBao_NMG>& f);

    static constexpr float kStartDelay = 2.0f;
    static constexpr int kMinCook = 3;  // seconds, whole
    static constexpr int kMaxCook = 7;  // included
    static constexpr float kBurnSeconds = 2.0f;
    static constexpr int kTurns = 10;
    static constexpr int kToCollect = 4;
    static constexpr float kSmokeRise = 20.0f;
    static constexpr float kSmokeSeconds = 3.0f;
    static constexpr int kAgainBurntText = 427;
    static constexpr int kBurntText = 428;
    static constexpr int kAgainWrongText = 429;
    static constexpr int kWrongText = 430;

    void OnStart() override;
    void OnDestroy() override;
    void CloseWindow() override;

    // The giver's trigger: the grill starts 2 s later.
    void OnTaskArmed(AT_TaskBase& task) override;
    void StartGame(AT_TaskBase* comp, bool isTriggerGame);

    std::vector<engine::Handle<engine::Node>> firePits;  // child 0 collected mark, 1 smoke
    std::vector<engine::Handle<engine::Image>> fishs;
    std::vector<engine::SpritePtr> fishPics;  // raw, cooked, burnt
    engine::Handle<engine::Image> bag;
    std::vector<engine::SpritePtr> bagPics;  // empty, with fish
    engine::Handle<AT_TaskItem> zhuchang;

    std::vector<int> cooked_idx;
    int clickTime = 0;
    int collectCount = 0;
    bool isOver = false;
    std::vector<engine::Tween> tweens;  // this attempt's cook and burn delays
    engine::Handle<AT_TaskBase> taskComp;

private:
    void BeginAttempt(bool isTriggerGame);
    void RandomTime(int idx);
    void CheckIsCollect(int idx);
    void Click_CollectFish(int idx);
    void Lose(int reasonText, int againText);
    // False once the task has ended some other way (the bar's time-out): the
    // attempt then stops without pop-ups.
    bool TaskRunning();
    bool IsCooked(int idx) const;
    void Uncook(int idx);
    engine::Image* Fish(int idx) const;
    engine::Node* PitChild(int idx, int child) const;
    void ShowPic(engine::Image* image, const std::vector<engine::SpritePtr>& pics, int i);
    void Turn(int idx);
    int Slot() const;
};
