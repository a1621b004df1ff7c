/*
 * Shows one theater as a card and runs its state: locked until enough souvenirs are collected,
 * then open, then resting for a cooldown after each entry. Init stores the caller's state and
 * config, finds the card's parts by name and refreshes; Flash feeds in a new count, OnUpdate
 * counts the rest down and OnBtnClick enters or explains why not. FlashTheaterState corrects the
 * state from count and clock, and FlashComponenttate then shows the pictures that fit it. State
 * changes are written straight into the caller's TheaterState.
 */
#include "theater/TheaterItem.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "foundation/HallTimeService.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/SceneTranslation.h"
#include "level/windows/HallRoomWindowFactory.h"

namespace {

// The first node of that name under the card, at any depth.
engine::Node* Named(engine::Node* n, std::string_view name) {
    // Tests a node before its children and goes depth first, so of two nodes with the same name
    // the first one met wins. The start node must not be null.
    if (n->Name() == name) return n;
    for (int i = 0; i < n->ChildCount(); ++i)
        if (engine::Node* found = Named(n->GetChild(i), name)) return found;
    return nullptr;
}

template <class C>
engine::Handle<C> Part(engine::Node* card, std::string_view name) {
    engine::Node* n = Named(card, name);
    // A missing node gives an empty handle, and the code that uses the parts tests for that.
    return n ? n->GetComponent<C>() : nullptr;
}

}  // namespace

// FlashTheaterState indexes stateInfo with the numeric value of the state, so the order of these
// texts must follow TheaterCityState.
TheaterItem::TheaterItem()
    : stateInfo{"未解锁", "营业中", "休息中", "敬请期待"},
      countFinishOrderStr("累计获得纪念品"),
      nextCanEnterStr("离下次开放还有"),
      notOpenStr("暂未开放") {}

std::pair<TheaterItem*, TheaterCityState> TheaterItem::Init(TheaterState* st, const TheaterCFG* row,
                                                            int count) {
    // Both pointers are kept, not copied, so the objects behind them must outlive their use by
    // this card.
    state = st;
    cfg = row;
    orderCount = count;
    FindParts();
    // Replaces the listeners, so a second Init does not make one click count twice.
    if (engine::Button* b = btn_OnClick.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { OnBtnClick(); }));
    if (engine::Image* icon = img_TheaterIcon.Get())
        icon->SetSprite(spriteSource_ && cfg ? spriteSource_(cfg->theaterIconName) : nullptr);
    // May change the state, so the returned pair is built from the state after this refresh.
    FlashTheaterItem();
    PXUtils::Show(GetNode());
    return {this, state ? state->state : TheaterCityState::UnLock};
}

void TheaterItem::FindParts() {
    // The names must match the nodes of the card exactly; note that the state text's node is
    // spelled txt_statName.
    engine::Node* n = GetNode();
    img_TheaterIconDi = Part<engine::Image>(n, "img_IconDi");
    img_TheaterIcon = Part<engine::Image>(n, "img_Icon");
    obj_Shadow = Named(n, "img_Shadow");
    img_TitleDi = Part<engine::Image>(n, "img_TitleDi");
    btn_OnClick = Part<engine::Button>(n, "btn_OnClick");
    txt_TheaterName = Part<engine::Text>(n, "txt_TheaterName");
    txt_StateName = Part<engine::Text>(n, "txt_statName");
    txt_TitleInfoName = Part<engine::Text>(n, "txt_TitleInfo");
    txt_TitleValue = Part<engine::Text>(n, "txt_TitleValue");
}

// Matters only while the theater is locked. Returns true just on the call that opens it: with 20
// souvenirs needed, a count of 19 updates the text to 19/20 and 20 opens it.
bool TheaterItem::Flash(int count) {
    if (!state || !cfg || state->state != TheaterCityState::UnLock) return false;
    orderCount = count;
    if (orderCount >= cfg->theaterUnLockSouvenirCount) {
        state->state = TheaterCityState::Business;
        FlashTheaterItem();
        return true;
    }
    SetTexts(countFinishOrderStr,
             std::to_string(orderCount) + "/" + std::to_string(cfg->theaterUnLockSouvenirCount));
    return false;
}

void TheaterItem::FlashTheaterItem() {
    // The state has to be settled first, because the pictures are chosen from it.
    FlashTheaterState();
    FlashComponenttate();
}

int64_t TheaterItem::Elapsed() const {
    const int64_t now = HallTimeService::Instance()->GetCurTimeStamp();
    // A clock behind the last entry counts as no time passed, not as a negative rest. The time
    // service must exist by now.
    return std::max<int64_t>(0, now - (state ? state->lastEnterTime : 0));
}

void TheaterItem::SetTexts(const std::string& info, const std::string& value) {
    if (engine::Text* t = txt_TitleInfoName.Get()) t->SetText(info);
    if (engine::Text* t = txt_TitleValue.Get()) t->SetText(value);
}

// Each turn redraws the texts and colour from the current state, so a correction is followed by
// continue to draw the card again for the new state.
void TheaterItem::FlashTheaterState() {
    if (!state || !cfg) return;
    // Each state change starts the refresh again; both rest tests use the
    // same comparison, so this ends within two turns.
    for (int turn = 0; turn < 4; ++turn) {
        if (engine::Text* t = txt_TheaterName.Get()) t->SetText(cfg->theaterName);
        const int idx = static_cast<int>(state->state);
        // A value outside the four known states shows an empty text.
        if (engine::Text* t = txt_StateName.Get())
            t->SetText(idx >= 0 && idx < 4 ? stateInfo[static_cast<size_t>(idx)] : std::string());
        SetTexts("", "");
        if (engine::Image* plate = img_TitleDi.Get()) plate->SetColor(state->GetTheaterColor());

        // A negative configured time counts as 0; Elapsed() is never below 0, so such a theater
        // does not rest.
        const int64_t cooldown = std::max(0, cfg->theaterColdingTime);
        switch (state->state) {
            // Despite its name this is the still locked state. Once the count suffices the card
            // turns to Business, and the next turn may take it on to Rest if the cooldown is still
            // running.
            case TheaterCityState::UnLock:
                if (orderCount >= cfg->theaterUnLockSouvenirCount) {
                    state->state = TheaterCityState::Business;
                    continue;
                }
                SetTexts(countFinishOrderStr, std::to_string(orderCount) + "/" +
                                                  std::to_string(cfg->theaterUnLockSouvenirCount));
                return;
            case TheaterCityState::Business:
                if (Elapsed() < cooldown) {
                    state->state = TheaterCityState::Rest;
                    continue;
                }
                return;
            case TheaterCityState::Rest: {
                const int64_t elapsed = Elapsed();
                if (elapsed >= cooldown) {
                    state->state = TheaterCityState::Business;
                    continue;
                }
                // Remaining seconds: a cooldown of 3600 entered 600 s ago leaves 3000. The value
                // text stays empty here, and OnUpdate fills it once isTheaterRest is set.
                coldingTime = static_cast<float>(cooldown - elapsed);
                SetTexts(nextCanEnterStr, "");
                isTheaterRest = true;
                return;
            }
            case TheaterCityState::CommingSoon:
                SetTexts(notOpenStr, "");
                return;
        }
        return;
    }
}

void TheaterItem::FlashComponenttate() {
    if (!state) return;
    const TheaterCityState st = state->state;
    // A locked or coming card shows the plate picture instead of the icon, and a resting or coming
    // one gets the shadow. Business therefore shows the bare icon, and CommingSoon the plate with
    // the shadow.
    const bool locked = st == TheaterCityState::UnLock || st == TheaterCityState::CommingSoon;
    const bool dim = st == TheaterCityState::Rest || st == TheaterCityState::CommingSoon;
    auto show = [](engine::Node* n, bool on) {
        if (n) on ? PXUtils::Show(n) : PXUtils::Hide(n);
    };
    show(img_TheaterIconDi ? img_TheaterIconDi->GetNode() : nullptr, locked);
    show(img_TheaterIcon ? img_TheaterIcon->GetNode() : nullptr, !locked);
    show(obj_Shadow.Get(), dim);
}

void TheaterItem::FlashColdingTime() {
    if (!state || !cfg || state->state != TheaterCityState::Rest) return;
    const int64_t cooldown = std::max(0, cfg->theaterColdingTime);
    // Takes the remaining time from the clock again, since OnUpdate only subtracts frame times and
    // can drift from it.
    const int64_t elapsed = Elapsed();
    if (elapsed < cooldown) {
        coldingTime = static_cast<float>(cooldown - elapsed);
        SetTexts(nextCanEnterStr, "");
        isTheaterRest = true;
    } else {
        // The state is left at Rest; the next OnUpdate sees a countdown at or below 0 and opens
        // the theater.
        coldingTime = 0;
    }
}

std::string TheaterItem::FormatRest(int seconds) {
    const int t = std::max(0, seconds);
    // Hours are not padded: 3725 s gives 1:02:05. Negative input gives 0:00:00.
    const int hh = t / 3600, mm = (t % 3600) / 60, ss = t % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(hh) + ":" + two(mm) + ":" + two(ss);
}

void TheaterItem::OnUpdate() {
    if (!isTheaterRest || !state) return;
    coldingTime -= engine::Time::DeltaTime();
    if (coldingTime <= 0) {
        coldingTime = 0;
        // Cleared before the refresh, because FlashTheaterState sets it again if by the clock the
        // rest is not over yet. Clearing it afterwards would stop that countdown.
        isTheaterRest = false;
        state->state = TheaterCityState::Business;
        FlashTheaterItem();
        return;
    }
    // Drops the fraction, so the text changes once a second and reads 0:00:00 during the last one.
    const int t = static_cast<int>(coldingTime);
    h = t / 3600;
    min = (t % 3600) / 60;
    s = t % 60;
    if (engine::Text* v = txt_TitleValue.Get()) v->SetText(FormatRest(t));
}

void TheaterItem::OnBtnClick() {
    if (!state || !cfg) return;
    switch (state->state) {
        case TheaterCityState::Business:
            // The entry time must be stored before the refresh: Elapsed() then starts near 0, and
            // with a positive cooldown the card turns to Rest before the scene is loaded.
            state->lastEnterTime = HallTimeService::Instance()->GetCurTimeStamp();
            FlashTheaterItem();
            SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(cfg->theaterID));
            break;
        case TheaterCityState::Rest:
            HallRoomWindowFactory::ShowTips("稍晚一点再来游玩吧");
            break;
        case TheaterCityState::CommingSoon:
            HallRoomWindowFactory::ShowTips("小剧场正在建设中耐心等等吧");
            break;
        case TheaterCityState::UnLock:
            HallRoomWindowFactory::ShowTips("完成更多的订单再来游玩吧");
            break;
    }
}

QV_COMPONENT(TheaterItem);
