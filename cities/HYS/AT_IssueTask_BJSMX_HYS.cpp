/*
 * Runs a find task whose first item can count only after a separate object, the horn NJ, has been
 * tapped. InitTask resets the scene and InitATItem wires the taps; GetNiuJiao then sets NiuJiao,
 * retires the horn and gives the animal the counting tap it lacked till then. ClickAchieveItem
 * checks the same flag before it lets item 0 through. Both endings go through Disarm.
 */
#include "cities/HYS/AT_IssueTask_BJSMX_HYS.h"

#include <string>

#include "cities/HYS/AT_TaskItem_BJSMX_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_IssueTask_BJSMX_HYS::Describe(engine::Fields<AT_IssueTask_BJSMX_HYS>& f) {
    using T = AT_IssueTask_BJSMX_HYS;
    f.Base<AT_IssueTask>();
    f.Field("NJ", &T::NJ);
    f.Field("niuSpr", &T::niuSpr);
    f.Field("decoration", &T::decoration);
}

namespace {}  // namespace

// Null when item 0 is absent or of another type, so callers have to test it.
AT_TaskItem_BJSMX_HYS* AT_IssueTask_BJSMX_HYS::Animal() const {
    return dynamic_cast<AT_TaskItem_BJSMX_HYS*>(ItemAt(0));
}

void AT_IssueTask_BJSMX_HYS::InitTask() {
    NiuJiao = false;
    if (::ElementContent* horn = NJ.Get()) {
        horn->GetNode()->SetActive(true);
        // Until the animal has asked for it, the horn lies there untouchable.
        horn->SetBoxState(false);
    }
    AT_IssueTask::InitTask();
    // Five items but four to count: the last is the horn's own entry, which ClickAchieveItem turns
    // away.
    setCount = kCount;
    if (static_cast<int>(ATelements.size()) != kItems || !Animal())
        engine::Log::Error("AT_IssueTask_BJSMX_HYS: 需要五个物品，第一个是 AT_TaskItem_BJSMX_HYS");
    if (engine::Node* d = decoration.Get()) d->SetActive(false);
    if (AT_TaskItem* animal = ItemAt(0))
        if (::ElementContent* c = animal->ElementContent())
            if (engine::SpriteRenderer* sr = c->SprteR()) sr->color = {1, 1, 1, 1};
}

void AT_IssueTask_BJSMX_HYS::InitATItem() {
    const int count = static_cast<int>(ATelements.size());
    for (int k = 0; k < count; ++k) {
        AT_TaskItem* item = ItemAt(k);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        // The horn's entry gets its depth and nothing else: no box, no tap.
        if (k == count - 1) continue;
        if (::ElementContent* c = item->ElementContent()) c->SetBoxState(true);
        // The animal leaves the loop before BindItemClick, so this method gives it no counting
        // tap; that comes from GetNiuJiao.
        if (k == 0) {
            item->chatStr = kAskLine;
            if (AT_TaskItem_BJSMX_HYS* animal = Animal()) {
                animal->ChangeDialogAndSetBox(NJ.Get());
                animal->isTrigger = true;
            }
            if (::ElementContent* horn = NJ.Get())
                horn->SetL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this] { GetNiuJiao(); })));
            continue;
        }
        item->InitControlAndID(this);
        BindItemClick(k);
    }
}

void AT_IssueTask_BJSMX_HYS::GetNiuJiao() {
    // A horn tapped after the slot has closed, or twice, changes nothing.
    if (NiuJiao || IsTaskOver() || !isTaskTrigger) return;
    ::ElementContent* horn = NJ.Get();
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Has to be true before the animal's new tap can work, since ClickAchieveItem refuses index 0
    // until then. It also makes a second tap on the horn return early.
    NiuJiao = true;
    // The glow takes its position, size and order from the horn, so it is started before the horn
    // is switched off below.
    if (isEleShowEffect && horn) ShowEffect(horn);
    if (AT_TaskItem* entry = ItemAt(kItems - 1)) {
        entry->isShowTipsEffect = false;
        entry->TaskMoveUp({0, 0, 0}, false, nullptr);
        if (isEleShowEffect) entry->ShowEffect();
    }
    if (horn) {
        horn->SetBoxState(false);
        horn->GetNode()->SetActive(false);
    }
    if (AT_TaskItem* animal = ItemAt(0)) {
        // From here a tap on the animal goes to ClickAchieveItem(0). Without niuSpr the animal
        // still becomes countable but keeps its old picture.
        if (::ElementContent* c = animal->ElementContent())
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(0); })));
        if (niuSpr) animal->SetElementSprite(niuSpr);
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_BJSMX_HYS::ShowEffect(::ElementContent* ec) {
    if (!ec) return;
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->atFindEffect.Get() : nullptr;
    ATFoundEffect* effect = pool ? pool->Get<ATFoundEffect>(GetNode()) : nullptr;
    if (!effect) {
        engine::Log::Error("未找到寻物特效对象池");
        return;
    }
    atFoundEffect = effect;
    // The glow hangs under the task but shows over the element.
    effect->GetNode()->SetPosition(ec->GetNode()->Position());
    engine::Vec2 size;
    int order = 0;
    if (engine::SpriteRenderer* sr = ec->SprteR()) {
        engine::Vec3 scale = ec->GetNode()->LocalScale();
        // Sprite size times local scale: 2 by 3 at scale 0.5 gives 1 by 1.5. Without a renderer,
        // size stays as constructed and the glow plays at order -1.
        size = {sr->Size().x * scale.x, sr->Size().y * scale.y};
        order = sr->sortingOrder;
    }
    effect->Play(size, order - 1, nullptr);
}

void AT_IssueTask_BJSMX_HYS::ClickAchieveItem(int clickItemIndex) {
    // Index 0 waits for the horn, 4 is dropped below, and 1 to 3 go straight to the base class.
    if (clickItemIndex == 0 && !NiuJiao) return;
    // The horn's entry is counted by nobody.
    if (clickItemIndex == kItems - 1) return;
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
}

void AT_IssueTask_BJSMX_HYS::Disarm() {
    if (AT_TaskItem_BJSMX_HYS* animal = Animal()) animal->isTrigger = false;
    // The horn of an ended task is no longer there to pick up.
    if (::ElementContent* horn = NJ.Get()) horn->SetBoxState(false);
}

void AT_IssueTask_BJSMX_HYS::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    Disarm();
}

void AT_IssueTask_BJSMX_HYS::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    Disarm();
}

QV_COMPONENT(AT_IssueTask_BJSMX_HYS);
