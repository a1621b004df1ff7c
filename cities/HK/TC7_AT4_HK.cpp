/*
 * Fills two text fields of a panel from the config when the panel is initialised. Without a config
 * instance both keep what they hold, and an unset field is skipped without affecting the other.
 */
#include "cities/HK/TC7_AT4_HK.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/ui/Text.h"

void TC7_AT4_HK::Describe(engine::Fields<TC7_AT4_HK>& f) {
    using T = TC7_AT4_HK;
    f.Base<BaseGamePanel>();
    f.Field("txt", &T::txt);
    f.Field("txt_Title", &T::txt_Title);
    f.Field("info", &T::info);
    f.Field("titleInfo", &T::titleInfo);
}

void TC7_AT4_HK::InitPanel() {
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    if (engine::Text* t = txt.Get()) cfg->SetDynamicText(t, kScriptText);
    if (engine::Text* t = txt_Title.Get()) cfg->SetDynamicText(t, kTitleText);
}

QV_COMPONENT(TC7_AT4_HK);
