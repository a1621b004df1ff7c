#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JZ_TWG;

// The ring puzzle (gameID 0): rings on a turning wheel, each button raises
// its ring one step (at most four). When the steps read round the wheel
// match `correctOrder` from some ring on, the wheel stops, the panel closes
// and the drill pieces fly into their holes, completing the task. 25 s on
// the clock; running out offers a paid retry or giving up.
//
// A close before the match pauses the wheel and the clock and keeps the
// opener in the scene, so the player can come back to the same game; only
// a match or giving up removes the opener for the visit.
class TC_Game1_CiZuan_TWG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_CiZuan_TWG>& f);

    static constexpr float kStartSeconds = 25;
    static constexpr int kMaxSteps = 4;
    static constexpr float kStep = 0.25f;
    static constexpr float kSkipStep = 0.26f;
    static constexpr int kLoseTextID = 624;
    static constexpr int kAgainTextID = 623;
    static constexpr float kEndSeconds = 2;

    void OnCreate() override;
    void OnUpdate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    // The opener's tap: the game starts, or resumes where it was left.
    void OnTaskArmed(AT_TaskBase& /*task*/) override { Open_CiZuan(); }
    void Open_CiZuan();
    void Init();
    void Click(int index);
    bool isGameOver();
    int FindStartIndex();
    void MoveZuan();
    void GameAgain();
    void CloseGame();
    // The rings matched and the pieces in.
    void SkipGame() override;

    // The countdown's text for `seconds` left: whole seconds, two digits.
    static std::string TimeText(float seconds);
    bool IsOpen() const override { return open_; }
    bool IsMatched() const { return matched_; }

    std::vector<engine::Handle<engine::Button>> btns;
    std::vector<engine::Handle<engine::Node>> trans;  // ring i, raised by btns[i]
    std::vector<int> count;                           // steps of each ring, 0..4
    std::vector<int> correctOrder;
    engine::Handle<engine::Node> bigCircle;
    engine::Handle<engine::Node> smallCircle;
    engine::Handle<engine::Node> zhuzi;
    engine::Handle<engine::Text> textTime;
    float finishTime = kStartSeconds;
    float timer = 0;
    bool isActive = false;
    bool isRote = false;
    bool iosSkip = false;
    engine::Vec3 endPos;  // the wheel's last local Euler angles
    int startIndex = -1;
    std::vector<engine::Handle<engine::Node>> zuan;  // drill piece i flies into dong[i]
    std::vector<engine::Handle<engine::Node>> dong;
    engine::Handle<engine::Node> skip;
    engine::Handle<AT_IssueTask_JZ_TWG> aT_IssueTask_JZ_TWG;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    // Matched while the ad played: nothing left to skip.
    bool CanSkip() const override { return !matched_; }

private:
    void SetButtons(bool on);
    void ShowTime();
    void ResetRings();
    // MoveZuan now, CloseWindow when the pieces are in.
    void StartEnd();
    void CompleteTask();

    std::vector<engine::Vec3> ringOrigins_;
    bool open_ = false;
    bool paused_ = false;   // closed while running; the next opening resumes
    bool matched_ = false;  // solved or skipped: the opener leaves with the panel
    bool gaveUp_ = false;
};
