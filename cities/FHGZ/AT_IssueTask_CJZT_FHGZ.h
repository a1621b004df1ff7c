#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The parrot quiz: once given, each tap on the parrot says the line it now
// repeats and opens the answer bubble, where the player picks who said it.
// Picks are checked in order against checkResult; a wrong one fails the
// attempt (a bought retry starts again at line 1), nine right ones complete.
// The parrot stands in the teahouse panel, which carries the skip and stays
// shut from the completion until the souvenir is taken (a souvenir the bar
// refuses keeps it shut).
//
// Layout: paopaoButton[k - 1] answers k (bound here by index).
class AT_IssueTask_CJZT_FHGZ : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_CJZT_FHGZ>& f);

    static constexpr int kLines = 9;
    static constexpr int kFirstLineTextID = 1000;
    static constexpr int kAgainTextID = 1009;
    static constexpr int kFailTextID = 1010;
    static constexpr int kTeahouseGameID = 0;
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr float kSkipBubbleSeconds = 0.1f;
    static constexpr float kClosedY = -30;
    static constexpr float kButtonScale = 0.4f;  // drawn mirrored: x is -0.4

    AT_IssueTask_CJZT_FHGZ();

    void OnStart() override;
    void ClickTriggerEle() override;
    void TaskManualFail() override;
    void TaskTimeOut() override;

    void ShowPaoPao();
    void Z_ClickPaoPao(int index);
    // The try-again pop-up's retry: the quiz starts over at line 1.
    void GameAgain();
    // The panel's paid skip.
    void Skip() override;
    void OpenTeahouse();

    engine::Handle<::ElementContent> elementContent_chaguan;  // the teahouse
    engine::Handle<engine::Node> paopao;                      // the answer bubble
    std::vector<engine::Handle<engine::Button>> paopaoButton;
    // Replaced by texts 1000..1008 when the task is given.
    std::vector<std::string> yingwuChat{"……", "……", "……", "……", "……", "……", "……", "……", "……"};
    int chatIndex = 0;                  // the line now repeated, 0..8
    bool isShowPaoPao = true;           // the next parrot tap also opens the bubble
    bool isInOpen = false;              // the answer bubble is open
    std::vector<int> alredyClickIndex;  // this attempt's picks, in order
    std::vector<int> checkResult{9, 5, 3, 1, 2, 7, 4, 6, 8};

private:
    void SetButtons(bool open, float seconds);
    void CloseBubble(float seconds);
    // The quiz stops: no skip, the items take taps again.
    void EndQuiz();
};
