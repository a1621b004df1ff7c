/*
 * Sets up the tasks of a city scene and rations how many of them may be triggered in one visit.
 * GetDataAndInit links the saved flags, then applies the configuration row and texts if asked, and
 * starts the open tasks last. The flags and the three id lists are shared with the save and the
 * configuration, so a write through them changes the owner's data. During play, IsCanContinue
 * records admitted ids in triggerList, and JudgeIsTriggerMax closes the listed offer marks once
 * that list is full.
 */
#include "level/tasks/ATBaseMananger.h"

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TriggerElement.h"

void ATBaseMananger::Describe(engine::Fields<ATBaseMananger>& f) {
    using M = ATBaseMananger;
    f.Field("triggerList", &M::triggerList);
    f.Field("canNotFindStr", &M::canNotFindStr);
    f.Field("isAcieveFinish", &M::isAcieveFinish);
    f.Field("baseItems", &M::baseItems);
    f.Field("sprite_Achieve", &M::sprite_Achieve);
    f.Field("sprite_HeadIcon", &M::sprite_HeadIcon);
    f.Field("effect", &M::effect);
    f.Field("nameColor", &M::nameColor);
    f.Field("oncGameMaxTriggerCount", &M::oncGameMaxTriggerCount);
    f.Field("unLimitTrigger", &M::unLimitTrigger);
    f.Field("closeTMarkList", &M::closeTMarkList);
    f.Field("hideMarkList", &M::hideMarkList);
}

using engine::Log;

namespace {

std::string ActiveSceneName() {
    engine::Engine* e = engine::Engine::Current();
    engine::Scene* scene = e ? e->Scenes().ActiveScene() : nullptr;
    return scene ? scene->Name() : std::string();
}

}  // namespace

// An id below 0 or past the list gives null, as does a slot whose handle is empty, so callers need
// just one null check.
AT_TaskBase* ATBaseMananger::BaseItem(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= baseItems.size()) return nullptr;
    return baseItems[id].Get();
}

void ATBaseMananger::GetDataAndInit(bool isATUseLocalizationData, bool isUSetAtInfoData) {
    // A scene may author fewer slots; every slot 0..14 must be addressable.
    if (baseItems.size() < static_cast<size_t>(kSlotCount)) baseItems.resize(kSlotCount);
    int levelID = LevelSceneMananger::CurrentLevelID();
    // The order matters: InitTask skips slots whose saved flag is set and reads hideMarkList, so
    // both must be in place before it runs. Linking later would start tasks whose souvenir is
    // already taken.
    LinkSavedFlags(levelID);
    if (isUSetAtInfoData) ApplyLevelConfig();
    if (isATUseLocalizationData) ApplyTaskTexts(levelID);
    InitTask();
}

void ATBaseMananger::LinkSavedFlags(int levelID) {
    DataManager* data = DataManager::Instance();
    if (!data) {
        Log::Error("ATBaseMananger: 没有存档管理，纪念品完成信息不会保存");
        return;
    }
    // Without a save manager or level data, isAcieveFinish stays the list it already had, and the
    // tasks still start.
    LevelDataPtr level = data->BaseIDGetLevelData(levelID);
    if (!level) return;
    // A damaged save may hold fewer flags than slots; every slot must have
    // one, since the bar writes the flag of any slot it completes.
    if (level->souvenirIsGet.size() < static_cast<size_t>(kSlotCount)) {
        Log::Warning("纪念品完成信息不足15个，已补齐 城市ID:" + std::to_string(levelID));
        // Existing flags keep their values and the new ones are false: 12 saved flags become 15,
        // with slots 12, 13 and 14 not taken.
        level->souvenirIsGet.resize(kSlotCount, false);
    }
    // The aliasing pointer points at the flag vector but shares ownership of the whole level
    // record, so flags set by slot later land directly in the save data.
    isAcieveFinish.Share(std::shared_ptr<std::vector<bool>>(level, &level->souvenirIsGet));
}

void ATBaseMananger::ApplyLevelConfig() {
    CFGMananger* cfg = CFGMananger::Instance();
    // The row is found by the active scene's name, while the saved flags and texts are found by
    // level id.
    LevelInfoCFG* row = cfg ? cfg->GetLevelInfo(ActiveSceneName()) : nullptr;
    if (!row) {
        Log::Error("ATBaseMananger: 未找到关卡配置，使用场景中的任务设置");
        return;
    }
    oncGameMaxTriggerCount = row->maxAtTriggerCount;
    // The row lives in the configuration asset; the aliases keep it alive.
    std::shared_ptr<WCFGDataAsset> owner = cfg->cfg;
    if (owner) {
        unLimitTrigger.Share(std::shared_ptr<std::vector<int>>(owner, &row->NoLimitTriggerID));
        closeTMarkList.Share(std::shared_ptr<std::vector<int>>(owner, &row->AfterTriggerCloseID));
        hideMarkList.Share(std::shared_ptr<std::vector<int>>(owner, &row->BeforeTriggerCloseID));
    } else {
        // With no asset pointer to share ownership with, the lists are copied, so they do not
        // depend on the lifetime of the row.
        unLimitTrigger = ATSharedList<int>(row->NoLimitTriggerID);
        closeTMarkList = ATSharedList<int>(row->AfterTriggerCloseID);
        hideMarkList = ATSharedList<int>(row->BeforeTriggerCloseID);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        AT_TaskBase* task = BaseItem(i);
        if (!task) continue;
        // GetAtConfig logs a missing entry; the task keeps its authored switches.
        if (const ATConfigs* config = row->GetAtConfig(i)) task->SetAtCFGInfo(*config);
    }
}

void ATBaseMananger::ApplyTaskTexts(int levelID) {
    CFGMananger* cfg = CFGMananger::Instance();
    LanguageDefine* language = cfg ? cfg->GetLanguageDefine() : nullptr;
    PassLevelLanguage* texts = language ? language->GetNowLevelConfig(levelID) : nullptr;
    if (!texts) return;  // logged by the lookup; tasks keep their authored texts
    const std::vector<ATInfo>& infos = texts->atLanguageInfo.ATinfos;
    for (int i = 0; i < kSlotCount; ++i) {
        AT_TaskBase* task = BaseItem(i);
        if (!task) continue;
        // With 12 texts, a task in slot 12, 13 or 14 is logged and keeps its authored texts; the
        // loop goes on to the next slot.
        if (static_cast<size_t>(i) >= infos.size()) {
            Log::Error("未找到成就本地化信息 成就ID:" + std::to_string(i));
            continue;
        }
        task->SeTAtInfo(infos[i]);
    }
}

void ATBaseMananger::InitTask() {
    // When the configuration is there, its texts replace the built-in lines as a whole, even if
    // the lookup returns none.
    if (CFGMananger* cfg = CFGMananger::Instance())
        canNotFindStr = cfg->GetDynamicTextFT(30064, 30067).texts;
    for (int i = 0; i < kSlotCount; ++i) {
        AT_TaskBase* task = BaseItem(i);
        // Slots that are empty or whose souvenir is taken are left alone, so their offer mark is
        // not touched either. A slot beyond the flag list counts as not taken.
        if (!task || isAcieveFinish.At(i, false)) continue;
        task->InitTask();
        if (hideMarkList.Contains(i)) CloseGiverMark(i);
    }
}

void ATBaseMananger::CloseGiverMark(int i) {
    // The cast gives null for an empty slot as well as for a task of another type, so one check
    // covers both and a missing giver.
    auto* issue = dynamic_cast<AT_IssueTask*>(BaseItem(i));
    AT_TriggerElement* giver = issue ? issue->triggerEle.Get() : nullptr;
    if (!giver) {
        Log::Error(std::to_string(i) + ":无法准换为任务 请检查!");
        return;
    }
    giver->CloseTMark();
}

std::string ATBaseMananger::RandomFindStr() {
    // An empty list answers with an empty string before an index is drawn, since there would be no
    // valid one.
    if (canNotFindStr.empty()) return {};
    return canNotFindStr[engine::Random::Int(0, static_cast<int>(canNotFindStr.size()))];
}

// With a limit of 1 and an empty triggerList, id 4 is admitted and recorded, 4 asked again is
// admitted without a second entry, and 7 is refused. An id in unLimitTrigger is admitted without
// being recorded, so it uses up none of the limit. Asking therefore has a side effect: a yes may
// take a place.
bool ATBaseMananger::IsCanContinue(int elmentId) {
    if (unLimitTrigger.Contains(elmentId)) return true;
    if (std::find(triggerList.begin(), triggerList.end(), elmentId) != triggerList.end())
        return true;
    if (static_cast<int>(triggerList.size()) < oncGameMaxTriggerCount) {
        triggerList.push_back(elmentId);
        return true;
    }
    return false;
}

void ATBaseMananger::JudgeIsTriggerMax() {
    // The count includes just the recorded ids, so exempt triggers never bring this point nearer.
    if (static_cast<int>(triggerList.size()) >= oncGameMaxTriggerCount) CloseTaskShow();
}

void ATBaseMananger::CloseTaskShow() {
    for (int i = 0; i < kSlotCount; ++i) {
        // Needs all three: a task in the slot, a souvenir not yet taken and an entry in
        // closeTMarkList. Other givers keep their marks even though the limit is used up.
        if (!BaseItem(i) || isAcieveFinish.At(i, false) || !closeTMarkList.Contains(i)) continue;
        CloseGiverMark(i);
    }
}

QV_COMPONENT(ATBaseMananger);
