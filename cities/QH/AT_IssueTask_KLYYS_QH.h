#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_PanelGameTask.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class AT_TaskItem_KLYYS_QH;

// The equipment choice (panel 6): four rounds, each a car run out and back,
// then one of four items tells which of two conditions holds and the player
// picks one of two pieces of equipment; each pick adds or takes a chance.
// After the fourth pick the hook is lowered and one draw of 1-100 against
// the summed chance decides. A retry keeps the conditions, which are drawn
// only when the task is given; a paid skip wins at once. The panel stays
// open after a win until the souvenir is taken.
class AT_IssueTask_KLYYS_QH : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_KLYYS_QH>& f);

    static constexpr int kPanel = 6;
    static constexpr int kFirstConditionText = 3212;
    static constexpr int kAgainText = 3220;
    static constexpr int kLostText = 3221;
    static constexpr float kSpeed = 0.5f;  // world units a second, car and hook
    static constexpr float kPause = 1;
    static constexpr float kFirstRunDelay = 1;
    static constexpr float kRoundDelay = 0.3f;
    static constexpr float kHandleSeconds = 0.3f;
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr float kBubbleScale = 0.9f;

    AT_IssueTask_KLYYS_QH();

    void OnCreate() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;
    void ChangeRound();
    void ClickHandle(std::function<void()> then);
    void ShowChoose();
    void CloseChoose();
    void InitPaopao(int i1, int i2, bool isLastRound);
    void ClickPaopao(int index, bool isLastRound);
    void JudgeSuccess();
    void SkipGame();
    void InitStartChat();
    // A pick or a skip may still count: the game runs and is not being judged.
    bool CanSkip() const { return IsGameLive() && !judging_; }

    std::vector<engine::Handle<engine::Image>> showEquip;
    std::vector<engine::Handle<engine::Image>> paopaoImg;
    std::vector<engine::SpritePtr> equipSpis;
    engine::Handle<engine::Button> handleBtn;
    std::vector<engine::Handle<engine::Button>> paopaoBtn;
    engine::Handle<engine::Node> car;
    engine::Handle<engine::Node> handleTrans;
    engine::Handle<engine::Node> hook;
    std::vector<engine::Handle<engine::Node>> hookPos;
    std::vector<engine::Handle<engine::Node>> carPos;
    std::vector<engine::Handle<engine::Node>> paopaos;
    engine::Handle<::ElementContent> trigger;
    std::vector<engine::Handle<AT_TaskItem_KLYYS_QH>> aT_TaskItem_KLYYS_QHs;
    int roundTimes = 0;
    float successProbability = 0;
    std::vector<int> chooseState = std::vector<int>(4, 0);
    // By round: the line under condition 0 and under condition 1.
    std::vector<std::vector<std::string>> chatInfo = {{"下面情况蛮复杂的", "看起来很蛮空旷的"},
                                                      {"应该蛮深的", "高度看起来不高"},
                                                      {"是个大家伙", "应该是个精致的小家伙"},
                                                      {"这硬度够高啊", "这土地沙化严重"}};
    std::vector<std::string> startChatInfo = std::vector<std::string>(4);
    bool isShoingChoose = false;

protected:
    void OnTriggerGranted() override;
    void OnArmed() override {}
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    void StartRun(bool withSkip);
    void SetHandle(bool pressable);
    void ShowHandlePressed(bool pressed);
    void LowerHook(std::function<void()> then);
    void StopMotion();
    void Retry();
    void Tell(int round);
    void EndGame();

    int choice_[2] = {0, 1};  // the equipment behind each bubble this round
    bool lastRound_ = false;
    bool judging_ = false;  // the hook is down: the draw or a skip is under way
    engine::Sequence carRun_;
    engine::Tween hookRun_;
};
