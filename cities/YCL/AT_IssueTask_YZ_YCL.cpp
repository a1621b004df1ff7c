/*
 * Sets the scene for the old house task and passes taps on its single box to a handler. InitTask
 * puts the pictures in their starting state and hides the giver, TriggerShow brings the giver in
 * with a shake, and ClickAchieveItem calls onBoxTapped with the current isTCOver. That flag
 * separates a tap before the panel game is solved from the one after it, which also ends the box's
 * taps.
 */
#include "cities/YCL/AT_IssueTask_YZ_YCL.h"

#include <cstdint>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/IElmement.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

using engine::Log;

namespace {

constexpr float kShakeSeconds = 2.0f;
constexpr float kShakeStrength = 20.0f;

}  // namespace

void AT_IssueTask_YZ_YCL::Describe(engine::Fields<AT_IssueTask_YZ_YCL>& f) {
    using T = AT_IssueTask_YZ_YCL;
    f.Base<AT_PanelGameTask>();
    f.Field("tC_Game2_YZ_YCL", &T::gamePanel);
    f.Field("photo", &T::photo);
    f.Field("tcPhoto", &T::tcPhoto);
    f.Field("bg", &T::bg);
    f.Field("canvasYes", &T::canvasYes);
    f.Field("canvasNo", &T::canvasNo);
    f.Field("boxSpr", &T::boxSpr);
    f.Field("personSpr", &T::personSpr);
    f.Field("isTCOver", &T::isTCOver);
}

AT_IssueTask_YZ_YCL::AT_IssueTask_YZ_YCL() {
    refusedSouvenir = RefusedSouvenir::Holds;
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_YZ_YCL::InitTask() {
    AT_PanelGameTask::InitTask();
    nodesteps::SetShown(photo.Get(), true);
    nodesteps::SetShown(tcPhoto.Get(), false);
    if (AT_TriggerElement* giver = triggerEle.Get()) {
        yzhouse::SetPicture(giver, personSpr);
        // Stays hidden until TriggerShow, which shows the giver and opens its box for taps.
        PXUtils::Hide(giver->GetNode());
    }
    if (AT_TaskItem* box = ItemAt(kBoxItem))
        yzhouse::SetPicture(box, boxSpr);
    else
        Log::Error("AT_IssueTask_YZ_YCL: 没有木箱");
    if (canvasYes.size() != canvasNo.size())
        Log::Warning("AT_IssueTask_YZ_YCL: 照片墙前后的图片数不一样");
    // The wall starts with the canvasNo pictures shown and the canvasYes ones hidden. Each list is
    // walked by itself, so unequal lengths only cause the warning above.
    for (auto& h : canvasYes) nodesteps::SetShown(h.Get(), false);
    for (auto& h : canvasNo) nodesteps::SetShown(h.Get(), true);
}

void AT_IssueTask_YZ_YCL::TriggerShow() {
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) {
        Log::Error(std::to_string(achievementID) + "没有发布人！");
        return;
    }
    PXUtils::Hide(giver->GetNode());
    PXUtils::Show(giver->GetNode());
    // The shake is optional: without bg the giver still appears and can be tapped.
    if (engine::Node* shaken = bg.Get()) {
        engine::tween::ShakeOptions o;
        o.vibrato = 10;
        o.randomness = 90;
        o.fadeOut = true;
        // Drawn from the game's generator, so that a seeded run shakes alike.
        o.seed = static_cast<uint32_t>(engine::Random::Int(1, 0x7fffffff));
        engine::tween::ShakePosition(shaken, kShakeSeconds, kShakeStrength, o);
    }
    if (::ElementContent* content = giver->ElementContent()) content->SetBoxState(true);
}

void AT_IssueTask_YZ_YCL::SetBoxTaps(bool on) {
    AT_TaskItem* box = ItemAt(kBoxItem);
    if (::ElementContent* content = box ? box->ElementContent() : nullptr) content->SetBoxState(on);
}

void AT_IssueTask_YZ_YCL::ClickAchieveItem(int clickItemIndex) {
    if (clickItemIndex != kBoxItem) {
        Log::Error("AT_IssueTask_YZ_YCL: 只有木箱一个物品:" + std::to_string(clickItemIndex));
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // The handler must be set before the box can do anything; calling an empty one would fail, so
    // the tap ends here with an error.
    if (!onBoxTapped) {
        Log::Error("AT_IssueTask_YZ_YCL: 没有设置老宅面板");
        return;
    }
    // Read once before the handler runs, because the handler may change isTCOver. A tap that began
    // unsolved therefore leaves the box open for the later, solved tap.
    const bool solved = isTCOver;
    onBoxTapped(solved);
    if (solved) SetBoxTaps(false);
}

namespace yzhouse {

// Puts the sprite on the Image of the element's content node when there is one, and otherwise on
// the element itself. A null element is ignored, and a null sprite leaves the present picture in
// place with a warning.
void SetPicture(IElmement* element, engine::SpritePtr sprite) {
    if (!element) return;
    if (!sprite) {
        Log::Warning(element->GetNode()->Name() + ": 没有设置图片");
        return;
    }
    ::ElementContent* content = element->ElementContent();
    if (auto* image = content ? content->GetNode()->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(std::move(sprite));
        // Has to return here, as the sprite has been moved from and the call below would pass on
        // an emptied pointer.
        return;
    }
    element->SetElementSprite(std::move(sprite));
}

}  // namespace yzhouse

QV_COMPONENT(AT_IssueTask_YZ_YCL);
