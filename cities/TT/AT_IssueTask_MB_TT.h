#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The carrying pole (slot 10): the porter asks for his pole, which he carries
// on his own back (item 0, never found by a tap). After the request a giver
// tap replays it; from then on each tap says the next of three lines, and
// when the third has shown the pole flies up as found and the task completes.
class AT_IssueTask_MB_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MB_TT>& f);

    static constexpr int kFirstLineTextID = 1213;
    static constexpr int kLines = 3;
    static constexpr float kLineSeconds = 2.0f;

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    // One line of the porter's, at a giver tap once the request was replayed.
    void ShowNextLine();

    engine::Handle<engine::Node> biandan;  // the carrying pole, shown once complete
    std::vector<std::string> chatStrs{"扁担你找到了？", "让你找扁担，找我干嘛？",
                                      "原来扁担在我背上啊？"};
    int clickTotalTimes = 0;
    bool isClick = false;

private:
    void LineEnded();
    void SwitchPoleTapOff();
};
