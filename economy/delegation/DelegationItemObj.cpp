/*
 * Shows one commission of the delegation board and starts its run. On creation the position writes
 * the souvenir progress towards its threshold; InitItem later turns on the open face and keeps the
 * city, grade and picture for the run. A click passes the window's daily limit, the city tile
 * check and the content check in that order, and only then does GotoCityScene record the run in
 * the save, use up one delegation and load the city. A check that fails before that leaves the
 * save as it was. InitItem has to come before a click can start anything, because ClickButton
 * needs the window stored there.
 */
#include "economy/delegation/DelegationItemObj.h"

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "data/DelegetCFG.h"
#include "economy/EconomyHallLinks.h"
#include "economy/delegation/DelegationWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/LevelNameDic.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/SceneTranslation.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/NewSystemTipsWindow.h"
#include "platform/StatisticsMgr.h"

void DelegationItemObj::Describe(engine::Fields<DelegationItemObj>& f) {
    using D = DelegationItemObj;
    f.Field("_unLock", &D::_unLock);
    f.Field("_lock", &D::_lock);
    f.Field("itemBgs", &D::itemBgs);
    f.Field("gradeImgs", &D::gradeImgs);
    f.Field("cityBg", &D::cityBg);
    f.Field("headImg", &D::headImg);
    f.Field("cityNameTxet", &D::cityNameTxet);
    f.Field("coinsText", &D::coinsText);
    f.Field("gotoButton", &D::gotoButton);
    f.Field("unlockConditionText", &D::unlockConditionText);
    f.Field("itemIndex", &D::itemIndex);
    f.Method("ClickButton", &D::ClickButton);
}

namespace {

constexpr int kNoCityTileTip = 20018;
constexpr const char* kNotDownloaded = "该城市资源未下载，请先回到关卡选择界面点击城市图标下载";

// Hides the whole list before showing one entry, so a position redrawn from grade 1 to grade 0
// doesn't keep both nodes active. A grade outside the list leaves them all hidden, and empty
// handles are skipped.
void ShowGrade(const std::vector<engine::Handle<engine::Node>>& nodes, int grade) {
    for (const auto& n : nodes)
        if (engine::Node* node = n.Get()) node->SetActive(false);
    if (grade >= 0 && static_cast<size_t>(grade) < nodes.size())
        if (engine::Node* node = nodes[static_cast<size_t>(grade)].Get()) node->SetActive(true);
}

}  // namespace

void DelegationItemObj::OnCreate() {
    if (engine::Button* b = gotoButton.Get())
        b->Clicked().Add(engine::Guard(this, [this] { ClickButton(); }));
    const DataManager* data = DataManager::Instance();
    const CFGMananger* cfg = CFGMananger::Instance();
    const DelegetCFGDataAsset* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    engine::Text* text = unlockConditionText.Get();
    if (!text || !data || !table) return;
    const std::vector<int>& need = table->unlockNeedSouvenirCount;
    // A position without an entry in the table falls back to a threshold of 0. With needs {0, 5,
    // 12} and 3 souvenirs, position 1 reads "3/5" and position 4 reads "3/0".
    const int threshold =
        itemIndex >= 0 && static_cast<size_t>(itemIndex) < need.size() ? need[itemIndex] : 0;
    text->SetText(std::to_string(data->localSaveStruct.LevelDataAsset.GetNowFinishSouCount()) +
                  "/" + std::to_string(threshold));
}

void DelegationItemObj::InitItem(DelegationWindow* window, int spriteHeadIndex,
                                 const std::string& cityName, int cityId, int grade) {
    _delegationWindow = window;
    if (engine::Node* open = _unLock.Get()) open->SetActive(true);
    if (engine::Node* locked = _lock.Get()) locked->SetActive(false);
    ShowGrade(gradeImgs, grade);
    ShowGrade(itemBgs, grade);
    if (engine::Image* head = headImg.Get())
        head->SetSprite(EconomyHall::GetOrderHeadSprite(spriteHeadIndex));
    if (engine::Text* name = cityNameTxet.Get())
        name->SetText("【<color=#436EEE>" + cityName + "</color>】");
    const DeleationFindMgr* find = DeleationFindMgr::Instance();
    // The total is unit price times kShownTargets, so a unit price of 5 shows as 100; without the
    // price manager it shows 0.
    if (engine::Text* coins = coinsText.Get())
        coins->SetText(std::to_string((find ? find->GetPrice(grade) : 0) * kShownTargets));
    if (engine::Image* bg = cityBg.Get()) bg->SetSprite(EconomyHall::CityBg(cityId));
    // These three outlive the drawing because the click handlers read them later; the window's
    // getters see them too.
    gotoCityID = cityId;
    _Grade = grade;
    _spriteHeadIndex = spriteHeadIndex;
}

void DelegationItemObj::ClickButton() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
    DelegationWindow* window = _delegationWindow.Get();
    // The window handle is set by InitItem alone, so an empty one means no commission was put
    // here, or that the window has gone since.
    if (!window) {
        engine::Log::Error("DelegationItemObj: 委托未抽取");
        return;
    }
    // The window shows its own tip when it refuses, so there is nothing to add here.
    if (!window->IsCanGotoCity()) return;
    // City ids count from 0: with 10 tiles, ids 0 to 9 pass and 10 gets the tip.
    if (gotoCityID >= EconomyHall::CityTileCount()) {
        HallRoomWindowFactory::ShowTips(kNoCityTileTip);
        return;
    }
    // The run starts from the first callback, guarded because this item may be gone by the time it
    // is called. The second captures nothing and needs no guard; it looks the factory up when it
    // runs.
    EconomyHall::CheckCityContent(gotoCityID, engine::Guard(this, [this] { GotoCityScene(); }), [] {
        HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
        if (NewSystemTipsWindow* notice = factory ? factory->GetNewSystemTipsWindow() : nullptr)
            notice->OpenNewSystemTipsWindow(kNotDownloaded, nullptr);
    });
}

void DelegationItemObj::GotoCityScene() {
    DataManager* data = DataManager::Instance();
    DeleationFindMgr* find = DeleationFindMgr::Instance();
    DelegationWindow* window = _delegationWindow.Get();
    if (!data || !find || !window) {
        engine::Log::Error("DelegationItemObj: 没有存档或委托状态，不能出发");
        return;
    }
    // This only asks whether a point of stamina is there; the point is taken by the call at the
    // end. Everything the run needs is written inside this branch, so a refusal leaves the save
    // and the daily count alone.
    if (EconomyHall::DeterminePhysicalStrengthIsEnough(1)) {
        LocalSaveStruct& save = data->localSaveStruct;
        // The board position has to be saved because DelegationWindow reads it back after the run
        // to know which commission to redraw.
        save.delegationDataAsset.delegationItemIndex = itemIndex;
        save.delegationDataAsset.headSpriteIndex = _spriteHeadIndex;
        // The argument is the grade, not a sum of gold.
        find->SetNowUnitPrice(_Grade);
        window->ReduceRemainingDelegationTimes(1);
        ++save.PlayerDataAsset.todayEnterLevelCount;
        SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(gotoCityID));
        // Grade 0 reports the easy event and any other grade the hard one, each with the city id
        // and the current souvenir count.
        if (StatisticsMgr* stats = StatisticsMgr::Instance())
            stats->SetEvent(_Grade != 0 ? "weituo_in_kunnan" : "weituo_in_jiandan",
                            std::to_string(gotoCityID),
                            std::to_string(save.LevelDataAsset.GetNowFinishSouCount()));
        // Leaves the economic area as the hall's current page in the save.
        save.HallDataAsset.hallRoomCurPage = HallRoomCurPage::EconomicArea;
    }
    // The one spend is also the refusal: without stamina it shows the tip
    // and the stamina offer, and nothing above has happened.
    if (engine::Text* stamina = window->_physicalStrengText.Get())
        EconomyHall::SetCustomEndPostion(stamina->GetNode()->Position());
    EconomyHall::ChangePhysicalStrength(-1);
}

QV_COMPONENT(DelegationItemObj);
