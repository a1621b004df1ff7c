/*
 * Looks up textID in the current language's source and writes the resulting string and font to the
 * object's text component. An empty ID blanks the text, whereas a missing source leaves it as it
 * was.
 */
#include "foundation/localization/NormalStaticLocalizationText.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "foundation/localization/LocalizedTextSource.h"

void NormalStaticLocalizationText::Describe(engine::Fields<NormalStaticLocalizationText>& f) {
    f.Field("textID", &NormalStaticLocalizationText::textID);
}

engine::Text* NormalStaticLocalizationText::Text() {
    if (!text) text = GetComponent<engine::Text>();
    return text.Get();
}

void NormalStaticLocalizationText::Notify() {
    engine::Text* ui = Text();
    if (!ui) {
        engine::Log::Error("NormalStaticLocalizationText: 物体上没有文本组件 路径:" +
                           PXUtils::GetPath(this));
        return;
    }
    // Tested before the source is fetched, so an empty ID clears the text even while no source is
    // installed.
    if (textID.empty()) {
        engine::Log::Error("ID为空 预制体路径为:" + PXUtils::GetPath(this));
        ui->SetText(std::string());
        return;
    }
    LocalizedTextSource* cfg = LocalizedTextSource::Current();
    if (!cfg) {
        engine::Log::Error("NormalStaticLocalizationText: 没有CFGMananger，文本ID:" + textID);
        return;
    }
    // One lookup yields both string and font, so the two belong to the same language.
    LocalizedText t = cfg->GetText(textID, GetNode());
    ui->SetText(std::move(t.text));
    ui->SetFontName(std::move(t.font));
}

QV_COMPONENT(NormalStaticLocalizationText);
