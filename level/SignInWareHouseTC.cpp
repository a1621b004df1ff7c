/*
 * Keeps the overflow ids and counts it is opened with, shows the window, and on the back button
 * hides it and sends the level home.
 */
#include "level/SignInWareHouseTC.h"

#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

void SignInWareHouseTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SignInWareHouseTC::OpenWindow(std::vector<int> ids, std::vector<int> counts) {
    // Both lists are replaced whole at each opening; Z_BtnClick_Back leaves them filled.
    overflowIds = std::move(ids);
    overflowCounts = std::move(counts);
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
}

// The leftovers are given up; every exit of a level goes to the hall.
void SignInWareHouseTC::Z_BtnClick_Back() {
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
}
