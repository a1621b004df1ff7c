/*
 * Shows the gold earned in a find run, lets an ad double it, and pays it into the save when the
 * player leaves. Init puts the panel in its hidden state, and OpenWindow reads the coins from the
 * find bar, grows the panel, types the lines and binds the buttons last. coinsNum carries the
 * amount through all steps: set on opening, doubled in OnAdResult, paid in ClickJustBackButton.
 * The flags isDouble, adAsked_ and paid_ keep doubling and payment to one time each, and nothing
 * here resets isDouble or paid_, so one instance serves one run.
 */
#include "level/end/SettlementPanelWindow_Find.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Typewriter.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiRect.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/end/FindItemsBarManager.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

void SettlementPanelWindow_Find::Describe(engine::Fields<SettlementPanelWindow_Find>& f) {
    using S = SettlementPanelWindow_Find;
    // The node and component fields name a child path to search; headSpriteAtlas has none, so its
    // key has to come from the scene or template data.
    f.Field("zhezhao", &S::zhezhao).OrFind("zhezhao");
    f.Field("_bg", &S::_bg).OrFind("bg");
    f.Field("headImg", &S::headImg).OrFind("bg/head");
    f.Field("_textComplete", &S::_textComplete).OrFind("bg/txt_Complete");
    f.Field("_textReward", &S::_textReward).OrFind("bg/txt_Reward");
    f.Field("_textRewardCoinsWord", &S::_textRewardCoinsWord).OrFind("bg/txt_RewardCoins");
    f.Field("button_justBack", &S::button_justBack).OrFind("bg/btn_JustBack");
    f.Field("button_SeeAd", &S::button_SeeAd).OrFind("bg/btn_SeeAd");
    f.Field("adObj", &S::adObj).OrFind("bg/btn_SeeAd/ad");
    f.Field("headSpriteAtlas", &S::headSpriteAtlas);
}

namespace tw = engine::tween;

namespace {

constexpr const char* kCompleteLine = "  委托完成！";
constexpr const char* kRewardLine = "  奖励：";
constexpr const char* kDoubleRewardLine = "  双倍奖励：";
constexpr const char* kCoinsHead = "金币+";

using nodesteps::NodeOf;

// Centres a node horizontally and keeps its height. A UiRect is moved through its anchored
// position; a node without one falls back to the local position, which keeps z too.
void MoveToX0(engine::Node* n) {
    if (!n) return;
    if (auto* rect = n->GetComponent<engine::UiRect>()) {
        engine::Vec2 p = rect->AnchoredPosition();
        rect->SetAnchoredPosition({0, p.y});
        return;
    }
    engine::Vec3 p = n->LocalPosition();
    n->SetLocalPosition({0, p.y, p.z});
}

// Takes 64 bits so that a doubled amount is clamped before it is narrowed to int. With 600000
// coins, doubling gives 1200000 and the result is 1000000; a negative amount becomes 0.
int ClampCoins(int64_t coins) {
    return static_cast<int>(std::clamp<int64_t>(coins, 0, SettlementPanelWindow_Find::kMaxCoins));
}

engine::Tween TypeInto(engine::Text* text, std::string line, float duration) {
    // The setter holds a handle instead of the raw pointer, so a text destroyed while the line is
    // being typed is skipped.
    engine::Handle<engine::Text> h(text);
    return tw::Typewriter(
               [h](const std::string& s) {
                   if (engine::Text* t = h.Get()) t->SetText(s);
               },
               std::move(line), duration)
        .SetTarget(text);
}

// "{0}" of the pattern replaced by the value.
std::string Format0(const std::string& pattern, int value) {
    // Replaces the first placeholder only: "{0}_order" with 3 gives "3_order". A pattern without a
    // placeholder comes back unchanged.
    std::string out = pattern;
    size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(value));
    return out;
}

}  // namespace

void SettlementPanelWindow_Find::Init() {
    popup::SetShown(zhezhao, false);
    if (engine::Node* bg = _bg.Get()) bg->SetLocalScale({0, 0, 0});

    DataManager* data = DataManager::Instance();
    const int head = data ? data->localSaveStruct.delegationDataAsset.headSpriteIndex : 0;
    if (engine::Image* img = headImg.Get()) {
        engine::SpritePtr sprite;
        // The key joins atlas, colon and sprite name, so an atlas "heads" and index 2 ask for
        // "heads:2_order". With no atlas key the lookup is skipped and the sprite stays null,
        // which leads to the warning below.
        if (!headSpriteAtlas.empty())
            sprite =
                engine::ResolveSprite(headSpriteAtlas + ":" + Format0(_orderHeadExtension, head));
        if (!sprite)
            engine::Log::Warning("SettlementPanelWindow_Find: 没有委托人头像 " +
                                 Format0(_orderHeadExtension, head));
        // Set even when null, so a picture left on the image is not shown as this client's head.
        img->SetSprite(std::move(sprite));
    }
    // Zero height hides the buttons while they stay active; the opening sequence scales them back
    // to 1.
    for (engine::Node* b : {NodeOf(button_justBack), NodeOf(button_SeeAd)})
        if (b) b->SetLocalScale({1, 0, 1});
    popup::SetShown(adObj, false);
    for (const auto* t : {&_textComplete, &_textReward, &_textRewardCoinsWord})
        if (engine::Text* text = t->Get()) text->SetText("");
}

void SettlementPanelWindow_Find::OpenWindow() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayDelegationComplete();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    FindItemsBarManager* bar = level ? level->_FindItemsBarManager() : nullptr;
    // The amount is fixed at opening. Without a level or bar it is 0, which also takes the path
    // without an ad button.
    coinsNum = ClampCoins(bar ? bar->GetCoins() : 0);
    // Doubling nothing is no offer, so the ad button goes and the back button moves to the middle.
    if (coinsNum == 0) {
        if (engine::Node* ad = NodeOf(button_SeeAd)) ad->SetActive(false);
        MoveToX0(NodeOf(button_justBack));
    }
    popup::SetShown(zhezhao, true);
    engine::Node* bg = _bg.Get();
    if (!bg) {
        engine::Log::Error("SettlementPanelWindow_Find: 没有面板");
        return;
    }
    bg->SetActive(true);
    tw::KillTweens(bg);
    tw::ScaleTo(bg, 1.0f, 0.35f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::Guard(this, [this] {
            // A sequence from an earlier opening would type into the same texts, so it is stopped
            // before a new one is built.
            _sequence.Kill();
            _sequence = tw::NewSequence().SetTarget(this);
            // Each line starts when the one before ends: 0 to 0.3, 0.3 to 0.5 and 0.5 to 0.9
            // seconds. The back button then grows from 0.9 to 1.2 and the ad button from 1.1 to
            // 1.4, overlapping by 0.1. A missing part leaves its gap without shifting the others.
            if (engine::Text* t = _textComplete.Get())
                _sequence.Insert(0, TypeInto(t, kCompleteLine, 0.3f));
            if (engine::Text* t = _textReward.Get())
                _sequence.Insert(0.3f, TypeInto(t, kRewardLine, 0.2f));
            if (engine::Text* t = _textRewardCoinsWord.Get())
                _sequence.Insert(0.5f, TypeInto(t, kCoinsHead + std::to_string(coinsNum), 0.4f));
            if (engine::Node* b = NodeOf(button_justBack))
                _sequence.Insert(0.9f, tw::ScaleTo(b, 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
            if (engine::Node* b = NodeOf(button_SeeAd))
                _sequence.Insert(1.1f, tw::ScaleTo(b, 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
            // The buttons get their handlers only now, so a tap during the animation cannot pay or
            // ask for an ad before the amount is on screen. Replacing the listeners, not adding to
            // them, keeps one tap to one call if the panel opens again.
            _sequence.OnComplete(engine::Guard(this, [this] {
                popup::SetShown(adObj, true);
                if (engine::Button* b = button_justBack.Get())
                    b->ReplaceClickListeners(
                        engine::Guard(this, [this] { ClickJustBackButton(); }));
                if (engine::Button* b = button_SeeAd.Get())
                    b->ReplaceClickListeners(engine::Guard(this, [this] { ClickSeeAdAndBack(); }));
            }));
        }));
}

void SettlementPanelWindow_Find::ClickSeeAdAndBack() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
    // One doubling per run; a second tap while the ad plays asks for nothing.
    if (isDouble || adAsked_ || paid_) return;
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Error("SettlementPanelWindow_Find: 没有广告服务");
        return;
    }
    // Raised before PlayAD because the result may arrive inside that call. If it was a success,
    // isDouble is already set and the flag below is left alone; if no ad started, the flag drops
    // so that the player can try again.
    adAsked_ = true;
    const bool started =
        ads->PlayAD(engine::Guard(this, [this](bool ok) { OnAdResult(ok); }), kAdType, 0);
    // No ad was ready: the front said so and will not answer.
    if (!started && !isDouble) adAsked_ = false;
}

void SettlementPanelWindow_Find::OnAdResult(bool success) {
    // A failed ad lowers adAsked_, so the button, still shown, can be used for another try.
    if (!success) {
        adAsked_ = false;
        PXUtils::DLog("看广告失败，无法跳过");
        return;
    }
    // A result that comes after the back button was used is dropped: the gold has been paid from
    // coinsNum, and doubling it now would only change the label.
    if (isDouble || paid_) return;
    isDouble = true;
    if (engine::Node* ad = NodeOf(button_SeeAd)) ad->SetActive(false);
    MoveToX0(NodeOf(button_justBack));
    if (engine::Text* t = _textReward.Get()) {
        t->SetColor(engine::Color{0, 1, 0, 1});
        t->SetText(kDoubleRewardLine);
    }
    // coinsNum takes its final value at once and just the label counts up. With 120 coins, the
    // text runs from 120 to 240 in half a second, and a tap on the back button meanwhile already
    // pays 240.
    const int from = coinsNum;
    coinsNum = ClampCoins(static_cast<int64_t>(coinsNum) * 2);
    if (engine::Text* t = _textRewardCoinsWord.Get()) {
        t->SetText(kCoinsHead + std::to_string(from));
        engine::Handle<engine::Text> h(t);
        // Getter and setter share this value, and the shared pointer keeps it alive after the
        // function returns.
        auto shown = std::make_shared<int>(from);
        tw::To([shown] { return *shown; },
               [shown, h](int v) {
                   *shown = v;
                   if (engine::Text* text = h.Get()) text->SetText(kCoinsHead + std::to_string(v));
               },
               coinsNum, 0.5f)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(t);
    }
}

void SettlementPanelWindow_Find::ClickJustBackButton() {
    // The button leaves the scene; the load takes frames, so a second tap must not pay again.
    if (paid_) return;
    paid_ = true;
    PXUtils::DLog("返回大厅");
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (DataManager* data = DataManager::Instance()) {
        // coinsNum is a public field, so the range is enforced again at the moment of payment.
        data->localSaveStruct.PlayerDataAsset.AddGoldCount(ClampCoins(coinsNum));
    } else {
        engine::Log::Error("SettlementPanelWindow_Find: 没有存档，委托金币未发放");
    }
    FindItemsBarManager* bar = level ? level->_FindItemsBarManager() : nullptr;
    const bool hard = bar && bar->GetGrade();
    // The event name tells an automatic end from a return by hand, followed by the grade and the
    // doubling as "1" or "0". All targets found, grade set and no ad gives "weituo_zdtc", "1",
    // "0".
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent(isAutomaticExit ? "weituo_zdtc" : "weituo_sdtc", hard ? "1" : "0",
                        isDouble ? "1" : "0");
    if (level) level->BackHome();
}

// Judged by the mask, which OpenWindow shows before the panel starts to grow, so the panel counts
// as open from the start of its animation.
bool SettlementPanelWindow_Find::IsOpen() const {
    return popup::IsShown(zhezhao);
}

QV_COMPONENT(SettlementPanelWindow_Find);
