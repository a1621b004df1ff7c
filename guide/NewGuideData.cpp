/*
 * Builds the map from nav id to nav once, at creation, from the children of its node; GetNav then
 * answers from that map alone.
 */
#include "guide/NewGuideData.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "guide/NewGuideNav.h"

void NewGuideData::OnCreate() {
    for (NewGuideNav* nav : GetNode()->GetComponentsInChildren<NewGuideNav>(false)) {
        // Ids are unique by authoring; a repeat would hide a nav, so say so.
        if (NavDic.count(nav->navId)) {
            // The first nav found keeps the id; the later one is left out of the map.
            engine::Log::Error("NewGuideData: 重复的引导ID " + std::to_string(nav->navId));
            continue;
        }
        NavDic[nav->navId] = engine::Handle<NewGuideNav>(nav);
    }
}

void NewGuideData::ChangeStrInfo(const NewGuideDictionary& newguideInfo) {
    (void)newguideInfo;
}

// Null means an unknown id or a nav that is gone; StartGuide treats both alike.
NewGuideNav* NewGuideData::GetNav(int navId) const {
    auto it = NavDic.find(navId);
    return it == NavDic.end() ? nullptr : it->second.Get();
}

QV_COMPONENT(NewGuideData);
