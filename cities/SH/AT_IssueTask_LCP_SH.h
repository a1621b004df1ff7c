#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The signal order: the first item brings out a device and sets the lamp
// flashing; its switch brings out the five signal items one by one and
// shows the first signal; tapping the items in the lamp's order completes
// the task, one wrong tap fails it.
class AT_IssueTask_LCP_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LCP_SH>& f);

    static constexpr int kSwitchText = 1522;
    static constexpr float kBeat = 0.3f;
    static constexpr float kComeOut = 0.5f;
    static constexpr float kShrink = 0.5f;

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    // The base time-out; the lamp stops and the items take no more taps.
    void TaskTimeOut() override;
    void ChangeColor();
    void ClickTriigerBox();
    bool Dudje(int index);
    // The lamp's picture for beat draw `r` (1 to 5): the signal of music[r],
    // none (the picture stays) past music's end.
    engine::SpritePtr FlashPicture(int r) const;

    engine::Handle<engine::SpriteRenderer> sprRenderer;
    engine::Handle<::ElementContent> triggerBox;
    std::vector<engine::SpritePtr> musicSPr;
    engine::Handle<engine::Node> CJ;
    engine::SpritePtr startSpr;
    std::array<int, 5> music{2, 3, 1, 4, 5};
    int musicIndex = 0;
    engine::Sequence tween;

private:
    engine::Routine MusicShow();
    void ShowSignal(int item);

    engine::RoutineHandle show_;
};
