#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/QuizPanel.h"

class AT_IssueTask_WFSP_AH;

// The quiz (panel 0): four questions of four options about paper, brushes,
// ink and inkstones; one wrong answer loses (retry from question 1). The
// failure pop-up leaves the task's countdown running, the retry pauses it.
class TC_Game0_WFSP_AH : public QuizPanel {
public:
    static void Describe(engine::Fields<TC_Game0_WFSP_AH>& f);

    static constexpr int kFirstText = 3301;
    static constexpr int kAgainText = 3321;
    static constexpr int kFailText = 3322;

    TC_Game0_WFSP_AH();

    void InitPanel() override;

    // Whether `index` is the right option of question `turn`.
    bool IsRight(int turnIndex, int index) const;

    engine::Handle<AT_IssueTask_WFSP_AH> task;
    std::array<std::vector<std::string>, 4> turns;
    std::map<int, int> rightDic{{0, 0}, {1, 1}, {2, 1}, {3, 3}};

protected:
    AT_TaskBase* PanelTask() const override;
    std::vector<std::string> Question(int turnIndex) const override;
    int QuestionCount() const override { return static_cast<int>(turns.size()); }
    bool Answer(int index) override { return IsRight(turn, index); }
};
