#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cities/TJ/NumberBubbles_TJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_PYXR_TJ;

// The counting show: four rounds in which a group of figures crosses the
// stage, the child (item 0) calls a parent, and the player answers its
// question for the parent from three number bubbles: the father (the giver)
// in rounds 0 and 1, the mother (item 1) in rounds 2 and 3. Four right
// answers win; a wrong one offers a retry from round 0 with more time. The
// task is gated on the tile puzzle: the scene calls InitPYXR at load and
// InitTri once that puzzle's souvenir is taken.
class AT_IssueTask_PYXR_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_PYXR_TJ>& f);

    static constexpr int kGameID = 12;
    static constexpr int kGateSlot = 11;
    static constexpr int kFirstSonText = 2028;     // 2028..2033
    static constexpr int kFirstAnswerText = 2034;  // 2034..2037
    static constexpr int kLossText = 2039;
    static constexpr int kAgainText = 2038;
    static constexpr int kRounds = 4;
    static constexpr float kStartDelay = 1.5f;
    static constexpr float kReplyDelay = 1.5f;
    static constexpr engine::Vec3 kStagedAt{100, 0, 0};

    // The opener of the panel, the father's bubbles hidden.
    void OnCreate() override;
    // Bound in the scene, at load: unless the gate slot is finished the giver
    // only talks and the box hides.
    void InitPYXR();
    // Bound in the scene: the box shows and its element accepts the task.
    void InitTri();
    // The giver's tap; once accepted the show starts 1.5 s later.
    void ClickTriggerEle() override;
    void InitATItem() override;
    // Plays round roundTimes (nothing from round 4 on) and counts it.
    void ChangeRound();
    void InitPaopaoNums(const std::vector<int>& numbers, int rightIndex,
                        std::function<void()> winAction, std::function<void()> failAction) {
        father_.InitPaopaoNums(numbers, rightIndex, std::move(winAction), std::move(failAction));
    }
    void ClickPaopao(int index) { father_.ClickPaopao(index); }
    void WinAction();
    void FailAction();
    void GameAgain();
    // The show stops where it is and everybody gets their own line back.
    void TaskTimeOut() override;
    void TaskGot() override;
    void InitStartChat();
    // The figures back behind the stage's right edge.
    void InitGame();

    std::vector<engine::Handle<AT_TaskItem_PYXR_TJ>> aT_TaskItem_PYXR_TJs;  // 0 child, 1 mother
    std::vector<engine::Handle<engine::Node>> movePart;
    std::vector<int> moveEnds{-100, -212, -176, -179};
    std::vector<std::vector<int>> chooseNums{{3, 4, 6}, {1, 3, 5}, {5, 3, 2}, {3, 5, 7}};
    std::vector<std::string> sonChatInfo{"刚才有几只小兔子过去？",
                                         "有几只小小兔呀？",
                                         "有几只小羊呀？",
                                         "有几只母兔呀？",
                                         "爸爸",
                                         "妈妈"};
    std::vector<std::string> answerChatInfo{"调皮！看，下一场开始了", "难不倒我！看，下一场开始了",
                                            "认真看，下一场开始了", "诶"};
    std::vector<std::string> startChat = std::vector<std::string>(2);
    std::string startTriggerChat;
    std::vector<engine::Handle<engine::Node>> paopao;
    std::vector<engine::Handle<engine::Button>> paopaoBtn;
    std::vector<engine::Handle<engine::Text>> paopaoNums;
    bool isShowingChoose = false;
    int rightID = 0;
    std::function<void()> winAc;
    std::function<void()> failAc;
    int roundTimes = 0;
    engine::Sequence seq, seq1, seq2, seq3;
    engine::Handle<ElementContent> trigger;
    engine::Handle<ElementContent> triggerEC;
    engine::Handle<engine::Node> box;
    engine::Handle<engine::Node> closeButton;

protected:
    void OnTriggerGranted() override;
    // The giver's and the figures' own lines are kept as the request shows.
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    AT_TaskItem_PYXR_TJ* Child() const;
    AT_TaskItem_PYXR_TJ* Mother() const;
    // The father says `line` in the task's bubble.
    void FatherSays(const std::string& line);
    void FatherEnds();
    // `who` says `line` for 3 s (style `style` first, unless -1).
    static void Says(AT_TaskItem_PYXR_TJ* who, const std::string& line, int style = -1);
    static void Ends(AT_TaskItem_PYXR_TJ* who);
    engine::Sequence& RoundSequence(int round);
    // After `seconds`, unless the task has ended meanwhile.
    void Later(float seconds, std::function<void()> fn);
    void CloseBothSets();

    NumberBubbles_TJ father_{*this,           paopao,  paopaoBtn, paopaoNums,
                             isShowingChoose, rightID, winAc,     failAc};
};
