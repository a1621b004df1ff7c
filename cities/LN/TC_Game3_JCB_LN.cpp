/*
 * Runs a shooting round. SetTargetObj, SetTargetObjIsNull and SetCrosshair take in what lies under
 * the crosshair, and ClickFrie reads that state when a shot is fired. Each shot hides a marker,
 * sends the flying node to the aim and back, and scores at once if a target is set; the third one
 * leads to IsGameOver and so to Win or Lose. `tcState` means the window is open, `isOver` blocks
 * further shots, and `isFrie` holds back a new shot while the last is in flight.
 */
#include "cities/LN/TC_Game3_JCB_LN.h"

#include <algorithm>
#include <utility>

#include "cities/LN/AT_IssueTask_JCB_LN.h"
#include "cities/LN/BirdMove_LN.h"
#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game3_JCB_LN::Describe(engine::Fields<TC_Game3_JCB_LN>& f) {
    using T = TC_Game3_JCB_LN;
    f.Base<GamePanel_LN>();
    f.Field("aT_IssueTask_JCB_LN", &T::aT_IssueTask_JCB_LN);
    f.Field("bird", &T::bird);
    f.Field("crosshair", &T::crosshair);
    f.Field("noHit", &T::noHit);
    f.Field("yesHit", &T::yesHit);
    f.Field("paths", &T::paths);
    f.Field("blood", &T::blood);
    f.Field("hitBirdClip", &T::hitBirdClip);
    f.Method("ClickFrie", &T::ClickFrie);
}

using nodesteps::SetShown;

AT_IssueTask* TC_Game3_JCB_LN::Task() const {
    return aT_IssueTask_JCB_LN.Get();
}

// Replaces the base test: `isOver` stands in for `decided`, and the window must be open as well.
bool TC_Game3_JCB_LN::CanSkip() const {
    return Runs() && tcState && !isOver;
}

void TC_Game3_JCB_LN::OnCreate() {
    lnsteps::ExpectCount(*this, "bird", bird.size(), kShots);
    lnsteps::ExpectCount(*this, "blood", blood.size(), kShots + 1);
}

void TC_Game3_JCB_LN::OpenGameWindow(std::function<void()> action) {
    isOver = false;
    tcState = true;
    GamePanel_LN::OpenGameWindow(std::move(action));
    // A start still pending from an earlier opening is dropped, so the birds are initialised once
    // for this one.
    opened_.Kill();
    opened_ = PXUtils::TimeTween(kPopSeconds, {}, engine::Guard(this, [this] {
                                     if (!tcState) return;
                                     for (const auto& b : bird)
                                         if (BirdMove_LN* one = b.Get()) one->Init();
                                     // The sweep loops without end, so it is started a single
                                     // time; a second one would drive the same node.
                                     if (!isCrosshairInit) {
                                         CrosshairMove();
                                         isCrosshairInit = true;
                                     }
                                 }));
    opened_.SetTarget(this);
}

void TC_Game3_JCB_LN::CloseWindow() {
    // Lowered before anything else, and the pending start is killed, so no bird begins to fly in a
    // closed panel.
    tcState = false;
    opened_.Kill();
    for (const auto& b : bird)
        if (BirdMove_LN* one = b.Get()) {
            one->Pause();
            one->GetNode()->SetActive(false);
        }
    isOver = true;
    GamePanel_LN::CloseWindow();
}

void TC_Game3_JCB_LN::ClickFrie() {
    if (isOver || isFrie) return;
    // Shots count only while the task runs.
    if (!Runs()) return;
    engine::Node* shot = nodesteps::At(blood, kShots);
    engine::Node* aim = crosshair ? crosshair->GetNode() : nullptr;
    isFrie = true;
    // Both positions are local, so the flight meets the crosshair only if the two nodes share the
    // same parent space.
    if (shot) startPos = shot->LocalPosition();
    if (aim) targetPos = aim->LocalPosition();
    // The count before the increase picks the marker: the first shot hides entry 0, the third
    // hides entry 2.
    SetShown(blood, clickCount, false);
    clickCount += 1;
    if (shot)
        engine::tween::LocalMoveTo(shot, targetPos, kShotSeconds)
            .OnComplete(engine::Guard(this, [this] {
                engine::Node* s = nodesteps::At(blood, kShots);
                if (s) {
                    // The flying node disappears with the last shot; GameAgain shows it again
                    // together with the markers.
                    if (clickCount >= kShots) s->SetActive(false);
                    s->SetLocalPosition(startPos);
                }
                isFrie = false;
            }));
    else
        isFrie = false;
    if (BirdMove_LN* hit = targetObj.Get()) {
        engine::Log::Info("Kill");
        // The flag of the bird that was hit is lowered, so it no longer counts as being under the
        // crosshair.
        if (hit->index >= 0 && hit->index < kShots) unlock[hit->index] = false;
        ShowCrosshair(false);
        hit->Stop();
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
            audio->PlayEffectAduio(hitBirdClip);
        hitCount += 1;
    }
    // Judged as the third shot is fired, without waiting for its 0.2 s flight to end.
    if (clickCount >= kShots) IsGameOver();
    ShowCrosshair(false);
}

void TC_Game3_JCB_LN::IsGameOver() {
    isOver = true;
    // kShots is also the number of hits needed, so two hits out of three shots lose.
    if (hitCount < kShots) {
        Lose(kLossText, kRetryText);
        return;
    }
    for (const auto& b : bird)
        if (BirdMove_LN* one = b.Get(); one && !one->isOver) one->Stop();
    // Killed on a win but not on a loss: a retry needs the crosshair still moving, and
    // `isCrosshairInit` would keep a new sweep from starting.
    sweep_.Kill();
    if (AT_IssueTask* task = Task())
        if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
            bar->BaseIDSetTimeState(task->achievementID, true);
    Win();
}

void TC_Game3_JCB_LN::CrosshairMove() {
    engine::Node* aim = crosshair ? crosshair->GetNode() : nullptr;
    if (!aim) return;
    std::vector<engine::Vec3> points;
    for (const auto& p : paths)
        if (engine::Node* n = p.Get()) points.push_back(n->LocalPosition());
    // OpenGameWindow marks the sweep as started even after this return, so later openings do not
    // repeat the warning.
    if (points.empty()) {
        engine::Log::Warning("TC_Game3_JCB_LN: 准星没有路径");
        return;
    }
    engine::tween::PathOptions options;
    // The points were read as local positions, so the path has to run in local space too.
    options.local = true;
    options.resolution = 10;
    sweep_ = engine::tween::PathMove(aim, std::move(points), kSweepSeconds, options)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopMode::Yoyo);
}

void TC_Game3_JCB_LN::SetTargetObj(BirdMove_LN* b) {
    targetObj = b;
}

void TC_Game3_JCB_LN::SetTargetObjIsNull() {
    // The flags cover birds that overlap: with {true, false, false} the target stays, with all
    // three false it is cleared. A bird that leaves must therefore lower its flag through
    // SetCrosshair before this call has an effect.
    if (std::none_of(unlock.begin(), unlock.end(), [](bool on) { return on; })) targetObj = nullptr;
}

void TC_Game3_JCB_LN::SetCrosshair(int index, bool on) {
    // An index outside 0 to 2 changes no flag, but the picture is still refreshed from the others.
    if (index >= 0 && index < kShots) unlock[index] = on;
    ShowCrosshair(std::any_of(unlock.begin(), unlock.end(), [](bool u) { return u; }));
}

void TC_Game3_JCB_LN::ShowCrosshair(bool hit) {
    if (engine::Image* image = crosshair.Get()) image->SetSprite(hit ? yesHit : noHit);
}

void TC_Game3_JCB_LN::GameAgain() {
    isOver = false;
    targetObj = nullptr;
    clickCount = 0;
    hitCount = 0;
    ShowCrosshair(false);
    if (AT_IssueTask* task = Task())
        if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
            bar->AddTime(task->achievementID);
    SetShown(blood, true);
    for (const auto& b : bird)
        if (BirdMove_LN* one = b.Get()) one->Again();
}

void TC_Game3_JCB_LN::SkipGame() {
    // Set before Win, so no shot can be fired behind the success pop-up.
    isOver = true;
    Win();
}

void TC_Game3_JCB_LN::OnTaskTimeOut() {
    // A closed panel raises no pop-up when its task ends. The callback only closes the window and
    // does not fail the task, unlike CloseGame.
    if (!tcState) return;
    ShowPanelFail(kLossText, -1, engine::Guard(this, [this] { CloseWindow(); }));
}

QV_COMPONENT(TC_Game3_JCB_LN);
