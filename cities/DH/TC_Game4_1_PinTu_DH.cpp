/*
 * Runs a scene door and a rotating-tile puzzle that share one saved flag, str. Door taps go to
 * ClickDoor, which either opens the door or enters the room behind it, depending on doorOpen_.
 * Puzzle taps start a tween in ClickPinTu; its end in TurnEnded refreshes directionArray and tests
 * for the solved state. Solving and skipping both set solved_, which blocks further taps, and meet
 * in OpenSuccess, whose callback closes the panel and records the open door.
 */
#include "cities/DH/TC_Game4_1_PinTu_DH.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/popups/ChallangeSucTC.h"

void TC_Game4_1_PinTu_DH::Describe(engine::Fields<TC_Game4_1_PinTu_DH>& f) {
    using T = TC_Game4_1_PinTu_DH;
    f.Base<BaseGamePanel>();
    f.Field("pintu", &T::pintu);
    f.Field("pintu_button", &T::pintu_button);
    f.Field("fengshata_elementContent", &T::fengshata_elementContent);
    f.Field("fengshata_door", &T::fengshata_door);
    f.Field("skip_Button", &T::skip_Button);
    f.Field("str", &T::str);
}

using engine::Log;

TC_Game4_1_PinTu_DH::TC_Game4_1_PinTu_DH() {
    skipRules.adKind = kJigsawAdKind;
}

// The first fmod keeps the sign of its input, so adding 360 and reducing again brings negative
// angles into range: -90 becomes 270 and gives 3. The last % 4 catches rounding up to a full
// circle: 359.9 / 90 rounds to 4 and gives 0, upright.
int TC_Game4_1_PinTu_DH::QuarterTurns(float degrees) {
    const float d = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(std::lround(d / 90.0f)) % 4;
}

// ---- the pagoda door -----------------------------------------------------------

void TC_Game4_1_PinTu_DH::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < static_cast<int>(pintu_button.size()); ++i)
        if (engine::Button* b = pintu_button[i].Get())
            b->Clicked().Add(engine::Guard(this, [this, i] { ClickPinTu(i); }));
    directionArray.resize(kPieces, 0);
}

void TC_Game4_1_PinTu_DH::OnStart() {
    BaseGamePanel::OnStart();
    if (::ElementContent* door = fengshata_elementContent.Get())
        door->AddL_ClickAction(engine::Action::Bind(this, &TC_Game4_1_PinTu_DH::ClickDoor));
    else
        Log::Error("TC_Game4_1_PinTu_DH: 没有设置佛塔门点击区域");
    // Restoring doorOpen_ along with the picture makes the first tap of a later visit enter at
    // once.
    if (LevelInfoStore::GetBool(kFlagCity, str)) {
        ShowDoorOpen();
        doorOpen_ = true;
    }
}

void TC_Game4_1_PinTu_DH::ClickDoor() {
    if (!doorOpen_) {
        ++clickTimes;
        if (clickTimes == 1) {
            ShowDoorOpen();
            LevelInfoStore::Set(kFlagCity, str, "true");
            doorOpen_ = true;
            // The opening tap ends here, so entering takes a second tap.
            return;
        }
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kPagodaGameID);
}

void TC_Game4_1_PinTu_DH::ShowDoorOpen() {
    nodesteps::SetShown(fengshata_door, 0, true);
    nodesteps::SetShown(fengshata_door, 1, false);
}

void TC_Game4_1_PinTu_DH::OpenFengShaTaDoor() {
    CloseWindow();
    ShowDoorOpen();
    LevelInfoStore::Set(kFlagCity, str, "true");
    doorOpen_ = true;
}

// ---- the jigsaw ----------------------------------------------------------------

void TC_Game4_1_PinTu_DH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (!solved_) OfferSkip(true);
}

void TC_Game4_1_PinTu_DH::InitPanel() {
    BaseGamePanel::InitPanel();
    InitGame();
}

void TC_Game4_1_PinTu_DH::InitGame() {
    for (int i = 0; i < static_cast<int>(pintu.size()) && i < kPieces; ++i) {
        const int a = engine::Random::Int(0, 4);
        directionArray[i] = a;
        // With a = 1 the piece sits at -90 degrees, which QuarterTurns would read back as 3. The
        // two counts agree on which pieces are upright, and the solved test needs nothing more.
        if (engine::Node* piece = pintu[i].Get()) piece->SetLocalEulerAngles({0, 0, -90.0f * a});
    }
}

void TC_Game4_1_PinTu_DH::ClickPinTu(int index) {
    if (index < 0 || index >= kPieces || index >= static_cast<int>(pintu.size()) || solved_) return;
    engine::Node* piece = pintu[index].Get();
    if (!piece) return;
    // The turn is relative to the current angle, so a second one started midway would end off the
    // quarter positions; the button stays off until TurnEnded.
    if (index < static_cast<int>(pintu_button.size()))
        if (engine::Button* b = pintu_button[index].Get()) b->SetInteractable(false);
    turns_.resize(pintu.size());
    turns_[index] = engine::tween::LocalRotateTo(piece, {0, 0, -90.0f}, kTurnSeconds,
                                                 engine::tween::AngleMode::Beyond360)
                        .SetRelative()
                        .OnComplete(engine::Guard(this, [this, index] { TurnEnded(index); }));
}

void TC_Game4_1_PinTu_DH::TurnEnded(int index) {
    if (solved_) return;
    if (index < static_cast<int>(pintu_button.size()))
        if (engine::Button* b = pintu_button[index].Get()) b->SetInteractable(true);
    if (engine::Node* piece = pintu[index].Get())
        directionArray[index] = QuarterTurns(piece->LocalEulerAngles().z);
    // Entries are 0..3, never negative, so the sum is zero exactly when each entry is zero.
    if (std::accumulate(directionArray.begin(), directionArray.end(), 0) == 0) Solved();
}

void TC_Game4_1_PinTu_DH::Solved() {
    if (solved_) return;
    solved_ = true;
    HideSkip();
    OpenSuccess();
}

void TC_Game4_1_PinTu_DH::OpenSuccess() {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    ChallangeSucTC* suc = popups ? popups->GetChallangeSucTC_YJTc() : nullptr;
    auto open = engine::Guard(this, [this] { OpenFengShaTaDoor(); });
    if (suc)
        suc->OpenWindow(open, -1);
    else
        open();
}

void TC_Game4_1_PinTu_DH::SkipGame() {
    solved_ = true;
    HideSkip();
    // Taps during the turn back would turn pieces away again.
    for (const auto& h : pintu_button)
        if (engine::Button* b = h.Get()) b->SetInteractable(false);
    for (engine::Tween& t : turns_) t.Kill();
    for (size_t i = 0; i < pintu.size(); ++i) {
        engine::Node* piece = pintu[i].Get();
        // remainder maps an angle to its signed distance from the nearest full turn: 270 gives -90
        // and is turned back, 360 gives 0 and is left alone.
        if (piece && std::abs(std::remainder(piece->LocalEulerAngles().z, 360.0f)) > 1e-3f)
            engine::tween::LocalRotateTo(piece, {0, 0, 0}, kSkipTurnSeconds);
        if (i < directionArray.size()) directionArray[i] = 0;
    }
    // The 1.2 s wait outlasts the 1.0 s turn back, so the pieces stand upright before success
    // shows.
    PXUtils::TimeTween(kSkipSuccessDelay, {}, engine::Guard(this, [this] { OpenSuccess(); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game4_1_PinTu_DH);
