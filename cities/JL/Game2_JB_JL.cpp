/*
 * Plays the drum rounds on top of the base's round frame. ChangeRound in the base calls DrawRound,
 * which stores the beat in nowChoose and plays it; the base's Answer then compares the pressed
 * index with it through IsRight. A right answer comes back to OnRight, which shows the figure and
 * moves the rowers.
 */
#include "cities/JL/Game2_JB_JL.h"

#include "cities/JL/AT_IssueTask_JB_JL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

namespace {
constexpr const char* kBeatSound = "clickDrum";
}  // namespace

void Game2_JB_JL::Describe(engine::Fields<Game2_JB_JL>& f) {
    using T = Game2_JB_JL;
    f.Base<JLRoundPanel>();
    f.Field("drums", &T::drums);
    f.Field("buttons", &T::buttons);
    f.Field("peoples", &T::peoples);
    f.Field("boatPeopleLeft", &T::boatPeopleLeft);
    f.Field("boatPeopleRight", &T::boatPeopleRight);
    f.Field("isPlayAni", &T::isPlayAni);
    f.Field("aT_IssueTask_JB_JL", &T::aT_IssueTask_JB_JL);
}

AT_TaskBase* Game2_JB_JL::PanelTask() const {
    return aT_IssueTask_JB_JL.Get();
}

const JLRoundPanel::Rules& Game2_JB_JL::RoundRules() const {
    // In field order: ten rounds, 1.9 s for the first, 0.4 s of wait after a right answer, then
    // the time-out, wrong-answer and try-again texts. The tenth round has roundTimes 9 and so
    // allows 1.9 - 0.9 = 1.0 s.
    static constexpr Rules kRules{10, 1.9f, 0.4f, 2711, 2712, 2710};
    return kRules;
}

// Points at the task's own flag, so the base reads and writes the task's state rather than a copy;
// null counts as not armed.
bool* Game2_JB_JL::ArmedFlag() const {
    AT_IssueTask_JB_JL* task = aT_IssueTask_JB_JL.Get();
    return task ? &task->isTriggerTask : nullptr;
}

engine::Node* Game2_JB_JL::Stick(int index) const {
    if (index < 0 || index >= static_cast<int>(drums.size())) return nullptr;
    engine::Image* img = drums[static_cast<size_t>(index)].Get();
    return img ? img->GetNode() : nullptr;
}

void Game2_JB_JL::DrawRound() {
    nowChoose = engine::Random::Int(0, kBeats);
    ChangeDrumState(nowChoose);
}

void Game2_JB_JL::ChangeDrumState(int state) {
    auto beat = engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->PlayLevelAudio(kBeatSound);
    });
    // The buttons come on (again) once the last stick is back.
    auto buttonsOn = engine::Guard(this, [this] { SetButtons(true); });
    auto turns = [](engine::Node* stick, float a, float aSeconds, float b, float bSeconds, float c,
                    float cSeconds) {
        // Stops a swing still running from an earlier beat, which would otherwise pull the same
        // rotation another way.
        tw::KillTweens(stick);
        return tw::NewSequence()
            .Append(tw::LocalRotateTo(stick, {0, 0, a}, aSeconds))
            .Append(tw::LocalRotateTo(stick, {0, 0, b}, bSeconds))
            .Append(tw::LocalRotateTo(stick, {0, 0, c}, cSeconds));
    };
    engine::Node* first = Stick(1);
    engine::Node* second = state == 1 ? Stick(2) : nullptr;
    if (first) {
        engine::Sequence s = turns(first, 30, 0.1f, -30, 0.1f, 0, 0.2f);
        // The sound falls at the end of the first turn, when the stick has reached 30 degrees
        // after 0.1 s.
        s.InsertCallback(0.1f, beat);
        if (!second) s.OnComplete(buttonsOn);
    } else {
        // A missing stick still sounds its beat, so the round can be answered by ear.
        beat();
    }
    if (second) {
        // This swing lasts 0.6 s against 0.4 s for the first stick, so with two sticks the buttons
        // wait for this one. It ends at 125 degrees, not 0.
        engine::Sequence s = turns(second, 90, 0.3f, 155, 0.1f, 125, 0.2f);
        s.InsertCallback(0.3f, beat);
        s.OnComplete(buttonsOn);
    } else if (state == 1) {
        beat();
    }
    // With no stick there is no sequence to end, so the buttons come on at once.
    if (!first && !second) buttonsOn();
}

void Game2_JB_JL::OnRight(int index) {
    nodesteps::SetShown(peoples, 1 - index, false);
    nodesteps::SetShown(peoples, index, true);
    PlayAni();
}

void Game2_JB_JL::SwitchPose(int k) {
    auto& poses = k == 0 ? boatPeopleLeft : boatPeopleRight;
    // The reference makes the flip stick in nowAniPos: 0 becomes 1 and 1 becomes 0, separately for
    // each side.
    int& pos = nowAniPos[static_cast<size_t>(k)];
    nodesteps::SetShown(poses, pos, false);
    pos = 1 - pos;
    nodesteps::SetShown(poses, pos, true);
}

void Game2_JB_JL::PlayAni() {
    if (!isPlayAni || !Armed()) return;
    SwitchPose(0);
    SwitchPose(1);
    // The second flip undoes the first, so a stroke ends in the pose it began with. Its 0.3 s fit
    // within the 0.4 s wait before the next round.
    PXUtils::TimeTween(kStrokeSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         SwitchPose(0);
                                         SwitchPose(1);
                                     }))
        .SetTarget(this);
}

void Game2_JB_JL::OnEnded(bool won, bool byTimeOut) {
    // A give-up after a time-out leaves the rowers free.
    if (won || !byTimeOut) isPlayAni = false;
}

QV_COMPONENT(Game2_JB_JL);
