#pragma once

#include <array>
#include <vector>

#include "cities/JL/JLRoundPanel.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class AT_IssueTask_JB_JL;

// The drums (gameID 2): the drummer beats once (one stick) or twice (both
// sticks) and the player answers which; ten rounds win. A right answer
// shows its figure and the rowers take a stroke.
class Game2_JB_JL : public JLRoundPanel {
public:
    static void Describe(engine::Fields<Game2_JB_JL>& f);

    static constexpr int kBeats = 2;
    static constexpr float kStrokeSeconds = 0.3f;

    void ClickButtons(int index) { Answer(index); }
    void ChangeBtnState(bool on) { SetButtons(on); }
    // The beat of `state`: 0 the first stick, 1 both (the second 0.2 s later).
    void ChangeDrumState(int state);
    // The rowers' stroke, while rowing is allowed and the task runs.
    void PlayAni();

    std::vector<engine::Handle<engine::Image>> drums;  // 1 and 2: the sticks
    std::vector<engine::Handle<engine::Image>> buttons;
    std::vector<engine::Handle<engine::Node>> peoples;
    std::vector<engine::Handle<engine::Node>> boatPeopleLeft;
    std::vector<engine::Handle<engine::Node>> boatPeopleRight;
    std::array<int, 2> nowAniPos{};
    bool isPlayAni = true;
    engine::Handle<AT_IssueTask_JB_JL> aT_IssueTask_JB_JL;

protected:
    AT_TaskBase* PanelTask() const override;
    const Rules& RoundRules() const override;
    bool* ArmedFlag() const override;
    const std::vector<engine::Handle<engine::Image>>& AnswerButtons() const override {
        return buttons;
    }
    void DrawRound() override;
    bool IsRight(int index) const override { return index == nowChoose; }
    void OnRight(int index) override;
    void OnEnded(bool won, bool byTimeOut) override;

private:
    // Rower k's pose switched.
    void SwitchPose(int k);
    // The drumstick of `drums[index]`, null when absent.
    engine::Node* Stick(int index) const;
};
