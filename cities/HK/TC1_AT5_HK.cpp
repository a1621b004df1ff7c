/*
 * Supplies the texts and the judging for a two-question quiz whose second answer depends on the
 * first. InitPanel loads the texts before it starts the quiz; Answer stores the first choice in
 * chooseIndex and looks it up for the second.
 */
#include "cities/HK/TC1_AT5_HK.h"

#include "cities/HK/AT05_YGBH_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "level/NodeSteps.h"

void TC1_AT5_HK::Describe(engine::Fields<TC1_AT5_HK>& f) {
    DescribeQuiz(f);
    f.Field("task", &TC1_AT5_HK::task);
}

TC1_AT5_HK::TC1_AT5_HK()
    : QuizPanel({.failText = kFailText, .againText = kAgainText}),
      turn1{"你最喜欢电影里的哪个角色？", "侦探", "厨师", "船长"},
      turn2{"那他最常说的一句话是？", "火候到了就出锅", "真相只有一个", "开船啦"} {
    defaultSlot = 5;
}

AT_TaskBase* TC1_AT5_HK::PanelTask() const {
    return task.Get();
}

void TC1_AT5_HK::InitPanel() {
    for (int i = 0; i < 4; ++i) {
        // The built-in line serves as its own fallback when the table has no such text.
        turn1[i] = nodesteps::TextOr(kFirstText + i, turn1[i]);
        turn2[i] = nodesteps::TextOr(kSecondText + i, turn2[i]);
    }
    ResetGame();
}

std::vector<std::string> TC1_AT5_HK::Question(int t) const {
    const std::array<std::string, 4>& q = t == 0 ? turn1 : turn2;
    return {q.begin(), q.end()};
}

bool TC1_AT5_HK::Answer(int index) {
    if (turn == 0) {
        chooseIndex = index;  // every answer is taken
        return true;
    }
    // After choice 0 only answer 1 is right, after choice 2 answer 2. A choice missing from the
    // map makes every second answer wrong.
    auto it = rightDic.find(chooseIndex);
    return it != rightDic.end() && index == it->second;
}

QV_COMPONENT(TC1_AT5_HK);
