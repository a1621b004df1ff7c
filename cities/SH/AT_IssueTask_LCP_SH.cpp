/*
 * Runs a tap-in-order game in which one lamp sprite shows the item wanted next. Item 0 reveals CJ,
 * opens the switch box and starts the flashing; the switch stops the flashing, shows the first
 * signal and starts the routine that brings out the other items. From then on musicIndex is the
 * shared progress: Dudje compares each tap with music at that position and moves the lamp on. A
 * tap out of order ends in the fail panel.
 */
#include "cities/SH/AT_IssueTask_LCP_SH.h"

#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_LCP_SH::Describe(engine::Fields<AT_IssueTask_LCP_SH>& f) {
    using T = AT_IssueTask_LCP_SH;
    f.Base<AT_IssueTask>();
    f.Field("sprRenderer", &T::sprRenderer);
    f.Field("triggerBox", &T::triggerBox);
    f.Field("musicSPr", &T::musicSPr);
    f.Field("CJ", &T::CJ);
}

void AT_IssueTask_LCP_SH::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(CJ, false);
    // The lamp's resting picture is kept before flashing or signals replace it; Dudje puts it back
    // after the last right tap.
    if (engine::SpriteRenderer* lamp = sprRenderer.Get()) startSpr = lamp->sprite;
    if (::ElementContent* box = triggerBox.Get()) {
        box->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_LCP_SH::ClickTriigerBox));
        // The switch answers only once the first item is found.
        box->SetBoxState(false);
    }
}

// Goes through music to a picture: r = 1 gives music[1] = 3 and so musicSPr[3], while r = 5 is
// past the end and gives an empty pointer, which the caller skips.
engine::SpritePtr AT_IssueTask_LCP_SH::FlashPicture(int r) const {
    if (r < 0 || r >= static_cast<int>(music.size())) return {};
    const int item = music[static_cast<size_t>(r)];
    if (item < 0 || item >= static_cast<int>(musicSPr.size())) return {};
    return musicSPr[static_cast<size_t>(item)];
}

void AT_IssueTask_LCP_SH::ShowSignal(int item) {
    engine::SpriteRenderer* lamp = sprRenderer.Get();
    if (lamp && item >= 0 && item < static_cast<int>(musicSPr.size()))
        lamp->sprite = musicSPr[static_cast<size_t>(item)];
}

void AT_IssueTask_LCP_SH::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item || IsTaskOver()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // The box is shut before the tap is judged, so one item cannot be tapped twice and a repeat
    // cannot count as a wrong tap.
    if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    // Item 0 is not part of the order; it returns before Dudje, which would treat it as a miss.
    if (i == 0) {
        item->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (isEleShowEffect) item->ShowEffect();
        nodesteps::SetShown(CJ, true);
        if (::ElementContent* box = triggerBox.Get()) box->SetBoxState(true);
        ChangeColor();
        if (ATTriggerChatModel* bubble = chatModel.Get()) {
            isChatAni = true;
            bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), nodesteps::Text(kSwitchText),
                             GetChatStr(), engine::Guard(this, [this] { isChatAni = false; }), true,
                             chatOffset);
        }
        return;
    }
    if (Dudje(i)) {
        engine::tween::ScaleTo(item->GetNode(), 0.0f, kShrink).SetEase(engine::Ease::InBack);
        return;
    }
    ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
    shsteps::SetItemBoxes(*this, false);
}

// True when the tap fits the order. With music 2, 3, 1, 4, 5 the first right tap is item 2, which
// raises musicIndex to 1 and puts signal 3 on the lamp; item 5 raises it to 5 and completes the
// task. The length is tested first, so music is not read past its end after that.
bool AT_IssueTask_LCP_SH::Dudje(int i) {
    if (musicIndex >= static_cast<int>(music.size()) || i != music[static_cast<size_t>(musicIndex)])
        return false;
    ++musicIndex;
    if (musicIndex < static_cast<int>(music.size())) {
        ShowSignal(music[static_cast<size_t>(musicIndex)]);
        return true;
    }
    if (engine::SpriteRenderer* lamp = sprRenderer.Get()) lamp->sprite = startSpr;
    CompleteTask({0, 0, 0});
    return true;
}

void AT_IssueTask_LCP_SH::ChangeColor() {
    // An earlier sequence is ended first, or two loops would write to the same lamp.
    tween.Kill();
    tween = engine::tween::NewSequence()
                .AppendInterval(kBeat)
                .AppendCallback(engine::Guard(
                    this,
                    [this] {
                        // The draw starts at 1, so music[0], the first signal of the order, is not
                        // among the flashed pictures. With a beat on each side of the callback,
                        // changes come 0.6 s apart, the first after 0.3 s.
                        engine::SpritePtr p = FlashPicture(engine::Random::Int(1, 6));
                        if (engine::SpriteRenderer* lamp = sprRenderer.Get(); lamp && p)
                            lamp->sprite = p;
                    }))
                .AppendInterval(kBeat)
                .SetLoops(-1)
                .SetTarget(this);
}

void AT_IssueTask_LCP_SH::ClickTriigerBox() {
    if (IsTaskOver()) return;
    if (::ElementContent* box = triggerBox.Get()) box->SetBoxState(false);
    // The flashing must stop before the signal is set, or the next beat would paint over it.
    tween.Kill();
    ShowSignal(music[static_cast<size_t>(musicIndex)]);
    show_ = StartRoutine(MusicShow(), "MusicShow");
}

engine::Routine AT_IssueTask_LCP_SH::MusicShow() {
    // Starts at 1 because item 0 has already been used to reach the switch. Each wait equals the
    // growing time, so one item is full size before the next begins.
    for (int i = 1; i < static_cast<int>(ATelements.size()); ++i) {
        if (AT_TaskItem* item = ItemAt(i)) {
            engine::Node* n = item->GetNode();
            // The completion runs half a second later, when the node may be gone, so it holds a
            // handle and looks the node up again.
            engine::Handle<engine::Node> h(n);
            const float y = n->LocalPosition().y;
            engine::tween::ScaleTo(n, 1.0f, kComeOut)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([h, y] {
                    if (engine::Node* node = h.Get())
                        engine::tween::LocalMoveY(node, y + 0.1f, 1)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(-1, engine::LoopMode::Yoyo);
                });
        }
        co_await engine::WaitSeconds{kComeOut};
    }
}

void AT_IssueTask_LCP_SH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    tween.Kill();
    // Stops items that have not come out yet from appearing after the time-out.
    StopRoutine(show_);
    if (::ElementContent* box = triggerBox.Get()) box->SetBoxState(false);
    shsteps::SetItemBoxes(*this, false);
}

QV_COMPONENT(AT_IssueTask_LCP_SH);
