/*
 * Drives one reward cell through its states and hands its index to the owner when it is collected.
 * InitState fills the cell, stores the callback and picks the look for the given state.
 * SetCanGetState can later unlock it, and BtnClick moves it from UnGet to Got. The state decides
 * what a tap does, while Look only changes what is seen.
 */
#include "hall/signin/DayAwardItem.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void DayAwardItem::Describe(engine::Fields<DayAwardItem>& f) {
    using D = DayAwardItem;
    f.Field("btn", &D::btn).OrFindBelow();
    f.Field("group", &D::group);
    f.Field("img_Icon", &D::img_Icon);
    f.Field("txt_Type", &D::txt_Type);
    f.Field("txt_Count", &D::txt_Count);
    f.Field("txt_Days", &D::txt_Days);
    f.Field("obj_RedPoint", &D::obj_RedPoint);
    f.Field("obj_Glow", &D::obj_Glow);
    f.Field("obj_Tick", &D::obj_Tick);
    f.Method("BtnClick", &D::BtnClick);
}

void DayAwardItem::InitState(int _state, int _index, const std::string& days,
                             engine::SpritePtr icon, const std::string& typeName,
                             const std::string& count, std::function<void(int)> _callBack) {
    // Replaced rather than added, so calling InitState again on the same cell still leaves one
    // handler per tap.
    if (btn) btn->ReplaceClickListeners(engine::Guard(this, [this] { BtnClick(); }));
    index = _index;
    state = static_cast<AwardState>(_state);
    if (img_Icon) img_Icon->SetSprite(std::move(icon));
    if (txt_Type) txt_Type->SetText(typeName);
    if (txt_Count) txt_Count->SetText(count);
    callBack = std::move(_callBack);
    // Back to the plain look first: UnFinish sets nothing of its own and would otherwise keep a
    // tick or glow from an earlier use.
    Look(1, false, false);
    for (const auto& t : txt_Days)
        if (t) t->SetText(days);
    switch (state) {
        case AwardState::None:
            engine::Log::Error("未初始化请检查！");
            break;
        case AwardState::UnFinish:
            break;
        case AwardState::Got:
            SetGotState();
            break;
        case AwardState::UnGet:
            SetCanGetState();
            break;
    }
}

// The red dot has no switch of its own; it follows the glow, so the two cannot disagree.
void DayAwardItem::Look(float alpha, bool tick, bool glow) {
    if (group) group->SetAlpha(alpha);
    if (obj_Tick) obj_Tick->SetActive(tick);
    if (obj_Glow) obj_Glow->SetActive(glow);
    if (obj_RedPoint) obj_RedPoint->SetActive(glow);
}

// Changes state and look together, dimming the cell to 0.2 under its tick. It does not call
// callBack, so InitState can use it for a reward collected earlier.
void DayAwardItem::SetGotState() {
    state = AwardState::Got;
    Look(0.2f, true, false);
}

void DayAwardItem::SetCanGetState() {
    state = AwardState::UnGet;
    Look(1, false, true);
}

void DayAwardItem::BtnClick() {
    switch (state) {
        case AwardState::UnFinish:
            engine::Log::Info("完成了再来吧!");
            break;
        case AwardState::Got:
            engine::Log::Info("不要贪心哦!");
            break;
        case AwardState::UnGet:
            // Got first, so a callback that taps again cannot pay twice.
            SetGotState();
            if (callBack) callBack(index);
            break;
        case AwardState::None:
            engine::Log::Error("未初始化请检查！");
            break;
    }
}

void DayAwardItem::SetFont(const std::string& font) {
    // An empty name means no font to apply, and the labels keep theirs.
    if (font.empty()) return;
    for (engine::Text* t : {txt_Type.Get(), txt_Count.Get()})
        if (t) t->SetFontName(font);
    for (const auto& t : txt_Days)
        if (t) t->SetFontName(font);
}

QV_COMPONENT(DayAwardItem);
