#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/QuizPanel.h"

class AT05_YGBH_HK;

// The linked quiz (panel 1, slot 5): any answer to question 1 is taken, and
// it decides which answer of question 2 is right (rightDic).
class TC1_AT5_HK : public QuizPanel {
public:
    static void Describe(engine::Fields<TC1_AT5_HK>& f);

    static constexpr int kFirstText = 3038;
    static constexpr int kSecondText = 3042;
    static constexpr int kAgainText = 3046;
    static constexpr int kFailText = 3047;

    TC1_AT5_HK();

    void InitPanel() override;

    std::array<std::string, 4> turn1;
    std::array<std::string, 4> turn2;
    std::map<int, int> rightDic{{0, 1}, {1, 0}, {2, 2}};
    int chooseIndex = -1;
    engine::Handle<AT05_YGBH_HK> task;

protected:
    AT_TaskBase* PanelTask() const override;
    std::vector<std::string> Question(int turn) const override;
    int QuestionCount() const override { return 2; }
    bool Answer(int index) override;
    void OnReset() override { chooseIndex = -1; }
};
