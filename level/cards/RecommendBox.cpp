/*
 * Runs the sliding strip that lists the products the city's orders still need. Init reads the
 * needs, picks the VIP, ad-offer, counted or empty look and sizes the strip; ReciveSpecialItem
 * then lowers the needs as products are found, while AdvCallBack and FlashRecommend bring out the
 * hidden counts. requireIDList, requireCountList and itemList run in parallel by index and shrink
 * together through RemoveIndex. isSeeAd records whether the counts are out, and finds are handled
 * silently while they are not. Init has to run before the rest.
 */
#include "level/cards/RecommendBox.h"

#include <algorithm>
#include <memory>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DelegetCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/TipsMgr.h"
#include "foundation/startup/TipsOverlayWindow.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/cards/RecommendItem.h"
#include "platform/ADMgr.h"

void RecommendBox::Describe(engine::Fields<RecommendBox>& f) {
    using R = RecommendBox;
    f.Field("onceAddTipsCount", &R::onceAddTipsCount);
    f.Field("btn_Open", &R::btn_Open).OrFind("rect_Close/btn_Open");
    f.Field("btn_SeeAdv", &R::btn_SeeAdv).OrFind("rect_Open/obj_SeeTips/btn_SeeAdv");
    f.Field("btn_Close", &R::btn_Close).OrFind("rect_Open/btn_Close");
    f.Field("btn_Vip", &R::btn_Vip).OrFind("rect_Open/obj_Vip/btn_Vip");
    f.Field("rect_Close", &R::rect_Close).OrFind("rect_Close");
    f.Field("rect_Open", &R::rect_Open).OrFind("rect_Open");
    f.Field("rect_TipsDi", &R::rect_TipsDi).OrFind("rect_Open/rect_TipsDi");
    // Has no child path, because FindItems fills it from the children of the items node when it is
    // empty.
    f.Field("itemList", &R::itemList);
    f.Field("txt_TipsCount", &R::txt_TipsCount).OrFind("rect_Open/rect_TipsDi/txt_TipsCount");
    f.Field("obj_SeeTips", &R::obj_SeeTips).OrFind("rect_Open/obj_SeeTips");
    f.Field("obj_RemainCount", &R::obj_RemainCount).OrFind("rect_Open/obj_RemainCount");
    f.Field("obj_Vip", &R::obj_Vip).OrFind("rect_Open/obj_Vip");
    f.Field("obj_NoRecommend", &R::obj_NoRecommend).OrFind("rect_Open/obj_NoRecommend");
    f.Field("obj_TuiJian", &R::obj_TuiJian).OrFind("rect_Open/obj_TuiJian");
    f.Method("Z_Click_SeeAdv", &RecommendBox::Z_Click_SeeAdv);
}

namespace {

namespace tw = engine::tween;

constexpr float kItemFadeSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kTitleFadeSeconds = 0.2f;
constexpr float kAdAreaFadeSeconds = 0.25f;
constexpr float kTipsDiResizeSeconds = 0.1f;
constexpr float kRegroupSeconds = 0.2f;
constexpr float kOpenCallbackAt = 0.5f;

// A UI group shown or hidden by its alpha and its clicks.
void SetGroup(engine::UiGroup* g, bool shown) {
    if (!g) return;
    g->SetAlpha(shown ? 1.0f : 0.0f);
    g->SetInteractable(shown);
    g->SetBlocksRaycasts(shown);
}

void SetClickable(engine::UiGroup* g, bool on) {
    if (!g) return;
    g->SetInteractable(on);
    g->SetBlocksRaycasts(on);
}

// Clicks switch at the start of the fade, so a group on its way out stops reacting at once. A null
// group yields a plain timer of the same length, so a step chained with OnComplete still runs on
// time.
engine::Tween Fade(engine::UiGroup* g, float to, float duration, const engine::Object* owner) {
    if (!g) return PXUtils::TimeTween(duration).SetTarget(owner);
    SetClickable(g, to > 0);
    return tw::FadeGroup(g, to, duration).SetTarget(owner);
}

float StripWidthFor(int items) {
    return static_cast<float>(items) * RecommendBox::kWidthPerItem + RecommendBox::kWidthBase;
}

}  // namespace

// ---- set-up -----------------------------------------------------------------------

void RecommendBox::FindItems() {
    // A list that already has entries is kept. Otherwise the child order decides which slot shows
    // which product, and children without a RecommendItem are passed over.
    if (itemList.empty())
        if (engine::Node* items = GetNode()->Find("rect_Open/items"))
            for (int i = 0; i < items->ChildCount(); ++i)
                if (auto* item = items->GetChild(i)->GetComponent<RecommendItem>())
                    itemList.emplace_back(item);
}

bool RecommendBox::IsVip() const {
    DataManager* data = DataManager::Instance();
    // Without a data manager the player counts as not VIP.
    return data && data->localSaveStruct.vipDataAsset.BecameVIP();
}

void RecommendBox::SaveTipsCount() {
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.LevelDataAsset.SetRecommendTipsCount(tipsCount);
}

void RecommendBox::SetStripWidth(float width) {
    if (engine::UiRect* strip = rect_Open.Get()) {
        engine::Vec2 size = strip->SizeDelta();
        size.x = width;
        strip->SetSizeDelta(size);
    }
}

engine::Tween RecommendBox::StripWidthTo(float width, float duration) {
    engine::UiRect* strip = rect_Open.Get();
    // The timer stands in for the missing strip, so callers can chain OnComplete either way.
    if (!strip) return PXUtils::TimeTween(duration).SetTarget(this);
    return tw::SizeDeltaTo(strip, {width, strip->SizeDelta().y}, duration).SetTarget(this);
}

void RecommendBox::Init() {
    engine::FindParts(*this);
    FindItems();
    // The flag keeps a repeated Init from adding a second listener. Without an ad manager it stays
    // false, so a later Init tries again.
    if (!subscribed_)
        if (ADMgr* ads = ADMgr::Instance()) {
            adListener_ = ads->actionEndADs.Add(engine::Guard(this, [this] { FlashRecommend(); }));
            subscribed_ = true;
        }

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int city = level ? level->levelID : 0;
    DataManager* data = DataManager::Instance();
    if (data) {
        auto need = data->localSaveStruct.OrderDataAsset.OrderNeedCityWoods(city);
        requireIDList = std::move(need.first);
        requireCountList = std::move(need.second);
    } else {
        engine::Log::Error("RecommendBox: 没有存档，无推荐");
        requireIDList.clear();
        requireCountList.clear();
    }
    // Never more products than slots (a city has eight).
    const size_t slots = std::min<size_t>(kMaxItems, itemList.size());
    // Both lists are cut to the same length to keep ids and counts paired. With 10 needs and 8
    // slots the last two are dropped.
    if (requireIDList.size() > slots) {
        requireIDList.resize(slots);
        requireCountList.resize(slots);
    }
    recommendItems.clear();
    tipsCount = data ? data->localSaveStruct.LevelDataAsset.GetRecommendTipsCount() : 0;
    itemCount = static_cast<int>(requireIDList.size());
    // Until the first city is entered a second time every visit gets a free
    // hint on top of the hints the player holds.
    if (data && !data->localSaveStruct.NewGuideDataAsset.isEnterDHSecond) tipsCount += 1;

    if (engine::Button* b = btn_Open.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { OpenAm(nullptr, true); }));
    if (engine::Button* b = btn_SeeAdv.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Z_Click_SeeAdv(); }));
    if (engine::Button* b = btn_Close.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { CloseAm(nullptr); }));
    if (engine::Button* b = btn_Vip.Get())
        b->ReplaceClickListeners([] {
            TipsMgr* tips = TipsMgr::Instance();
            TipsOverlayWindow* w =
                tips ? tips->GetVipIntroduceWindow<TipsOverlayWindow>() : nullptr;
            if (w)
                w->OpenWindow();
            else
                engine::Log::Error("RecommendBox: 没有VIP介绍窗口");
        });
    // Everything starts hidden, and the branches below switch on just the groups their state
    // needs.
    for (engine::UiGroup* g : {obj_SeeTips.Get(), obj_RemainCount.Get(), obj_Vip.Get(),
                               obj_NoRecommend.Get(), obj_TuiJian.Get()})
        SetGroup(g, false);
    if (engine::UiRect* di = rect_TipsDi.Get())
        di->SetSizeDelta({kTipsDiNarrow, di->SizeDelta().y});

    const bool hasProducts = itemCount > 0;
    if (hasProducts) {
        SetGroup(obj_TuiJian.Get(), true);
    } else {
        if (engine::UiRect* di = rect_TipsDi.Get()) di->GetNode()->SetActive(false);
        SetGroup(obj_NoRecommend.Get(), true);
    }
    // A first width from the product count; the non-VIP branches without products replace it with
    // kEmptyWidth before it is applied.
    openEndPos = StripWidthFor(itemCount);

    // Tested before the hint count, so a VIP sees the counts without spending a hint.
    if (IsVip()) {
        ShowVipMode();
        ShowItemCount();
    } else if (tipsCount < 1) {
        if (hasProducts) {
            SetGroup(obj_SeeTips.Get(), true);
            // The counts stay hidden until an ad is watched, which makes ReciveSpecialItem take
            // its silent path.
            isSeeAd = false;
        } else {
            // With nothing to reveal no ad is offered; the flag also makes Z_Click_SeeAdv return
            // at once.
            isSeeAd = true;
            openEndPos = kEmptyWidth;
            SetGroup(obj_NoRecommend.Get(), true);
            SetGroup(obj_RemainCount.Get(), false);
            SetGroup(obj_SeeTips.Get(), false);
        }
    } else if (hasProducts) {
        // A visit with products spends one hint, and the lowered number is saved at once. While
        // the free hint applies it pays for the visit: 2 saved becomes 3 above and is back to 2
        // here.
        tipsCount -= 1;
        SaveTipsCount();
        SetRemainCount(tipsCount);
        if (engine::UiRect* di = rect_TipsDi.Get())
            di->SetSizeDelta({kTipsDiWide, di->SizeDelta().y});
        SetGroup(obj_RemainCount.Get(), true);
        isSeeAd = true;
        ShowItemCount();
    } else {
        SetGroup(obj_NoRecommend.Get(), true);
        openEndPos = kEmptyWidth;
    }

    SetStripWidth(openEndPos);
    // The needs hold absolute ids, eight to a city, while the sprite lookup takes the place within
    // the city. For city 2, id 19 gives 19 - 16 = 3.
    for (int i = 0; i < itemCount; ++i)
        if (RecommendItem* item = itemList[static_cast<size_t>(i)].Get())
            item->InitItem(requireIDList[static_cast<size_t>(i)],
                           level ? level->BaseIdGetCollectSprite(
                                       requireIDList[static_cast<size_t>(i)] - city * 8)
                                 : nullptr);
    // Runs from the back, because erasing shifts the later entries. Afterwards itemList has one
    // entry per need, so one index fits all three lists.
    for (int i = static_cast<int>(itemList.size()) - 1; i >= itemCount; --i) {
        if (RecommendItem* item = itemList[static_cast<size_t>(i)].Get())
            item->GetNode()->SetActive(false);
        itemList.erase(itemList.begin() + i);
    }

    // Both parts start in the closed position: the handle at its closed x, the strip moved left by
    // its full width, from where OpenAm slides it in.
    if (engine::UiRect* handle = rect_Close.Get()) {
        engine::Vec2 p = handle->AnchoredPosition();
        handle->SetAnchoredPosition({kHandleClosedX, p.y});
    }
    if (engine::UiRect* strip = rect_Open.Get()) {
        engine::Vec2 p = strip->AnchoredPosition();
        strip->SetAnchoredPosition({-openEndPos, p.y});
    }
    // Set last, as FlashRecommend ignores ad events until the box is fully set up.
    ready_ = true;
}

void RecommendBox::OnDestroy() {
    // adListener_ means something only after a subscription, so the flag decides whether there is
    // anything to remove.
    if (!subscribed_) return;
    subscribed_ = false;
    if (ADMgr* ads = ADMgr::Instance()) ads->actionEndADs.Remove(adListener_);
}

// ---- counts -------------------------------------------------------------------------

void RecommendBox::ShowVipMode() {
    SetGroup(obj_Vip.Get(), true);
    // Stops the ad area's clicks but leaves its alpha alone; both callers have already hidden that
    // group.
    SetClickable(obj_SeeTips.Get(), false);
}

void RecommendBox::ShowItemCount() {
    // Bounded by both lists, so an item without a count keeps its text.
    for (size_t i = 0; i < itemList.size() && i < requireCountList.size(); ++i)
        if (RecommendItem* item = itemList[i].Get())
            item->UpItem(std::to_string(requireCountList[i]));
}

void RecommendBox::SetRemainCount(int count) {
    std::string font;
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        const int ids[] = {20046, 20047};
        LocalizedTexts texts = cfg->GetDynamicText(ids);
        // An empty or absent translation keeps the text already in `info`, so the line is still
        // built. The number goes between the two pieces.
        for (size_t i = 0; i < info.size() && i < texts.texts.size(); ++i)
            if (!texts.texts[i].empty()) info[i] = texts.texts[i];
        font = texts.font;
    }
    if (engine::Text* t = txt_TipsCount.Get()) {
        if (!font.empty()) t->SetFontName(font);
        t->SetText(info[0] + std::to_string(count) + info[1]);
    }
}

void RecommendBox::RemoveIndex(int i) {
    if (i < 0) return;
    const size_t at = static_cast<size_t>(i);
    // Each list is checked on its own, so a shorter one is left alone. The item's node is not
    // touched; a caller that wants to fade it must take the pointer first.
    if (at < requireCountList.size()) requireCountList.erase(requireCountList.begin() + i);
    if (at < requireIDList.size()) requireIDList.erase(requireIDList.begin() + i);
    if (at < itemList.size()) itemList.erase(itemList.begin() + i);
    itemCount = static_cast<int>(requireIDList.size());
}

engine::Tween RecommendBox::SwapTitles() {
    // The second fade starts when the first has ended, so the two titles never overlap.
    return Fade(obj_TuiJian.Get(), 0, kTitleFadeSeconds, this)
        .OnComplete(engine::Guard(
            this, [this] { Fade(obj_NoRecommend.Get(), 1, kTitleFadeSeconds, this); }));
}

void RecommendBox::ReciveSpecialItem(int id, int count) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Turns the place within the city into the absolute id the needs use: id 3 in city 2 becomes 3
    // + 16 = 19.
    const int absoluteID = id + (level ? level->levelID : 0) * 8;
    auto it = std::find(requireIDList.begin(), requireIDList.end(), absoluteID);
    index = it == requireIDList.end() ? -1 : static_cast<int>(it - requireIDList.begin());
    if (index < 0 || index >= static_cast<int>(requireCountList.size())) {
        index = -1;
        engine::Log::Info("无推荐！");
        return;
    }
    const size_t at = static_cast<size_t>(index);
    // A reference into the vector, so it must not be used after RemoveIndex erases that entry.
    int& need = requireCountList[at];
    RecommendItem* item = at < itemList.size() ? itemList[at].Get() : nullptr;

    if (!isSeeAd && !IsVip()) {
        // The need drops without any sign on screen: 5 needed and 2 found leaves 3, the number
        // shown once the counts come out.
        if (count < need) {
            need -= count;
            return;
        }
        // Found in full while the counts are hidden: the icon stays until the
        // hint ad reveals the counts.
        if (item) recommendItems.emplace_back(item);
        RemoveIndex(index);
        return;
    }

    if (count < need) {
        need -= count;
        if (item) item->FlashItem(need);
        return;
    }
    // Copied because `index` is a member that another find may overwrite before the fade ends.
    // After the removal this position holds the next item: taking out 1 of 0 to 3 leaves the
    // former 2 and 3 at 1 and 2, and those are the ones that move left.
    const int removed = index;
    RemoveIndex(index);
    if (!item) return;
    item->FlashItem(0);
    item->FadeAndCloseItem(kItemFadeSeconds, engine::Guard(this, [this, removed] {
                               if (itemCount > 0) {
                                   for (size_t i = static_cast<size_t>(removed);
                                        i < itemList.size(); ++i)
                                       if (RecommendItem* rest = itemList[i].Get())
                                           rest->MoveLeft(kShrinkSeconds);
                                   openEndPos = StripWidthFor(itemCount);
                                   StripWidthTo(openEndPos, kShrinkSeconds);
                                   return;
                               }
                               // The last product is gone, so the strip shrinks to its empty
                               // width, and the titles swap once that is done.
                               openEndPos = kEmptyWidth;
                               if (engine::UiRect* di = rect_TipsDi.Get())
                                   if (auto* g = di->GetComponent<engine::UiGroup>())
                                       Fade(g, 0, kTitleFadeSeconds, this);
                               SetGroup(obj_SeeTips.Get(), false);
                               engine::Handle<RecommendBox> again(this);
                               StripWidthTo(kEmptyWidth, kShrinkSeconds).OnComplete([again] {
                                   if (RecommendBox* b = again.Get()) b->SwapTitles();
                               });
                           }));
}

// ---- hints for an ad ------------------------------------------------------------------

void RecommendBox::Z_Click_SeeAdv() {
    // The offer opens only while the counts are hidden, no hint is left and the player is not VIP;
    // otherwise the tap does nothing.
    if (isSeeAd || tipsCount >= 1 || IsVip()) return;
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    RecommCountIsAddTC* offer = popups ? popups->GetRecommCountIsAddTC() : nullptr;
    if (offer)
        offer->OpenWindow(this);
    else
        engine::Log::Error("RecommendBox: 没有提示广告弹窗");
}

void RecommendBox::RevealRemainArea() {
    // Checked again because this runs after a fade, during which the player may have become VIP, a
    // mode that hides the remaining count.
    if (IsVip()) return;
    if (engine::UiRect* di = rect_TipsDi.Get()) {
        // Init switches this node off when the city has no products, so a fade alone would not
        // show it.
        di->GetNode()->SetActive(true);
        if (auto* g = di->GetComponent<engine::UiGroup>()) Fade(g, 1, kTipsDiResizeSeconds, this);
        tw::SizeDeltaTo(di, {kTipsDiWide, kTipsDiHeight}, kTipsDiResizeSeconds).SetTarget(this);
    }
    Fade(obj_RemainCount.Get(), 1, kTitleFadeSeconds, this);
}

void RecommendBox::AdvCallBack(bool f) {
    // An ad without success leaves the offer, the counts and the saved hints as they were.
    if (!f) return;
    auto afterAdArea = engine::Guard(this, [this] { RevealRemainArea(); });

    if (itemCount == 0) {
        // Everything listed was found while the counts were hidden.
        auto reveal = engine::Guard(this, [this, afterAdArea] {
            // Keeps the reward from being added twice should this run again.
            if (isSeeAd) return;
            isSeeAd = true;
            // The whole reward is kept, since no listed product is left to spend a hint on.
            tipsCount += onceAddTipsCount;
            SaveTipsCount();
            SetRemainCount(tipsCount);
            if (engine::UiRect* di = rect_TipsDi.Get())
                if (auto* g = di->GetComponent<engine::UiGroup>())
                    Fade(g, 0, kTitleFadeSeconds, this);
            Fade(obj_SeeTips.Get(), 0, kAdAreaFadeSeconds, this).OnComplete(afterAdArea);
            openEndPos = kEmptyWidth;
            engine::Handle<RecommendBox> again(this);
            StripWidthTo(kEmptyWidth, kShrinkSeconds).OnComplete([again] {
                if (RecommendBox* b = again.Get()) b->SwapTitles();
            });
        });
        if (recommendItems.empty()) {
            reveal();
            return;
        }
        bool first = true;
        for (auto& h : recommendItems)
            if (RecommendItem* item = h.Get()) {
                // Only the first item still alive carries the callback, so the reveal runs once
                // however many icons fade.
                item->FadeAndCloseItem(kItemFadeSeconds, first ? std::function<void()>(reveal)
                                                               : std::function<void()>());
                first = false;
            }
        if (first) reveal();  // every faded item was gone already
        return;
    }

    isSeeAd = true;
    // Starting from 0 with a reward of 3, the count becomes 0 + 3 - 1 = 2.
    tipsCount = tipsCount + onceAddTipsCount - 1;  // one is spent on this visit at once
    SaveTipsCount();
    SetRemainCount(tipsCount);
    Fade(obj_SeeTips.Get(), 0, kAdAreaFadeSeconds, this).OnComplete(afterAdArea);
    // These icons already left itemList when their products were found, so the remaining items
    // move to the slots of their new indices to close the gaps.
    for (auto& h : recommendItems)
        if (RecommendItem* item = h.Get()) item->FadeAndCloseItem(kItemFadeSeconds, nullptr);
    for (size_t i = 0; i < itemList.size(); ++i)
        if (RecommendItem* item = itemList[i].Get())
            item->MoveToTarget(static_cast<int>(i), kRegroupSeconds);
    openEndPos = StripWidthFor(itemCount);
    StripWidthTo(openEndPos, kRegroupSeconds);
    // The timer lasts as long as the regrouping, so the counts appear once the items are in place.
    PXUtils::TimeTween(kRegroupSeconds, {}, engine::Guard(this, [this] { ShowItemCount(); }))
        .SetTarget(this);
}

void RecommendBox::FlashRecommend() {
    if (!ready_ || !IsVip()) return;
    DataManager* data = DataManager::Instance();
    CFGMananger* cfg = CFGMananger::Instance();
    auto* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    // The test is for equality, so the switch happens at the threshold alone: with a threshold of
    // 10 it passes at a count of 10 and not at 11.
    if (!data || !table ||
        data->localSaveStruct.vipDataAsset.AlreadySeeAdsCount() !=
            table->GetSeeAdToUnlockVIPCount())
        return;
    TipsMgr* tips = TipsMgr::Instance();
    if (TipsOverlayWindow* w = tips ? tips->GetVipTipsWindow<TipsOverlayWindow>() : nullptr)
        w->OpenWindow();
    else
        engine::Log::Error("RecommendBox: 没有VIP提示窗口");
    SetGroup(obj_SeeTips.Get(), false);
    SetGroup(obj_RemainCount.Get(), false);
    ShowVipMode();
    if (engine::UiRect* di = rect_TipsDi.Get())
        di->SetSizeDelta({kTipsDiNarrow, di->SizeDelta().y});
    // With isSeeAd set the counts are already on the items.
    if (!isSeeAd) ShowItemCount();
}

// ---- slides ---------------------------------------------------------------------------

void RecommendBox::OpenAm(std::function<void()> callBack, bool) {
    // The running slide is stopped first, so that an opening and a closing do not pull the same
    // positions in two directions.
    amSeq.Kill();
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.LevelDataAsset.SetIsShowRecommend(true);
    amSeq = engine::tween::NewSequence();
    if (engine::UiRect* strip = rect_Open.Get())
        amSeq.Insert(0, tw::AnchoredXTo(strip, kStripOpenX, kSlideSeconds));
    if (engine::UiRect* handle = rect_Close.Get())
        amSeq.Insert(0, tw::AnchoredXTo(handle, 0, kSlideSeconds));
    // Placed at a fixed time on the sequence, not tied to the end of the slide as in CloseAm.
    amSeq.InsertCallback(kOpenCallbackAt, [callBack = std::move(callBack)] {
        if (callBack) callBack();
    });
    amSeq.SetTarget(this);
}

void RecommendBox::CloseAm(std::function<void()> callBack) {
    amSeq.Kill();
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.LevelDataAsset.SetIsShowRecommend(false);
    amSeq = engine::tween::NewSequence();
    engine::UiRect* strip = rect_Open.Get();
    // Uses the strip's width at this moment, so it leaves by exactly its own length even after
    // products were removed.
    if (strip) amSeq.Insert(0, tw::AnchoredXTo(strip, -strip->SizeDelta().x, kSlideSeconds));
    if (engine::UiRect* handle = rect_Close.Get())
        amSeq.Insert(0, tw::AnchoredXTo(handle, kHandleClosedX, kSlideSeconds));
    // Appended after the slides, so the caller hears back once the strip is closed; a null
    // callback is allowed.
    amSeq.AppendCallback([callBack = std::move(callBack)] {
        if (callBack) callBack();
    });
    amSeq.SetTarget(this);
}

QV_COMPONENT(RecommendBox);
