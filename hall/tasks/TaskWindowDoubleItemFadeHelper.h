#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// Dims a claim column, its text outline with it.
class TaskWindowDoubleItemFadeHelper : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskWindowDoubleItemFadeHelper>& f);

    void Fade(float a);

    engine::Handle<engine::UiGroup> _canvasGroup;
    engine::Handle<engine::Text> _outlineText;
};
