#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

namespace engine {
class Image;
}
class AT_IssueTask_XZ_JL;
class AT_TaskItem_RZS_JL;

// The courtroom (slot 5), held in its panel (gameID 5): the judge asks who
// did it; the three suspects protest when tapped. The panel's evidence makes
// choice 2 the right one once all nine clues are ticked; the judge's next
// tap opens the choice bubble, one choice a suspect. A wrong verdict loses
// (retry: the clues again, the right choice kept). The solved case's
// souvenir waits at the judge, the panel's close locked and hidden. Solving
// the case gives the costume task its wooden shoes, which suspect 1 hands
// over once a visit.
class AT_IssueTask_RZS_JL : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_RZS_JL>& f);

    static constexpr int kSlot = 5;
    static constexpr int kCostumeSlot = 9;
    static constexpr int kGameID = 5;
    static constexpr int kProtestText = 2715;
    static constexpr int kAgainText = 2716;
    static constexpr int kFailText = 2717;
    static constexpr int kShoesSuspect = 1;

    AT_IssueTask_RZS_JL() { hidesCloseWhileLocked = true; }

    void OnCreate() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;

    // Bound in the scene.
    void ClickTrigger();
    void OnClickSkipButton() { SeeAd(); }
    // The verdict: choice `index` (bound in code: scene calls carry no index).
    void ClickPaopao(int index);
    // The evidence view opened: the judge's bubble ends.
    void CloseChat();
    // The load hook: a solved case whose costume is not done offers the shoes.
    void InitRZS();

    void InitChat();
    void InitStartChat();
    void ShowPaopao();
    void ClosePaopao();
    void ChangePaopaoBoxState(bool isOpen);
    void GameAgain();
    void SeeAd();
    void SeeAdCallBack(bool watched);
    void SkipGame();

    int rightChoose = -1;
    std::vector<engine::Handle<engine::Image>> allEvi;
    engine::Handle<engine::Node> paopao;
    std::vector<engine::Handle<::ElementContent>> paopaos;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_XZ_JL> aT_IssueTask_XZ_JL;
    std::vector<engine::Handle<AT_TaskItem_RZS_JL>> aT_TaskItem_RZS_JLs;
    int clickTimes = 0;
    bool isFirst = false;
    std::string chatInfo = "冤枉啊！";
    std::vector<std::string> startChatInfo;

protected:
    void OnTriggerGranted() override;

private:
    AT_TaskItem_RZS_JL* Suspect(int i) const;
    // The shoes released and suspect 1's hand-over bound.
    void OfferShoes();
    // Suspect 1's tap while the costume runs without its shoes: once a visit.
    void HandOverShoes();
    void Solved();
};
