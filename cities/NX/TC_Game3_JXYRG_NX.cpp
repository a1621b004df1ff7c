/*
 * Runs a catching game around continueGame, the skewer's position and the lamb count. The first
 * opening shows a tip, then a countdown, then startGame. A piece reports to Caught, which either
 * adds lamb through ShowYangRouGan or stops the game and offers a retry; GameAgain puts the
 * pieces, the lamb and the skewer back, and GameFail closes the panel and fails the task. Since
 * the task's time can run out behind a pop-up or countdown, the late callbacks ask the task again
 * before they act.
 */
#include "cities/NX/TC_Game3_JXYRG_NX.h"

#include "cities/NX/AT_IssueTask_JXYRG_NX.h"
#include "cities/NX/NXSteps.h"
#include "cities/NX/TC3_DropMgr_JXYRG_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_JXYRG_NX::Describe(engine::Fields<TC_Game3_JXYRG_NX>& f) {
    using T = TC_Game3_JXYRG_NX;
    f.Base<BaseGamePanel>();
    f.Field("sprites", &T::sprites);
    f.Field("qianzi", &T::qianzi);
    f.Field("yangrougan", &T::yangrougan);
    f.Field("startGame", &T::startGame);
    f.Field("aT_IssueTask_JXYRG_NX", &T::aT_IssueTask_JXYRG_NX);
    f.Field("tC3_DropMgr_JXYRG_NX", &T::tC3_DropMgr_JXYRG_NX);
    f.Method("Z_ClickLeft", &T::Z_ClickLeft);
    f.Method("Z_ClickRight", &T::Z_ClickRight);
}

TC_Game3_JXYRG_NX::TC_Game3_JXYRG_NX() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game3_JXYRG_NX::PanelTask() const {
    return aT_IssueTask_JXYRG_NX.Get();
}

// From 225 the steps are 75, -75 and -225, where x stays because -225 is not above -kEdge. The
// start at 0 lies between two lanes, so it needs a half step of its own: a full one would end at
// -150, again between lanes.
float TC_Game3_JXYRG_NX::LaneLeft(float x) {
    if (x > -0.1f && x < 0.1f) return -kFirstLane;
    return x > -kEdge ? x - kLane : x;
}

// The mirror of LaneLeft. kEdge is one unit inside the outer lane, so a small rounding error at
// 225 does not let a further step through.
float TC_Game3_JXYRG_NX::LaneRight(float x) {
    if (x > -0.1f && x < 0.1f) return kFirstLane;
    return x < kEdge ? x + kLane : x;
}

void TC_Game3_JXYRG_NX::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Left only by winning or giving up.
    PXUtils::TimeTween(0.36f, {},
                       engine::Guard(this, [this] { nodesteps::SetShown(obj_Close, false); }))
        .SetTarget(this);
    // The tip and the countdown belong to the first opening of this panel object; later openings
    // stop here.
    if (!onlyOne) return;
    onlyOne = false;
    nxsteps::ShowToast(kTipText);
    // The tip gets 2 s on screen before the countdown is asked for.
    PXUtils::TimeTween(2, {},
                       engine::Guard(this,
                                     [this] {
                                         panelsteps::StartCountdown(
                                             0.5f, engine::Guard(this, [this] {
                                                 PXUtils::Show(startGame.Get());
                                             }));
                                     }))
        .SetTarget(this);
}

void TC_Game3_JXYRG_NX::SetSkewerX(float x) {
    if (engine::Node* skewer = qianzi.Get()) {
        engine::Vec3 p = skewer->LocalPosition();
        skewer->SetLocalPosition({x, p.y, 0});
    }
}

void TC_Game3_JXYRG_NX::Z_ClickLeft() {
    if (engine::Node* skewer = qianzi.Get()) SetSkewerX(LaneLeft(skewer->LocalPosition().x));
}

void TC_Game3_JXYRG_NX::Z_ClickRight() {
    if (engine::Node* skewer = qianzi.Get()) SetSkewerX(LaneRight(skewer->LocalPosition().x));
}

void TC_Game3_JXYRG_NX::MoveUnder(engine::Node* piece) {
    engine::Node* skewer = qianzi.Get();
    // Pieces may still be tapped while the game is stopped; the skewer must not follow them then.
    if (!continueGame || !skewer || !piece) return;
    engine::Vec3 p = skewer->Position();
    // World positions are used here, unlike the arrows' local ones, so the piece and the skewer
    // need not share a parent.
    skewer->SetPosition({piece->Position().x, p.y, 0});
}

void TC_Game3_JXYRG_NX::Caught(int foodType) {
    // Every other value loses, including the -1 a piece has by default.
    if (foodType == kLamb) {
        ShowYangRouGan();
        return;
    }
    // Stopped before the offer is shown, and started again only by GameAgain's countdown.
    continueGame = false;
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameFail(); }));
}

void TC_Game3_JXYRG_NX::ShowYangRouGan() {
    // Lamb caught after the third must neither raise the count nor start a second win.
    if (yangrouganCount >= kLambToWin) return;
    ++yangrouganCount;
    // Shows all pieces up to the count: after the second catch, entries 0 and 1.
    for (int i = 0; i < yangrouganCount; ++i) nodesteps::SetShown(yangrougan, i, true);
    if (yangrouganCount < kLambToWin) return;
    continueGame = false;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            AT_IssueTask_JXYRG_NX* task = aT_IssueTask_JXYRG_NX.Get();
                            // A time-out meanwhile: the late win counts for nothing.
                            if (!task || !task->IsGameLive()) return;
                            CloseWindow();
                            task->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game3_JXYRG_NX::ClearYangRouChuan() {
    yangrouganCount = 0;
    nodesteps::SetShown(yangrougan, false);
}

void TC_Game3_JXYRG_NX::ResetAllEle() {
    for (const auto& h : tC3_DropMgr_JXYRG_NX)
        if (TC3_DropMgr_JXYRG_NX* mgr = h.Get()) mgr->ResetElement();
}

void TC_Game3_JXYRG_NX::GameAgain() {
    // Asked here and once more after the countdown, as the task can end between the two.
    if (TaskOver()) return;
    SetSkewerX(0);
    ClearYangRouChuan();
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   if (!TaskOver()) continueGame = true;
                               }));
    ResetAllEle();
}

void TC_Game3_JXYRG_NX::GameFail() {
    CloseWindow();
    if (AT_IssueTask_JXYRG_NX* task = aT_IssueTask_JXYRG_NX.Get()) task->TaskManualFail();
}

void TC_Game3_JXYRG_NX::OnTaskTimeOut() {
    continueGame = false;
    // The time can also run out while the panel is closed; then stopping the game is enough.
    if (IsOpen()) CloseWindow();
}

QV_COMPONENT(TC_Game3_JXYRG_NX);
