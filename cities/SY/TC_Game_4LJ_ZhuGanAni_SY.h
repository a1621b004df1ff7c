#pragma once

#include <functional>
#include "cities/SY/TC_Game_4LJ_PlayerAni_SY.h"

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

// The two poles of the bamboo-pole game: they close and open in step, each
// movement a little faster, and check the dancer's lane at every end: shut,
// the middle lane is caught; open, the lane on the pole's side. The
// fortieth movement asked for wins.
class TC_Game_4LJ_ZhuGanAni_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game_4LJ_ZhuGanAni_SY>& f);

    static constexpr float kY = -39;
    static constexpr float kOpenX = 130;
    static constexpr float kClosedX = 20;
    static constexpr float kStartTime = 1.6f;
    static constexpr float kStep = 0.25f;
    static constexpr int kWinRequest = 39;

    // Poles open, dancer reset, the rhythm back to its start.
    void Init(std::function<void(bool)> endAC);
    void StartGame();
    void LeStart();
    void RiStart();
    void KillAll();
    void PauseGame();
    void ContinueGame();
    // The next movement's duration; counts the request and may end the game.
    float GetTime();
    // False ends the movement: the game is over, or the dancer is in `lane`.
    bool JudgeIsContinue(int lane);

    engine::Handle<engine::UiRect> trans_LeftZhuGan;
    engine::Handle<engine::UiRect> trans_RightZhuGan;
    engine::Handle<TC_Game_4LJ_PlayerAni_SY> player;
    std::function<void(bool)> endAC;
    engine::Sequence seqL;
    engine::Sequence seqR;
    float time = kStartTime;
    int count = 0;
    bool isGameEnd = false;

private:
    // One pole's cycle: `sign` -1 left, 1 right.
    void PoleClose(engine::Handle<engine::UiRect> pole, engine::Sequence& seq,
                   engine::Sequence& other, int sign);
    void PoleOpen(engine::Handle<engine::UiRect> pole, engine::Sequence& seq, int sign);
    void End(bool win);
};
