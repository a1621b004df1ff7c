#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_Task02_PaoPao_GD;

// The role guess: three people, a choice bubble over each head; once
// accepted the player hands out the police officer, the murderer and the
// civilian in that order by tapping a bubble for each. Bubble 2, 1, 0 in
// that order wins; any other order fails, without a retry.
class AT_Task02_TWGZ_GD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task02_TWGZ_GD>& f);

    static constexpr int kLossText = 2100;
    static constexpr float kNextPickDelay = 0.2f;

    // The frame's creation, then every bubble clear.
    void OnCreate() override;
    // The people talk in style 1 and the bubbles take picks; nobody is found.
    void InitATItem() override;
    void FlashTriggerChatAndChoice();
    void ClickPaoPao(int index);
    bool isSuc() const { return clickList == rightList; }

    std::vector<engine::Handle<AT_Task02_PaoPao_GD>> paopaos;
    std::vector<std::string> playerStr = std::vector<std::string>(3);
    bool isFlsh = false;
    std::vector<int> containList{0, 1, 2};
    std::vector<int> clickList;
    std::vector<int> rightList{2, 1, 0};
    int nowTurn = 0;
    bool isCanClick = false;

private:
    void PeopleTalk();
};
