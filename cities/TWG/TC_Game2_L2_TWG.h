#pragma once

#include <string>
#include <vector>

#include "cities/TWG/TC_Game2_Room_TWG.h"
#include "engine/ui/Button.h"

// The bell room (stage 1, gameID 2): strike the five bells once each, in the
// order 0, 1, 2, 3, 4; the order is judged after the fifth strike.
class TC_Game2_L2_TWG : public TC_Game2_Room_TWG {
public:
    static void Describe(engine::Fields<TC_Game2_L2_TWG>& f);

    static constexpr int kFailTextID = 627, kAgainTextID = 628;

    void OnCreate() override;
    void ActiveBtns();
    // The stage was given: the bells ring and the skip is offered.
    void OnTaskArmed(AT_TaskBase& task) override;
    void ClickBtn(int n);
    void IsGameOver();
    void GameAgain() override;
    void SkipGame() override;

    std::vector<engine::Handle<engine::Button>> btns;  // bell n calls ClickBtn(n)
    std::vector<std::string> audioClipNames{"Audio_BianZhong1_TWG", "Audio_BianZhong2_TWG",
                                            "Audio_BianZhong3_TWG", "Audio_BianZhong4_TWG",
                                            "Audio_BianZhong5_TWG"};
    std::vector<int> count;  // the bells struck, in order
    int index = 0;           // strikes so far

private:
    void SetBells(bool on);
};
