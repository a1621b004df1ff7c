/*
 * Runs the bar that holds a level's found items and tasks, from slot set-up to settlement. Init
 * wires the slots; taps on hidden items and task reports then look for a slot by free state or
 * achievement ID, and the slot found does the showing. The searches of both flows keep their
 * results in collectItemInfo and achieveItemInfo, which the next search overwrites.
 * JudgeIsAllGameOver and PreFinishGame both end in GameFinish, and isGameEnd keeps it to one
 * settlement per Init. Opening and closing share amSeq for the animation, callBack for the delayed
 * close and IsBackPackShow for the state.
 */
#include "level/bar/PassCollectBox.h"

#include <algorithm>
#include <cstdint>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/SouvenirGold.h"
#include "level/bar/CollectElement.h"
#include "level/cards/RecommendBox.h"
#include "level/cards/SouvenirGotTC.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"
#include "platform/StatisticsMgr.h"

void PassCollectBox::Describe(engine::Fields<PassCollectBox>& f) {
    using P = PassCollectBox;
    f.Field("items", &P::items);
    f.Field("isOpenEffect", &P::isOpenEffect);
    f.Field("targetPos", &P::targetPos);
    f.Field("Trans_Button", &P::Trans_Button).OrFindNamed("Trans_Button");
    f.Field("Img_JianTou", &P::Img_JianTou).OrFindNamed("Img_JianTou");
    f.Field("img_TuJian", &P::img_TuJian);
    f.Field("Rect_this", &P::Rect_this);
    f.Field("Sprite_JianTou", &P::Sprite_JianTou);
    f.Field("rect_RecommendBox", &P::rect_RecommendBox);
    f.Method("Z_BtnCLick_IsPreFinishGame", &PassCollectBox::Z_BtnCLick_IsPreFinishGame);
    f.Method("Z_Btnclick_CnageMovingState", &PassCollectBox::Z_Btnclick_CnageMovingState);
}

using engine::Log;
using engine::Node;
using engine::Sequence;
using engine::Tween;
namespace tw = engine::tween;

namespace {

constexpr int kBarFullItemText = 20024;  // toast: no free slot for a hidden item
constexpr int kBarFullTaskText = 20025;  // toast: no free slot for a task or souvenir

void Toast(int textID) {
    if (!TipsMgr::Toast(textID, false))
        Log::Error("PassCollectBox: 没有提示窗口，文本ID:" + std::to_string(textID));
}

engine::UiRect* RectOf(const engine::Handle<engine::Image>& img) {
    engine::Image* i = img.Get();
    return i ? i->GetNode()->GetComponent<engine::UiRect>() : nullptr;
}

}  // namespace

// ---- layout and start ------------------------------------------------------------

void PassCollectBox::FindLayout() {
    // Only what the scene left unset is looked up, so authored references win. The slots have to
    // be known before Init, which numbers and wires whatever items holds at that time.
    Node* self = GetNode();
    if (!Rect_this) Rect_this = GetComponent<engine::UiRect>();
    if (items.empty())
        for (PassCollectItem* slot : self->GetComponentsInChildren<PassCollectItem>(true))
            items.emplace_back(slot);
    // The search starts at the parent so that it also reaches nodes next to the bar; a bar without
    // a parent searches below itself.
    Node* beside = self->Parent() ? self->Parent() : self;
    if (!img_TuJian)
        if (Node* n = PXUtils::FindChildRecursion(beside, "img_TuJian"))
            img_TuJian = n->GetComponent<engine::UiRect>();
    if (!rect_RecommendBox)
        if (Node* n = PXUtils::FindChildRecursion(beside, "rect_RecommendBox"))
            rect_RecommendBox = n->GetComponent<engine::UiRect>();
}

void PassCollectBox::OnCreate() {
    FindLayout();
}

void PassCollectBox::OnDestroy() {
    amSeq.Kill();
    callBack.Kill();
}

void PassCollectBox::Init() {
    isGameEnd = false;
    if (targetPos.size() < items.size())
        Log::Warning("PassCollectBox: targetPos 只有 " + std::to_string(targetPos.size()) +
                     " 项，格子有 " + std::to_string(items.size()) +
                     " 个；缺少的格子保留自己的落点");
    for (size_t i = 0; i < items.size(); ++i) {
        PassCollectItem* slot = items[i].Get();
        if (!slot) {
            Log::Error("PassCollectBox: 第 " + std::to_string(i) + " 个格子不存在");
            continue;
        }
        std::optional<engine::Vec3> target;
        // With 5 slots and 3 target points, slots 0 to 2 get their point and slots 3 and 4 get an
        // empty optional, which tells them to keep their own.
        if (i < targetPos.size()) target = targetPos[i];
        slot->InitItem(static_cast<int>(i), target);
        slot->AddL_OnClick(engine::Guard(this, [this](PassCollectItem* s) { ClickModel(s); }));
    }
    InitBackPack();
}

// ---- lookups ---------------------------------------------------------------------

void PassCollectBox::GetCollectItemInfo(SlotSearch& info) const {
    // The result is cleared first, so a failed search never leaves the slot of an earlier one
    // behind. The lowest free index wins, which fills the bar in slot order.
    info = {};
    for (size_t i = 0; i < items.size(); ++i) {
        PassCollectItem* slot = items[i].Get();
        if (slot && slot->isCanUse) {
            info = {true, slot, static_cast<int>(i)};
            return;
        }
    }
}

PassCollectItem* PassCollectBox::GetCanUseCollectItem() const {
    SlotSearch info;
    GetCollectItemInfo(info);
    return info.item.Get();
}

void PassCollectBox::isTriggerATElement(int achieveID, SlotSearch& info) const {
    info = {};
    for (size_t i = 0; i < items.size(); ++i) {
        PassCollectItem* slot = items[i].Get();
        // The ID -1 finds nothing, even if a slot reports -1 itself.
        if (slot && slot->GetAchieveELementID() == achieveID && achieveID != -1) {
            info = {true, slot, static_cast<int>(i)};
            return;
        }
    }
}

// ---- hidden items ------------------------------------------------------------------

bool PassCollectBox::ClickCollectModel(CollectElement* element, std::function<void()> callback) {
    // Returns true once a slot is found and the item has been passed on to it. Each refusal comes
    // before the recommend box is told, so a refused item is not counted there.
    if (!element) {
        Log::Error("PassCollectBox::ClickCollectModel: 没有物品");
        return false;
    }
    // An item that already flies into or sits in a slot is not taken twice.
    for (const auto& h : items)
        if (PassCollectItem* slot = h.Get())
            if (slot->itemType == CollectType::collectElement && slot->element == element) {
                Log::Warning("PassCollectBox: 物品已在收集栏中 " + element->GetNode()->Name());
                return false;
            }

    GetCollectItemInfo(collectItemInfo);
    if (!collectItemInfo.isFind) {
        Toast(kBarFullItemText);
        return false;
    }
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (RecommendBox* box = level ? level->RecommendBoxMgr() : nullptr)
        box->ReciveSpecialItem(element->collectItemSpecialID, element->collectItemCount);

    // The step below runs the caller's callback before it touches the bar, the slot or the item.
    // Handles are used so that each can be checked again afterwards.
    engine::Handle<PassCollectBox> self(this);
    engine::Handle<PassCollectItem> slotH = collectItemInfo.item;
    engine::Handle<CollectElement> itemH(element);
    const int index = collectItemInfo.index;
    ChangeStateImediate([self, slotH, itemH, index, callback, this] {
        if (callback) callback();
        PassCollectBox* bar = self.Get();
        PassCollectItem* slot = slotH.Get();
        CollectElement* item = itemH.Get();
        if (!bar || !slot || !item) return;
        // Drawn as the last sibling, the slot lies above its neighbours while the picture flies
        // in.
        slot->GetNode()->SetAsLastSibling();
        // The slot receives the check for the level's end as an action instead of the check being
        // made here, where the item has not flown in yet.
        slot->InitGetElementAndAction(item, nullptr,
                                      engine::Guard(this, [this] { JudgeIsAllGameOver(); }));

        bool trail = false;
        if (index >= 0 && static_cast<size_t>(index) < bar->isOpenEffect.size())
            trail = bar->isOpenEffect[static_cast<size_t>(index)];
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        engine::SpritePtr barSprite =
            lv ? lv->BaseIdGetCollectSprite(item->collectItemSpecialID) : nullptr;
        ElementContent* content = item->ElementContent();
        // The flight starts at the tappable content's position when there is one, while the
        // rotation is always taken from the item's own node.
        Node* from = content ? content->GetNode() : item->GetNode();
        slot->GetCollectElementMove(item->ElementSprite(), barSprite, item->collectItemCount, trail,
                                    item->GetNode()->EulerAngles(), item->ELementSpriteSize(),
                                    from->Position(), slot->targetPos);
    });
    return true;
}

// ---- tasks ---------------------------------------------------------------------------

bool PassCollectBox::ClickATTask(AT_TaskBase* task, const std::string& countInfo) {
    // Tries three things in order: the trigger limit, a slot that already holds this achievement,
    // and a free slot. A repeated tap on a running task therefore only flashes its slot and
    // returns true, without using a second one.
    if (!task) {
        Log::Error("PassCollectBox::ClickATTask: 没有任务");
        return false;
    }
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // The limit check records the trigger when it admits the task, before
    // the slot search: a task then refused for want of a slot has used it.
    if (level && !level->IsCanTriggerAchieve(task->achievementID)) {
        if (auto* issue = dynamic_cast<AT_IssueTask*>(task)) {
            if (issue->triggerEle) {
                issue->LimitTriggerShowStr();
                Log::Info("不能触发了！发布任务类型");
            }
        } else {
            Log::Info("不能触发了！普通任务类型");
        }
        return false;
    }
    isTriggerATElement(task->achievementID, achieveItemInfo);
    if (PassCollectItem* slot = achieveItemInfo.item.Get()) {
        slot->ClickFlash(countInfo);
        return true;
    }
    GetCollectItemInfo(achieveItemInfo);
    PassCollectItem* slot = achieveItemInfo.item.Get();
    if (!slot) {
        Toast(kBarFullTaskText);
        return false;
    }
    slot->InitATElement(task);
    slot->ClickFlash(countInfo);
    // The call is a toggle, so it may only run while the bar is closed; otherwise it would hide
    // the task just added.
    if (!IsBackPackShow) Z_Btnclick_CnageMovingState();
    return true;
}

void PassCollectBox::FinishTask(int achieveID) {
    isTriggerATElement(achieveID, achieveItemInfo);
    if (PassCollectItem* slot = achieveItemInfo.item.Get())
        slot->AchieveFinishStopTime();
    else
        Log::Error("任务强行完成，ID:" + std::to_string(achieveID));
}

void PassCollectBox::FinishTime(int achieveID) {
    isTriggerATElement(achieveID, achieveItemInfo);
    if (PassCollectItem* slot = achieveItemInfo.item.Get())
        slot->AchieveStopTime();
    else
        Log::Error("解锁失败，未找到对应的ID。ID:" + std::to_string(achieveID));
}

void PassCollectBox::AddTime(int achieveID) {
    isTriggerATElement(achieveID, achieveItemInfo);
    if (PassCollectItem* slot = achieveItemInfo.item.Get())
        slot->AddTime();
    else
        Log::Error("解锁失败，未找到对应的ID。ID:" + std::to_string(achieveID));
}

void PassCollectBox::BaseIDSetTimeState(int souID, bool isPause) {
    // A local result keeps this query from overwriting achieveItemInfo. A task whose finish time
    // is 0 has no clock to pause and is left alone.
    SlotSearch info;
    isTriggerATElement(souID, info);
    PassCollectItem* slot = info.item.Get();
    AT_TaskBase* task = slot ? slot->GetItemBase() : nullptr;
    if (task && task->GetTaskFinishTime() != 0) slot->SetIsPauseState(isPause);
}

void PassCollectBox::ItemTaskFail(int achieveID) {
    isTriggerATElement(achieveID, achieveItemInfo);
    PassCollectItem* slot = achieveItemInfo.item.Get();
    if (!slot) {
        Log::Info("未找到这个ID：" + std::to_string(achieveID) + "无法注册游戏失败!");
        return;
    }
    // A taken souvenir's slot is final; failing it would drop a paid
    // souvenir from the settlement.
    if (slot->isItemComplete) {
        Log::Warning("任务已完成，不能再失败。ID:" + std::to_string(achieveID));
        return;
    }
    slot->ManualFail();
}

bool PassCollectBox::GotAchieveItem(AT_TaskBase* task) {
    // Marks the slot as taken, pays the gold, opens the pop-up and tells the level, in that order.
    // True means that the souvenir is in the bar, also on a repeated report; false means that
    // nothing was marked or paid.
    if (!task) {
        Log::Error("PassCollectBox::GotAchieveItem: 没有任务");
        return false;
    }
    const int id = task->achievementID;
    isTriggerATElement(id, achieveItemInfo);
    if (PassCollectItem* slot = achieveItemInfo.item.Get()) {
        if (slot->isItemComplete) {
            // Taken already: a second report must not pay it again.
            Log::Warning("纪念品已领取，不再重复发放。ID:" + std::to_string(id));
            return true;
        }
        slot->AchieveItemGot();
    } else {
        // A souvenir whose task never entered the bar takes a free slot and is completed there at
        // once. With no free slot the method leaves before any gold is paid.
        GetCollectItemInfo(achieveItemInfo);
        PassCollectItem* free = achieveItemInfo.item.Get();
        if (!free) {
            Toast(kBarFullTaskText);
            return false;
        }
        Log::Info(std::to_string(id) + ":此任务ID未被注册找到！直接完成！");
        free->InitATAndGot(id, task);
    }

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int money = SouvenirGold::Paid(level ? level->BaseIDGetAchieveMoney(id) : 0);
    if (DataManager* data = DataManager::Instance()) {
        data->localSaveStruct.PlayerDataAsset.AddGoldCount(money);
    } else {
        Log::Error("PassCollectBox: 没有存档，纪念品金币未发放");
    }

    auto judge = engine::Guard(this, [this] { JudgeIsAllGameOver(); });
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    SouvenirGotTC* got = popups ? popups->GetSouvemirGotTC_YJTc() : nullptr;
    if (got) {
        got->OpenWindow(level ? level->BaseIDGetAchieveSprite(id) : nullptr, task->taskName, money,
                        judge);
    } else {
        // Without the pop-up its close never comes: check the level's end now.
        Log::Error("PassCollectBox: 没有纪念品弹窗");
    }
    // The level learns of the completion before the fallback check runs, so a settlement started
    // by that check already sees the souvenir as complete.
    if (level) level->BaseIDSetAchieveIsComplete(id, true);
    if (!got) judge();
    return true;
}

bool PassCollectBox::GetIsAchieving(int id) {
    SlotSearch info;
    isTriggerATElement(id, info);
    PassCollectItem* slot = info.item.Get();
    // An ID without a slot counts as not running here, whereas GetAchieveIsFinishAll logs an error
    // and answers true for it.
    return slot && !slot->isItemComplete;
}

bool PassCollectBox::GetAchieveIsFinishAll(int id) {
    SlotSearch info;
    isTriggerATElement(id, info);
    if (PassCollectItem* slot = info.item.Get()) return slot->isItemComplete;
    Log::Error("配置错误 成就错了");
    return true;
}

bool PassCollectBox::JudgeIsFullItem() const {
    // True while every present slot can still be used; a single occupied slot makes it false.
    for (const auto& h : items)
        if (PassCollectItem* slot = h.Get())
            if (!slot->isCanUse) return false;
    return true;
}

bool PassCollectBox::JudgeIsAllComplete() const {
    // True as soon as one slot holds a task that is not complete, and false when no task is
    // pending. Collected items do not count, since only slots with a task base are looked at.
    for (const auto& h : items)
        if (PassCollectItem* slot = h.Get())
            if (slot->GetItemBase() && !slot->isItemComplete) return true;
    return false;
}

// ---- level end -------------------------------------------------------------------------

void PassCollectBox::JudgeIsAllGameOver() {
    // Settled once: a later fly-in or pop-up close must not settle again.
    if (isGameEnd) return;
    std::vector<PassCollectItem*> slots;
    for (const auto& h : items)
        if (PassCollectItem* slot = h.Get()) {
            // One present slot that is not complete is enough to keep the level running. Missing
            // slots are skipped and do not block the end.
            if (!slot->isItemComplete) return;
            slots.push_back(slot);
        }
    // Without this, a bar with no slots would pass the loop and settle the level with an empty
    // result.
    if (slots.empty()) return;
    Log::Info("全部完成");
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_zdtc", std::to_string(LevelSceneMananger::CurrentLevelID()));
    GameFinish(slots);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->StartGuideCompleteCollect();
}

void PassCollectBox::PreFinishGame() {
    if (isGameEnd) {
        Log::Warning("PassCollectBox: 关卡已结算");
        return;
    }
    // An early end settles only the complete slots; a task still running is left out, and the list
    // may be empty.
    std::vector<PassCollectItem*> complete;
    for (const auto& h : items)
        if (PassCollectItem* slot = h.Get())
            if (slot->isItemComplete) complete.push_back(slot);
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_sdtc", std::to_string(LevelSceneMananger::CurrentLevelID()));
    GameFinish(complete);
}

void PassCollectBox::GameFinish(const std::vector<PassCollectItem*>& slots) {
    // Set before anything else, so that a check triggered during the settlement returns at once.
    isGameEnd = true;
    const int city = LevelSceneMananger::CurrentLevelID();
    DataManager* data = DataManager::Instance();
    LevelDataPtr levelData = data ? data->BaseIDGetLevelData(city) : nullptr;
    std::vector<SettlementEntry> entries;
    std::vector<bool> isNew;
    for (PassCollectItem* slot : slots) {
        SettlementEntry entry = slot->IsCollectElement();
        const auto [isItem, id, count] = entry;
        // An entry holds whether it is a hidden item, its ID and its quantity. A negative ID is
        // dropped before either list grows, which keeps entries and isNew the same length, index
        // by index.
        if (id < 0) {
            Log::Error("PassCollectBox: 结算格子无效，已跳过");
            continue;
        }
        // Souvenirs always count as new. An item is new only if its absolute ID is not in the
        // level's saved list yet, and it is added right away: two slots with the same unseen
        // product give true for the first and false for the second. Without level data every item
        // counts as new.
        bool fresh = true;
        if (isItem) {
            const int absoluteID = PXUtils::ConvertToAbsoluteID(id, city, false);
            if (levelData) {
                auto& got = levelData->alreadyCollectedSpecialProductsIDs;
                if (std::find(got.begin(), got.end(), absoluteID) == got.end())
                    got.push_back(absoluteID);
                else
                    fresh = false;
            }
        }
        entries.push_back(entry);
        isNew.push_back(fresh);
    }
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    SettlementResultTC* result = popups ? popups->GetSettlementResultTC_YJTc() : nullptr;
    if (!result) {
        Log::Error("PassCollectBox: 没有结算弹窗");
        return;
    }
    result->OpenSucWindow(std::move(entries), std::move(isNew));
}

void PassCollectBox::Z_BtnCLick_IsPreFinishGame() {
    if (LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance()) {
        // JudgeIsAllComplete is true when a task is still open, so that branch warns about a
        // souvenir not yet received, and the other one asks for a plain confirmation. Neither
        // settles the level here; that is left to the windows.
        if (JudgeIsAllComplete()) {
            if (auto* warn = popups->GetPreFinishGame_SouIsNotGet_IssueTC()) warn->OpenWindow();
        } else if (auto* sure = popups->GetPreFinishGameIsSure_YJTc()) {
            sure->OpenWindow(0);
        }
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaClickAudioClip();
}

// ---- open, close and peek ----------------------------------------------------------------

void PassCollectBox::SaveShowState() {
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.LevelDataAsset.SetIsShowCollectBox(IsBackPackShow);
}

void PassCollectBox::InitBackPack() {
    // The bar starts open without an animation. The arrow picture is set directly because no
    // sequence runs that would swap it.
    IsBackPackShow = true;
    isAutoOpenBP = false;
    if (engine::Image* arrow = Img_JianTou.Get())
        if (!Sprite_JianTou.empty()) arrow->SetSprite(Sprite_JianTou[0]);
    SaveShowState();
}

void PassCollectBox::OpenBPAni(bool withRecommendBox) {
    // Callers kill the old sequence and put a new one into amSeq first; the steps are added to
    // that one.
    Sequence seq = amSeq;
    Node* toggle = Trans_Button.Get();
    seq.InsertIfActive(0, tw::AnchoredYTo(Rect_this.Get(), 0, 0.5f));
    // The toggle turns edge-on by 0.25 s, changes its arrow picture at 0.3 s while it cannot be
    // seen, and turns back from 0.5 s to 0.75 s.
    if (toggle) seq.Insert(0, tw::LocalRotateTo(toggle, {-90, 0, 0}, 0.25f));
    if (withRecommendBox)
        seq.InsertIfActive(0, tw::AnchoredYTo(rect_RecommendBox.Get(), 130, 0.5f));
    seq.InsertCallback(0.3f, engine::Guard(this, [this] {
                           if (Img_JianTou && !Sprite_JianTou.empty())
                               Img_JianTou->SetSprite(Sprite_JianTou[0]);
                       }));
    seq.InsertIfActive(0.3f, tw::AnchoredYTo(RectOf(Img_JianTou), 50, 0.1f));
    if (toggle) seq.Insert(0.5f, tw::LocalRotateTo(toggle, {0, 0, 0}, 0.25f));
    tw::AnchoredYTo(img_TuJian.Get(), 50, 0.2f);
}

void PassCollectBox::CloseBPAni(bool withRecommendBox) {
    Sequence seq = amSeq;
    Node* toggle = Trans_Button.Get();
    // The mirror of OpenBPAni: the bar drops to -140 instead of rising to 0, and the arrow takes
    // picture 1 instead of 0. The times have to match so that the swap again falls into the
    // edge-on moment.
    seq.InsertIfActive(0, tw::AnchoredYTo(Rect_this.Get(), -140, 0.5f));
    if (toggle) seq.Insert(0, tw::LocalRotateTo(toggle, {90, 0, 0}, 0.25f));
    if (withRecommendBox) seq.InsertIfActive(0, tw::AnchoredYTo(rect_RecommendBox.Get(), 0, 0.5f));
    seq.InsertCallback(0.3f, engine::Guard(this, [this] {
                           if (Img_JianTou && Sprite_JianTou.size() > 1)
                               Img_JianTou->SetSprite(Sprite_JianTou[1]);
                       }));
    seq.InsertIfActive(0.3f, tw::AnchoredYTo(RectOf(Img_JianTou), 78, 0.1f));
    if (toggle) seq.Insert(0.5f, tw::LocalRotateTo(toggle, {0, 0, 0}, 0.25f));
    tw::AnchoredYTo(img_TuJian.Get(), 78, 0.2f);
}

void PassCollectBox::Z_Btnclick_CnageMovingState() {
    // The running animation is stopped first, or two sequences would pull the same nodes to
    // different places.
    amSeq.Kill();
    amSeq = tw::NewSequence();
    amSeq.SetTarget(GetNode());
    if (IsBackPackShow)
        CloseBPAni(true);
    else
        OpenBPAni(true);
    // The flag changes when the animation starts, not when it ends, so a second tap halfway turns
    // the movement round.
    IsBackPackShow = !IsBackPackShow;
    SaveShowState();
}

void PassCollectBox::OpenBackPack() {
    if (IsBackPackShow) return;
    Z_Btnclick_CnageMovingState();
}

void PassCollectBox::CloseBackPack() {
    if (!IsBackPackShow) return;
    amSeq.Kill();
    amSeq = tw::NewSequence();
    amSeq.SetTarget(GetNode());
    // Unlike the toggle, this leaves the recommend box where it is, matching the peek, which opens
    // without moving it.
    CloseBPAni(false);
    IsBackPackShow = false;
    SaveShowState();
}

void PassCollectBox::ScheduleSelfClose() {
    // Dropping the pending close restarts the wait. Items taken at 0 s and 0.6 s close the bar at
    // 1.6 s, not at 1 s.
    callBack.Kill();
    callBack = tw::NewSequence()
                   .InsertCallback(1.0f, engine::Guard(this, [this] { CloseBackPack(); }))
                   .InsertCallback(1.0f, engine::Guard(this, [this] { isAutoOpenBP = false; }))
                   .SetTarget(GetNode());
}

void PassCollectBox::ChangeStateImediate(std::function<void()> callback) {
    // The callback runs at once, before the bar's state is looked at, so the item's flight does
    // not wait for the opening animation.
    if (callback) callback();
    if (IsBackPackShow) {
        // A bar the player opened stays open; a running peek lasts 1 s more.
        if (isAutoOpenBP) ScheduleSelfClose();
        return;
    }
    amSeq.Kill();
    amSeq = tw::NewSequence();
    amSeq.SetTarget(GetNode());
    OpenBPAni(false);
    IsBackPackShow = true;
    SaveShowState();
    // Marks this opening as a peek. Only with this flag does a further item prolong the delay in
    // the branch above.
    isAutoOpenBP = true;
    ScheduleSelfClose();
}

void PassCollectBox::ChangeIsSeeAdvState(bool f) {
    for (const auto& h : items)
        if (PassCollectItem* slot = h.Get()) slot->SetIsSeeAdvState(f);
}

// ---- slot taps -------------------------------------------------------------------------

void PassCollectBox::OpenSlotCard(PassCollectItem* slot) {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    if (!popups) return;
    // The card calls back into AniCallBack, which lowers the raised slot again. An empty slot
    // matches neither type and opens no card.
    auto back = engine::Guard(this, [this] { AniCallBack(); });
    if (slot->itemType == CollectType::achieveElement) {
        if (SouInfoTC_Level* card = popups->GetSouInfoTC_LevelTC())
            card->OpenWindow(slot->GetItemBaseID(), back);
    } else if (slot->itemType == CollectType::collectElement) {
        if (CollectInfoTC_Level* card = popups->GetCollectInfoTC_LevelTC())
            card->OpenWindow(slot->GetCollectID(), back);
    }
}

void PassCollectBox::ClickModel(PassCollectItem* slot) {
    if (!slot) return;
    // A second tap on the raised slot lowers it if it is empty; otherwise its card is opened again
    // and the slot stays up.
    if (nowChooseModel == slot) {
        if (slot->itemType == CollectType::None) {
            slot->Down();
            nowChooseModel = nullptr;
        } else {
            OpenSlotCard(slot);
        }
        return;
    }
    // At most one slot is raised at a time, so the previous one goes down before the new one is
    // remembered. An empty slot also rises, and with no card to call back it stays up until the
    // next tap.
    if (PassCollectItem* raised = nowChooseModel.Get()) raised->Down();
    nowChooseModel = slot;
    slot->Up();
    OpenSlotCard(slot);
}

void PassCollectBox::AniCallBack() {
    if (PassCollectItem* raised = nowChooseModel.Get()) raised->Down();
    nowChooseModel = nullptr;
}

QV_COMPONENT(PassCollectBox);
