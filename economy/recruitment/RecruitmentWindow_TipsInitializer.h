#pragma once

#include <cstdint>
#include <string>

#include "economy/recruitment/RecruitmentWindow_new.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The two tip lines under the buttons: how many staff an interview and a
// renewal bring, rewritten whenever the window takes the table's values.
class RecruitmentWindow_TipsInitializer : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecruitmentWindow_TipsInitializer>& f);

    void OnCreate() override;
    void OnDestroy() override;
    void FlashCount(int faceTestPerCount, int renewMaxNumberCount);

    std::string _faceTips = "面试每次增加{0}位临时工";
    std::string _renewTips = "续签每次增加{0}位临时工";
    engine::Handle<engine::Text> _tex_FaceTestTip;
    engine::Handle<engine::Text> _tex_ReNewTip;
    engine::Handle<RecruitmentWindow_new> _windowNew;

private:
    uint64_t subscription_ = 0;  // 0: none
};
