#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ChatElement;

// The find bar of the delegation find mode. Least form for now: it keeps the
// picked targets and counts found ones; the tiles, the magnifier and the
// find settlement come with the find mode.
class FindItemsBarManager : public engine::Behaviour {
public:
    static void Describe(engine::Fields<FindItemsBarManager>& f) {
        f.Field("allClickFindCount", &FindItemsBarManager::allClickFindCount);
    }

    // The run's grade: true for hard.
    bool GetGrade();
    void GetRandomChatEle(ChatElement* ele);
    // The first tap on a target counts it found.
    void ClickFindChatElement(ChatElement* ele);

    std::vector<engine::Handle<ChatElement>> _randomChatEles;
    std::vector<engine::Handle<ChatElement>> _chatElePoolForMagnifying;
    int nowClickFindCount = 0;
    int allClickFindCount = 0;
};
