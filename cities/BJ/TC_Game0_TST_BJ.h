#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_LYBB_BJ;

// The diving game (gameID 0) of slot 9: five divers each dive once, from the
// high or the low platform the player picks in that platform's bubble; each
// dive adds that diver's fixed score for the platform. Exactly 44805, every
// diver on their better platform, wins; any other total after the fifth
// landing goes through the failure and try-again pop-ups.
//
// Layout: tiaotaichufa[0] / [1] toggle bubble paopao[0] (high dives) / [1]
// (low dives); paopaoBtn_high[i] / paopaoBtn_low[i] in them send diver i
// (bound here by index). A bubble closes by itself once it has stood open
// 5 s, counted from the end of its opening move.
class TC_Game0_TST_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_TST_BJ>& f);

    TC_Game0_TST_BJ();

    static constexpr int kSlot = 9;
    static constexpr int kDivers = 5;
    static constexpr int kWinScore = 44805;
    static constexpr int kAgainTextID = 715;
    static constexpr int kFailTextID = 716;
    static constexpr float kBubbleSeconds = 5.0f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kOpenSeconds = 0.16f;
    static constexpr float kBubbleRise = 100.0f;
    // The dive's steps: on the platform, in the air, in the water, finished.
    static constexpr float kTakeOff = 0.5f;
    static constexpr float kEntry = 1.0f;
    static constexpr float kLanded = 1.3f;
    static constexpr float kHighFlight = 0.5f;
    static constexpr float kLowFlight = 0.4f;

    // The total of five dives, high[i] telling diver i's platform.
    int Total(const std::array<bool, kDivers>& high) const;

    void OnCreate() override;
    void OnUpdate() override;
    void OpenGameWindow(std::function<void()> action) override;

    // Load hook of slot 9: the finished look when its souvenir was taken.
    void InitTST();
    void AchieveOver();
    // The task was given: the platforms work and the skip shows.
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void ShowScore(int score);
    void GameAgain();
    void GameClose();
    void SkipGame() override;
    void Z_OnClickPaoPaoHigh(int i);
    void Z_OnClickPaoPaoLow(int i);
    // A platform button: opens its bubble and closes the other, or closes it.
    void ClickTiaoTai(int k);

    bool IsBubbleOpen(int k) const { return k == 0 || k == 1 ? isInOpen[k] : false; }
    float OpenTime(int k) const { return k == 0 ? time1 : time2; }

    std::vector<engine::Handle<engine::Button>> tiaotaichufa;  // 0 high, 1 low
    std::vector<engine::Handle<engine::Node>> paopao;          // 0 high, 1 low
    std::vector<engine::Handle<engine::Button>> paopaoBtn_high;
    std::vector<engine::Handle<engine::Button>> paopaoBtn_low;
    std::vector<engine::Handle<engine::Node>> daiding;
    std::vector<engine::Handle<engine::Node>> tiaotai_high;
    std::vector<engine::Handle<engine::Node>> tiaotai_low;
    std::vector<engine::Handle<engine::Node>> kongzhong_high;
    std::vector<engine::Handle<engine::Node>> kongzhong_low;
    std::vector<engine::Handle<engine::Node>> rushui_high;
    std::vector<engine::Handle<engine::Node>> rushui_low;
    std::vector<engine::Handle<engine::Node>> tiaowan;
    engine::Handle<AT_IssueTask_LYBB_BJ> aT_IssueTask_LYBB_BJ;
    std::vector<engine::Handle<engine::Image>> scoreImage;  // ten-thousands digit first
    std::vector<engine::SpritePtr> scoreSprites;            // digits 0-9
    engine::Handle<engine::Button> skipButton;

    std::vector<engine::Vec3> kongzhong_high_Pos;
    std::vector<engine::Vec3> kongzhong_low_Pos;
    std::vector<int> socre_high{8550, 8480, 8800, 8910, 10030};
    std::vector<int> socre_low{8100, 8400, 8835, 7650, 8550};
    int nowScore = 0;
    float time1 = 0;  // bubble 0 has stood open
    float time2 = 0;  // bubble 1
    std::array<bool, 2> isInOpen{};
    int clickCount = 0;            // dives landed
    int clickCountForCutTime = 0;  // dives started
    bool isSkip = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    bool CanSkip() const override { return GameLive(); }

private:
    float& TimeOf(int k) { return k == 0 ? time1 : time2; }
    void OpenBubble(int k);
    void CloseBubble(int k);
    void Dive(int i, bool high);
    void Land(int i, bool high);
    void EndAttempt();
    bool GameLive() const;

    // The opening move has ended and no closing has started: only then does
    // the open time run.
    std::array<bool, 2> fullyOpen_{};
    std::array<engine::Tween, 2> scaleTween_{};
};
