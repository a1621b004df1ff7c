/*
 * Puts a text into the tip and starts its sound and motion. The id overload looks up text and font
 * and hands them to the text overload, which ends in OpenWindow.
 */
#include "level/windows/TipsPopUpsWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/localization/LocalizedTextSource.h"

void TipsPopUpsWindow::Describe(engine::Fields<TipsPopUpsWindow>& f) {
    f.Base<HallWindowBase>();
    f.Field("_infoContent", &TipsPopUpsWindow::_infoContent);
    f.Field("_itemAni", &TipsPopUpsWindow::_itemAni).OrFindBelow();
}

void TipsPopUpsWindow::ShowTipsPopUpsWindow(int infoID) {
    LocalizedTextSource* texts = LocalizedTextSource::Current();
    if (!texts) {
        engine::Log::Error("TipsPopUpsWindow: 没有语言配置，提示ID:" + std::to_string(infoID));
        return;
    }
    const LocalizedText text = texts->GetDynamicText(infoID);
    ShowTipsPopUpsWindow(text.text, text.font);
}

void TipsPopUpsWindow::ShowTipsPopUpsWindow(const std::string& infos, const std::string& font) {
    if (engine::Text* content = _infoContent.Get()) {
        content->SetText(infos);
        // An empty font leaves the one from the previous tip in place.
        if (!font.empty()) content->SetFontName(font);
    }
    OpenWindow();
}

// The base is not called, so no scale change, button binding or OnWindowOpen happens here. The
// sound plays for each request, even when PlayShow ignores it because a tip is still moving.
void TipsPopUpsWindow::OpenWindow() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayAudioTips();
    if (TipsPopUpsWindowAni* ani = _itemAni.Get()) ani->PlayShow([] {});
}

QV_COMPONENT(TipsPopUpsWindow);
