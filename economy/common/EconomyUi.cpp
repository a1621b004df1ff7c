/*
 * Gives the economy windows shared helpers for texts, analytics and tips that tolerate absent
 * objects. Text, scale and event calls then do nothing, Toast falls back to a plain tip, and Tips
 * can return null, which callers have to check.
 */
#include "economy/common/EconomyUi.h"

#include "data/DynamicTexts.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "platform/StatisticsMgr.h"

void EconomyUi::SetText(engine::Text* text, const std::string& value, const std::string& font) {
    if (!text) return;
    text->SetText(value);
    // An empty font leaves the one already on the text.
    if (!font.empty()) text->SetFontName(font);
}

// Returns a reference into the batch, so the batch has to outlive its use; the static empty string
// serves an index past the end.
const std::string& EconomyUi::TextAt(const LocalizedTexts& texts, size_t i) {
    static const std::string none;
    return i < texts.texts.size() ? texts.texts[i] : none;
}

void EconomyUi::Event(std::string_view id, std::string_view info) {
    StatisticsMgr* stats = StatisticsMgr::Instance();
    if (!stats) return;
    if (info.empty())
        stats->SetEvent(id);
    else
        stats->SetEvent(id, info);
}

TipsWindow* EconomyUi::Tips(std::string_view owner) {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    TipsWindow* tips = factory ? factory->GetTipsWindow() : nullptr;
    if (!tips) engine::Log::Error(std::string(owner) + ": 没有提示窗口");
    return tips;
}

void EconomyUi::Toast(const std::string& text, const std::string& font) {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    if (TipsPopUpsWindow* toast = factory ? factory->GetTipsPopUpsWindow() : nullptr)
        toast->ShowTipsPopUpsWindow(text, font);
    else
        HallRoomWindowFactory::ShowTips(text);
}

void EconomyUi::SetScale(engine::Node* node, float scale) {
    if (node) node->SetLocalScale({scale, scale, scale});
}
