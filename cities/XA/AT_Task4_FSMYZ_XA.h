#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_Task4_FSMYZ_PaoPao_XA;

// The rhyme (slot 4): six people each say a line of the rhyme of how a
// character is written, three right (people 0 to 2) and three altered; the
// player marks three choice bubbles (shuffled in place). Exactly bubbles 0,
// 1 and 2 win; any other three fail. One attempt a visit.
class AT_Task4_FSMYZ_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task4_FSMYZ_XA>& f);

    static constexpr int kLines = 6;
    static constexpr int kFirstText = 2802;

    // The framework's giver tap ends here: bubbles and lines are set up.
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    void ClickIndex(int index);
    void JudgeIsCanOver();
    void InitAllqiPao();
    static void ChangePos(engine::Node* a, engine::Node* b);

    std::vector<engine::Handle<AT_Task4_FSMYZ_PaoPao_XA>> qiPao;
    std::set<int> list;
    bool isGameOver = false;
    std::vector<std::string> infoOrgin = std::vector<std::string>(kLines);
    std::vector<std::string> info{"一点飞上天", "黄河两道湾", "八字大张口",
                                  "一点落下地", "长江三道湾", "十字大张口"};

private:
    void RestoreLines();
};
