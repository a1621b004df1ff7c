/*
 * Runs a memory game with four statues: an arrow walks a path, the unlit statues flash, and the
 * player must tap the one where the arrow stopped. Opening the panel leads through a delay and a
 * count-in to the first turn; each right tap lights a statue and starts the next turn. The fourth
 * right tap wins, and a wrong one fails and may offer a retry. Delayed steps carry the round
 * number they began with and give up once round_ has moved on, which is how closing, retrying and
 * skipping cancel them.
 */
#include "cities/DH/TC_Game3_ShiKu_DH.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "cities/DH/AT_TaskBase_ShiKu_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideShared.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/CountTimeStartTC.h"
#include "level/popups/GameAgainTC.h"

void TC_Game3_ShiKu_DH::Describe(engine::Fields<TC_Game3_ShiKu_DH>& f) {
    using T = TC_Game3_ShiKu_DH;
    f.Base<BaseGamePanel>();
    f.Field("jtPos", &T::jtPos);
    f.Field("jiantou", &T::jiantou);
    f.Field("fourImages", &T::fourImages);
    f.Field("foxiang_Buttons", &T::foxiang_Buttons);
    f.Field("jingwen_liang", &T::jingwen_liang);
    f.Field("foshou", &T::foshou);
    f.Field("skip_button", &T::skip_button);
    f.Field("aT_TaskBase_ShiKu_DH", &T::aT_TaskBase_ShiKu_DH);
    f.Field("fourColors", &T::fourColors);
}

TC_Game3_ShiKu_DH::TC_Game3_ShiKu_DH() {
    defaultSlot = kSlot;
}

using engine::Log;

namespace {

// Callers must cope with null: they carry on with the step that would have followed the pop-up, so
// a missing manager does not leave the game stuck.
LevelCommonEffectMgr* Popups() {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    if (!popups) Log::Error("TC_Game3_ShiKu_DH: 没有LevelCommonEffectMgr");
    return popups;
}

}  // namespace

using nodesteps::SetShown;

// ---- turns ---------------------------------------------------------------------

TC_Game3_ShiKu_DH::Turn TC_Game3_ShiKu_DH::FirstTurn(int n) {
    // The clamp bounds the number of stops taken from kPathStops: a request for 9 walks 8, and the
    // last stop walked becomes the target.
    n = std::clamp(n, 5, 8);
    Turn t;
    t.path.assign(kPathStops.begin(), kPathStops.begin() + n);
    t.target = t.path.back();
    return t;
}

TC_Game3_ShiKu_DH::Turn TC_Game3_ShiKu_DH::NextTurn(int previousTarget) {
    // Targets advance by one and wrap from 3 to 0, so four turns visit each statue once whatever
    // the first was: starting at 2 gives 2, 3, 0, 1. Each path must end on its target, and a
    // repeated stop such as 3, 3 holds the arrow for two beats.
    switch (previousTarget) {
        case 0:
            return {{1, 2, 3, 3, 2, 1}, 1};
        case 1:
            return {{2, 3, 3, 2}, 2};
        case 2:
            return {{1, 0, 0, 1, 2, 3}, 3};
        default:
            return {{3, 2, 1, 0}, 0};
    }
}

// ---- life cycle ----------------------------------------------------------------

void TC_Game3_ShiKu_DH::OnCreate() {
    BaseGamePanel::OnCreate();
    // Statue buttons carry their index, which a scene file cannot pass.
    for (int i = 0; i < static_cast<int>(foxiang_Buttons.size()); ++i)
        if (engine::Button* b = foxiang_Buttons[i].Get())
            b->Clicked().Add(engine::Guard(this, [this, i] { Z_ClickFoXiang(i); }));
    // SetImage ignores a colour index beyond the list, so missing entries are filled with white.
    // Their alpha does not matter, since SetImage replaces it.
    if (fourColors.size() < kStatues) fourColors.resize(kStatues, engine::Color{1, 1, 1, 0});
}

void TC_Game3_ShiKu_DH::OnStart() {
    BaseGamePanel::OnStart();
    ArrowTo(0);
    nowPosIndex = 0;
    // Until a turn's flash is over a tap must not count.
    SetStatueButtons(false);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
        // A slot that is already complete shows the solved picture from the start of the visit,
        // with the arrow back at stop 0.
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            if (SlotFinished()) ShowSolvedState(true);
        }));
    }
}

void TC_Game3_ShiKu_DH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // During the first guided visit the guide starts the game at the end of
    // its grotto step; otherwise the opening does.
    const NewGuideDataAsset* flags = newguide::Flags();
    // With a guide manager but no flags the game does not start here; it then waits for a
    // StartCountTime call from elsewhere.
    if (!NewGuideMgr::Instance() || (flags && flags->isEnterDHFirst_guide1)) StartCountTime();
}

void TC_Game3_ShiKu_DH::StartCountTime() {
    if (isOverGame) return;
    // Taking a new number and killing the old delay lets a repeated call start one round only. If
    // this call takes round 4 and the panel closes, round_ becomes 5 and a late callback holding 4
    // does nothing.
    const int round = ++round_;
    startDelay_.Kill();
    startDelay_ = PXUtils::TimeTween(kStartDelay, {}, engine::Guard(this, [this, round] {
                                         if (round_ != round) return;
                                         if (SlotFinished()) {
                                             ShowSolvedState(false);
                                             return;
                                         }
                                         CountInFirstTurn(round);
                                     }));
    startDelay_.SetTarget(this);
}

void TC_Game3_ShiKu_DH::StartFirstTurn(int round) {
    if (round_ != round) return;
    if (GuidedPlayDone()) ShowSkip();
    // The upper bound is exclusive, as the index draw in FlickerFoXiang also relies on, so this
    // yields 5 to 8 stops.
    const int n = engine::Random::Int(5, 9);
    PXUtils::DLog("x+" + std::to_string(n));
    turnRoutine_ = StartRoutine(RunTurn(FirstTurn(n), round));
}

// The turn is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
engine::Routine TC_Game3_ShiKu_DH::RunTurn(Turn turn, int round) {
    nowPosIndex = turn.target;
    jtPassPos = turn.path;
    for (int stop : turn.path) {
        ArrowTo(stop);
        co_await engine::WaitSeconds{kStopSeconds};
        // Checked after each wait, so a walk from a cancelled round neither moves the arrow again
        // nor starts the flash.
        if (round_ != round) co_return;
    }
    if (!isInSkip) FlickerFoXiang(nowPosIndex);
}

void TC_Game3_ShiKu_DH::FlickerFoXiang(int target) {
    if (target < 0 || target >= kStatues) return;
    // The target flashes in its own colour. The other unlit statues take theirs from the shuffled
    // rest: with target 2 and the rest shuffled to 3, 0, 1, statue 0 gets colour 3, statue 1 gets
    // 0 and statue 3 gets 1. Lit statues keep their picture.
    SetImage(target, target, 0);
    std::erase(randomList, target);
    // Each position swaps with any position of the whole list.
    const int n = static_cast<int>(randomList.size());
    for (int i = 0; i < n; ++i) std::swap(randomList[i], randomList[engine::Random::Int(0, n)]);
    auto lit = [this](int i) {
        return std::find(alreadyIndex.begin(), alreadyIndex.end(), i) != alreadyIndex.end();
    };
    size_t next = 0;
    for (int i = 0; i < kStatues; ++i)
        if (i != target && !lit(i) && next < randomList.size()) SetImage(i, randomList[next++], 0);

    for (int i = 0; i < kStatues; ++i) {
        if (lit(i)) continue;
        engine::Image* img =
            i < static_cast<int>(fourImages.size()) ? fourImages[i].Get() : nullptr;
        if (!img) continue;
        auto get = [](engine::Image& m) { return m.Alpha(); };
        auto set = [](engine::Image& m, float a) { m.SetAlpha(a); };
        // Four pulses from dark to full, then back to dark.
        engine::Sequence seq = engine::tween::NewSequence();
        for (int k = 0; k < kFlashTimes; ++k)
            seq.AppendCallback([img] { img->SetAlpha(0); })
                .Append(engine::tween::To(img, get, set, 1.0f, kFlashSeconds));
        seq.Append(engine::tween::To(img, get, set, 0.0f, kFlashSeconds))
            .OnComplete(engine::Guard(this,
                                      [this] {
                                          // The flashes have equal length, so they end together
                                          // and the buttons open only when the statues are dark
                                          // again. A skip in between must leave them locked.
                                          if (!isInSkip) SetStatueButtons(true);
                                      }))
            .SetTarget(img);
        // The previous turn's tween is killed first, so two never drive the same image's alpha.
        tweens[i].Kill();
        tweens[i] = seq;
    }
    // Puts the target's colour back so the list holds all four indices for the next turn.
    randomList.push_back(target);
}

void TC_Game3_ShiKu_DH::Z_ClickFoXiang(int index) {
    if (index < 0 || index >= kStatues) return;
    // Locked before the tap is judged, so one turn takes one answer; the next flash unlocks them.
    SetStatueButtons(false);
    if (index != nowPosIndex) {
        Fail();
        return;
    }
    ++clickTimes;
    Log::Info("正确的点击，继续下一次随机");
    alreadyIndex.push_back(index);
    SetImage(index, index, 1);
    SetShown(jingwen_liang, index, true);
    if (clickTimes < kStatues) {
        // A right tap equals the current target, so index can select the next path. The round
        // number stays the same because the game goes on.
        turnRoutine_ = StartRoutine(RunTurn(NextTurn(index), round_));
        return;
    }
    Win();
}

void TC_Game3_ShiKu_DH::Win() {
    // Set before the pop-up opens: from here CloseWindow no longer reports a failure and
    // StartCountTime refuses to begin again.
    isOverGame = true;
    HideSkip();
    SetShown(obj_Close, true);
    AfterSuccessPopup(engine::Guard(this, [this] {
        engine::Node* hand = foshou.size() > 1 ? foshou[1].Get() : nullptr;
        if (!hand) {
            RevealSouvenir();
            return;
        }
        // The souvenir waits for the hand to finish moving; without a hand node it is revealed at
        // once.
        handTween_ = engine::tween::LocalMoveY(hand, kHandY, kHandSeconds)
                         .OnComplete(engine::Guard(this, [this] { RevealSouvenir(); }));
    }));
}

void TC_Game3_ShiKu_DH::AfterSuccessPopup(std::function<void()> then) {
    LevelCommonEffectMgr* popups = Popups();
    // Without the pop-up the game still ends as won.
    if (ChallangeSucTC* suc = popups ? popups->GetChallangeSucTC_YJTc() : nullptr)
        suc->OpenWindow(std::move(then), kSlot);
    else
        then();
}

void TC_Game3_ShiKu_DH::RevealSouvenir() {
    SetHandsFinal();
    ShowSouvenir();
}

// ---- failure, retry, close -------------------------------------------------------

void TC_Game3_ShiKu_DH::Fail() {
    // Must be set before the pop-ups, because their callbacks may reach CloseWindow, which would
    // otherwise open a second failure pop-up.
    gameFail = true;
    if (AT_TaskBase_ShiKu_DH* task = aT_TaskBase_ShiKu_DH.Get()) task->isOpenShiKu = false;
    HideSkip();
    LevelCommonEffectMgr* popups = Popups();
    ChallangeFailTC* fail = popups ? popups->GetChallangeFailTC_YJTc() : nullptr;
    auto closed = engine::Guard(this, [this] {
        // Until the guided play is done, a failure closes the panel without offering a retry.
        if (!GuidedPlayDone()) {
            CloseWindow();
            return;
        }
        LevelCommonEffectMgr* p = Popups();
        GameAgainTC* again = p ? p->GetGameAgainTC_YJTc() : nullptr;
        if (!again) {
            CloseWindow();
            return;
        }
        again->OpenWindow(engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { CloseWindow(); }), kAgainTextID, kSlot);
    });
    if (fail)
        fail->OpenWindow(closed, kFailTextID, kSlot);
    else
        closed();
}

void TC_Game3_ShiKu_DH::GameAgain() {
    // Comes first because it raises round_: the count-in below then carries the new number, while
    // callbacks from the failed attempt hold an old one.
    StopPlay();
    ArrowTo(0);
    nowPosIndex = 0;
    jtPassPos.clear();
    alreadyIndex.clear();
    clickTimes = 0;
    randomList = {0, 1, 2, 3};
    for (int i = 0; i < kStatues; ++i) {
        if (i < static_cast<int>(fourImages.size()))
            if (engine::Image* img = fourImages[i].Get()) img->SetAlpha(0);
        SetShown(jingwen_liang, i, false);
    }
    CountInFirstTurn(round_);
}

void TC_Game3_ShiKu_DH::CountInFirstTurn(int round) {
    auto go = engine::Guard(this, [this, round] { StartFirstTurn(round); });
    LevelCommonEffectMgr* popups = Popups();
    CountTimeStartTC* count = popups ? popups->GetCountTimeStartTC_YJTc() : nullptr;
    if (count)
        count->OpenWindow(0, go);
    else
        go();
}

void TC_Game3_ShiKu_DH::CloseWindow() {
    // Read before the base class closes the panel, since IsOpen looks at the body's active flag.
    const bool wasOpen = IsOpen();
    BaseGamePanel::CloseWindow();
    // A round left running would play on behind the closed panel.
    StopPlay();
    SetStatueButtons(false);
    // Leaving an open, undecided game counts as a failure. A won, failed or already completed one
    // closes without the pop-up.
    if (wasOpen && !isOverGame && !gameFail && !SlotFinished()) {
        if (AT_TaskBase_ShiKu_DH* task = aT_TaskBase_ShiKu_DH.Get()) task->isOpenShiKu = false;
        LevelCommonEffectMgr* popups = Popups();
        if (ChallangeFailTC* fail = popups ? popups->GetChallangeFailTC_YJTc() : nullptr)
            fail->OpenWindow(nullptr, std::string(), kSlot);
    }
    // Scheduled on each close, whatever the outcome; in a level of another class the cast gives
    // null and nothing happens.
    PXUtils::TimeTween(kGuideAfterClose, {}, [] {
        if (auto* dh = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance()))
            dh->StartGuide16();
    }).SetTarget(this);
}

// ---- skip ----------------------------------------------------------------------

void TC_Game3_ShiKu_DH::SkipGame() {
    // Set first so that a walk or flash still finishing cannot start a new flash or unlock the
    // statues.
    isInSkip = true;
    for (engine::Tween& t : tweens) t.Kill();
    // The arrow would otherwise walk on after being sent home.
    if (turnRoutine_) StopRoutine(turnRoutine_);
    ++round_;
    // The hands go straight to their final state, so the souvenir follows the pop-up without the
    // hand movement that Win plays.
    SetHandsFinal();
    for (int i = 0; i < kStatues; ++i) {
        SetImage(i, i, 1);
        SetShown(jingwen_liang, i, true);
    }
    SetStatueButtons(false);
    ArrowTo(0);
    HideSkip();
    isOverGame = true;
    SetShown(obj_Close, true);
    AfterSuccessPopup(engine::Guard(this, [this] { RevealSouvenir(); }));
}

// ---- helpers -------------------------------------------------------------------

void TC_Game3_ShiKu_DH::StopPlay() {
    // The count-in pop-up has no handle to kill here, so raising the number is what disarms its
    // callback; the delay, routine and tweens are stopped directly.
    ++round_;
    startDelay_.Kill();
    if (turnRoutine_) StopRoutine(turnRoutine_);
    turnRoutine_ = {};
    for (engine::Tween& t : tweens) t.Kill();
}

// One pressable button is enough for a yes, since SetStatueButtons switches them together.
bool TC_Game3_ShiKu_DH::StatuesAnswer() const {
    for (const auto& h : foxiang_Buttons)
        if (engine::Button* b = h.Get(); b && b->Interactable()) return true;
    return false;
}

void TC_Game3_ShiKu_DH::SetStatueButtons(bool on) {
    for (const auto& h : foxiang_Buttons)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

// Paints statue i with the colour of another index, which is how the flash mixes them. Alpha 0
// prepares a dark image, 1 a lit one.
void TC_Game3_ShiKu_DH::SetImage(int i, int colorIndex, float alpha) {
    if (i < 0 || i >= static_cast<int>(fourImages.size())) return;
    engine::Image* img = fourImages[i].Get();
    if (!img || colorIndex < 0 || colorIndex >= static_cast<int>(fourColors.size())) return;
    engine::Color c = fourColors[colorIndex];
    c.a = alpha;
    img->SetColor(c);
}

void TC_Game3_ShiKu_DH::ShowSolvedState(bool moveArrow) {
    SetHandsFinal();
    for (int i = 0; i < kStatues; ++i) {
        SetImage(i, i, 1);
        SetShown(jingwen_liang, i, true);
    }
    if (moveArrow) ArrowTo(0);
}

// Entry 1 is the hand that Win moves and entry 0 the one left showing afterwards. Repeating the
// call changes nothing.
void TC_Game3_ShiKu_DH::SetHandsFinal() {
    SetShown(foshou, 1, false);
    SetShown(foshou, 0, true);
}

// Copies the marker's position; an unknown stop or unset marker leaves the arrow where it is.
void TC_Game3_ShiKu_DH::ArrowTo(int stop) {
    engine::Node* arrow = jiantou.Get();
    engine::Node* at =
        stop >= 0 && stop < static_cast<int>(jtPos.size()) ? jtPos[stop].Get() : nullptr;
    if (arrow && at) arrow->SetPosition(at->Position());
}

void TC_Game3_ShiKu_DH::ShowSouvenir() {
    AT_TaskBase_ShiKu_DH* task = aT_TaskBase_ShiKu_DH.Get();
    AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr;
    if (souvenir)
        souvenir->Show();
    else
        Log::Error("TC_Game3_ShiKu_DH: 石窟任务没有纪念品");
}

// Without a level manager the slot counts as unfinished, so the game stays playable.
bool TC_Game3_ShiKu_DH::SlotFinished() const {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(kSlot);
}

bool TC_Game3_ShiKu_DH::IsOpen() const {
    engine::Node* body = main.Get();
    return body && body->ActiveSelf();
}

bool TC_Game3_ShiKu_DH::GuidedPlayDone() {
    const NewGuideDataAsset* flags = newguide::Flags();
    // No guide manager means done, but a guide manager without flags means not done, which hides
    // the skip and the retry offer.
    return !NewGuideMgr::Instance() || (flags && flags->isEnterDHFirst_guide2);
}

QV_COMPONENT(TC_Game3_ShiKu_DH);
