/*
 * Puts one alpha on the column's group and on its text outline. The outline colour is read,
 * changed in alpha alone and written back, so its hue stays; a text without an outline is skipped.
 */
#include "hall/tasks/TaskWindowDoubleItemFadeHelper.h"

#include "engine/content/ComponentTypes.h"

void TaskWindowDoubleItemFadeHelper::Describe(engine::Fields<TaskWindowDoubleItemFadeHelper>& f) {
    f.Field("_canvasGroup", &TaskWindowDoubleItemFadeHelper::_canvasGroup).OrFindBelow();
    f.Field("_outlineText", &TaskWindowDoubleItemFadeHelper::_outlineText);
}

void TaskWindowDoubleItemFadeHelper::Fade(float a) {
    if (_canvasGroup) _canvasGroup->SetAlpha(a);
    if (engine::Text* t = _outlineText.Get(); t && t->HasOutline()) {
        engine::Color c = t->OutlineColor();
        c.a = a;
        t->SetOutlineColor(c);
    }
}

QV_COMPONENT(TaskWindowDoubleItemFadeHelper);
