/*
 * Keeps two lists of picked targets: the full pick, which nothing here shrinks, and the pool still
 * to be found, from which a tap removes its target.
 */
#include "level/FindItemsBarManager.h"

#include <algorithm>

#include "economy/DeleationFindMgr.h"
#include "level/ChatElement.h"

bool FindItemsBarManager::GetGrade() {
    DeleationFindMgr* mgr = DeleationFindMgr::Instance();
    return mgr && mgr->GetNowGrade();
}

void FindItemsBarManager::GetRandomChatEle(ChatElement* ele) {
    if (!ele) return;
    _randomChatEles.emplace_back(ele);
    _chatElePoolForMagnifying.emplace_back(ele);
}

void FindItemsBarManager::ClickFindChatElement(ChatElement* ele) {
    engine::Handle<ChatElement> h(ele);
    auto it = std::find(_chatElePoolForMagnifying.begin(), _chatElePoolForMagnifying.end(), h);
    // A target already found has left the pool, so a repeated tap ends here and is not counted
    // again.
    if (it == _chatElePoolForMagnifying.end()) return;
    _chatElePoolForMagnifying.erase(it);
    ++nowClickFindCount;
}
