/*
 * Animates one product slot and opens its info card on a click. InitItem gives the slot its
 * picture, id and click handler, and the other calls then start tweens that carry the item as
 * their target. UpItem works on the slot's y, MoveLeft and MoveToTarget on its x, so a rise and a
 * slide can overlap. The badge's text doubles as state: FlashItem reads back the number UpItem
 * wrote and rolls on from it.
 */
#include "level/cards/RecommendItem.h"

#include <memory>

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"

void RecommendItem::Describe(engine::Fields<RecommendItem>& f) {
    f.Field("onceMoveCount", &RecommendItem::onceMoveCount);
    f.Field("img_Special", &RecommendItem::img_Special).OrFind("img_di/img_Special");
    f.Field("btn_Info", &RecommendItem::btn_Info).OrFind("btn_techanIcon");
    f.Field("txtGroup", &RecommendItem::txtGroup).OrFind("geshu");
    f.Field("txt_Count", &RecommendItem::txt_Count).OrFind("geshu/txt_CountShow");
    // Has no lookup path; EnsureGroup fills it when the content leaves it empty.
    f.Field("group", &RecommendItem::group);
    f.Method("ClickShowSpecialInfo", &RecommendItem::ClickShowSpecialInfo);
}

namespace {

namespace tw = engine::tween;

engine::Tween AnchoredAxisTo(engine::UiRect* rect, int axis, float to, float duration) {
    return tw::To(
        rect,
        [axis](engine::UiRect& r) {
            engine::Vec2 p = r.AnchoredPosition();
            return axis == 0 ? p.x : p.y;
        },
        [axis](engine::UiRect& r, float v) {
            // The position is read afresh on each step and one axis replaced, so a tween on the
            // other axis keeps its progress.
            engine::Vec2 p = r.AnchoredPosition();
            (axis == 0 ? p.x : p.y) = v;
            r.SetAnchoredPosition(p);
        },
        to, duration);
}

}  // namespace

// Runs from both OnCreate and InitItem, so either may come first; once the handle is set, a
// further call does nothing.
void RecommendItem::EnsureGroup() {
    if (!group) {
        group = GetComponent<engine::UiGroup>();
        if (!group) group = GetNode()->AddComponent<engine::UiGroup>();
    }
}

engine::UiRect* RecommendItem::Rect() {
    return GetComponent<engine::UiRect>();
}

void RecommendItem::OnCreate() {
    EnsureGroup();
    if (engine::UiRect* rect = Rect()) {
        // Read before the anchors change and written back after, so the same offset then counts
        // from the parent's left edge, where the slot positions start.
        const engine::Vec2 at = rect->AnchoredPosition();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition(at);
    }
    if (engine::UiGroup* badge = txtGroup.Get()) badge->SetAlpha(0);
}

void RecommendItem::OnStart() {
    if (engine::Text* t = txt_Count.Get())
        if (CFGMananger* cfg = CFGMananger::Instance())
            t->SetFontName(cfg->GetCurrentLanguageFont());
}

void RecommendItem::InitItem(int id, engine::SpritePtr sprite) {
    engine::FindParts(*this);
    EnsureGroup();
    if (engine::Image* img = img_Special.Get()) img->SetSprite(std::move(sprite));
    speacialID = id;
    if (engine::Button* btn = btn_Info.Get()) {
        // Replacing rather than adding keeps one handler however often the slot is set up again.
        // The id is read at click time, so the latest one counts.
        btn->ReplaceClickListeners(engine::Guard(this, [this] { ClickShowSpecialInfo(); }));
    }
}

void RecommendItem::UpItem(std::string count) {
    engine::UiRect* rect = Rect();
    // Holds its own copy of the text, because it runs only after the rise ends; without a rect it
    // runs at once.
    auto showCount = engine::Guard(this, [this, count] {
        if (engine::Text* t = txt_Count.Get()) t->SetText(count);
        if (engine::UiGroup* badge = txtGroup.Get())
            tw::FadeGroup(badge, 1, kBadgeSeconds).SetTarget(this);
    });
    if (!rect) {
        showCount();
        return;
    }
    AnchoredAxisTo(rect, 1, kUpY, kUpSeconds).SetTarget(this).OnComplete(showCount);
}

void RecommendItem::FlashItem(int count) {
    engine::Text* t = txt_Count.Get();
    if (!t) return;
    // An empty badge has no number to roll from, so the count is written directly.
    if (t->GetText().empty()) {
        t->SetText(std::to_string(count));
        return;
    }
    const int shown = PXUtils::StringToInt(t->GetText());
    // Both lambdas outlive this call and share the running value. With "5" shown and a count of 3,
    // it goes from 5 to 3 within 0.1 seconds.
    auto value = std::make_shared<int>(shown);
    engine::Handle<engine::Text> text(t);
    tw::To([value] { return *value; },
           [value, text](int v) {
               *value = v;
               if (engine::Text* x = text.Get()) x->SetText(std::to_string(v));
           },
           count, kRollSeconds)
        .SetTarget(this);
}

void RecommendItem::FadeAndCloseItem(float time, std::function<void()> callback) {
    // Input goes off before the fade, so a vanishing slot takes no clicks. The callback runs when
    // the fade completes, or at once without a group; hiding or removing the slot is left to it.
    if (engine::Button* btn = btn_Info.Get()) btn->SetInteractable(false);
    if (engine::UiGroup* g = group.Get()) {
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
    if (engine::Text* t = txt_Count.Get()) t->SetText("0");
    engine::UiGroup* g = group.Get();
    if (!g) {
        if (callback) callback();
        return;
    }
    tw::FadeGroup(g, 0, time).SetTarget(this).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void RecommendItem::MoveLeft(float time) {
    engine::UiRect* rect = Rect();
    if (!rect) return;
    // The target is relative to the x at the time of the call: from 78 the slot goes to 5. It
    // lands on a slot position only when it starts from one.
    AnchoredAxisTo(rect, 0, rect->AnchoredPosition().x - onceMoveCount, time).SetTarget(this);
}

void RecommendItem::MoveToTarget(int index, float time) {
    engine::UiRect* rect = Rect();
    if (!rect) return;
    // Absolute, so it does not depend on where the slot is now: index 2 gives 73 × 2 + 5 = 151.
    AnchoredAxisTo(rect, 0, onceMoveCount * static_cast<float>(index) + kFirstX, time)
        .SetTarget(this);
}

void RecommendItem::ClickShowSpecialInfo() {
    engine::Log::Info("打开特产界面");
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!popups || !level) return;
    // Turns the absolute id into the level's own, with eight products to a level: id 26 in level 3
    // gives 26 - 24 = 2.
    if (CollectInfoTC_Level* card = popups->GetCollectInfoTC_LevelTC())
        card->OpenWindow(speacialID - level->levelID * 8, nullptr);
}

QV_COMPONENT(RecommendItem);
