/*
 * Plays a found item's animation and puts up its name label and glow. TaskMoveUp squashes and
 * fades the picture, hides the main node and, if asked, hands startPos and the callback to
 * TaskMoveDown, which brings the item back. The later steps run from tween ends and timers under
 * engine::Guard, and look the main node up again instead of keeping a pointer to it. Early exits
 * still run the callback, so a caller waiting for the animation is not left hanging.
 */
#include "level/tasks/AT_TaskItem.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATFoundEffect.h"
#include "level/chat/ATShowNameModel.h"
#include "level/tasks/AT_TaskBase.h"

void AT_TaskItem::Describe(engine::Fields<AT_TaskItem>& f) {
    f.Base<ChatElement>();
    f.Field("isShowTipsEffect", &AT_TaskItem::isShowTipsEffect);
    f.Field("isShowName", &AT_TaskItem::isShowName);
    f.Field("taskItemName", &AT_TaskItem::taskItemName);
    f.Field("taskNameLocalizationID", &AT_TaskItem::taskNameLocalizationID);
    f.Field("isSetColor", &AT_TaskItem::isSetColor);
    f.Field("startColor", &AT_TaskItem::startColor);
    f.Field("isSetNameOffset", &AT_TaskItem::isSetNameOffset);
    f.Field("nameOffSet", &AT_TaskItem::nameOffSet);
}

using engine::Color;
using engine::Node;
using engine::SpriteRenderer;
using engine::Vec3;
namespace tw = engine::tween;

namespace {

// Fades a picture's tint to `to` in `duration`, then `done`; bound to the renderer.
void FadeTo(SpriteRenderer* sr, Color to, float delay, float duration, std::function<void()> done) {
    engine::Tween t = tw::To(
                          sr, [](SpriteRenderer& r) { return r.color; },
                          [](SpriteRenderer& r, Color c) { r.color = c; }, to, duration)
                          .SetDelay(delay);
    if (done) t.OnComplete(std::move(done));
}

}  // namespace

engine::Object* AT_TaskItem::ControllerObject() const {
    return controller.Get();
}

void AT_TaskItem::InitControlAndID(engine::Component* item) {
    // An owner that is not an AT_TaskBase casts to null; GetTaskAchieveID then answers -1 and
    // GetItemControl finds nothing.
    controller = dynamic_cast<AT_TaskBase*>(item);
    if (::ElementContent* content = ElementContent()) content->RmL_AllAction();
}

void AT_TaskItem::ItemFade(std::function<void()> callback) {
    // The node stays active at x scale 0, so hiding or removing it is up to the callback or an
    // override.
    engine::Tween t = tw::ScaleX(GetNode(), 0, 0.2f);
    if (callback) t.OnComplete(std::move(callback));
}

void AT_TaskItem::TaskMoveUp(Vec3 startPos, bool isMoveDown, std::function<void()> callback) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Comes before the click area is checked, so a found item without one can still show its name.
    ShowNameInfo(level ? level->GetSouNameColor() : startColor);
    ::ElementContent* content = ElementContent();
    Node* main = MainObj();
    if (!content || !main) {
        engine::Log::Error("任务物品缺少点击区域:" + GetNode()->Name());
        if (main) main->SetActive(false);
        if (callback) callback();
        return;
    }
    // The squash runs along the picture's own axes, so the item's z turn
    // moves onto the click area.
    Node* area = content->GetNode();
    Vec3 own = GetNode()->LocalEulerAngles();
    Vec3 areaAngles = area->LocalEulerAngles();
    GetNode()->SetLocalEulerAngles({own.x, own.y, 0});
    area->SetLocalEulerAngles({areaAngles.x, areaAngles.y, own.z});
    content->SetClickState(false);

    // The squash and lift run from 0.05 to 0.2 s and the fade from 0.2 to 0.27 s, so the picture
    // starts to vanish just as the squash ends.
    tw::ScaleTo(area, Vec3{0.3f, 1.2f, 1}, 0.15f).SetDelay(0.05f);
    tw::LocalMoveY(area, 1, 0.15f).SetDelay(0.05f);
    // Runs at about 0.27 s. With isMoveDown a further 0.2 s pause follows, so TaskMoveDown starts
    // near 0.47 s and takes over the callback.
    auto hidden = engine::Guard(this, [this, startPos, isMoveDown, callback] {
        if (Node* m = MainObj()) m->SetActive(false);
        if (!isMoveDown) {
            if (callback) callback();
            return;
        }
        PXUtils::TimeTween(
            0.2f, {},
            engine::Guard(this, [this, startPos, callback] { TaskMoveDown(startPos, callback); }))
            .SetTarget(this);
    });
    // Without a picture there is nothing to fade, and a timer of 0.2 + 0.07 = 0.27 s keeps the
    // same rhythm.
    if (SpriteRenderer* sr = content->SprteR())
        FadeTo(sr, {1, 1, 1, 0}, 0.2f, 0.07f, hidden);
    else
        PXUtils::TimeTween(0.27f, {}, hidden).SetTarget(this);
}

void AT_TaskItem::TaskMoveDown(Vec3 startPos, std::function<void()> callback) {
    Node* main = MainObj();
    ::ElementContent* content = ElementContent();
    if (!main || !content) {
        if (callback) callback();
        return;
    }
    // Moved while still inactive, so the jump is not seen. After TaskMoveUp the picture is also
    // still at alpha 0 and squashed; the tweens below undo both.
    main->SetPosition(startPos);
    main->SetActive(true);
    Node* area = content->GetNode();
    // Scale and drop run from 0.1 to 0.4 s, the fade from 0.3 to 0.4 s, so they end together; the
    // timer for an item without a picture also takes 0.4 s.
    tw::ScaleTo(area, 1.0f, 0.3f).SetDelay(0.1f);
    tw::LocalMoveY(area, 0, 0.3f).SetDelay(0.1f);
    auto shown = engine::Guard(this, [this, callback] {
        if (Node* m = MainObj()) m->SetActive(true);
        if (callback) callback();
    });
    if (SpriteRenderer* sr = content->SprteR())
        FadeTo(sr, {1, 1, 1, 1}, 0.3f, 0.1f, shown);
    else
        PXUtils::TimeTween(0.4f, {}, shown).SetTarget(this);
}

void AT_TaskItem::ShowEffect() {
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->atFindEffect.Get() : nullptr;
    ATFoundEffect* effect = pool ? pool->Get<ATFoundEffect>(GetNode()) : nullptr;
    if (!effect) {
        engine::Log::Error("未找到寻物特效对象池");
        return;
    }
    atFoundEffect = effect;
    engine::Vec2 size;
    int order = 0;
    if (::ElementContent* content = ElementContent()) {
        if (SpriteRenderer* sr = content->SprteR()) {
            // The glow is sized to the picture as scaled now: a 2 by 1 sprite at scale 1.5 gives 3
            // by 1.5. During TaskMoveUp's squash this would measure the squashed shape.
            Vec3 scale = content->GetNode()->LocalScale();
            size = {sr->Size().x * scale.x, sr->Size().y * scale.y};
            order = sr->sortingOrder;
        }
    }
    // One order below the picture, so the glow is drawn behind it; without a picture the order is
    // -1.
    effect->Play(size, order - 1, nullptr);
}

void AT_TaskItem::ShowNameInfo(Color color) {
    if (!isShowName) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATShowNameModel* label = level ? level->GetNameModel(isTopElement) : nullptr;
    if (!label) return;
    nameModel = label;
    // The label stands at the chat anchor, or at the item itself when it has none. An anchor at x
    // 2 with nameOffSet 0.5 puts it at x 2.5.
    Node* anchor = ChatPos();
    Vec3 pos = anchor ? anchor->Position() : GetNode()->Position();
    if (isSetNameOffset) pos = pos + Vec3{nameOffSet, 0, 0};
    label->Play(taskItemName, taskNameLocalizationID, pos, isSetColor ? color : startColor);
}

int AT_TaskItem::GetTaskAchieveID() const {
    AT_TaskBase* owner = controller.Get();
    return owner ? owner->achievementID : -1;
}

QV_COMPONENT(AT_TaskItem);
