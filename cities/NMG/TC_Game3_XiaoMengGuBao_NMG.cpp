/*
 * Runs the grill on timers and taps. StartGame waits, then BeginAttempt resets the counters and
 * has RandomTime lay a raw fish on each pit; its delay marks the fish cooked, and a second delay
 * calls CheckIsCollect to see whether it burnt. Click_CollectFish turns or bags a cooked fish and
 * loses on any other. cooked_idx holds the pits whose fish is ready, tweens holds the delays a new
 * attempt must kill, and isOver stops taps and burn checks once an attempt is decided.
 */
#include "cities/NMG/TC_Game3_XiaoMengGuBao_NMG.h"

#include <algorithm>

#include "cities/NMG/NMGTaskSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "foundation/pools/PXUvPlay_Image.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

void TC_Game3_XiaoMengGuBao_NMG::Describe(engine::Fields<TC_Game3_XiaoMengGuBao_NMG>& f) {
    using T = TC_Game3_XiaoMengGuBao_NMG;
    f.Base<BaseGamePanel>();
    f.Field("firePits", &T::firePits);
    f.Field("fishs", &T::fishs);
    f.Field("fishPics", &T::fishPics);
    f.Field("bag", &T::bag);
    f.Field("bagPics", &T::bagPics);
    f.Field("zhuchang", &T::zhuchang);
}

void TC_Game3_XiaoMengGuBao_NMG::OnStart() {
    BaseGamePanel::OnStart();
    for (int i = 0; i < static_cast<int>(firePits.size()); ++i)
        if (engine::Node* smoke = PitChild(i, 1)) smoke->SetActive(false);
    if (AT_TaskItem* z = zhuchang.Get()) z->Init_Chat(false, "");
}

// The loop is started through the level object, not by this panel, so it is stopped explicitly
// here.
void TC_Game3_XiaoMengGuBao_NMG::OnDestroy() {
    nmgsteps::StopLoopSound();
    BaseGamePanel::OnDestroy();
}

void TC_Game3_XiaoMengGuBao_NMG::CloseWindow() {
    // Held from the last fish to the taking of the souvenir (the task's lock).
    if (IsCloseLocked()) return;
    nmgsteps::StopLoopSound();
    BaseGamePanel::CloseWindow();
}

int TC_Game3_XiaoMengGuBao_NMG::Slot() const {
    const AT_TaskBase* t = taskComp.Get();
    return t ? t->achievementID : -1;
}

engine::Image* TC_Game3_XiaoMengGuBao_NMG::Fish(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(fishs.size())) return nullptr;
    return fishs[static_cast<size_t>(idx)].Get();
}

engine::Node* TC_Game3_XiaoMengGuBao_NMG::PitChild(int idx, int child) const {
    if (idx < 0 || idx >= static_cast<int>(firePits.size())) return nullptr;
    engine::Node* pit = firePits[static_cast<size_t>(idx)].Get();
    return pit && pit->ChildCount() > child ? pit->GetChild(child) : nullptr;
}

// A picture missing from the list leaves the old one showing. Only the upper end is checked, so i
// must not be negative.
void TC_Game3_XiaoMengGuBao_NMG::ShowPic(engine::Image* image,
                                         const std::vector<engine::SpritePtr>& pics, int i) {
    if (image && i < static_cast<int>(pics.size())) image->SetSprite(pics[static_cast<size_t>(i)]);
}

bool TC_Game3_XiaoMengGuBao_NMG::IsCooked(int idx) const {
    return std::find(cooked_idx.begin(), cooked_idx.end(), idx) != cooked_idx.end();
}

void TC_Game3_XiaoMengGuBao_NMG::Uncook(int idx) {
    cooked_idx.erase(std::remove(cooked_idx.begin(), cooked_idx.end(), idx), cooked_idx.end());
}

// More than a query: when the task is gone or over it also sets isOver and stops the loop sound,
// so callers just return.
bool TC_Game3_XiaoMengGuBao_NMG::TaskRunning() {
    const AT_TaskBase* t = taskComp.Get();
    if (t && !t->IsTaskOver()) return true;
    isOver = true;
    nmgsteps::StopLoopSound();
    return false;
}

void TC_Game3_XiaoMengGuBao_NMG::OnTaskArmed(AT_TaskBase& task) {
    StartGame(&task, true);
}

// taskComp is stored before the delay because BeginAttempt reads it through TaskRunning. The retry
// after a loss comes through here too and waits the same 2 s.
void TC_Game3_XiaoMengGuBao_NMG::StartGame(AT_TaskBase* comp, bool isTriggerGame) {
    taskComp = comp;
    PXUtils::TimeTween(kStartDelay, {},
                       engine::Guard(this, [this, isTriggerGame] { BeginAttempt(isTriggerGame); }))
        .SetTarget(this);
}

void TC_Game3_XiaoMengGuBao_NMG::BeginAttempt(bool isTriggerGame) {
    // The task may have ended during the start delay.
    if (!TaskRunning()) return;
    if (isTriggerGame) nmgsteps::PlaySound("Audio_DianHuo_NMG");
    // Delays of the last attempt must not cook or burn the new fish.
    for (engine::Tween& t : tweens) t.Kill();
    tweens.clear();
    // Must come before the loop, since RandomTime does nothing while isOver is set.
    isOver = false;
    for (int i = 0; i < static_cast<int>(firePits.size()); ++i) {
        if (engine::Node* mark = PitChild(i, 0)) mark->SetActive(false);
        RandomTime(i);
        engine::Node* pit = firePits[static_cast<size_t>(i)].Get();
        // Listeners are replaced, not added: this runs on each attempt, and stacked ones would
        // handle a single tap several times.
        if (auto* b = pit ? pit->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Click_CollectFish(i); }));
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLoopAudio("Audio_KaoYu_NMG", 1, true);
    ShowPic(bag.Get(), bagPics, 0);
    collectCount = 0;
    // Clearing after the loop loses nothing, as the new fish need at least 3 s to enter the list.
    cooked_idx.clear();
    clickTime = 0;
}

void TC_Game3_XiaoMengGuBao_NMG::RandomTime(int idx) {
    if (isOver) return;
    engine::Image* fish = Fish(idx);
    ShowPic(fish, fishPics, 0);
    if (fish) fish->GetNode()->SetActive(true);
    // The upper bound is exclusive, so 8 is passed to let 7 be drawn. A draw of 5 cooks the fish
    // at 5 s and checks it for burning at 7 s.
    const int seconds = engine::Random::Int(kMinCook, kMaxCook + 1);
    tweens.push_back(
        PXUtils::TimeTween(
            static_cast<float>(seconds), {},
            engine::Guard(this,
                          [this, idx] {
                              ShowPic(Fish(idx), fishPics, 1);
                              cooked_idx.push_back(idx);
                              // Stored as well, so that a new attempt also kills burn checks
                              // already under way.
                              tweens.push_back(
                                  PXUtils::TimeTween(
                                      kBurnSeconds, {},
                                      engine::Guard(this, [this, idx] { CheckIsCollect(idx); }))
                                      .SetTarget(this));
                          }))
            .SetTarget(this));
}

// A fish bagged in time has left cooked_idx, so its pending check ends here.
void TC_Game3_XiaoMengGuBao_NMG::CheckIsCollect(int idx) {
    if (isOver || !IsCooked(idx)) return;
    engine::Image* fish = Fish(idx);
    // A turned fish cooks again for at least 3 s: its old check finds it raw.
    if (!fish || fishPics.size() < 3 || fish->GetSprite() != fishPics[1]) return;
    if (!TaskRunning()) return;
    ShowPic(fish, fishPics, 2);
    Lose(kBurntText, kAgainBurntText);
}

// isOver stays set through the pop-ups until BeginAttempt clears it, so the other fish cannot
// cause a second loss meanwhile.
void TC_Game3_XiaoMengGuBao_NMG::Lose(int reasonText, int againText) {
    isOver = true;
    ShowPanelLoseFlow(reasonText, againText, Slot(),
                      engine::Guard(this, [this] { StartGame(taskComp.Get(), true); }),
                      engine::Guard(this, [this] {
                          if (AT_TaskBase* t = taskComp.Get()) t->TaskManualFail();
                      }));
    nmgsteps::StopLoopSound();
}

void TC_Game3_XiaoMengGuBao_NMG::Click_CollectFish(int idx) {
    if (isOver || !TaskRunning()) return;
    // An emptied pit is not in cooked_idx either, so tapping it loses as well.
    if (!IsCooked(idx)) {
        Lose(kWrongText, kAgainWrongText);
        return;
    }
    // clickTime is shared by the pits, so a win takes 14 good taps: ten turns on whichever fish
    // are ready, then four baggings.
    if (clickTime < kTurns) {
        RandomTime(idx);
        // Without this the raw fish would still count as cooked at the next tap.
        Uncook(idx);
        ++clickTime;
        Turn(idx);
        return;
    }
    Uncook(idx);
    if (engine::Image* fish = Fish(idx)) fish->GetNode()->SetActive(false);
    ShowPic(bag.Get(), bagPics, 1);
    if (engine::Node* mark = PitChild(idx, 0)) mark->SetActive(true);
    if (++collectCount < kToCollect) return;
    // Set before completing, so burn checks still pending for other fish cannot turn the win into
    // a loss.
    isOver = true;
    // The task locks the panel until its souvenir is taken.
    if (AT_TaskBase* t = taskComp.Get()) t->CompleteTask({0, 0, 0});
    nmgsteps::StopLoopSound();
}

void TC_Game3_XiaoMengGuBao_NMG::Turn(int idx) {
    engine::Node* smoke = PitChild(idx, 1);
    if (!smoke) return;
    // Read before the rise so the smoke can be put back. The next turn of this pit is at least
    // kMinCook away; a kSmokeSeconds above that could make it read a raised position.
    const engine::Vec3 start = smoke->LocalPosition();
    smoke->SetActive(true);
    engine::tween::LocalMoveY(smoke, kSmokeRise, kSmokeSeconds).SetTarget(smoke);
    if (auto* uv = smoke->GetComponent<PXUvPlay_Image>()) uv->PlayUv({});
    engine::Handle<engine::Node> h(smoke);
    // Kept out of tweens: killing this delay at a new attempt would leave the smoke showing. The
    // handle is checked because the node may be gone by then.
    PXUtils::TimeTween(kSmokeSeconds, {},
                       engine::Guard(this,
                                     [h, start] {
                                         if (engine::Node* s = h.Get()) {
                                             s->SetActive(false);
                                             s->SetLocalPosition(start);
                                         }
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game3_XiaoMengGuBao_NMG);
