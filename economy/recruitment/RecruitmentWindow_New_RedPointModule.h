#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The dot beside the interview button: lit while the candidate pool is full.
class RecruitmentWindow_New_RedPointModule : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecruitmentWindow_New_RedPointModule>& f);

    void InitRedPoint(bool isShow);

    engine::Handle<engine::Node> _redPointObj;
};
