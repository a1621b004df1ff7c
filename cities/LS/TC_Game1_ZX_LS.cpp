/*
 * Runs three rounds of stopping a turning pointer inside a zone placed at a random angle.
 * RandomPointerPos sets up a round and starts the turn; StopRotate pauses it and reads the
 * collider's isShow. A hit sets isClick, which lets ClickNext go to the next floor or win, while a
 * miss offers a retry on the same floor or gives the task up. floor_idx runs from 0 to 2, and
 * tweener holds the one turn that the methods share.
 */
#include "cities/LS/TC_Game1_ZX_LS.h"

#include "cities/LS/AT_Issue_ZangXiang.h"
#include "cities/LS/Game1_TC_Collider_LS.h"
#include "cities/LS/LSSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game1_ZX_LS::Describe(engine::Fields<TC_Game1_ZX_LS>& f) {
    using T = TC_Game1_ZX_LS;
    f.Base<BaseGamePanel>();
    f.Field("pointer", &T::pointer);
    f.Field("next_obj", &T::next_obj);
    f.Field("collider_comp", &T::collider_comp);
    f.Field("start_btn", &T::start_btn);
    f.Field("stop_btn", &T::stop_btn);
    f.Field("next_btn", &T::next_btn);
    f.Field("btn_texts", &T::btn_texts);
    f.Field("text", &T::text);
    f.Field("goods", &T::goods);
    f.Field("skip_btn", &T::skip_btn);
    f.Method("OnclickSkipButton", &T::OnclickSkipButton);
}

TC_Game1_ZX_LS::TC_Game1_ZX_LS() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game1_ZX_LS::PanelTask() const {
    return taskComp.Get();
}

void TC_Game1_ZX_LS::InitTC(AT_Issue_ZangXiang& task) {
    taskComp = &task;
}

void TC_Game1_ZX_LS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    PXUtils::Show(skip_btn.Get());
    // A turn the closing paused goes on from where it stopped.
    if (isStarted && !isComplete && !isClick && tweener.IsActive() && !tweener.IsPlaying()) Turn();
}

void TC_Game1_ZX_LS::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    // Each part keeps its built-in text if the lookup finds none. The two parts frame the floor
    // number, so floor_idx 0 reads as 1 between them.
    for (int i = 0; i < 2; ++i) info[i] = lssteps::Text(kFirstLabelText + i, info[i]);
    if (engine::Text* label = text.Get())
        label->SetText(info[0] + std::to_string(floor_idx + 1) + info[1]);
    auto bind = [this](const engine::Handle<engine::Button>& h, std::function<void()> fn) {
        if (engine::Button* b = h.Get())
            b->ReplaceClickListeners(engine::Guard(this, std::move(fn)));
    };
    bind(stop_btn, [this] {
        if (!isComplete) StopRotate();
    });
    bind(next_btn, [this] { ClickNext(); });
    bind(start_btn, [this] { ClickStart(); });
}

// Shows one of the two texts and hides the other; ClickNext picks label 1 when floor_idx reaches
// 2.
void TC_Game1_ZX_LS::ShowLabel(int label) {
    nodesteps::SetShown(btn_texts, 0, label == 0);
    nodesteps::SetShown(btn_texts, 1, label == 1);
}

void TC_Game1_ZX_LS::ClickStart() {
    InitGameData();
    PXUtils::Hide(nodesteps::NodeOf(start_btn));
    PXUtils::Show(nodesteps::NodeOf(stop_btn));
    // From here on, OpenGameWindow may resume a turn that closing the panel paused.
    isStarted = true;
}

void TC_Game1_ZX_LS::InitGameData() {
    isComplete = false;
    floor_idx = 0;
    RandomPointerPos();
    ShowLabel(0);
}

void TC_Game1_ZX_LS::Turn() {
    engine::Node* p = pointer.Get();
    if (!p) return;
    // One turn at a time: a new one replaces the old.
    tweener.Kill();
    // Starts from the present angle, so the pointer doesn't jump: from 50 it turns to 410, a full
    // circle, and the restart at 50 looks the same.
    const float z = p->LocalEulerAngles().z;
    tweener = engine::tween::LocalRotateTo(p, {0, 0, z + 360}, TurnSeconds(floor_idx),
                                           engine::tween::AngleMode::Beyond360)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopMode::Restart)
                  .SetTarget(this);
}

// Sets up the floor that floor_idx names. The label and the turn's duration both read the index,
// so it has to be changed before this call.
void TC_Game1_ZX_LS::RandomPointerPos() {
    if (engine::Text* label = text.Get())
        label->SetText(info[0] + std::to_string(floor_idx + 1) + info[1]);
    Turn();
    PXUtils::Show(nodesteps::NodeOf(stop_btn));
    const int angle = engine::Random::Int(0, 360);
    rotate = static_cast<float>(angle);
    if (engine::Node* zone = next_obj.Get()) {
        // Turning the holder swings the zone round the holder's origin; the zone's scale is then
        // worked out from the same angle.
        if (engine::Node* holder = zone->Parent()) holder->SetLocalEulerAngles({0, 0, rotate});
        const float d = ZoneScale(angle);
        zone->SetLocalScale({d, d, 1});
    }
    // A new round has no hit yet, so ClickNext does nothing until StopRotate finds one.
    isClick = false;
}

void TC_Game1_ZX_LS::StopRotate() {
    tweener.Pause();
    // Hidden so that one stop can't be judged twice; RandomPointerPos shows the button again.
    PXUtils::Hide(nodesteps::NodeOf(stop_btn));
    Game1_TC_Collider_LS* zone = collider_comp.Get();
    // A hit only sets isClick, and the floor changes when next_btn is tapped.
    if (zone && zone->isShow) {
        isClick = true;
        return;
    }
    // A retry leaves floor_idx alone: a miss on the third floor repeats the third, with a newly
    // drawn angle.
    lssteps::LoseThenAsk(kFailText, kAgainText, TaskSlot(),
                         engine::Guard(this,
                                       [this] {
                                           // The task may have ended while the question was open;
                                           // no new round starts then.
                                           if (TaskOver()) return;
                                           isComplete = false;
                                           RandomPointerPos();
                                           ShowLabel(0);
                                       }),
                         engine::Guard(this, [this] {
                             CloseWindow();
                             if (AT_Issue_ZangXiang* task = taskComp.Get()) task->TaskManualFail();
                         }));
}

void TC_Game1_ZX_LS::ClickNext() {
    if (isComplete || !isClick) return;
    // Indexes 0 and 1 lead to another round; at 2 the third hit has been made and the game is won.
    if (floor_idx > 1) {
        Win(true);
        return;
    }
    // Cleared by hand, because the exit event may not have come yet and a leftover true would make
    // the next stop count as a hit.
    if (Game1_TC_Collider_LS* zone = collider_comp.Get()) zone->isShow = false;
    ++floor_idx;
    RandomPointerPos();
    if (floor_idx == 2) ShowLabel(1);
}

// The normal win completes the task at once; the skip in the pop-up's end.
void TC_Game1_ZX_LS::Win(bool completeFirst) {
    // Blocks the stop and next buttons while the success pop-up is up.
    isComplete = true;
    PXUtils::Hide(skip_btn.Get());
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this, completeFirst] {
                            CompleteGame();
                            if (!completeFirst)
                                if (AT_Issue_ZangXiang* task = taskComp.Get())
                                    task->CompleteTask({0, 0, 0});
                        }));
    // Completing here sets the task's isOver, so the entries stop opening the panel before the
    // pop-up has ended.
    if (completeFirst)
        if (AT_Issue_ZangXiang* task = taskComp.Get()) task->CompleteTask({0, 0, 0});
}

// Clears the game's parts away, shows goods and closes the panel 2 s later. It returns without
// waiting, so on a skip the task completes during those 2 s.
void TC_Game1_ZX_LS::CompleteGame() {
    for (engine::Node* n : {nodesteps::NodeOf(start_btn), nodesteps::NodeOf(stop_btn),
                            next_obj.Get(), skip_btn.Get(), pointer.Get()})
        PXUtils::Hide(n);
    PXUtils::Show(goods.Get());
    PXUtils::TimeTween(2, {}, engine::Guard(this, [this] { CloseWindow(); })).SetTarget(this);
}

void TC_Game1_ZX_LS::CloseWindow() {
    PXUtils::Hide(skip_btn.Get());
    // Paused, not killed, because OpenGameWindow resumes a turn only while its tween is still
    // active.
    if (tweener.IsActive()) tweener.Pause();
    BaseGamePanel::CloseWindow();
}

void TC_Game1_ZX_LS::SkipGame() {
    Win(false);
}

QV_COMPONENT(TC_Game1_ZX_LS);
