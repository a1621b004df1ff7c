#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ItemAni.h"

// The thinking bubble over the recruiter: it pops up, holds, shrinks away
// and comes back, without end.
class RecruitmentWindow_New_ThinkInfoAni : public ItemAni {
public:
    static void Describe(engine::Fields<RecruitmentWindow_New_ThinkInfoAni>& f);

    static constexpr float kFirstWait = 1;
    static constexpr float kScaleTime = 0.6f;
    static constexpr float kHold = 5;

    void Bron() override;
    void PlayShow() override;
    void SetContent(const std::string& content);
    void SetFont(const std::string& font);

    engine::Handle<engine::Text> _content;
};
