#pragma once

#include <array>
#include <string>

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

// The story over the mornings (slot 6): the giver and item 0 play a scene
// from a film in three parts. The first plays when the task is given; after
// the first and after the second the giver fades away, and only the next
// morning of the scene clock brings it back, for a tap on either character
// to play the next part. The third part opens the watch (panel 0).
class AT06_WJN_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT06_WJN_HK>& f);

    static constexpr int kFirstText = 3016;
    static constexpr int kGameID = 0;
    static constexpr float kLineSeconds = 1.5f;
    static constexpr float kFadeOutSeconds = 1.0f;
    static constexpr float kFadeInSeconds = 0.5f;

    AT06_WJN_HK();

    void ClickTriggerEle() override;
    void InitATItem() override;

    // Step `step` of the current part.
    void OnChatStart(int step);
    void OnDayChange(DayAndNightControl_HK::DayNightTime state);

    // Lines 1 to 8 are spoken; 9 to 11 are loaded with them.
    std::array<std::string, 11> chatInfo;
    int turn = 0;
    bool isCanShow = false;

private:
    void Say(IElmement* speaker, int line, int nextStep);
    void GiverFadesOut();
    void SetColliders(bool on);

    engine::Tween fade_;
};
