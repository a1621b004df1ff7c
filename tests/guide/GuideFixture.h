#pragma once

// A guide root for tests: the manager and its navs, built in code, with no
// overlay (steps are completed by calling the manager, as the overlay's tap
// would) unless a test adds one.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "guide/NewGuideData.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideNav.h"
#include "guide/NewGuideNavData.h"

namespace guidetest {

// n word steps without delay.
inline std::vector<NewGuideNavData> WordSteps(int n) {
    return std::vector<NewGuideNavData>(static_cast<size_t>(n));
}

using NavSteps = std::map<int, std::vector<NewGuideNavData>>;

// Every nav id from 0 to 39 with `steps` word steps.
inline NavSteps AllNavs(int steps) {
    NavSteps navs;
    for (int id = 0; id < 40; ++id) navs[id] = WordSteps(steps);
    return navs;
}

// The guide root "NewGuide" with "GuideData" holding the navs; `extra`
// builds more children (an overlay, a skip window) before the manager starts.
template <class Extra>
NewGuideMgr* MakeGuide(const NavSteps& navs, Extra extra) {
    engine::Node* root = engine::Node::Create("NewGuide");
    engine::Node* data = engine::Node::Create("GuideData");
    data->SetParent(root);
    for (const auto& [id, steps] : navs) {
        engine::Node* n = engine::Node::Create("Nav" + std::to_string(id));
        n->SetParent(data);
        auto* nav = n->AddComponent<NewGuideNav>();
        nav->navId = id;
        nav->navDataList = steps;
    }
    data->AddComponent<NewGuideData>();
    extra(root);
    return root->AddComponent<NewGuideMgr>();
}

inline NewGuideMgr* MakeGuide(const NavSteps& navs) {
    return MakeGuide(navs, [](engine::Node*) {});
}

}  // namespace guidetest
