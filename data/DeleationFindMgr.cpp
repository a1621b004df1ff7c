/*
 * Keeps the two delegation prices and the state of the run that was started with one of them.
 * InitPrice has to come before SetNowUnitPrice, which reads no table and only picks one of the
 * stored prices; both are 0 until they are first set.
 */
#include "data/DeleationFindMgr.h"

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DelegetCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void DeleationFindMgr::Describe(engine::Fields<DeleationFindMgr>& f) {
    f.Field("_isFindMode", &DeleationFindMgr::_isFindMode);
    f.Field("nowUnitPrice", &DeleationFindMgr::nowUnitPrice);
    f.Field("isDifficultyGrade", &DeleationFindMgr::isDifficultyGrade);
    f.Field("simpleUnitPrice", &DeleationFindMgr::simpleUnitPrice);
    f.Field("difficultyPrice", &DeleationFindMgr::difficultyPrice);
}

void DeleationFindMgr::InitPrice() {
    const DataManager* data = DataManager::Instance();
    const CFGMananger* cfgs = CFGMananger::Instance();
    const DelegetCFGDataAsset* table = cfgs ? cfgs->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    if (!data || !table) {
        // Keep the last prices: a run started now pays what the board showed.
        engine::Log::Error("DeleationFindMgr: no save or delegation table; prices unchanged");
        return;
    }
    // One count feeds both lookups, so the easy and the hard price belong to the same step.
    const int souvenirs = data->localSaveStruct.LevelDataAsset.GetNowFinishSouCount();
    simpleUnitPrice = table->GetDelegetPreGold(false, souvenirs);
    difficultyPrice = table->GetDelegetPreGold(true, souvenirs);
}

void DeleationFindMgr::SetNowUnitPrice(int grade) {
    // The price is copied, so a later InitPrice leaves the started run's nowUnitPrice as it was.
    nowUnitPrice = grade != 0 ? difficultyPrice : simpleUnitPrice;
    isDifficultyGrade = grade != 0;
    _isFindMode = true;
}

QV_COMPONENT(DeleationFindMgr);
