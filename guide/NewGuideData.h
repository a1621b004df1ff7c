#pragma once

#include <map>

#include "data/WLocalLizationAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class NewGuideNav;

// The navs of the guide root, by id, gathered from its children.
class NewGuideData : public engine::Behaviour {
public:
    std::map<int, engine::Handle<NewGuideNav>> NavDic;

    void OnCreate() override;
    // The guide's texts of the current language. Steps keep their authored
    // texts in every language, so nothing is taken from them.
    void ChangeStrInfo(const NewGuideDictionary& newguideInfo);
    NewGuideNav* GetNav(int navId) const;
};
