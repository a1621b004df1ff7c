#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AT_IssueTask_JCP_CQ;

// The dialogue (gameID 6): eight cards each hold one line of a short
// crosstalk; the player picks a card and taps the speaker who says it, and
// the line fills that speaker's next bubble (speaker 3 has bubbles 0 to 5,
// speaker 1 bubble 6, speaker 2 bubble 7). With all eight placed the
// bubbles are checked against `connect`; the right dialogue is replayed
// bubble by bubble to the clip "JCP" (20.6 s) and wins.
class Game6_JCP_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game6_JCP_CQ>& f);

    static constexpr int kLines = 8;
    static constexpr int kEmpty = 8;
    static constexpr int kNoCard = 999;
    static constexpr int kNoHighlight = 9999;
    static constexpr int kFailText = 2621;
    static constexpr int kAgainText = 2622;
    static constexpr const char* kShowClip = "JCP";
    static constexpr std::array<int, kLines> connect{1, 7, 2, 5, 0, 4, 3, 6};

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;

    void ClickWords(int index);
    void ClickPeople(int speaker);
    void PauseAllTween();
    void StartAllTween();
    void ShowChatWords(int index);
    void ShowAllChat();
    void CloseButton();
    void OpenButton();
    void IsWin();
    void EndShow();
    void GameAgain();
    void SkipGame() override;
    // Seconds from the start of the closing show to its win.
    static float ShowSeconds();

    engine::Handle<AT_IssueTask_JCP_CQ> aT_IssueTask_JCP_CQ;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<engine::Node> closeButton;
    std::vector<engine::Handle<engine::Button>> wordsBtns;
    std::vector<engine::Handle<engine::Text>> wordsUp;
    std::vector<engine::Handle<engine::Image>> wordsBottom;
    engine::SpritePtr theTrigger;
    engine::SpritePtr theSelected;
    std::vector<engine::Handle<engine::Button>> peopleBtns;
    std::vector<engine::Handle<engine::Image>> wordsImgDown;
    std::vector<engine::Handle<engine::Text>> wordsDown;
    std::vector<engine::Handle<engine::Image>> chatBtns;

    std::vector<std::string> lines;
    std::array<int, kLines> clickLines{};
    std::array<int, kLines> flashShowLines{};
    std::array<int, 3> chatNumber{};
    std::vector<int> startChat;
    int whiteCloudPos = 0;
    int nowPos = kNoCard;
    int selected = kNoHighlight;
    int choose = 0;
    int doTimes = 0;
    int winTimes = 0;
    bool isFirst = true;
    std::vector<engine::Tween> fS;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    void ResetState();
    void FlashShow(int index);
    void Place(int bubble);
    void HideOffered();
    void SetTaps(bool on);
    void Win();
    void GiveUp();
};
