/*
 * Sets up the delegation prices and grade, then loads the scene of city ID 0; if there is no
 * delegation manager, it logs an error and leaves the current scene alone.
 */
#include "tests/level/support/TestDelegationDesk.h"

#include "data/DeleationFindMgr.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/LevelNameDic.h"
#include "foundation/startup/SceneTranslation.h"

void TestDelegationDesk::Start(int grade) {
    DeleationFindMgr* find = DeleationFindMgr::Instance();
    if (!find) {
        engine::Log::Error("TestDelegationDesk: no delegation state in the game root");
        return;
    }
    find->InitPrice();
    find->SetNowUnitPrice(grade);
    SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(0));
}

QV_COMPONENT(TestDelegationDesk);
