#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The memory boxes: after the giver's request every box but 2 and 4 shows
// five random pictures over 3 s; the giver then asks whether the player is
// ready: start (pick boxes) or watch again (once per start). Boxes 2 and 4
// win, any other loses with a retry. The close-up panel tc that holds the
// boxes cannot be closed from the win until the souvenir is taken.
class AT_IssueTask_MB_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MB_SH>& f);

    static constexpr int kAskText = 1527;
    static constexpr int kAgainText = 1528;
    static constexpr int kFailText = 1529;
    static constexpr int kBubbleLine = 7;
    static constexpr float kSwapSeconds = 1;

    // The boxes take no pick until the player starts.
    void InitTask() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskGot() override;
    // The base time-out; the show, the choice and the skip go, the panel may close.
    void TaskTimeOut() override;
    void ChangeBox();
    void IsGameOver(int index);
    void ShowTriChat();
    void BtnShow();
    void BtnHide();
    void Start();
    void WatchAgain();
    void GameAgain();
    void CloseGame();
    void OnClickSkipButton();
    void Z_Skip();
    bool IsWinning(int index) const;

    std::vector<engine::SpritePtr> boxSpr;
    engine::SpritePtr changeSpr;
    engine::Handle<engine::Button> yesBtn;
    engine::Handle<engine::Button> noBtn;
    engine::Handle<engine::Text> txt1;
    engine::Handle<engine::Text> txt2;
    engine::Handle<BaseGamePanel> tc;
    engine::Handle<engine::Node> skipBtn;
    std::vector<int> currentIndex;
    int lookCount = 0;
    bool isStart = false;
    int correntCount = 0;
    bool isSkip = false;

private:
    void SetCloseShown(bool shown);
    void ShowBoxPicture(int box, int picture);
};
