/*
 * Runs a tapping game in rounds, with a search in the scene between them. A round opens the panel,
 * counts down, then drains the gas bar every frame while taps fill it. A full bar leads to the
 * giver asking for an item, and finding it raises findTimes and starts the next round; once
 * findTimes reaches kWinningFinds, a full bar wins the task. An empty bar offers a retry or fails
 * the task. isStart marks a running round and deciding_ a win already being shown, and delayed
 * steps check that the task is still live before they go on.
 */
#include "cities/QH/AT_IssueTask_JB_QH.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/StrCutLine.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TriggerElement.h"
#include "level/tasks/GiverTaskSteps.h"
#include "platform/Vibration.h"

using nodesteps::SetShown;

void AT_IssueTask_JB_QH::Describe(engine::Fields<AT_IssueTask_JB_QH>& f) {
    using T = AT_IssueTask_JB_QH;
    f.Base<AT_IssueTask>();
    f.Field("gasButton", &T::gasButton);
    f.Field("gasButtonSpi", &T::gasButtonSpi);
    f.Field("gameObjects", &T::gameObjects);
    f.Field("transTarget", &T::transTarget);
    f.Field("progress", &T::progress);
    f.Field("game5_JB", &T::game5_JB);
    f.Method("ClickGasButton", &T::ClickGasButton);
}

namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kGlideSeconds = 1;
constexpr float kPressedSeconds = 0.2f;

}  // namespace

void AT_IssueTask_JB_QH::OnCreate() {
    AT_IssueTask::OnCreate();
    SetShown(gameObjects, false);
    SetGasTaps(false);
}

void AT_IssueTask_JB_QH::InitTask() {
    AT_IssueTask::InitTask();
    engine::Camera* cam = engine::Camera::Main();
    camControl_ = cam ? cam->GetNode()->GetComponent<MobileTouchCamera>() : nullptr;
    // Must come before the first ZeroCamerSpeed: read after it, the stored factors would be zero
    // and InitCamerSpeed could not give the camera its movement back.
    RecordCamerInfo();
}

MobileTouchCamera* AT_IssueTask_JB_QH::Camera() const {
    return camControl_.Get();
}

void AT_IssueTask_JB_QH::RecordCamerInfo() {
    if (MobileTouchCamera* c = Camera()) {
        move = c->CamFollowFactor();
        scale = c->mouseScrollFactor;
        border = c->CamOverdragMargin();
    }
}

// Holds the camera against the player's drag and scroll while Glide moves it. Each call needs a
// later InitCamerSpeed, which Glide makes on both of its ways out.
void AT_IssueTask_JB_QH::ZeroCamerSpeed() {
    if (MobileTouchCamera* c = Camera()) {
        c->SetCamFollowFactor(0);
        c->mouseScrollFactor = 0;
    }
}

void AT_IssueTask_JB_QH::InitCamerSpeed() {
    if (MobileTouchCamera* c = Camera()) {
        c->SetCamFollowFactor(move);
        c->mouseScrollFactor = scale;
        c->SetCamOverdragMargin(border);
    }
}

// Writes the bar's value and its image together so they cannot differ. After Drain or Tap the
// value is already in bar_ and just the image changes; a retry uses this to reset both.
void AT_IssueTask_JB_QH::SetFill(float fill) {
    bar_.fill = fill;
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(fill);
}

// Switches taps through the raycast target of the button's image, so the button stays visible
// while it takes none.
void AT_IssueTask_JB_QH::SetGasTaps(bool on) {
    if (engine::Button* b = gasButton.Get())
        if (auto* img = b->GetNode()->GetComponent<engine::Image>()) img->SetRaycastTarget(on);
}

// Puts the search back to its start: nothing found, and no win pending that would block SkipGame.
void AT_IssueTask_JB_QH::OnTriggerGranted() {
    givertask::LoadTexts(info, kFirstInfoText);
    findTimes = 0;
    count_ele = {0, 0};
    deciding_ = false;
}

// Items start with no tap area and no tip effect; ClickGasButton opens the one being asked for
// after its round is won.
void AT_IssueTask_JB_QH::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = TakeItem(i)) {
            item->isShowTipsEffect = false;
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
        }
    nodesteps::BindPress(gasButton.Get(), this, [this] { ClickGasButton(); });
}

void AT_IssueTask_JB_QH::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    ShowButtonAndVibration();
}

// Starts the first round after the trigger chat and later ones after the giver's reply to a find.
// The task may have ended while the line was being spoken, hence the check.
void AT_IssueTask_JB_QH::ShowButtonAndVibration() {
    if (!IsTaskLive()) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kPanel);
    panelsteps::StartCountdown(0, engine::Guard(this, [this] { StartRound(); }));
}

void AT_IssueTask_JB_QH::StartRound() {
    // Checked again because the task can also end during the countdown.
    if (!IsTaskLive()) return;
    Vibration::Vibrate();
    fallSpeed = GasBar::kFallSpeed;
    SetGasTaps(true);
    isStart = true;
}

void AT_IssueTask_JB_QH::OnUpdate() {
    if (!isStart) return;
    if (!IsTaskLive()) {
        // The round ends with its task: a late drain or tap counts nothing.
        isStart = false;
        SetGasTaps(false);
        return;
    }
    const bool drained = bar_.Drain(engine::Time::DeltaTime(), fallSpeed);
    SetFill(bar_.fill);
    if (!drained) return;
    // Cleared before the lose flow opens; otherwise the next frame would drain the empty bar again
    // and open a second one.
    isStart = false;
    SetGasTaps(false);
    // The first callback is the retry: the panel stays open, the bar goes back to its starting
    // fill and a new countdown runs. The second gives up, closing the panel before the task fails.
    ShowPanelLoseFlow(kEmptyText, kAgainText, achievementID,
                      engine::Guard(this,
                                    [this] {
                                        SetFill(GasBar::kStart);
                                        panelsteps::StartCountdown(
                                            0, engine::Guard(this, [this] { StartRound(); }));
                                    }),
                      engine::Guard(this, [this] {
                          if (BaseGamePanel* panel = game5_JB.Get()) panel->CloseWindow();
                          TaskManualFail();
                      }));
}

void AT_IssueTask_JB_QH::ClickGasButton() {
    if (!isStart || !IsTaskLive()) return;
    if (engine::Button* b = gasButton.Get()) {
        auto* img = b->GetNode()->GetComponent<engine::Image>();
        if (img && gasButtonSpi.size() >= 2) {
            img->SetSprite(gasButtonSpi[1]);
            // The timer's callback holds a handle and its own copy of the normal sprite, so it
            // does nothing if the image is gone after 0.2 s.
            engine::Handle<engine::Image> h(img);
            PXUtils::TimeTween(kPressedSeconds, {}, [h, s = gasButtonSpi[0]] {
                if (engine::Image* i = h.Get()) i->SetSprite(s);
            }).SetTarget(img);
        }
    }
    const bool full = bar_.Tap();
    SetFill(bar_.fill);
    if (!full) return;
    // Ends the round before anything else happens, so neither the drain nor another tap can act on
    // a bar that is already full.
    isStart = false;
    SetGasTaps(false);
    if (BaseGamePanel* panel = game5_JB.Get()) panel->CloseWindow();
    if (findTimes >= kWinningFinds) {
        // Keeps SkipGame from opening a second win pop-up over this one.
        deciding_ = true;
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
        return;
    }
    Glide([this] {
        SetStr();
        ShowGiverLine(false, false);
        // The number of finds so far is also the index of the next item: 0 asks for item 0, then 1
        // for item 1. It is captured by value for the click handler, since findTimes moves on.
        const int k = findTimes;
        AT_TaskItem* item = ItemAt(k);
        if (!item) return;
        item->isShowTipsEffect = true;
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->OpenFindEffect(achievementID);
        if (::ElementContent* content = item->ElementContent()) {
            content->SetBoxState(true);
            content->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, k] { ClickAchieveItem(k); })));
        }
    });
}

// Zooms for 0.5 s, glides to transTarget for 1 s, then calls `then`, about 1.5 s after the start.
// The camera factors are restored even if the task has ended by then, while `then` runs just for a
// live task.
void AT_IssueTask_JB_QH::Glide(std::function<void()> then) {
    if (MobileTouchCamera* c = Camera()) c->ScaleCameTo(0, kZoomSeconds);
    ZeroCamerSpeed();
    PXTimes::AddTime(kZoomSeconds, engine::Guard(this, [this, then = std::move(then)] {
                         MobileTouchCamera* c = Camera();
                         engine::Node* target = transTarget.Get();
                         // With no camera or target the glide is skipped but the game goes on; the
                         // factors were already zeroed, so they are restored here too.
                         if (!c || !target) {
                             InitCamerSpeed();
                             if (IsTaskLive()) then();
                             return;
                         }
                         engine::Node* cam = c->GetNode();
                         // Keeps the camera's own z, so the glide moves it within its plane and
                         // not to the target's depth.
                         const engine::Vec3 to{target->LocalPosition().x, target->LocalPosition().y,
                                               cam->LocalPosition().z};
                         engine::tween::LocalMoveTo(cam, to, kGlideSeconds)
                             .SetTarget(cam)
                             .OnComplete(engine::Guard(this, [this, then] {
                                 InitCamerSpeed();
                                 if (IsTaskLive()) then();
                             }));
                     }));
}

// Shows triggerChatStr in the giver's bubble, so the caller sets that text first. With nextRound
// the end of the line starts another round; without it the player is left to search.
void AT_IssueTask_JB_QH::ShowGiverLine(bool cut, bool nextRound) {
    ATTriggerChatModel* bubble = chatModel.Get();
    auto ended = engine::Guard(this, [this, nextRound] {
        isChatAni = false;
        if (nextRound) ShowButtonAndVibration();
    });
    if (!bubble) {
        // Without a bubble the end step is run directly, since no chat would call it and the
        // rounds would stop here.
        ended();
        return;
    }
    isChatAni = true;
    bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), triggerChatStr, GetChatStr(), ended,
                     cut, chatOffset);
}

// Builds the asking line from info, where entries 0 and 2 ask for the two items and 1 and 3 answer
// the finds. With findTimes 1 and the second item not yet found, it is info[2] followed by a
// coloured 0/1.
void AT_IssueTask_JB_QH::SetStr() {
    const int which = findTimes == 0 ? 0 : 1;
    const std::string count = PXUtils::AddRichColor(
        std::to_string(count_ele[static_cast<size_t>(which)]) + "/1", "8C1111");
    triggerChatStr = StrCutLine(info[static_cast<size_t>(which == 0 ? 0 : 2)] + count, 8);
}

void AT_IssueTask_JB_QH::ClickAchieveItem(int k) {
    AT_TaskItem* item = ItemAt(k);
    // count_ele has two places, so k must be 0 or 1, and a count above zero means the item was
    // already found: a repeated tap cannot raise findTimes twice.
    if (!item || !IsTaskLive() || k < 0 || k > 1 || count_ele[static_cast<size_t>(k)] > 0) return;
    AudioSourceManager::Instance()->PlayAudioFindAchievementItemClick();
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    item->isShowTipsEffect = false;
    AddTaskInfo();
    ShowFoundCount();
    item->TaskMoveUp({}, false, {});
    if (isEleShowEffect) item->ShowEffect();
    ++count_ele[static_cast<size_t>(k)];
    SetShown(gameObjects, k, true);
    // Ends the asking line, which may still be showing, before the answer is prepared.
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat({});
    isChatAni = false;
    ++findTimes;
    triggerChatStr = info[k == 0 ? 1 : 3];
    // The answer is spoken after the camera arrives, and its end opens the next round, now with
    // the raised findTimes.
    Glide([this] { ShowGiverLine(true, true); });
}

// Wins at once from any point of the game. The round is stopped first so that the bar cannot run
// empty and offer a retry behind the win pop-up.
void AT_IssueTask_JB_QH::SkipGame() {
    if (!IsTaskLive() || deciding_) return;
    deciding_ = true;
    isStart = false;
    SetGasTaps(false);
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
}

void AT_IssueTask_JB_QH::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    // A failed task must not keep draining: OnUpdate returns at once from here on, and the button
    // is hidden, not just closed to taps.
    isStart = false;
    SetShown(gasButton, false);
}

QV_COMPONENT(AT_IssueTask_JB_QH);
