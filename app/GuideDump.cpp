/*
 * Reports the new-player guide's live state and its saved flags as JSON for a script. The live
 * part is left out when no guide exists; a missing save model fails the command, though the
 * guide's fields are already in the output by then.
 */
#include "app/GuideDump.h"

#include "data/DataManager.h"
#include "engine/core/Node.h"
#include "engine/json/Fields.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideUI.h"

bool DumpGuide(const std::vector<std::string>& args, engine::JsonValue& out) {
    (void)args;
    NewGuideMgr* guide = NewGuideMgr::Instance();
    out.Set("guide", guide != nullptr);
    if (guide) {
        out.Set("active", guide->GetNode()->ActiveInHierarchy());
        out.Set("nav", guide->RunningNav());
        out.Set("step", guide->RunningStep());
        NewGuideUI* ui = guide->guideUi.Get();
        // Without a UI or a mask this stays null, and the step counts as not showing.
        engine::Node* mask = ui && ui->mask ? ui->mask->GetNode() : nullptr;
        out.Set("showing", mask && mask->ActiveInHierarchy());
        out.Set("waiting", ui && ui->isStartNavNode);
    }
    DataManager* data = DataManager::Instance();
    if (!data) {
        out.Set("error", "no save model is loaded");
        return false;
    }
    out.Set("flags", engine::ToJsonValue(data->localSaveStruct.NewGuideDataAsset));
    return true;
}
