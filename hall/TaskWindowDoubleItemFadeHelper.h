/*
 * Holds the group and the text that one Fade call takes its alpha for.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// Dims a claim column, its text outline with it.
class TaskWindowDoubleItemFadeHelper : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskWindowDoubleItemFadeHelper>& f) {
        // Only the group has a lookup to fall back on; the text handle stays empty unless the
        // content binds it.
        f.Field("_canvasGroup", &TaskWindowDoubleItemFadeHelper::_canvasGroup).OrFindBelow();
        f.Field("_outlineText", &TaskWindowDoubleItemFadeHelper::_outlineText);
    }

    void Fade(float a);

    engine::Handle<engine::UiGroup> _canvasGroup;
    engine::Handle<engine::Text> _outlineText;
};
