/*
 * Gives a rolling column the means to write, place and settle one cell. Text and position calls
 * are skipped when their handle is empty.
 */
#include "hall/signin/RollingItem.h"

#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/UiTweens.h"
#include "foundation/audio/AudioSourceManager.h"

void RollingItem::Describe(engine::Fields<RollingItem>& f) {
    f.Field("txt_Infos", &RollingItem::txt_Infos).OrFindBelow();
    f.Field("rect_this", &RollingItem::rect_this).OrFindBelow();
}

void RollingItem::RandNum() {
    SetNum(std::to_string(engine::Random::Int(1, 10)));
}

void RollingItem::SetNum(const std::string& text) {
    if (txt_Infos) txt_Infos->SetText(text);
}

void RollingItem::SetPos(float x, float y) {
    if (rect_this) rect_this->SetAnchoredPosition({x, y});
}

engine::Vec2 RollingItem::Pos() const {
    // Without a rect the position reads as (0, 0).
    return rect_this ? rect_this->AnchoredPosition() : engine::Vec2{};
}

void RollingItem::MoveTo(engine::Vec2 position, std::function<void()> callBack, engine::Ease ease) {
    // The sound is requested once per call as the move begins, so a column that settles three
    // cells asks for it three times.
    AudioSourceManager::Instance()->PlayRollEndAudio();
    engine::Tween move = engine::tween::AnchoredTo(rect_this.Get(), position, 0.35f).SetEase(ease);
    // An empty callback is not attached, so callers may pass one for cells whose arrival does not
    // matter.
    if (callBack) move.OnComplete(std::move(callBack));
}

QV_COMPONENT(RollingItem);
