#pragma once

#include <string>

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// A wired tap sets the skeleton to `playName` for `playTime` seconds with the
// element closed, then to `endName`.
class PlayQuarroAnim : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayQuarroAnim>& f);

    void OnStart() override;
    void Z_ClickQuarro();

    engine::Handle<ElementContent> chatElement;
    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation;
    float playTime = 0;
    std::string playName;
    std::string endName;
};
