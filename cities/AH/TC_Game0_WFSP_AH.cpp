/*
 * Supplies the questions and right answers for the quiz that the QuizPanel base plays. The
 * constructor fills in built-in texts, then InitPanel runs them through the text lookup and resets
 * the game. Each row holds the question first and its four options after it.
 */
#include "cities/AH/TC_Game0_WFSP_AH.h"

#include "cities/AH/AT_IssueTask_WFSP_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "level/NodeSteps.h"

void TC_Game0_WFSP_AH::Describe(engine::Fields<TC_Game0_WFSP_AH>& f) {
    DescribeQuiz(f);
    f.Field("task", &TC_Game0_WFSP_AH::task);
}

// The failure pop-up leaves the countdown running, and an answer after the
// task ended leaves the skip button as it is.
TC_Game0_WFSP_AH::TC_Game0_WFSP_AH()
    : QuizPanel({.failText = kFailText,
                 .againText = kAgainText,
                 .failHoldsCountdown = false,
                 .lateAnswerHidesSkip = false}),
      turns{{{"1.宣纸制作的步骤是？", "A.选料，蒸煮，晾晒，漂白，捞纸，晾晒",
              "B.选料，晾晒，蒸煮，捞纸，漂白，晾晒", "C.选料，晾晒，蒸煮，漂白，捞纸，晾晒",
              "D.晾晒，选料，蒸煮，漂白，捞纸，晾晒"},
             {"2.制作宣笔最好的毛是什么？", "A.鼠毛", "B.兔毛", "C.羊毛", "D.狼毛"},
             {"3.徽墨杵捣这个步骤需要敲打多少次？", "A.100", "B.200", "C.300", "D.400"},
             {"4.歙砚的产地是哪里？", "A.甘肃", "B.广东", "C.黄河", "D.安徽"}}} {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game0_WFSP_AH::PanelTask() const {
    return task.Get();
}

void TC_Game0_WFSP_AH::InitPanel() {
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 5; ++k) {
            std::string& line = turns[static_cast<size_t>(q)][static_cast<size_t>(k)];
            // Ids run in rows of five: q = 2, k = 3 gives 3301 + 10 + 3 = 3314, and the last is
            // 3320, just below kAgainText. The present line is handed over as the fallback.
            line = nodesteps::TextOr(kFirstText + 5 * q + k, line);
        }
    ResetGame();
}

std::vector<std::string> TC_Game0_WFSP_AH::Question(int turnIndex) const {
    if (turnIndex < 0 || turnIndex >= QuestionCount()) return {};
    return turns[static_cast<size_t>(turnIndex)];
}

bool TC_Game0_WFSP_AH::IsRight(int turnIndex, int index) const {
    // Options count from 0 without the question text: turn 3 maps to 3, which is the line at
    // turns[3][4]. A turn with no entry has no right option.
    auto it = rightDic.find(turnIndex);
    return it != rightDic.end() && it->second == index;
}

QV_COMPONENT(TC_Game0_WFSP_AH);
