#pragma once

#include <vector>

#include "cities/JL/JLRoundPanel.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class AT_IssueTask_XJR_JL;

// The directions (gameID 6): a sign shows one of four directions and the
// player presses any other; eight rounds win. A draw never repeats the
// last direction.
class Game6_XJR_JL : public JLRoundPanel {
public:
    static void Describe(engine::Fields<Game6_XJR_JL>& f);

    static constexpr int kDirections = 4;
    // `drawn` (0..3) moved off `last`: 3 becomes 2, any other v becomes v + 1.
    static int Redraw(int drawn, int last) {
        if (drawn != last) return drawn;
        return drawn == 3 ? 2 : drawn + 1;
    }

    Game6_XJR_JL() {
        nowChoose = -1;
        totalTime = 2;
    }
    void ClickDirectionBtns(int index) { Answer(index); }
    void ChangeBtnsState(bool on) { SetButtons(on); }

    std::vector<engine::Handle<engine::Image>> directions;
    std::vector<engine::Handle<engine::Image>> directionBtns;
    engine::Handle<AT_IssueTask_XJR_JL> aT_IssueTask_XJR_JL;

protected:
    AT_TaskBase* PanelTask() const override;
    const Rules& RoundRules() const override;
    bool* ArmedFlag() const override;
    const std::vector<engine::Handle<engine::Image>>& AnswerButtons() const override {
        return directionBtns;
    }
    void DrawRound() override;
    bool IsRight(int index) const override { return index != nowChoose; }
    void OnRetry() override;
    void OnEnded(bool won, bool byTimeOut) override;
    bool ButtonsOffAtTimeOut() const override { return false; }
    bool RetryStartsClock() const override { return true; }

private:
    void ShowSign(int index, bool shown);
};
