/*
 * Holds the panel open while isCanClose is false: CloseWindow then returns before the base close,
 * so none of it runs.
 */
#include "cities/SY/TC_Game_1HHLFZ_SY.h"

#include "engine/content/ComponentTypes.h"

void TC_Game_1HHLFZ_SY::Describe(engine::Fields<TC_Game_1HHLFZ_SY>& f) {
    f.Base<BaseGamePanel>();
    f.Field("isCanClose", &TC_Game_1HHLFZ_SY::isCanClose);
}

void TC_Game_1HHLFZ_SY::CloseWindow() {
    if (!isCanClose) return;
    BaseGamePanel::CloseWindow();
}

QV_COMPONENT(TC_Game_1HHLFZ_SY);
