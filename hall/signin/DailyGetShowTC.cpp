/*
 * Shows one reward in a pop-up and hides it again. OnCreate ties the close button to Z_CLose.
 * OpenWindow writes the icon and texts, plays a sound and then switches the panel and mask on,
 * while Z_CLose switches both off and leaves the contents until the next opening overwrites them.
 */
#include "hall/signin/DailyGetShowTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"

void DailyGetShowTC::Describe(engine::Fields<DailyGetShowTC>& f) {
    using D = DailyGetShowTC;
    f.Field("panel", &D::panel);
    f.Field("mask", &D::mask);
    f.Field("img_Icon", &D::img_Icon);
    f.Field("txt_Title", &D::txt_Title);
    f.Field("txt_Count", &D::txt_Count);
    f.Field("obj_Effect", &D::obj_Effect);
    f.Field("btn_Close", &D::btn_Close);
    f.Method("Z_CLose", &D::Z_CLose);
}

void DailyGetShowTC::OnCreate() {
    if (btn_Close) btn_Close->ReplaceClickListeners(engine::Guard(this, [this] { Z_CLose(); }));
}

void DailyGetShowTC::OpenWindow(engine::SpritePtr icon, const std::string& title,
                                const std::string& count) {
    if (img_Icon) img_Icon->SetSprite(std::move(icon));
    if (txt_Title) txt_Title->SetText(title);
    if (txt_Count) txt_Count->SetText(count);
    AudioSourceManager::Instance()->PlayAudioGoldBaokai();
    if (panel) panel->SetActive(true);
    if (mask) mask->SetActive(true);
    if (obj_Effect) {
        obj_Effect->SetActive(false);
        obj_Effect->SetActive(true);
    }
}

void DailyGetShowTC::Z_CLose() {
    if (panel) panel->SetActive(false);
    if (mask) mask->SetActive(false);
}

void DailyGetShowTC::SetFont(const std::string& font) {
    // An empty name keeps the present fonts. OpenWindow sets no font, so a caller that wants the
    // language's font has to pass it here.
    if (font.empty()) return;
    for (engine::Text* t : {txt_Title.Get(), txt_Count.Get()})
        if (t) t->SetFontName(font);
}

QV_COMPONENT(DailyGetShowTC);
