/*
 * Thins out a level once, at its start, by reading three guide progress flags from the local save.
 * It only deactivates nodes, so a flag that changes later has no effect until the component starts
 * again.
 */
#include "guide/NewGuideCollectControl.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "guide/NewGuideMgr.h"
#include "level/bar/CollectItemGroup.h"
#include "level/bar/CollectManangerNew.h"

void NewGuideCollectControl::Describe(engine::Fields<NewGuideCollectControl>& f) {
    f.Field("obj_Hide", &NewGuideCollectControl::obj_Hide);
    f.Field("obj_Hide2", &NewGuideCollectControl::obj_Hide2);
}

namespace {

void HideAll(const std::vector<engine::Handle<engine::Node>>& objects) {
    for (const auto& h : objects)
        if (engine::Node* n = h.Get()) n->SetActive(false);
}

}  // namespace

void NewGuideCollectControl::OnStart() {
    DataManager* data = DataManager::Instance();
    if (!NewGuideMgr::Instance() || !data) return;
    const NewGuideDataAsset& flags = data->localSaveStruct.NewGuideDataAsset;
    // Before the first visit is recorded, the node of each item group is switched off, not just
    // its items.
    if (!flags.isEnterDHFirst)
        if (CollectManangerNew* items = GetComponent<CollectManangerNew>())
            for (const auto& group : items->groups)
                if (CollectItemGroup* g = group.Get()) g->GetNode()->SetActive(false);
    // The two tests are independent: with both flags set, both lists are hidden.
    if (flags.isEnterDHSecond) HideAll(obj_Hide);
    if (flags.isEnterDHThird) HideAll(obj_Hide2);
}

QV_COMPONENT(NewGuideCollectControl);
