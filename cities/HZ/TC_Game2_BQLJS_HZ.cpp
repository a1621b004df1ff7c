/*
 * Judges the catches of the falling-ingredient game and moves its cone between lanes. The lanes
 * and their pieces read isStartGame and currentIndex from here, and a piece reports back through
 * Catch, which adds a layer or ends the try. Start is the way into play after a countdown, both on
 * opening and on a retry; the skip's ad can hold the game in between.
 */
#include "cities/HZ/TC_Game2_BQLJS_HZ.h"

#include "cities/HZ/AT_TaskBase_BQLJS_HZ.h"
#include "cities/HZ/TC_DropMgr_BQLJS_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using nodesteps::SetShown;

void TC_Game2_BQLJS_HZ::Describe(engine::Fields<TC_Game2_BQLJS_HZ>& f) {
    using T = TC_Game2_BQLJS_HZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_TaskBase_BQLJS_HZ", &T::aT_TaskBase_BQLJS_HZ);
    f.Field("sprites", &T::sprites);
    f.Field("tianTong", &T::tianTong);
    f.Field("pos", &T::pos);
    f.Field("buttonImg", &T::buttonImg);
    f.Field("yuancailiao_Tiantong", &T::yuancailiao_Tiantong);
    f.Field("tC_DropMgr_BQLJS_HZs", &T::tC_DropMgr_BQLJS_HZs);
    f.Field("skipButton", &T::skipButton);
    f.Method("Z_ClickLeft", &T::Z_ClickLeft);
    f.Method("Z_ClickRight", &T::Z_ClickRight);
}

// With 2 layers caught only type 2 fits. With 4 caught, types 4 and 5 both fit; if 5 was taken,
// the last must be 4. An unset fifth leaves no right answer for the sixth catch, so the result is
// -1.
int TC_Game2_BQLJS_HZ::Judge(int progress, int fifth, int type) {
    if (progress >= 0 && progress <= 3) return type == progress ? progress : -1;
    if (progress == 4) return type == 4 || type == 5 ? type : -1;
    if (progress == 5) {
        const int other = fifth == 4 ? 5 : fifth == 5 ? 4 : -1;
        return type == other ? type : -1;
    }
    return -1;
}

// Taps at the edge lanes stay put: left from 0 gives 0 and right from 3 gives 3.
int TC_Game2_BQLJS_HZ::NextLane(int lane, int step) {
    if (lane < 0) return step < 0 ? 1 : 2;
    const int next = lane + (step < 0 ? -1 : 1);
    return next < 0 || next >= kLanes ? lane : next;
}

AT_TaskBase* TC_Game2_BQLJS_HZ::PanelTask() const {
    return aT_TaskBase_BQLJS_HZ.Get();
}

bool TC_Game2_BQLJS_HZ::CanSkip() const {
    const AT_TaskBase* task = aT_TaskBase_BQLJS_HZ.Get();
    return task && !task->IsTaskOver() && !task->isTaskGet && !isWon;
}

void TC_Game2_BQLJS_HZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // A panel opened again after a win must not start a new round.
    if (isWon) return;
    panelsteps::StartCountdown(0.5f, engine::Guard(this, [this] { Start(); }));
}

void TC_Game2_BQLJS_HZ::Start() {
    if (isWon) return;
    // The countdown ended while the ad is showing: the start is only noted, and HoldForSkipAd
    // carries it out when the ad ends.
    if (adPlaying_) {
        runAfterAd_ = true;
    } else {
        isStartGame = true;
    }
    ShowSkip();
}

void TC_Game2_BQLJS_HZ::HoldForSkipAd(bool held) {
    adPlaying_ = held;
    if (held) {
        // Remembers whether the game was running, so that an ad shown before the start does not
        // set it going.
        runAfterAd_ = isStartGame;
        isStartGame = false;
    } else {
        // If the skip was granted meanwhile, Won has set isWon and the pieces stay still.
        isStartGame = runAfterAd_ && !isWon;
    }
}

void TC_Game2_BQLJS_HZ::MoveTo(int lane) {
    // The lane changes even when the cone or its place is missing, and catches are judged by this
    // number, not by the cone's position.
    currentIndex = lane;
    engine::Node* cone = tianTong.Get();
    engine::Node* place = nodesteps::At(pos, lane);
    if (cone && place) cone->SetPosition(place->Position());
}

void TC_Game2_BQLJS_HZ::Z_ClickLeft() {
    MoveTo(NextLane(currentIndex, -1));
}

void TC_Game2_BQLJS_HZ::Z_ClickRight() {
    MoveTo(NextLane(currentIndex, 1));
}

void TC_Game2_BQLJS_HZ::Catch(int type) {
    const int layer = Judge(progressIndex, fourthlyIndex, type);
    if (layer < 0) {
        GameFail();
        return;
    }
    // Noted before the layer is shown, because that step advances progressIndex and the sixth
    // catch is judged against this type.
    if (progressIndex == 4) fourthlyIndex = type;
    if (progressIndex <= 3) {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->PlayLevelAudio("iceCream");
        ShowTianTong();
    } else {
        ShowAppointTianTong(type);
    }
}

void TC_Game2_BQLJS_HZ::ShowTianTong() {
    // The count is also the index of the next layer, so it is used before it goes up: the first
    // catch shows layer 0 and leaves 1.
    SetShown(yuancailiao_Tiantong, progressIndex, true);
    ++progressIndex;
}

void TC_Game2_BQLJS_HZ::ShowAppointTianTong(int index) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio("iceCream");
    SetShown(yuancailiao_Tiantong, index, true);
    // Compares the old count, so the catch made with 5 layers already on wins. The layer shown
    // follows the type, since the last two come in either order.
    if (progressIndex++ == kLayers - 1) Won();
}

void TC_Game2_BQLJS_HZ::SetButtons(bool on) {
    for (const auto& h : buttonImg)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(on);
}

void TC_Game2_BQLJS_HZ::Won() {
    isWon = true;
    isStartGame = false;
    SetButtons(false);
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase_BQLJS_HZ* task = aT_TaskBase_BQLJS_HZ.Get())
                                if (AT_CollectElement* sou = task->finishElement.Get()) sou->Show();
                        }));
}

void TC_Game2_BQLJS_HZ::GameFail() {
    // Start shows the skip again once a retry's countdown ends.
    HideSkip();
    isStartGame = false;
    ShowPanelLoseFlow(kReasonText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameOver(); }));
}

void TC_Game2_BQLJS_HZ::GameAgain() {
    if (engine::Node* cone = tianTong.Get()) {
        engine::Vec3 p = cone->LocalPosition();
        // Only the height is kept; the cone returns to the middle, which matches currentIndex -1,
        // a place in none of the lanes.
        cone->SetLocalPosition({0, p.y, 0});
    }
    currentIndex = -1;
    for (const auto& h : yuancailiao_Tiantong)
        if (nodesteps::IsShown(h)) SetShown(h, false);
    progressIndex = 0;
    fourthlyIndex = -1;
    for (const auto& h : tC_DropMgr_BQLJS_HZs)
        if (TC_DropMgr_BQLJS_HZ* lane = h.Get()) lane->ReSetElement();
    // The game is still stopped here, so layers, counts and lanes are all reset before a piece can
    // fall again.
    panelsteps::StartCountdown(0, engine::Guard(this, [this] { Start(); }));
}

void TC_Game2_BQLJS_HZ::GameOver() {
    SetButtons(false);
    CloseWindow();
}

void TC_Game2_BQLJS_HZ::SkipGame() {
    SetShown(yuancailiao_Tiantong, true);
    Won();
}

QV_COMPONENT(TC_Game2_BQLJS_HZ);
